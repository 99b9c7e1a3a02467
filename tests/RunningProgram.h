#pragma once

#include "Evaluator.h"
#include "ControlPanel.h"
#include "ViewWindow.h"
#include "ImageView.h"
#include "StartUp.h"

#include "PaintCounter.h"
#include "QtTestApplication.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

// The program right after start-up, both windows on screen, the panel
// active. The platform's actions are recorded instead of done: the pause
// does not wait (DuringPause, when set, runs in its place), the quit and
// the fault boxes are counted.
class RunningProgram : public ::testing::Test {
protected:
    RunningProgram()
        : Panel(*Forms.Control_Panel), View(*Panel.View), Paints(*View.ImageControl)
    {
        Panel.Platform.Pause = [this](int milliseconds, const std::function<bool()>& stopped) {
            Pauses.push_back(milliseconds);
            PaintsBeforePause.push_back(Paints.Count);
            if (DuringPause)
                DuringPause();
            StoppedInPause = stopped();
        };
        Panel.Platform.Quit = [this] { ++Quits; };
        Panel.Platform.ShowFault = [this](const QString& text) { Faults << text; };
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&View));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
        Panel.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Panel));
        Paints.Count = 0;
    }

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
    void LeaveByClick() { QTest::mouseClick(Panel.EyeDistance, Qt::LeftButton); }

    bool PictureIsAllZero() const
    {
        const Picture& image = View.Image();
        return std::all_of(image.Bytes(), image.Bytes() + image.ByteCount(),
                           [](std::uint8_t byte) { return byte == 0; });
    }

    HelicoidForms Forms;
    ControlPanel& Panel;
    ViewWindow& View;
    PaintCounter Paints;
    std::vector<int> Pauses;
    std::vector<int> PaintsBeforePause;
    std::function<void()> DuringPause;
    bool StoppedInPause = false;  // what the pass's stop said as the last pause ended
    int Quits = 0;
    QStringList Faults;
};
