#include "QuadPaint.h"

#include "PassTestSupport.h"
#include "RasterMedium.h"
#include "TrianglePipeline.h"

#include <gtest/gtest.h>

namespace {

using pass_test::PassWorld;

// A square of side 4 in the plane x = 0 around the origin, in the default
// view (angles 30 and 25, distance 40). Corner order decides the normal:
// around +x (seen from the eye's side: front) or around -x (back).
class QuadPaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearPicture(world.Image, {255, 255, 230});
        world.View.Mapping.SetWindow(PictureWidth, PictureHeight, -10, 10, -12, 10);
        world.View.Frame.SetViewPoint(30, 25, 40);
    }

    void PlaceSquare(bool normalAlongPlusX)
    {
        const Point3D a{0, -2, -2}, b{0, 2, -2}, c{0, 2, 2}, d{0, -2, 2};
        PlaceQuad(normalAlongPlusX ? Quad{{{a, b, c, d}}, 0, {}} : Quad{{{a, d, c, b}}, 0, {}});
    }

    void PlaceQuad(const Quad& quad)
    {
        pass_test::FillWithBlankQuads(world.View.Quads, 1);
        world.View.Quads[0] = quad;
    }

    // Paints the quad into the picture; returns its face colour.
    Colour Paint()
    {
        RasterMedium raster(world.Image);
        PaintQuad(world.View.Quads[0], world.View, raster);
        EXPECT_EQ(world.View.Quads[0].Paint.Face, ::FaceColour(world.View.Quads[0], world.View));
        return world.View.Quads[0].Paint.Face;
    }

    // The colour at the pixel a model point projects to.
    Colour PixelOf(Point3D point) const
    {
        PixelPoint pixel;
        ProjectToPixels(world.View.Frame, world.View.Mapping, &point, &pixel, 1);
        return world.Image.Pixel(pixel.X, pixel.Y);
    }

    PassWorld world;
};

struct FaceCase {
    const char* reason;
    bool front;
    double lightAlfa;
    Colour expected;
};

TEST_F(QuadPaintTest, FacingAndLightChooseTheColour)
{
    // Light (60, 30) is (0.433013, 0.75, 0.5): cosine 0.433013 with +x.
    // Light (180, 30) is (-0.866025, 0, 0.5): it falls on the -x side.
    const FaceCase cases[] = {
        {"front face lit: (143, 235, 255) scaled by 0.433013, truncated", true, 60, {61, 101, 110}},
        {"front face with the light behind it: black", true, 180, {0, 0, 0}},
        {"back face lit from its own side: (255, 188, 112) scaled", false, 60, {110, 81, 48}},
        {"back face with the light on the front: black", false, 180, {0, 0, 0}},
        {"front face lit straight on: the full colour", true, 0.0, {143, 235, 255}},
    };
    for (const FaceCase& row : cases) {
        SCOPED_TRACE(row.reason);
        SetLight(world.View.Lighting.Direction, row.lightAlfa, row.lightAlfa == 0 ? 0 : 30);
        PlaceSquare(row.front);
        EXPECT_EQ(Paint(), row.expected);
        EXPECT_EQ(PixelOf({0, 0, 0}), row.expected) << "the origin lies inside the square";
    }
}

TEST_F(QuadPaintTest, ADegenerateQuadIsPaintedBlack)
{
    SetLight(world.View.Lighting.Direction, 60, 30);
    const Point3D point{1, 1, 1};
    PlaceQuad(Quad{{{point, point, point, point}}, 0, {}});
    EXPECT_EQ(Paint(), (Colour{0, 0, 0}));
}

// The quad is painted as the triangles C0 C1 C2 and C2 C3 C0, split along
// the diagonal C0-C2. For an arrowhead whose reflex corner is C0 that split
// leaves the notch unpainted; a split along C1-C3 would fill it.
TEST_F(QuadPaintTest, TheQuadIsSplitAlongC0C2)
{
    SetLight(world.View.Lighting.Direction, 60, 30);
    PlaceQuad(Quad{{{{0, 0, 0}, {0, 2, -2}, {0, 0, 2}, {0, -2, -2}}}, 0, {}});
    Paint();
    const Colour background{255, 255, 230};
    EXPECT_EQ(PixelOf({0, 0, -1}), background) << "the notch";
    EXPECT_NE(PixelOf({0, 0, 1}), background) << "the shaft, in both halves";
    EXPECT_NE(PixelOf({0, 0.5, 0}), background) << "the C0 C1 C2 half";
    EXPECT_NE(PixelOf({0, -0.5, 0}), background) << "the C2 C3 C0 half";
}

}  // namespace
