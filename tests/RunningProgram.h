#pragma once

#include "CalculForm.h"
#include "ControlPanel.h"
#include "Draw3D.h"
#include "ImageView.h"
#include "StartUp.h"

#include "PaintCounter.h"
#include "QtTestApplication.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

// The program right after start-up, both windows on screen, the panel
// active. The platform's actions are recorded instead of done: the pause
// does not sleep, the quit and the fault boxes are counted.
class RunningProgram : public ::testing::Test {
protected:
    RunningProgram()
        : Panel(*Forms.Control_Panel), Draw3D(*Panel.Draw3D), Paints(*Draw3D.ImageControl)
    {
        Panel.Platform.Pause = [this](int Milliseconds) {
            Pauses.push_back(Milliseconds);
            PaintsBeforePause.push_back(Paints.Count);
        };
        Panel.Platform.Quit = [this] { ++Quits; };
        Panel.Platform.ShowFault = [this](const QString& Text) { Faults << Text; };
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Draw3D));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Panel));
        Panel.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Panel));
        Paints.Count = 0;
    }

    // Moves the focus into Field, the way a click does.
    void Enter(QWidget* Field) { QTest::mouseClick(Field, Qt::LeftButton); }
    // Types Text into Field key by key, letters beyond ASCII included.
    static void Type(QWidget* Field, const QString& Text)
    {
        for (const QChar character : Text) {
            if (character.unicode() < 128)
                QTest::keyClick(Field, static_cast<char>(character.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, Field, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
        }
    }
    // Leaves the focused field by clicking EditD, another control.
    void LeaveByClick() { QTest::mouseClick(Panel.EditD, Qt::LeftButton); }

    bool PictureIsAllZero() const
    {
        const Picture& image = Draw3D.Image;
        return std::all_of(image.Bytes(), image.Bytes() + image.ByteCount(),
                           [](std::uint8_t Byte) { return Byte == 0; });
    }

    THelicoidForms Forms;
    TControl_Panel& Panel;
    TDraw3D& Draw3D;
    PaintCounter Paints;
    std::vector<int> Pauses;
    std::vector<int> PaintsBeforePause;
    int Quits = 0;
    QStringList Faults;
};
