// The line styles in the raster: mesh lines along the quads' sides, never
// their diagonals, hidden where a nearer face lies, every K-th grid line.

#include "MeshScene.h"
#include "PictureTestSupport.h"
#include "QuadPaint.h"
#include "RasterMedium.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace mesh_scene;

Picture Painted(SurfaceStyle style, int lineEvery = 1)
{
    Scene scene;
    Build(scene, style, lineEvery);
    Picture image(100, 100);
    ClearPicture(image, {255, 255, 230});
    RasterMedium raster(image);
    PaintStore(scene, scene.Quads.Count(), raster);
    return image;
}

TEST(MeshLinesTest, EachStyleDrawsItsFacesAndLines)
{
    struct Case {
        SurfaceStyle Style;
        Colour Face;
        Colour Line;  // on a grid line
    };
    for (const Case& c : {Case{SurfaceStyle::Shaded, LitBack, LitBack},
                          Case{SurfaceStyle::ShadedLines, LitBack, Black},
                          Case{SurfaceStyle::Lines, White, Black}}) {
        SCOPED_TRACE(static_cast<int>(c.Style));
        const Picture image = Painted(c.Style);
        // Along the grid lines x = 3 and y = 7, away from the near cell.
        for (const double along : {1.5, 2.5, 7.5, 8.5}) {
            EXPECT_EQ(image.Pixel(Column(3), Row(along)), c.Line) << along;
            EXPECT_EQ(image.Pixel(Column(along), Row(7)), c.Line) << along;
        }
        // A cell's centre lies on its diagonal, and a quarter of the way
        // along it: no line there.
        EXPECT_EQ(image.Pixel(Column(2), Row(2)), c.Face);
        EXPECT_EQ(image.Pixel(Column(7.5), Row(7.5)), c.Face);
        // The near cell: its sides are lines, and the grid lines x = 5 and
        // y = 5 under it are hidden.
        EXPECT_EQ(image.Pixel(Column(4), Row(5.5)), c.Line);
        EXPECT_EQ(image.Pixel(Column(5), Row(4.5)), c.Face);
        EXPECT_EQ(image.Pixel(Column(5.5), Row(5)), c.Face);
        // Outside its cell the line x = 5 is seen again.
        EXPECT_EQ(image.Pixel(Column(5), Row(3)), c.Line);
    }
}

// A line drawing is black and white, on the background, and nothing else.
TEST(MeshLinesTest, ALineDrawingHasOnlyWhiteBlackAndTheBackground)
{
    const Picture image = Painted(SurfaceStyle::Lines);
    const int white = CountPixels(image, White);
    const int black = CountPixels(image, Black);
    EXPECT_GT(black, 8 * 70);  // ten lines of about 80 pixels, some hidden
    EXPECT_EQ(white + black + CountPixels(image, {255, 255, 230}), 100 * 100);
}

// Every K-th grid line from the first, in both directions, and the grid's
// far edges whatever K is: the lines x = 1, 3, 5, 7, 9 of the grid are its
// rows 0 to 4, y = 1 to 9 its cells' sides 0 to 4.
TEST(MeshLinesTest, LineEveryKeepsEveryKthGridLineAndTheEdges)
{
    struct Case {
        int Every;
        std::vector<double> Kept;
        std::vector<double> Dropped;
    };
    for (const Case& c : {Case{2, {1, 5, 9}, {3, 7}}, Case{3, {1, 7, 9}, {3, 5}},
                          Case{1000, {1, 9}, {3, 5, 7}}}) {
        SCOPED_TRACE(c.Every);
        const Picture image = Painted(SurfaceStyle::Lines, c.Every);
        for (const double kept : c.Kept) {
            EXPECT_EQ(image.Pixel(Column(kept), Row(2.5)), Black) << kept;
            EXPECT_EQ(image.Pixel(Column(2.5), Row(kept)), Black) << kept;
        }
        for (const double dropped : c.Dropped) {
            EXPECT_EQ(image.Pixel(Column(dropped), Row(2.5)), White) << dropped;
            EXPECT_EQ(image.Pixel(Column(2.5), Row(dropped)), White) << dropped;
        }
    }
}

// The lines lie on the faces' own pixels, so that a repaint clipped to a
// box gives what the whole repaint gives there (the animation relies on
// it): painted in two halves, the picture is the one painted whole.
TEST(MeshLinesTest, AClippedRepaintPaintsWhatTheWholeOneDoesInsideTheBox)
{
    const Picture whole = Painted(SurfaceStyle::ShadedLines);
    Scene scene;
    Build(scene, SurfaceStyle::ShadedLines);
    Picture halves(100, 100);
    ClearPicture(halves, {255, 255, 230});
    for (const PixelBox box : {PixelBox{0, 0, 99, 49}, PixelBox{0, 50, 99, 99}}) {
        RasterMedium clipped(halves, box);
        PaintStore(scene, scene.Quads.Count(), clipped);
    }
    EXPECT_EQ(CountDifferentPixels(whole, halves), 0);
}

}  // namespace
