#pragma once

#include "ControlPanel.h"
#include "ImageView.h"
#include "Program.h"
#include "SpinEdit.h"
#include "ViewWindow.h"
#include "ViewWindowHost.h"
#include "Workbench.h"

#include "PaintCounter.h"
#include "QtTestApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// The program right after start-up, both windows on screen with the
// start-up picture drawn, the panel active. The platform's actions are
// recorded instead of done: the pause does not wait (DuringPause, when set,
// runs in its place), the quit and the fault boxes are counted. The panel's
// controls are found as a user finds them, by their names.
class RunningProgram : public ::testing::Test {
protected:
    RunningProgram()
        : Panel(Run.Panel()), View(Run.View()), Bench(Run.Bench()), Paints(View.ImageControl())
    {
        Run.Platform.Pause = [this](int milliseconds, const std::function<bool()>& stopped) {
            Pauses.push_back(milliseconds);
            PaintsBeforePause.push_back(Paints.Count);
            if (DuringPause)
                DuringPause();
            StoppedInPause = stopped();
        };
        Run.Platform.Quit = [this] { ++Quits; };
        Run.Platform.ShowFault = [this](const QString& text) { Faults << text; };
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&View));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
        Panel.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Panel));
        // The start-up's paints, some of them still queued on a slow run
        // (under the sanitizers), are delivered before the count begins.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        Paints.Count = 0;
    }

    // A line edit of the panel by its name ("X1", "FormulaX"); for a view
    // angle ("Alpha", "Beta"), the line edit of its spin edit.
    QLineEdit* Field(const char* name) const
    {
        if (auto* spin = Panel.findChild<SpinEdit*>(QString::fromLatin1(name)))
            return spin->Editor;
        return Panel.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    SpinEdit* Angle(const char* name) const
    {
        return Panel.findChild<SpinEdit*>(QString::fromLatin1(name));
    }
    QPushButton* Button(const char* name) const
    {
        return Panel.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QComboBox* PresetList() const { return Panel.findChild<QComboBox*>(QStringLiteral("PresetList")); }
    QString Text(const char* name) const { return Field(name)->text(); }

    // Moves the focus into Field, the way a click does.
    void Enter(QWidget* field) { QTest::mouseClick(field, Qt::LeftButton); }
    // Types Text into Field key by key, letters beyond ASCII included.
    static void Type(QWidget* field, const QString& text)
    {
        for (const QChar character : text) {
            if (character.unicode() < 128)
                QTest::keyClick(field, static_cast<char>(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
    }
    // Leaves the focused field by clicking EyeDistance, another control.
    void LeaveByClick() { QTest::mouseClick(Field("EyeDistance"), Qt::LeftButton); }

    const Picture& Image() const { return Bench.Image(); }
    const Scene& CurrentScene() const { return Bench.CurrentScene(); }

    Program Run;
    ControlPanel& Panel;
    ViewWindow& View;
    Workbench& Bench;
    PaintCounter Paints;
    std::vector<int> Pauses;
    std::vector<int> PaintsBeforePause;
    std::function<void()> DuringPause;
    bool StoppedInPause = false;  // what the pass's stop said as the last pause ended
    int Quits = 0;
    QStringList Faults;
};
