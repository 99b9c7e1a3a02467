/*
 * Tests the picture window. The fixture gives each test a shown, exposed window with a 500 x 500
 * client area and a 500 x 600 picture, so the picture starts out taller than the area it is shown
 * in. The tests check several things: that the picture control takes the picture's size; that
 * PictureImage shares the picture's bytes; and that a grab shows each pixel where it was set. They
 * also check the scroll bars and that RepaintImage paints before returning. The save tests swap
 * the file dialog and the error box for lambdas through AskSaveFileName and ShowSaveError, so
 * saving runs without a modal dialog.
 */
#include "Draw3D.h"
#include "ImageView.h"
#include "PictureImage.h"

#include "PaintCounter.h"
#include "QtTestApplication.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

namespace {

// The view window as start-up leaves it: client area 500 x 500, picture
// 500 x 600.
class Draw3DTest : public ::testing::Test {
protected:
    // Each test gets a fresh window, and waiting for exposure lets scroll bar visibility, grabs
    // and key clicks see a laid-out window rather than one whose show is still pending.
    Draw3DTest()
    {
        Draw3D.resize(500, 500);
        Draw3D.SetImageSize(500, 600);
        Draw3D.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Draw3D));
    }

    TDraw3D Draw3D;
};

TEST_F(Draw3DTest, SetImageSizeSizesThePictureAndItsControl)
{
    EXPECT_EQ(Draw3D.Image.Width(), 500);
    EXPECT_EQ(Draw3D.Image.Height(), 600);
    EXPECT_EQ(Draw3D.ImageControl->size(), QSize(500, 600));
    EXPECT_EQ(Draw3D.ImageControl->objectName(), QStringLiteral("Image"));
}

TEST_F(Draw3DTest, ThePictureIsShownWithoutACopy)
{
    // Equal data pointers and equal strides show that the QImage reads the picture's own memory,
    // so a change to the picture appears without any conversion step.
    const QImage image = PictureImage(Draw3D.Image);
    EXPECT_EQ(image.constBits(), Draw3D.Image.Bytes());
    EXPECT_EQ(static_cast<std::size_t>(image.bytesPerLine()), Draw3D.Image.Stride());
}

TEST_F(Draw3DTest, TheControlShowsEachPixelInItsColour)
{
    // An odd width pads every row, so the stride is checked as well.
    Draw3D.SetImageSize(7, 5);
    // The fill colour is the one the untouched pixel (2, 2) is checked against below.
    Draw3D.ClearImage({255, 255, 230});
    Draw3D.Image.SetPixel(0, 0, {255, 0, 0});
    Draw3D.Image.SetPixel(6, 0, {0, 255, 0});
    Draw3D.Image.SetPixel(3, 4, {0, 0, 255});
    // grab renders the control through its own paint path, so the check covers row order and the
    // row stride, not just the stored bytes.
    const QImage shown = Draw3D.ImageControl->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(7, 5));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0)) << "row 0 is the top row";
    EXPECT_EQ(shown.pixelColor(6, 0), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(3, 4), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 255, 230));
}

TEST_F(Draw3DTest, ScrollBarsShowTheRowsBelowTheClientArea)
{
    EXPECT_TRUE(Draw3D.verticalScrollBar()->isVisible());
    // With 600 rows shown in fewer than 500, at least 100 rows must be reachable by scrolling,
    // which makes the maximum at least 99.
    EXPECT_GT(Draw3D.verticalScrollBar()->maximum(), 100 - 1);
    // The vertical bar takes room from a 500-wide area and so needs the
    // horizontal bar too: the area the picture is shown in stays square.
    EXPECT_LT(Draw3D.ClientWidth(), 500);
    // The vertical bar narrows the area below the picture's 500 columns, which brings in the
    // horizontal bar, and each bar takes its thickness from one side.
    EXPECT_EQ(Draw3D.ClientWidth(), Draw3D.ClientHeight());
    Draw3D.resize(700, 800);
    // Processing events lets the resize reach the layout and the scroll bars before they are read.
    QCoreApplication::processEvents();
    // At 700 x 800 the 500 x 600 picture fits both ways, so neither bar is needed and the client
    // area is the whole window.
    EXPECT_FALSE(Draw3D.verticalScrollBar()->isVisible());
    EXPECT_EQ(Draw3D.ClientWidth(), 700);
    EXPECT_EQ(Draw3D.ClientHeight(), 800);
}

TEST_F(Draw3DTest, RepaintImageShowsThePictureBeforeReturning)
{
    // PaintCounter counts the paint events the control receives from here on.
    PaintCounter paints(*Draw3D.ImageControl);
    Draw3D.RepaintImage();
    // A count of 1 straight after the call, with no event loop run in between, means the control
    // painted synchronously instead of scheduling an update.
    EXPECT_EQ(paints.Count, 1) << "without handling any event in between";
}

TEST_F(Draw3DTest, SavePictureIsOnThePicturesContextMenuAndCtrlS)
{
    const QAction* action = Draw3D.SavePictureAction;
    EXPECT_EQ(action->text(), QString::fromUtf8("Save picture…"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(Draw3D.ImageControl->contextMenuPolicy(), Qt::ActionsContextMenu);
    // With the ActionsContextMenu policy, the control's right-click menu is built from its
    // actions, so the action must be in that list to appear there.
    EXPECT_TRUE(Draw3D.ImageControl->actions().contains(action));
}

TEST_F(Draw3DTest, CtrlSWritesThePictureToTheChosenFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Draw3D.ClearImage({255, 255, 230});
    // Row 590 lies below the 500 visible rows, so finding this pixel in the file shows that the
    // whole picture was written, not only the visible part.
    Draw3D.Image.SetPixel(10, 590, {1, 2, 3});
    // The copy is compared with the picture after saving, so any change made by the save would
    // fail the last check.
    const Picture before = Draw3D.Image;
    // The lambda stands in for the dialog: it picks the BMP filter and returns a name without an
    // extension, which the save is expected to complete as helicoid.bmp.
    Draw3D.AskSaveFileName = [&](QString& ChosenFilter) {
        ChosenFilter = QStringLiteral("BMP image (*.bmp)");
        return folder.filePath(QStringLiteral("helicoid"));
    };
    QStringList errors;
    // Errors are collected instead of shown, so an unexpected failure makes the list non-empty
    // rather than blocking the test on a message box.
    Draw3D.ShowSaveError = [&](const QString& Message) { errors << Message; };
    Draw3D.activateWindow();
    // Ctrl+S only reaches the action while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Draw3D));

    QTest::keyClick(&Draw3D, Qt::Key_S, Qt::ControlModifier);

    const QImage saved(folder.filePath(QStringLiteral("helicoid.bmp")), "BMP");
    ASSERT_EQ(saved.size(), QSize(500, 600)) << "the chosen filter adds the extension";
    EXPECT_EQ(saved.pixelColor(10, 590), QColor(1, 2, 3));
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(255, 255, 230));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(Draw3D.Image, before) << "saving changes nothing";
}

TEST_F(Draw3DTest, AFailedSaveIsReportedAndACancelWritesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The subfolder does not exist in the fresh temporary folder, so writing there fails.
    QString answer = folder.filePath(QStringLiteral("missing/picture.png"));
    Draw3D.AskSaveFileName = [&](QString&) { return answer; };
    QStringList errors;
    Draw3D.ShowSaveError = [&](const QString& Message) { errors << Message; };

    Draw3D.SavePicture();
    ASSERT_EQ(errors.size(), 1);
    // The message names the path in native separators, together with the system's reason for the
    // failure.
    EXPECT_TRUE(errors.front().contains(QDir::toNativeSeparators(answer)));
    EXPECT_TRUE(errors.front().contains(QStringLiteral("No such file or directory")));

    // An empty name stands for a cancelled dialog: no new error is added and the folder stays
    // empty.
    answer.clear();
    Draw3D.SavePicture();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
