// The line styles on the media that draw with fractions of a pixel: the SVG
// and the PDF (rasterised back by rsvg-convert and pdftoppm) and the larger
// PNG. Their lines are strokes over the faces, hidden where a nearer face
// lies, along the quads' sides and not their diagonals.

#include "MeshScene.h"
#include "PictureTestSupport.h"
#include "OtherPrograms.h"
#include "StoreDrawing.h"
#include "VectorPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace mesh_scene;

bool Dark(Colour c)
{
    return c.Red < 140 && c.Green < 140 && c.Blue < 140;
}

// Within a few steps of a colour in every channel (smooth edges, and the
// colours cairo writes as percentages).
bool Near(Colour c, Colour expected)
{
    const auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    return close(c.Red, expected.Red) && close(c.Green, expected.Green) &&
           close(c.Blue, expected.Blue);
}

// The pixel at point (x, y) of the scene's plane on a picture scale times
// larger.
Colour At(const Picture& picture, int scale, double x, double y)
{
    return picture.Pixel(Column(x) * scale + scale / 2, Row(y) * scale + scale / 2);
}

void ExpectStyle(const Picture& picture, int scale, SurfaceStyle style)
{
    ASSERT_EQ(picture.Width(), 100 * scale);
    const Colour face = style == SurfaceStyle::Lines ? White : LitBack;
    const bool lines = style != SurfaceStyle::Shaded;
    for (const double along : {1.5, 2.5, 7.5}) {
        const Colour onLine = At(picture, scale, 3, along);
        EXPECT_TRUE(lines ? Dark(onLine) : Near(onLine, face)) << along;
    }
    // The near cell's side, and the grid lines it hides.
    EXPECT_TRUE(lines ? Dark(At(picture, scale, 4, 5.5)) : Near(At(picture, scale, 4, 5.5), face));
    EXPECT_TRUE(Near(At(picture, scale, 5, 4.5), face));
    EXPECT_TRUE(Near(At(picture, scale, 5.5, 5), face));
    // Cells' centres, on their diagonals.
    EXPECT_TRUE(Near(At(picture, scale, 2, 2), face));
    EXPECT_TRUE(Near(At(picture, scale, 8, 8), face));
}

TEST(StyledPictureTest, EachStyleInSvgPdfAndTheLargerPng)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "StyledPictureTest";
    fs::create_directories(dir);
    for (const SurfaceStyle style :
         {SurfaceStyle::Shaded, SurfaceStyle::ShadedLines, SurfaceStyle::Lines}) {
        SCOPED_TRACE(static_cast<int>(style));
        Scene scene;
        Build(scene, style);
        const PictureDrawing drawing = StoreDrawing(scene);

        const std::vector<std::uint8_t> svg = EncodeSvg(drawing);
        // The lines are strokes of their own width, the faces' edges not.
        const std::string text(svg.begin(), svg.end());
        EXPECT_EQ(text.find("stroke-width:0.7") != std::string::npos,
                  style != SurfaceStyle::Shaded);
        StoreBytes(dir / "p.svg", svg);
        StoreBytes(dir / "p.pdf", EncodePdf(drawing));
        {
            SCOPED_TRACE("SVG");
            ExpectStyle(Rasterised(std::string(RSVG_CONVERT) + " " + (dir / "p.svg").string() +
                                       " -o " + (dir / "svg.png").string(),
                                   dir / "svg.png"),
                        1, style);
        }
        {
            SCOPED_TRACE("PDF");
            ExpectStyle(Rasterised(std::string(PDFTOPPM) + " -r 72 -png -singlefile " +
                                       (dir / "p.pdf").string() + " " + (dir / "pdf").string(),
                                   dir / "pdf.png"),
                        1, style);
        }
        {
            SCOPED_TRACE("PNG four times larger");
            ExpectStyle(RenderDrawing(drawing, 4), 4, style);
        }
    }
}

}  // namespace
