#include "QuadPaint.h"

#include "FaultText.h"
#include "FloatChecks.h"
#include "PassTestSupport.h"
#include "RasterMedium.h"
#include "StoreRecords.h"
#include "TrianglePipeline.h"
#include "VectorOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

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
        PlaceQuad(normalAlongPlusX ? std::array{a, b, c, d} : std::array{a, d, c, b});
    }

    void PlaceQuad(const std::array<Point3D, 4>& corners)
    {
        world.View.Quads.Clear();
        AddRecord(world.View.Quads, corners);
    }

    // Paints the quad into the picture; returns its face colour.
    Colour Paint()
    {
        RasterMedium raster(world.Image);
        PaintQuad(world.View.Quads[0], world.View, raster);
        EXPECT_TRUE(world.View.Quads[0].Painted);
        EXPECT_EQ(world.View.Quads[0].Face, ::FaceColour(world.View.Quads[0], world.View));
        return world.View.Quads[0].Face;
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
    double lightAlpha;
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
        SetLight(world.View.Lighting.Direction, row.lightAlpha, row.lightAlpha == 0 ? 0 : 30);
        PlaceSquare(row.front);
        EXPECT_EQ(Paint(), row.expected);
        EXPECT_EQ(PixelOf({0, 0, 0}), row.expected) << "the origin lies inside the square";
    }
}

TEST_F(QuadPaintTest, ADegenerateQuadIsPaintedBlack)
{
    SetLight(world.View.Lighting.Direction, 60, 30);
    const Point3D point{1, 1, 1};
    PlaceQuad({point, point, point, point});
    EXPECT_EQ(Paint(), (Colour{0, 0, 0}));
}

// The quad is painted as the triangles C0 C1 C2 and C2 C3 C0, split along
// the diagonal C0-C2. For an arrowhead whose reflex corner is C0 that split
// leaves the notch unpainted; a split along C1-C3 would fill it.
TEST_F(QuadPaintTest, TheQuadIsSplitAlongC0C2)
{
    SetLight(world.View.Lighting.Direction, 60, 30);
    PlaceQuad({Point3D{0, 0, 0}, Point3D{0, 2, -2}, Point3D{0, 0, 2}, Point3D{0, -2, -2}});
    Paint();
    const Colour background{255, 255, 230};
    EXPECT_EQ(PixelOf({0, 0, -1}), background) << "the notch";
    EXPECT_NE(PixelOf({0, 0, 1}), background) << "the shaft, in both halves";
    EXPECT_NE(PixelOf({0, 0.5, 0}), background) << "the C0 C1 C2 half";
    EXPECT_NE(PixelOf({0, -0.5, 0}), background) << "the C2 C3 C0 half";
}

// The colour as first written: both cosines in full, by CosAngle.
Colour FaceColourByCosines(const std::array<Point3D, 4>& corner, const Scene& scene)
{
    Point3D a, b, normal, toEye;
    VectorFrom(corner[1], corner[2], a);
    VectorFrom(corner[1], corner[0], b);
    Cross(a, b, normal);
    VectorFrom(corner[1], scene.Frame.Eye, toEye);
    const bool front = CosAngle(toEye, normal) > 0;
    const Colour base = front ? Colour{143, 235, 255} : Colour{255, 188, 112};
    const double c = CosAngle(scene.Lighting.Direction, normal);
    const auto shade = [c](std::uint8_t value) {
        return static_cast<std::uint8_t>(TruncToInt32(static_cast<Extended>(std::fabs(c)) * value));
    };
    if ((front && c > 0) || (!front && c < 0))
        return {shade(base.Red), shade(base.Green), shade(base.Blue)};
    return {0, 0, 0};
}

// Random quads of every size, from corners a few units apart to ones whose
// normals and dot products overflow or whose cosines round to zero, seen
// and lit from random directions: the painter's colour, which spares
// divisions where a sign decides, must be the full computation's, and so
// must every fault.
TEST_F(QuadPaintTest, TheColourIsThatOfTheFullCosines)
{
    std::mt19937 random(77);
    const auto number = [&random] {
        const double mantissa = static_cast<double>(random() % 2001) / 1000.0 - 1.0;
        const int exponent = static_cast<int>(random() % 9) - 4;
        static const double scales[] = {1e-200, 1e-160, 1e-100, 1e-13, 1,
                                        1e13,   1e100,  1e154,  1e160};
        return mantissa * scales[exponent + 4];
    };
    for (int i = 0; i < 20000; ++i) {
        std::array<Point3D, 4> corners;
        const double scale = number();
        for (Point3D& corner : corners)
            corner = {scale * number(), scale * number(), scale * number()};
        if (i % 5 == 0)
            corners[2] = corners[1];  // a degenerate normal
        world.View.Quads.Clear();
        const Quad& quad = AddRecord(world.View.Quads, corners);
        const double alpha = random() % 360;
        const double beta = random() % 181 - 90.0;
        const double distance = 1 + random() % 100;
        const auto setView = [&] { world.View.Frame.SetViewPoint(alpha, beta, distance); };
        if (!FaultText(setView).empty())
            continue;  // a view the camera cannot set up (an axis parallel to the plane)
        SetLight(world.View.Lighting.Direction, random() % 360, random() % 181 - 90.0);
        Colour expected{}, actual{};
        const std::string expectedFault =
            FaultText([&] { expected = FaceColourByCosines(corners, world.View); });
        const std::string actualFault = FaultText([&] { actual = FaceColour(quad, world.View); });
        ASSERT_EQ(actualFault, expectedFault) << i;
        ASSERT_EQ(actual, expected) << i;
    }
}

}  // namespace
