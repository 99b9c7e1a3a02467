#include "ViewExport.h"

#include "GifDecode.h"
#include "PictureImage.h"
#include "Raster.h"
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
    ViewExportTest() : Export(*View.Export)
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

TEST_F(ViewExportTest, ThePicturesContextMenuOffersBothAndCtrlCCopies)
{
    const QList<QAction*> menu = View.ImageControl->actions();
    EXPECT_TRUE(menu.contains(Export.SaveAnimationAction));
    EXPECT_TRUE(menu.contains(Export.CopyPictureAction));
    EXPECT_EQ(Export.SaveAnimationAction->text(), QString::fromUtf8("Save animation…"));
    EXPECT_EQ(Export.CopyPictureAction->text(), QStringLiteral("Copy picture"));
    EXPECT_EQ(Export.CopyPictureAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // The file actions stay together, Save picture… first.
    const qsizetype savePicture = menu.indexOf(View.SavePictureAction);
    EXPECT_EQ(menu.indexOf(Export.SaveAnimationAction), savePicture + 1);
    EXPECT_EQ(menu.indexOf(Export.CopyPictureAction), savePicture + 2);
}

TEST_F(ViewExportTest, CtrlCPutsThePictureAsShownOnTheClipboard)
{
    Panel.DrawSurface();
    View.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&View));
    QApplication::clipboard()->clear();

    QTest::keyClick(&View, Qt::Key_C, Qt::ControlModifier);

    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(500, 600));
    const QImage shown = PictureImage(View.Image());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              shown.convertToFormat(QImage::Format_RGB32));
    ClearPicture(View.Image(), {1, 2, 3});
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              copied.convertToFormat(QImage::Format_RGB32))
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
    EXPECT_EQ(gif->Frames.back(), View.Image()) << "the last frame as the window shows it";
    EXPECT_TRUE(Pauses.empty()) << "the hold is in the file, not waited out";
    EXPECT_GE(Paints.Count - paintsBefore, 81) << "every frame shown";
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(Faults.isEmpty());
}

TEST_F(ViewExportTest, ACancelStopsTheAnimationAndLeavesNothing)
{
    QString label;
    int cancelsAtFrame = 0;
    // Runs while the animation plays, between two frames.
    std::function<void()> cancelLater = [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress && progress->value() >= 5) {
            label = progress->labelText();
            cancelsAtFrame = progress->value();
            progress->cancel();
            return;
        }
        QTimer::singleShot(0, cancelLater);
    };
    QTimer::singleShot(0, cancelLater);

    Export.SaveAnimation();

    EXPECT_EQ(label, QStringLiteral("Frame %1 of 81").arg(cancelsAtFrame));
    EXPECT_LT(Paints.Count, 81) << "the animation stopped";
    EXPECT_TRUE(FolderIsEmpty());
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
}

TEST_F(ViewExportTest, AFaultOrAWriteErrorIsShownAndLeavesNothing)
{
    Panel.X2->setText(Panel.X1->text());  // a window of no width
    Export.SaveAnimation();
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Floating point division by zero")});
    EXPECT_TRUE(FolderIsEmpty());

    Errors.clear();
    Panel.X2->setText(QStringLiteral("10"));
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
// picture, all of the last pass.
TEST_F(ViewExportTest, SavePictureOffersLargerPngsSvgAndPdf)
{
    Panel.DrawSurface();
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

// A drawing is made from the faces of the last pass: before the first pass,
// and after a fault, the picture shows less than the faces hold, so only the
// exact picture can be saved then.
TEST_F(ViewExportTest, OnlyAFinishedPictureIsSavedAsADrawing)
{
    View.AskSaveFileName = [&](QString& chosenFilter) {
        chosenFilter = QStringLiteral("SVG drawing (*.svg)");
        return folder.filePath(QStringLiteral("drawing"));
    };
    QStringList saveErrors;
    View.ShowSaveError = [&](const QString& message) { saveErrors << message; };

    View.SavePicture();  // nothing drawn yet
    ASSERT_EQ(saveErrors.size(), 1);
    EXPECT_TRUE(saveErrors.front().contains(QStringLiteral("not a finished drawing")));

    // z overflows partway: the store holds rows the picture never showed.
    Panel.FormulaZ->setText(QStringLiteral("exp(r*200)"));
    Panel.DrawSurface();
    View.SavePicture();
    EXPECT_EQ(saveErrors.size(), 2);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("drawing.svg"))));

    Panel.FormulaZ->setText(QStringLiteral("r"));
    Panel.DrawSurface();
    View.SavePicture();
    EXPECT_EQ(saveErrors.size(), 2);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("drawing.svg"))));
}

}  // namespace
