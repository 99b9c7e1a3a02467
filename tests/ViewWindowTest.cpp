#include "ViewWindow.h"
#include "ImageView.h"
#include "PictureImage.h"
#include "Raster.h"

#include "PaintCounter.h"
#include "QtTestApplication.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

namespace {

// The view window as start-up leaves it: client area 500 x 500, picture
// 500 x 600.
class ViewWindowTest : public ::testing::Test {
protected:
    ViewWindowTest()
    {
        View.SetClientSize(500, 500);
        View.SetImageSize(500, 600);
        View.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&View));
    }

    ViewWindow View;
};

TEST_F(ViewWindowTest, SetImageSizeSizesThePictureAndItsControl)
{
    EXPECT_EQ(View.Image().Width(), 500);
    EXPECT_EQ(View.Image().Height(), 600);
    EXPECT_EQ(View.ImageControl->size(), QSize(500, 600));
    EXPECT_EQ(View.ImageControl->objectName(), QStringLiteral("Image"));
}

TEST_F(ViewWindowTest, ANewSizeGivesAFreshPicture)
{
    ClearPicture(View.Image(), {9, 9, 9});
    View.SetImageSize(6, 2);
    EXPECT_EQ(View.Image(), Picture(6, 2));
    EXPECT_EQ(View.ImageControl->size(), QSize(6, 2));
}

TEST_F(ViewWindowTest, ThePictureIsShownWithoutACopy)
{
    const QImage image = PictureImage(View.Image());
    EXPECT_EQ(image.constBits(), View.Image().Bytes());
    EXPECT_EQ(static_cast<std::size_t>(image.bytesPerLine()), View.Image().Stride());
}

TEST_F(ViewWindowTest, TheControlShowsEachPixelInItsColour)
{
    // An odd width pads every row, so the stride is checked as well.
    View.SetImageSize(7, 5);
    ClearPicture(View.Image(), {255, 255, 230});
    View.Image().SetPixel(0, 0, {255, 0, 0});
    View.Image().SetPixel(6, 0, {0, 255, 0});
    View.Image().SetPixel(3, 4, {0, 0, 255});
    const QImage shown = View.ImageControl->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(7, 5));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0)) << "row 0 is the top row";
    EXPECT_EQ(shown.pixelColor(6, 0), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(3, 4), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 255, 230));
}

TEST_F(ViewWindowTest, ScrollBarsShowTheRowsBelowTheClientArea)
{
    const QScrollBar* vertical = View.PictureArea->verticalScrollBar();
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_GT(vertical->maximum(), 100 - 1);
    // The vertical bar takes room from a 500-wide area and so needs the
    // horizontal bar too: the area the picture is shown in stays square.
    EXPECT_LT(View.ClientWidth(), 500);
    EXPECT_EQ(View.ClientWidth(), View.ClientHeight());
    View.SetClientSize(700, 800);
    QCoreApplication::processEvents();
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_EQ(View.ClientWidth(), 700);
    EXPECT_EQ(View.ClientHeight(), 800);
}

TEST_F(ViewWindowTest, RepaintImageShowsThePictureBeforeReturning)
{
    PaintCounter paints(*View.ImageControl);
    View.RepaintImage();
    EXPECT_EQ(paints.Count, 1) << "without handling any event in between";
}

// Ctrl+S saves the setup.
TEST_F(ViewWindowTest, SavePictureIsOnThePicturesContextMenuAndCtrlE)
{
    const QAction* action = View.SavePictureAction;
    EXPECT_EQ(action->text(), QString::fromUtf8("Save picture…"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(View.ImageControl->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(View.ImageControl->actions().contains(action));
}

TEST_F(ViewWindowTest, CtrlEWritesThePictureToTheChosenFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ClearPicture(View.Image(), {255, 255, 230});
    View.Image().SetPixel(10, 590, {1, 2, 3});
    const Picture before = View.Image();
    View.AskSaveFileName = [&](QString& chosenFilter) {
        chosenFilter = QStringLiteral("BMP image (*.bmp)");
        return folder.filePath(QStringLiteral("helicoid"));
    };
    QStringList errors;
    View.ShowSaveError = [&](const QString& message) { errors << message; };
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));

    QTest::keyClick(&View, Qt::Key_E, Qt::ControlModifier);

    const QImage saved(folder.filePath(QStringLiteral("helicoid.bmp")), "BMP");
    ASSERT_EQ(saved.size(), QSize(500, 600)) << "the chosen filter adds the extension";
    EXPECT_EQ(saved.pixelColor(10, 590), QColor(1, 2, 3));
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(255, 255, 230));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(View.Image(), before) << "saving changes nothing";
}

TEST_F(ViewWindowTest, AFailedSaveIsReportedAndACancelWritesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString answer = folder.filePath(QStringLiteral("missing/picture.png"));
    View.AskSaveFileName = [&](QString&) { return answer; };
    QStringList errors;
    View.ShowSaveError = [&](const QString& message) { errors << message; };

    View.SavePicture();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QDir::toNativeSeparators(answer)));
    EXPECT_TRUE(errors.front().contains(QStringLiteral("No such file or directory")));

    answer.clear();
    View.SavePicture();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// A name the system cannot look up (a link to itself) is reported like any
// failed save; it used to end the program and leave a temporary file.
TEST_F(ViewWindowTest, ASaveToALinkThatLoopsIsReportedAndLeavesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString answer = folder.filePath(QStringLiteral("loop.png"));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.png"), answer));
    View.AskSaveFileName = [&](QString&) { return answer; };
    QStringList errors;
    View.ShowSaveError = [&](const QString& message) { errors << message; };

    View.SavePicture();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("Too many levels of symbolic links")));
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("loop.png")});
}

}  // namespace
