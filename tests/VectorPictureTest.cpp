#include "VectorPicture.h"

#include "PassTestSupport.h"
#include "PictureAgreement.h"
#include "Presets.h"
#include "OtherPrograms.h"
#include "StoreDrawing.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using pass_test::PassWorld;
using pass_test::RecordingHost;

// One face: the square whose corners lie on the centres of pixels (2, 1)
// and (6, 4), as two triangles, on a picture of 10 x 8.
PictureDrawing SquareDrawing()
{
    auto triangle = [](PixelSpot a, PixelSpot b, PixelSpot c) {
        PictureTriangle t;
        t.Spot = {a, b, c};
        return t;
    };
    return {10, 8, {255, 255, 230}, [=](TriangleMedium& medium) {
                const PictureTriangle halves[] = {triangle({2, 1}, {6, 1}, {6, 4}),
                                                  triangle({6, 4}, {2, 4}, {2, 1})};
                medium.FillFace(halves, {200, 40, 10});
            }};
}

// A pixel of the raster is the unit square about its point of pixel space,
// and a face's outline reaches half a pixel out as the raster's does: the
// square covers pixels 2 to 6 and rows 1 to 4 wholly and nothing else, but
// for its four corner pixels, which the round corners of the outline cover
// in part.
TEST(VectorPictureTest, AFaceCoversThePixelsTheRasterWouldFill)
{
    const Colour face{200, 40, 10};
    const Colour background{255, 255, 230};
    for (const int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        const Picture picture = RenderDrawing(SquareDrawing(), scale);
        ASSERT_EQ(picture.Width(), 10 * scale);
        ASSERT_EQ(picture.Height(), 8 * scale);
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const int column = x / scale;
                const int row = y / scale;
                const bool inside = column >= 2 && column <= 6 && row >= 1 && row <= 4;
                const bool corner = (column == 2 || column == 6) && (row == 1 || row == 4);
                if (!corner) {
                    ASSERT_EQ(picture.Pixel(x, y), inside ? face : background) << x << ", " << y;
                }
            }
        // The outermost device pixel of a corner is cut by the round join.
        const Colour cut = picture.Pixel(2 * scale, scale);
        EXPECT_NE(cut, face);
        EXPECT_NE(cut, background);
    }
    EXPECT_THROW(RenderDrawing(SquareDrawing(), 9), std::invalid_argument);
}

// Only C passes between the program and the cairo module: what a drawing
// throws is kept on the program's side while the module stops, and comes
// back to the caller as itself, from every entry, whether the drawing
// throws before its first face or after it.
TEST(VectorPictureTest, WhatADrawingThrowsComesBackThroughTheModule)
{
    struct Thrown {
        int Faces;
    };
    for (const int facesFirst : {0, 1}) {
        SCOPED_TRACE(facesFirst);
        const PictureDrawing square = SquareDrawing();
        const PictureDrawing throwing{10, 8, {255, 255, 230}, [&](TriangleMedium& medium) {
                                          if (facesFirst > 0)
                                              square.Draw(medium);
                                          throw Thrown{facesFirst};
                                      }};
        const auto expectThrown = [facesFirst](const auto& call) {
            try {
                call();
                ADD_FAILURE() << "nothing thrown";
            } catch (const Thrown& thrown) {
                EXPECT_EQ(thrown.Faces, facesFirst);
            }
        };
        expectThrown([&] { EncodeSvg(throwing); });
        expectThrown([&] { EncodePdf(throwing); });
        expectThrown([&] { RenderDrawing(throwing, 2); });
        // The module stays usable after a stop.
        EXPECT_EQ(RenderDrawing(square, 1).Width(), 10);
    }
}

TEST(VectorPictureTest, SvgAndPdfHaveThePicturesSize)
{
    const std::vector<std::uint8_t> svg = EncodeSvg(SquareDrawing());
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("width=\"10px\" height=\"8px\" viewBox=\"0 0 10 8\""), std::string::npos);
    EXPECT_NE(text.find("fill:rgb(78.431373%,15.686275%,3.921569%)"), std::string::npos);

    const std::vector<std::uint8_t> pdf = EncodePdf(SquareDrawing());
    const std::string document(pdf.begin(), pdf.end());
    EXPECT_EQ(document.rfind("%PDF-", 0), 0u);
    EXPECT_NE(document.find("/MediaBox [ 0 0 10 8 ]"), std::string::npos);
}

// A PDF records no time of writing: two files of one drawing, written a
// second apart, are the same bytes. SOURCE_DATE_EPOCH, when it is whole
// seconds, is the one creation date a file records.
TEST(VectorPictureTest, APdfIsTheSameBytesEveryTime)
{
    ::unsetenv("SOURCE_DATE_EPOCH");
    const std::vector<std::uint8_t> first = EncodePdf(SquareDrawing());
    for (const std::time_t start = std::time(nullptr); std::time(nullptr) == start;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(EncodePdf(SquareDrawing()), first);
    EXPECT_EQ(std::string(first.begin(), first.end()).find("/CreationDate"), std::string::npos);

    struct Case {
        const char* epoch;
        const char* date;  // nullptr: none
    };
    const Case cases[] = {{"1715000000", "20240506125320Z)"},
                          {"0", "19700101000000Z)"},
                          {"yesterday", nullptr},
                          {"-5", nullptr},
                          {"", nullptr}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.epoch);
        ::setenv("SOURCE_DATE_EPOCH", row.epoch, 1);
        const std::vector<std::uint8_t> pdf = EncodePdf(SquareDrawing());
        const std::string document(pdf.begin(), pdf.end());
        const std::size_t date = document.find("/CreationDate (");
        if (!row.date) {
            EXPECT_EQ(date, std::string::npos);
            EXPECT_EQ(pdf, first);
            continue;
        }
        ASSERT_NE(date, std::string::npos);
        // cairo 1.16 writes the date without the "D:" that later versions put first.
        const std::string value = document.substr(date + 15, document.find(')', date) - date - 14);
        EXPECT_TRUE(value == row.date || value == std::string("D:") + row.date) << value;
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
}

// --- The pictures of the surface pass on every medium -------------------------

// A pixel agrees when no channel is more than 4 (of 255) off: the edges of
// faces are blended with smooth edges, and rsvg-convert reads the colours,
// which cairo writes as percentages, back up to 1 off. The pixels that do
// not agree lie within 2 pixels of an edge of the raster picture, but for a
// few on seams, where two faces of one colour meet over a face of another
// and smooth edges let the face behind show through faintly.
void ExpectAgreement(const Picture& raster, const Picture& other, const char* medium)
{
    SCOPED_TRACE(medium);
    ASSERT_EQ(other.Width(), 500);
    ASSERT_EQ(other.Height(), 600);
    const PictureAgreement agreement = ComparePictures(raster, other, 4, 2);
    EXPECT_GE(agreement.Agreeing, 0.97);
    EXPECT_LE(agreement.OffEdges, 30) << "one in ten thousand";
}

class VectorPicturePresetTest : public ::testing::TestWithParam<std::size_t> {};

// The surface pass of panel on the raster, and its drawing in SVG, PDF and
// through cairo at one and two times the size, compared.
void ExpectEveryMediumAgrees(const PanelTexts& panel, const std::string& name)
{
    PassWorld world;
    RecordingHost host(world.View, world.Image);
    DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host);
    const Picture& raster = world.Image;
    const PictureDrawing drawing = StoreDrawing(world.View);

    const fs::path dir = fs::path(::testing::TempDir()) / ("VectorPictureTest-" + name);
    fs::create_directories(dir);
    StoreBytes(dir / "p.svg", EncodeSvg(drawing));
    StoreBytes(dir / "p.pdf", EncodePdf(drawing));
    ExpectAgreement(raster,
                    Rasterised(std::string(RSVG_CONVERT) + " " + (dir / "p.svg").string() + " -o " +
                                   (dir / "svg.png").string(),
                               dir / "svg.png"),
                    "SVG through rsvg-convert");
    ExpectAgreement(raster,
                    Rasterised(std::string(PDFTOPPM) + " -r 72 -png -singlefile " +
                                   (dir / "p.pdf").string() + " " + (dir / "pdf").string(),
                               dir / "pdf.png"),
                    "PDF through pdftoppm");
    ExpectAgreement(raster, RenderDrawing(drawing, 1), "cairo at scale 1");

    // Twice as large: a pixel of the raster is four, the top left of which
    // is compared.
    const Picture larger = RenderDrawing(drawing, 2);
    ASSERT_EQ(larger.Width(), 1000);
    ASSERT_EQ(larger.Height(), 1200);
    Picture sampled(500, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 500; ++x)
            sampled.SetPixel(x, y, larger.Pixel(2 * x, 2 * y));
    ExpectAgreement(raster, sampled, "cairo at scale 2");
    fs::remove_all(dir);
}

TEST_P(VectorPicturePresetTest, SvgPdfAndTheLargerPictureAgreeWithTheRaster)
{
    ExpectEveryMediumAgrees(PanelWithPreset(Presets[GetParam()]), std::to_string(GetParam()));
}

// Faces that cross the border: a window zoomed in, whose faces run out of
// the picture on every side, and corners at 1e20 (ln of r <= 0), which
// land far beyond the range a vector library holds. Every medium paints
// the part inside the picture.
TEST(VectorPictureTest, FacesCrossingTheBorderAgreeOnEveryMedium)
{
    PanelTexts zoomed;
    zoomed.X1 = "-4";
    zoomed.X2 = "4";
    zoomed.Y1 = "-4";
    zoomed.Y2 = "5.6";
    ExpectEveryMediumAgrees(zoomed, "zoomed");
    PanelTexts far;
    far.FormulaZ = "ln(r)";
    ExpectEveryMediumAgrees(far, "far");
}

INSTANTIATE_TEST_SUITE_P(EveryPreset, VectorPicturePresetTest,
                         ::testing::Range(std::size_t{0}, Presets.size()));

}  // namespace
