#include "ViewExport.h"

#include "GifDecode.h"
#include "PictureImage.h"
#include "RunningProgram.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace {

class ViewExportTest : public RunningProgram {
protected:
    ViewExportTest() : Export(*View.findChild<ViewExport*>())
    {
        EXPECT_TRUE(folder.isValid());
        Export.AskAnimationFileName = [this] { return AnimationFile; };
        Export.ShowError = [this](const QString& message) { Errors << message; };
    }

    std::vector<std::uint8_t> Contents(const QString& name) const
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return {bytes.begin(), bytes.end()};
    }

    bool FolderIsEmpty() const
    {
        return QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    ViewExport& Export;
    QTemporaryDir folder;
    QString AnimationFile = folder.filePath(QStringLiteral("screw"));
    QStringList Errors;
};

// The texts and the shortcut are in the menu bar's table (SetupCommandsTest).
TEST_F(ViewExportTest, ThePicturesContextMenuOffersBoth)
{
    const QList<QAction*> menu = View.ImageControl().actions();
    // The file actions stay together, Save picture… first.
    const qsizetype savePicture = menu.indexOf(&View.SavePictureAction());
    ASSERT_GE(savePicture, 0);
    EXPECT_EQ(menu.indexOf(Export.SaveAnimationAction), savePicture + 1);
    EXPECT_EQ(menu.indexOf(Export.CopyPictureAction), savePicture + 2);
}

TEST_F(ViewExportTest, CtrlCPutsThePictureAsShownOnTheClipboard)
{
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QApplication::clipboard()->clear();

    QTest::keyClick(&View, Qt::Key_C, Qt::ControlModifier);

    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), QSize(500, 600));
    EXPECT_EQ(copied, PictureImage(Image()).convertToFormat(QImage::Format_RGB32));

    // The next pass paints over the picture the copy was taken from.
    QTest::mouseClick(Angle("Alpha")->UpButton, Qt::LeftButton);
    ASSERT_NE(PictureImage(Image()).convertToFormat(QImage::Format_RGB32), copied);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), copied)
        << "the clipboard keeps its own copy";
}

// The animation plays in the view window as Start plays it, without the
// wait after the first frame, and the GIF holds every frame shown.
TEST_F(ViewExportTest, SaveAnimationWritesEveryFrameShown)
{
    const int paintsBefore = Paints.Count;
    Export.SaveAnimationAction->trigger();

    const std::optional<DecodedGif> gif = DecodeGif(Contents(QStringLiteral("screw.gif")));
    ASSERT_TRUE(gif.has_value()) << "the .gif extension is added";
    ASSERT_EQ(gif->Frames.size(), 81u);
    EXPECT_EQ(gif->Delays.front(), 300);
    EXPECT_EQ(gif->Delays[79], 4);
    EXPECT_EQ(gif->Delays.back(), 200) << "the last frame rests 2 s on the surface";
    EXPECT_EQ(gif->Loops, 0);
    EXPECT_EQ(gif->Frames.back(), Image()) << "the last frame as the window shows it";
    EXPECT_TRUE(Pauses.empty()) << "the hold is in the file, not waited out";
    EXPECT_GE(Paints.Count - paintsBefore, 81) << "every frame shown";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(Faults.isEmpty());
}

// A cancelled recording is a stopped animation: the frame shown stands as
// the picture, and no file is written.
TEST_F(ViewExportTest, ACancelStopsTheAnimationAtItsFrameAndWritesNothing)
{
    QString label;
    int cancelsAtFrame = 0;
    Picture frameShown;
    // Runs while the animation plays, between two frames.
    std::function<void()> cancelLater = [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress && progress->value() >= 5) {
            label = progress->labelText();
            cancelsAtFrame = progress->value();
            frameShown = Bench.ShownPicture();
            progress->cancel();
            return;
        }
        QTimer::singleShot(0, cancelLater);
    };
    QTimer::singleShot(0, cancelLater);
    const Picture startUp = Image();

    Export.SaveAnimation();

    EXPECT_EQ(label, QStringLiteral("Frame %1 of 81").arg(cancelsAtFrame));
    EXPECT_LT(Paints.Count, 81) << "the animation stopped";
    EXPECT_FALSE(Bench.Running());
    EXPECT_EQ(Image(), frameShown) << "the frame shown stands";
    EXPECT_NE(Image(), startUp);
    EXPECT_TRUE(CurrentScene().Complete) << "its scene paints it";
    EXPECT_TRUE(FolderIsEmpty());
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

TEST_F(ViewExportTest, AFaultOrAWriteErrorIsShownAndLeavesNothing)
{
    Field("X2")->setText(Text("X1"));  // a window of no width
    Export.SaveAnimation();
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Floating point division by zero")});
    EXPECT_TRUE(Faults.isEmpty()) << "said once, by the recording";
    EXPECT_TRUE(FolderIsEmpty());

    Errors.clear();
    Field("X2")->setText(QStringLiteral("10"));
    AnimationFile = folder.filePath(QStringLiteral("missing/screw.gif"));
    Export.SaveAnimation();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.front().contains(QStringLiteral("No such file or directory")));
    EXPECT_TRUE(FolderIsEmpty());

    Errors.clear();
    AnimationFile.clear();  // the dialog cancelled
    const int paints = Paints.Count;
    Export.SaveAnimation();
    EXPECT_EQ(Paints.Count, paints) << "nothing played";
    EXPECT_TRUE(Errors.isEmpty());
}

// A name the system cannot look up is reported after the animation has
// played, and the finished animation is not left behind as a temporary file.
TEST_F(ViewExportTest, ALinkThatLoopsIsReportedAndLeavesNoTemporaryFile)
{
    AnimationFile = folder.filePath(QStringLiteral("loop.gif"));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.gif"), AnimationFile));
    Export.SaveAnimation();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.front().contains(QStringLiteral("Too many levels of symbolic links")));
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("loop.gif")});
}

// "Save picture…" offers the larger PNGs, SVG and PDF beside the exact
// picture, all of the last pass (here the start-up picture's).
TEST_F(ViewExportTest, SavePictureOffersLargerPngsSvgAndPdf)
{
    QString filter;
    QString name;
    View.AskSaveFileName = [&](QString& chosenFilter) {
        chosenFilter = filter;
        return folder.filePath(name);
    };
    QStringList saveErrors;
    View.ShowSaveError = [&](const QString& message) { saveErrors << message; };

    filter = QString::fromUtf8("PNG image, 2 × larger with smooth edges (*.png)");
    name = QStringLiteral("large");
    View.SavePicture();
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("large.png"))).size(), QSize(1000, 1200));

    filter = QStringLiteral("SVG drawing (*.svg)");
    name = QStringLiteral("drawing");
    View.SavePicture();
    const std::vector<std::uint8_t> svg = Contents(QStringLiteral("drawing.svg"));
    ASSERT_GT(svg.size(), 5u);
    EXPECT_EQ(std::string(svg.begin(), svg.begin() + 5), "<?xml");

    filter = QStringLiteral("PNG image (*.png)");
    name = QStringLiteral("handout.pdf");  // the extension wins over the filter
    View.SavePicture();
    const std::vector<std::uint8_t> pdf = Contents(QStringLiteral("handout.pdf"));
    ASSERT_GT(pdf.size(), 5u);
    EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
    EXPECT_TRUE(saveErrors.isEmpty());
}

// A drawing is made from the faces of the last pass: after a fault the
// picture shows less than the faces hold, so only the exact picture can be
// saved then.
TEST_F(ViewExportTest, OnlyAFinishedPictureIsSavedAsADrawing)
{
    QString filter = QStringLiteral("SVG drawing (*.svg)");
    View.AskSaveFileName = [&](QString& chosenFilter) {
        chosenFilter = filter;
        return folder.filePath(QStringLiteral("drawing"));
    };
    QStringList saveErrors;
    View.ShowSaveError = [&](const QString& message) { saveErrors << message; };

    // z overflows partway: the store holds rows the picture never showed.
    Field("FormulaZ")->setText(QStringLiteral("exp(r*200)"));
    Bench.Draw();
    ASSERT_EQ(Faults.size(), 1);
    View.SavePicture();
    ASSERT_EQ(saveErrors.size(), 1);
    EXPECT_TRUE(saveErrors.front().contains(QStringLiteral("not a finished drawing")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("drawing.svg"))));
    filter = QStringLiteral("PNG image (*.png)");
    View.SavePicture();
    EXPECT_EQ(saveErrors.size(), 1) << "the picture as it is";
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("drawing.png"))));

    filter = QStringLiteral("SVG drawing (*.svg)");
    Field("FormulaZ")->setText(QStringLiteral("r"));
    Bench.Draw();
    View.SavePicture();
    EXPECT_EQ(saveErrors.size(), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("drawing.svg"))));
}

}  // namespace
