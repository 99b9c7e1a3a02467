#include "ViewHandout.h"

#include "HandoutPrint.h"
#include "OtherPrograms.h"
#include "PictureAgreement.h"
#include "PngDecode.h"
#include "RunningProgram.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const QString Title = QString::fromUtf8("Šroubová plocha — úloha 7");

class ViewHandoutTest : public RunningProgram {
protected:
    ViewHandoutTest() : Handout(*View.findChild<ViewHandout*>())
    {
        EXPECT_TRUE(folder.isValid());
        Handout.ShowError = [this](const QString& message) { Errors << message; };
        Handout.AskHandout = [this](const HandoutChoice&) { return Choice; };
        Handout.AskPrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(File(QStringLiteral("printed.pdf")));
            return true;
        };
    }

    QString File(const QString& name) const { return folder.filePath(name); }

    // What a program prints for a file.
    static std::string Output(const char* program, const QString& file, const char* after = "")
    {
        return ProgramOutput(std::string(program) + " '" + file.toStdString() + "'" + after);
    }

    // The picture where the layout puts it on the PDF's page, rasterised at
    // one dot to a pixel of the picture.
    Picture PictureOnPage(const QString& pdf, const HandoutLayout& layout)
    {
        const double scale = layout.PictureScale;
        char crop[160];
        std::snprintf(crop, sizeof crop, " -r %.9f -x %ld -y %ld -W 500 -H 600 -png -singlefile ",
                      72 / scale, std::lround(layout.PictureLeft / scale),
                      std::lround(layout.PictureTop / scale));
        const std::string command = std::string(PDFTOPPM) + crop + "'" + pdf.toStdString() + "' '" +
                                    File(QStringLiteral("page")).toStdString() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        QFile png(File(QStringLiteral("page.png")));
        if (!png.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = png.readAll();
        return DecodePng({bytes.begin(), bytes.end()}).value_or(Picture());
    }

    ViewHandout& Handout;
    QTemporaryDir folder;
    std::optional<HandoutChoice> Choice =
        HandoutChoice{folder.filePath(QStringLiteral("handout.pdf")), PaperSize::Letter, Title};
    QStringList Errors;
};

// The texts and the shortcut are in the menu bar's table (SetupCommandsTest).
TEST_F(ViewHandoutTest, TheWindowHasTheActionsAndThePictureOffersThem)
{
    EXPECT_EQ(View.findChild<QAction*>(QStringLiteral("ExportHandoutAction")),
              Handout.ExportHandoutAction);
    EXPECT_EQ(View.findChild<QAction*>(QStringLiteral("PrintAction")), Handout.PrintAction);
    const QList<QAction*> menu = View.ImageControl().actions();
    for (QAction* action :
         {Handout.ExportHandoutAction, Handout.PrintAction, Handout.PrintPreviewAction})
        EXPECT_TRUE(menu.contains(action)) << action->objectName().toStdString();
}

// The handout shows the texts that drew the picture, not the panel's texts
// typed since, on the paper chosen, with its title.
TEST_F(ViewHandoutTest, ExportHandoutWritesThePageOfThePictureShown)
{
    Field("FormulaZ")->setText(QStringLiteral("r*0.5"));
    Bench.Draw();
    Field("FormulaZ")->setText(QStringLiteral("typed later"));
    Handout.ExportHandoutAction->trigger();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    const QString pdf = File(QStringLiteral("handout.pdf"));
    EXPECT_NE(Output(PDFINFO, pdf).find("612 x 792 pts (letter)"), std::string::npos);
    const std::string text = Output(PDFTOTEXT, pdf, " -");
    for (const char* expected : {"Šroubová plocha — úloha 7", "s*sin(r)", "r*0.5", "from -7 to 7",
                                 "horizontal 30°, vertical 25°"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    EXPECT_EQ(text.find("typed later"), std::string::npos);
    EXPECT_EQ(Handout.Last.Title, Title) << "offered again";

    Choice.reset();  // cancelled
    QFile::remove(pdf);
    Handout.ExportHandout();
    EXPECT_FALSE(QFile::exists(pdf));
}

// A pass ended by a fault leaves no finished drawing to hand out: each
// command says so and writes or prints nothing.
TEST_F(ViewHandoutTest, OnlyAFinishedPictureMakesAHandout)
{
    // z overflows partway: the store holds rows the picture never showed.
    Field("FormulaZ")->setText(QStringLiteral("exp(r*200)"));
    Bench.Draw();
    ASSERT_EQ(Faults.size(), 1);
    int asked = 0;
    Handout.AskHandout = [&](const HandoutChoice&) {
        ++asked;
        return Choice;
    };
    Handout.AskPrinter = [&](QPrinter&) {
        ++asked;
        return false;
    };
    Handout.ExportHandout();
    Handout.Print();
    Handout.PrintPreview();
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(Errors.size(), 3);
    EXPECT_TRUE(Errors.front().contains(QStringLiteral("not a finished drawing")));
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("handout.pdf"))));
}

// Print sets the same page through Qt: the picture through the one painter
// into a QPainter medium, where the layout puts it, agrees with the raster
// picture as the PDF's does; the caption is text.
TEST_F(ViewHandoutTest, PrintPutsTheSamePageOnThePrinter)
{
    Handout.Last = {QString(), PaperSize::A4, Title};
    Handout.PrintAction->trigger();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    const QString pdf = File(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_NE(Output(PDFINFO, pdf).find("(A4)"), std::string::npos) << Output(PDFINFO, pdf);
    const std::string text = Output(PDFTOTEXT, pdf, " -");
    for (const char* expected :
         {"Šroubová plocha — úloha 7", "s*sin(r)", "s*cos(r)", "from 0 to 6.28"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const HandoutLayout layout = PrinterLayout(printer, Bench.Drawing(), Handout.Caption(Title));
    const Picture page = PictureOnPage(pdf, layout);
    ASSERT_EQ(page.Width(), 500);
    const PictureAgreement agreement = ComparePictures(Image(), page, 4, 2);

    EXPECT_GE(agreement.Agreeing, 0.97);
    EXPECT_LE(agreement.OffEdges, 30);
}

// Both handouts of a Monge sheet, printed and exported, carry its notation
// as text (the printer's through Qt, the PDF's through cairo), and their
// caption leaves out what the sheet does not use.
TEST_F(ViewHandoutTest, AMongeSheetsHandoutCarriesItsNotationAsText)
{
    ViewOptions options = Bench.Setup().View;
    options.Projection = ProjectionKind::Monge;
    options.Marks = {{"-2", "4"}};
    Bench.SetOptions(options);
    Handout.Last = {QString(), PaperSize::A4, Title};
    Handout.PrintAction->trigger();
    Handout.ExportHandoutAction->trigger();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    for (const QString& pdf :
         {File(QStringLiteral("printed.pdf")), File(QStringLiteral("handout.pdf"))}) {
        SCOPED_TRACE(pdf.toStdString());
        const std::string text = Output(PDFTOTEXT, pdf, " -");
        for (const char* label : {"x₁₂", "o₁", "o₂", "A₁", "A₂", "Monge sheet", "Points (r, s)"})
            EXPECT_NE(text.find(label), std::string::npos) << label << " in\n" << text;
        EXPECT_EQ(text.find("View angles"), std::string::npos);
        EXPECT_EQ(text.find("Eye distance"), std::string::npos);
    }
}

// The preview paints the same page; from it the page can be printed.
TEST_F(ViewHandoutTest, PrintPreviewPaintsThePage)
{
    int painted = 0;
    Handout.ShowPreview = [&](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(File(QStringLiteral("preview.pdf")));
        paint(printer);
        ++painted;
    };
    Handout.PrintPreviewAction->trigger();
    EXPECT_EQ(painted, 1);
    EXPECT_NE(Output(PDFTOTEXT, File(QStringLiteral("preview.pdf")), " -").find("s*sin(r)"),
              std::string::npos);
}

}  // namespace
