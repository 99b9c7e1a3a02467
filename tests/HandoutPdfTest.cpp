/*
 * Writes handout PDFs with EncodeHandoutPdf into a per-process temporary directory and inspects
 * them with external tools whose commands are PDFINFO, PDFTOTEXT, PDFFONTS and PDFTOPPM. The
 * checks cover the page size, caption text that can be extracted, embedded fonts, the picture
 * compared with the raster picture, and byte-for-byte repeatability. The fixture's Draw runs
 * DrawSurface and keeps the setup. Drawing and Caption then read the view's store and that setup,
 * so Draw must come before Write or any layout call.
 */
#include "HandoutPdf.h"

#include "HandoutCaption.h"
#include "OtherPrograms.h"
#include "PassTestSupport.h"
#include "PictureAgreement.h"
#include "PngDecode.h"
#include "Presets.h"
#include "StoreDrawing.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using pass_test::PassWorld;
using pass_test::RecordingHost;

// Czech letters and an em dash check that non-ASCII text reaches both the extracted text and the
// document's Title field.
const char* const Title = "Šroubová plocha — úloha 7";

class HandoutPdfTest : public ::testing::Test {
protected:
    // The process id in the directory name keeps concurrently running test processes apart. The
    // destructor removes the directory and everything in it.
    HandoutPdfTest()
        : dir_(fs::path(::testing::TempDir()) / ("HandoutPdfTest-" + std::to_string(::getpid())))
    {
        fs::create_directories(dir_);
    }
    ~HandoutPdfTest() override { fs::remove_all(dir_); }

    // Draws the setup's surface; its drawing is then the store's.
    void Draw(const PictureSetup& setup)
    {
        // Kept so that Caption describes the same setup that was drawn.
        setup_ = setup;
        RecordingHost host(world_.View, world_.Image);
        DrawSurface(setup.Panel, world_.View, world_.Image, world_.FormulaEvaluator, host);
    }

    PictureDrawing Drawing() { return StoreDrawing(world_.View); }
    HandoutCaption Caption() const { return CaptionOf(setup_, Title); }

    // A name used again overwrites the earlier file; the picture test relies on this, reusing
    // "picture.pdf" for each pass.
    fs::path Write(PaperSize paper, const std::string& name)
    {
        StoreBytes(dir_ / name, EncodeHandoutPdf(Drawing(), Caption(), paper));
        return dir_ / name;
    }

    const Picture& Raster() const { return world_.Image; }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
    PassWorld world_;
    PictureSetup setup_;
};

TEST_F(HandoutPdfTest, APageOfThePaperAsked)
{
    Draw({});
    // pdfinfo reports the size in points, so A4 appears as 595.276 x 841.89.
    EXPECT_NE(ProgramOutput(std::string(PDFINFO) + " " + Write(PaperSize::A4, "a4.pdf").string())
                  .find("Page size:       595.276 x 841.89 pts (A4)"),
              std::string::npos);
    EXPECT_NE(ProgramOutput(std::string(PDFINFO) + " " + Write(PaperSize::Letter, "letter.pdf").string())
                  .find("Page size:       612 x 792 pts (letter)"),
              std::string::npos);
}

// The caption is text a reader can select and search: the formulas and the
// limits as typed, the view, the title with its Czech letters, and the
// title as the document's.
TEST_F(HandoutPdfTest, TheCaptionIsTextThatCanBeFound)
{
    PictureSetup setup;
    ApplyPreset(Presets[5], setup.Panel);  // cyklická osová
    // A decimal comma must appear in the text exactly as typed.
    setup.Panel.S2 = "6,28";
    setup.Panel.Beta = "40";
    Draw(setup);
    const fs::path pdf = Write(PaperSize::A4, "caption.pdf");
    const std::string text = ProgramOutput(std::string(PDFTOTEXT) + " " + pdf.string() + " -");
    for (const std::string& expected :
         {std::string(Title), setup.Panel.FormulaX, setup.Panel.FormulaY, setup.Panel.FormulaZ,
          std::string("from -7 to 7"), std::string("from 0 to 6,28"),
          std::string("horizontal 30°, vertical 40°"), std::string("horizontal 60°, vertical 30°"),
          std::string("central"), std::string("shaded")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    EXPECT_NE(ProgramOutput(std::string(PDFINFO) + " " + pdf.string())
                  .find(std::string("Title:") + "           " + Title),
              std::string::npos);
    const std::string fonts = ProgramOutput(std::string(PDFFONTS) + " " + pdf.string());
    EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;
    // pdffonts marks a font that is not embedded with "no", so any such entry fails.
    EXPECT_EQ(fonts.find(" no "), std::string::npos) << "every font embedded:\n" << fonts;
}

// The picture on the page is the drawing of the SVG and the PDF: rasterised
// at one dot to a pixel of the picture, where the layout puts it, it agrees
// with the raster picture as they do.
TEST_F(HandoutPdfTest, ThePictureAgreesWithTheRaster)
{
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        for (const std::size_t preset : {std::size_t{0}, std::size_t{5}}) {
            SCOPED_TRACE(preset);
            PictureSetup setup;
            ApplyPreset(Presets[preset], setup.Panel);
            Draw(setup);
            const fs::path pdf = Write(paper, "picture.pdf");
            const HandoutLayout layout = HandoutPdfLayout(Drawing(), Caption(), paper);
            const double scale = layout.PictureScale;
            // pdftoppm's -r is in dots per inch, and a point is 1/72 inch. At 72 / scale dpi, one
            // output pixel is one picture pixel; for example, a scale of 0.9 gives 80 dpi. The -x
            // and -y crop origin is in those pixels, so the layout's point offsets are divided by
            // scale and rounded.
            char crop[160];
            std::snprintf(crop, sizeof crop,
                          " -r %.9f -x %ld -y %ld -W 500 -H 600 -png -singlefile ", 72 / scale,
                          std::lround(layout.PictureLeft / scale),
                          std::lround(layout.PictureTop / scale));
            const std::string command =
                std::string(PDFTOPPM) + crop + pdf.string() + " " + (Dir() / "page").string();
            // With -singlefile the output is named page.png, not numbered per page.
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            std::ifstream in(Dir() / "page.png", std::ios::binary);
            const std::optional<Picture> page =
                DecodePng({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
            ASSERT_TRUE(page.has_value());
            ASSERT_EQ(page->Width(), 500);
            ASSERT_EQ(page->Height(), 600);
            const PictureAgreement agreement = ComparePictures(Raster(), *page, 4, 2);
            // At least 97 percent of pixels must agree, and at most 30 may lie off the edges.
            EXPECT_GE(agreement.Agreeing, 0.97);
            EXPECT_LE(agreement.OffEdges, 30);
        }
    }
}

// No date and no other accident of the writing: the same drawing and
// caption give the same bytes.
TEST_F(HandoutPdfTest, TheSameHandoutIsTheSameBytes)
{
    ::unsetenv("SOURCE_DATE_EPOCH");
    // SOURCE_DATE_EPOCH was cleared just above, so no date can come from the environment either.
    Draw({});
    const std::vector<std::uint8_t> first = EncodeHandoutPdf(Drawing(), Caption(), PaperSize::A4);
    // A second encoding of the same drawing and caption must match the first byte for byte.
    EXPECT_EQ(EncodeHandoutPdf(Drawing(), Caption(), PaperSize::A4), first);
    // The bytes must contain no /CreationDate key at all, not merely a fixed one.
    EXPECT_EQ(std::string(first.begin(), first.end()).find("/CreationDate"), std::string::npos);
}

}  // namespace
