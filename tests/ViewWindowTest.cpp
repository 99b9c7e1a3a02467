#include "ViewWindow.h"
#include "ImageView.h"
#include "PictureImage.h"
#include "Raster.h"
#include "Workbench.h"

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

// The view window alone over a workbench, its client area 500 x 500 and the
// picture 500 x 600, so that the picture does not fit. Passes run without a
// host: nothing is shown during them.
class ViewWindowTest : public ::testing::Test {
protected:
    ViewWindowTest()
    {
        View.SetClientSize(500, 500);
        View.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&View));
    }

    // A picture of this size, drawn.
    void SetPictureSize(int width, int height)
    {
        ViewOptions options = Bench.Setup().View;
        options.Width = width;
        options.Height = height;
        Bench.SetOptions(options);
    }

    // What the picture's control paints, as 32-bit pixels.
    QImage Painted() const
    {
        return View.ImageControl().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Shown() const
    {
        return PictureImage(Bench.Image()).convertToFormat(QImage::Format_RGB32);
    }

    Workbench Bench;
    ViewWindow View{Bench};
};

TEST_F(ViewWindowTest, TheControlFollowsTheWorkbenchsPictureAndItsSize)
{
    EXPECT_EQ(View.ImageControl().size(), QSize(500, 600));
    EXPECT_EQ(View.ImageControl().objectName(), QStringLiteral("Image"));
    Bench.Draw();
    EXPECT_EQ(Painted(), Shown());

    // An odd width pads every row, so the stride is checked as well.
    SetPictureSize(7, 5);
    ASSERT_EQ(Bench.Image().Width(), 7);
    EXPECT_EQ(View.ImageControl().size(), QSize(7, 5));
    EXPECT_EQ(Painted(), Shown());
}

TEST_F(ViewWindowTest, ThePictureIsShownWithoutACopy)
{
    const QImage image = PictureImage(Bench.Image());
    EXPECT_EQ(image.constBits(), Bench.Image().Bytes());
    EXPECT_EQ(static_cast<std::size_t>(image.bytesPerLine()), Bench.Image().Stride());
}

// The control over a picture of the test's own, whose pixels it can set.
TEST_F(ViewWindowTest, TheControlShowsEachPixelInItsColour)
{
    // An odd width pads every row, so the stride is checked as well.
    Picture picture(7, 5);
    ClearPicture(picture, {255, 255, 230});
    picture.SetPixel(0, 0, {255, 0, 0});
    picture.SetPixel(6, 0, {0, 255, 0});
    picture.SetPixel(3, 4, {0, 0, 255});
    ImageView control([&picture]() -> const Picture& { return picture; }, nullptr);
    const QImage shown = control.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(7, 5));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(255, 0, 0)) << "row 0 is the top row";
    EXPECT_EQ(shown.pixelColor(6, 0), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(3, 4), QColor(0, 0, 255));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(255, 255, 230));
}

TEST_F(ViewWindowTest, ScrollBarsShowTheRowsBelowTheClientArea)
{
    const QScrollBar* vertical = View.PictureArea().verticalScrollBar();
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
    PaintCounter paints(View.ImageControl());
    View.RepaintImage();
    EXPECT_EQ(paints.Count, 1) << "without handling any event in between";
}

// Its text and shortcut are in the menu bar's table (SetupCommandsTest).
TEST_F(ViewWindowTest, SavePictureIsOnThePicturesContextMenu)
{
    EXPECT_EQ(View.ImageControl().contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(View.ImageControl().actions().contains(&View.SavePictureAction()));
}

TEST_F(ViewWindowTest, CtrlEWritesThePictureToTheChosenFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Bench.Draw();
    const Picture before = Bench.Image();
    const PictureSetup setup = Bench.Setup();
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
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Shown()) << "every pixel";
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(Bench.Image(), before) << "saving changes nothing";
    EXPECT_EQ(Bench.Setup(), setup);
    EXPECT_FALSE(Bench.Modified());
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
