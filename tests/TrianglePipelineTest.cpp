#include "Scene.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using renderer_test::PaintedPixels;
using renderer_test::Pixel;

const Colour Background{255, 255, 230};

// A view with the default angles 30 and 25 at distance 40.
Scene DefaultView(int width, int height, double x1, double x2, double y1, double y2)
{
    Scene view;
    view.SetImageSize(width, height);
    view.ClearImage({255, 255, 230});
    view.SetWindow(x1, x2, y1, y2);
    view.SetViewPoint(view.Eye, 30, 25, 40);
    return view;
}

// The one pixel a triangle with three equal corners paints.
std::set<Pixel> PointPixel(Scene view, Point3D p)
{
    view.DrawTriangle(p, p, p, {1, 2, 3});
    return PaintedPixels(view.Image, Background);
}

TEST(TrianglePipelineTest, QuadrilateralInTheDefaultViewByteByByte)
{
    // 2 pixels per plane unit, u = 0 on column 8, v = 0 on row 6. The quad
    // (0,0,0), (4,0,0), (4,4,0), (0,4,0) of the xy plane lands on the pixel
    // points (8,6), (4,9), (11,11), (15,8); its halves are painted in two
    // colours so that the picture shows which half owns the shared diagonal.
    Scene view = DefaultView(16, 12, -4, 4, -3, 3);
    const Point3D corner[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    view.DrawTriangle(corner[0], corner[1], corner[2], {200, 40, 40});
    view.DrawTriangle(corner[2], corner[3], corner[0], {40, 40, 200});

    const std::map<char, Colour> colours = {
        {'.', Background}, {'r', {200, 40, 40}}, {'b', {40, 40, 200}}};
    const std::vector<std::string> expected = {
        "................", "................", "................", "................",
        "................", "................", "........bb......", ".......rrbbbbb..",
        ".....rrrrbbbbbbb", "....rrrrrrbbbbb.", "......rrrrbbbb..", "..........rb....",
    };
    Picture picture(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            picture.SetPixel(x, y, colours.at(expected[y][x]));
    for (int y = 0; y < 12; ++y) {
        SCOPED_TRACE(::testing::Message() << "row " << y);
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(view.Image.Pixel(x, y), picture.Pixel(x, y)) << "column " << x;
    }
    EXPECT_TRUE(view.Image == picture);
}

TEST(TrianglePipelineTest, RedTriangleBytesInStorageOrder)
{
    // Parallel view with u = x and v = y: a triangle in plain pixel terms.
    Scene view;
    view.SetImageSize(8, 8);
    view.SetWindow(0, 8, 0, 8);  // column = x, row = 8 - y
    view.UX = 1;
    view.VY = 1;
    view.DrawTriangle({1, 7, 0}, {5, 7, 0}, {1, 3, 0}, {255, 0, 0});
    const std::set<Pixel> painted = PaintedPixels(view.Image, {0, 0, 0});
    EXPECT_EQ(painted.size(), 15u);
    EXPECT_EQ(painted.count({1, 1}) + painted.count({5, 1}) + painted.count({1, 5}), 3u);
    for (const Pixel& p : painted)
        EXPECT_EQ(view.Image.Pixel(p.first, p.second), (Colour{255, 0, 0}));
}

TEST(TrianglePipelineTest, EveryProjectionKindLandsWhereItsFormulaSays)
{
    // A single-pixel triangle at p, in the default view with 25 pixels per
    // unit, u = 0 on column 250, v = 0 on row 250.
    const Point3D p{3, -2, 4};
    const double D = 40;
    const double a = 30 * std::numbers::pi / 180, b = 25 * std::numbers::pi / 180;
    const double eu = -std::sin(a) * p.X + std::cos(a) * p.Y;
    const double ev =
        -std::sin(b) * std::cos(a) * p.X - std::sin(b) * std::sin(a) * p.Y + std::cos(b) * p.Z;
    const double depth =
        std::cos(a) * std::cos(b) * p.X + std::sin(a) * std::cos(b) * p.Y + std::sin(b) * p.Z;
    const double sightLength = std::sqrt(D * D - 2 * D * depth + p.X * p.X + p.Y * p.Y + p.Z * p.Z);
    const struct {
        int projection;
        double scale;
    } cases[] = {
        {0, 1},
        {1, 1},  // parallel: (e_u . p, e_v . p)
        {4, 1},
        {255, 1},                    // unknown kinds draw as parallel
        {2, D / (D - depth)},        // central
        {3, (D - 1) / sightLength},  // spherical
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projection);
        Scene view = DefaultView(500, 500, -10, 10, -10, 10);
        view.Projection = static_cast<std::uint8_t>(c.projection);
        const Pixel expected{static_cast<int>(std::lround(250 + 25 * c.scale * eu)),
                             static_cast<int>(std::lround(250 - 25 * c.scale * ev))};
        EXPECT_EQ(PointPixel(view, p), std::set<Pixel>{expected});
    }
}

TEST(TrianglePipelineTest, OriginOnCentreAndTriangleAboveThePictureSkipped)
{
    Scene view = DefaultView(500, 500, -10, 10, -10, 10);
    EXPECT_EQ(PointPixel(view, {0, 0, 0}), (std::set<Pixel>{{250, 250}}));

    // (0, 0, 10) maps to row 250 - 25 * 10.133755 = -3.34, above the picture.
    view.DrawTriangle({0, 0, 0}, {0, 0, 10}, {1, 0, 0}, {255, 0, 0});
    EXPECT_TRUE(PaintedPixels(view.Image, Background).empty());
}

TEST(TrianglePipelineTest, PictureFlatTriangleIsPaintedAtItsOwnCoordinates)
{
    // A triangle lying in the picture plane: central projection leaves it
    // where the parallel view puts it.
    Scene central = DefaultView(200, 200, -10, 10, -10, 10);
    const auto inPlane = [&](double u, double v) {
        return Point3D{u * central.UX + v * central.VX, u * central.UY + v * central.VY,
                        u * central.UZ + v * central.VZ};
    };
    const Point3D p1 = inPlane(-6.02, -3.01), p2 = inPlane(7.03, -1.02), p3 = inPlane(0.04, 8.03);
    Scene parallel = central;
    parallel.Projection = 0;
    central.DrawTriangle(p1, p2, p3, {9, 99, 199});
    parallel.DrawTriangle(p1, p2, p3, {9, 99, 199});
    EXPECT_FALSE(PaintedPixels(central.Image, Background).empty());
    EXPECT_TRUE(central.Image == parallel.Image);
}

TEST(TrianglePipelineTest, CornersOnOneSightLineCollapseToOnePixel)
{
    Scene view = DefaultView(500, 500, -10, 10, -10, 10);
    // Points on the line from the eye through (2, 1, 0).
    const Point3D target{2, 1, 0};
    const auto along = [&](double k) {
        return Point3D{view.Eye.X + k * (target.X - view.Eye.X),
                        view.Eye.Y + k * (target.Y - view.Eye.Y),
                        view.Eye.Z + k * (target.Z - view.Eye.Z)};
    };
    view.DrawTriangle(along(0.5), along(1), along(1.5), {1, 2, 3});
    const std::set<Pixel> painted = PaintedPixels(view.Image, Background);
    EXPECT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted, PointPixel(DefaultView(500, 500, -10, 10, -10, 10), target));
}

}  // namespace
