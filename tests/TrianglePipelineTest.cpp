#include "TrianglePipeline.h"
#include "Raster.h"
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

// What the pipeline draws with: the camera, the pixel mapping and the
// picture it fills.
struct View {
    Camera Frame;
    PixelMapping Mapping;
    Picture Image;

    void DrawTriangle(Point3D p1, Point3D p2, Point3D p3, Colour c)
    {
        ::DrawTriangle(Frame, Mapping, Image, p1, p2, p3, c);
    }
};

// A view with the default angles 30 and 25 at distance 40.
View DefaultView(int width, int height, double x1, double x2, double y1, double y2)
{
    View view;
    view.Image = Picture(width, height);
    ClearPicture(view.Image, {255, 255, 230});
    view.Mapping.SetWindow(width, height, x1, x2, y1, y2);
    view.Frame.SetViewPoint(30, 25, 40);
    return view;
}

// The one pixel a triangle with three equal corners paints.
std::set<Pixel> PointPixel(View view, Point3D p)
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
    View view = DefaultView(16, 12, -4, 4, -3, 3);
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
    View view;
    view.Image = Picture(8, 8);
    view.Mapping.SetWindow(8, 8, 0, 8, 0, 8);  // column = x, row = 8 - y
    view.Frame.UX = 1;
    view.Frame.VY = 1;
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
        Projection kind;
        const char* name;
        double scale;
    } cases[] = {
        {Projection::Parallel, "parallel", 1},  // (e_u . p, e_v . p)
        {Projection::Central, "central", D / (D - depth)},
        {Projection::Sphere, "spherical", (D - 1) / sightLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View view = DefaultView(500, 500, -10, 10, -10, 10);
        view.Frame.Kind = c.kind;
        const Pixel expected{static_cast<int>(std::lround(250 + 25 * c.scale * eu)),
                             static_cast<int>(std::lround(250 - 25 * c.scale * ev))};
        EXPECT_EQ(PointPixel(view, p), std::set<Pixel>{expected});
    }
}

TEST(TrianglePipelineTest, OriginOnCentreAndTriangleAboveThePictureCutThere)
{
    View view = DefaultView(500, 500, -10, 10, -10, 10);
    EXPECT_EQ(PointPixel(view, {0, 0, 0}), (std::set<Pixel>{{250, 250}}));

    // (0, 0, 10) maps to row 250 - 25 * 10.133755 = -3.34, above the picture:
    // the triangle is painted from row 0 down, its upright side in column 250.
    // (What exactly it paints there is the fill's own test.)
    view.DrawTriangle({0, 0, 0}, {0, 0, 10}, {1, 0, 0}, {255, 0, 0});
    const std::set<Pixel> painted = PaintedPixels(view.Image, Background);
    EXPECT_EQ(painted.count({250, 0}), 1u);
    EXPECT_EQ(painted.count({250, 250}), 1u);
}

TEST(TrianglePipelineTest, PictureFlatTriangleIsPaintedAtItsOwnCoordinates)
{
    // A triangle lying in the picture plane: central projection leaves it
    // where the parallel view puts it.
    View central = DefaultView(200, 200, -10, 10, -10, 10);
    const Camera& frame = central.Frame;
    const auto inPlane = [&](double u, double v) {
        return Point3D{u * frame.UX + v * frame.VX, u * frame.UY + v * frame.VY,
                       u * frame.UZ + v * frame.VZ};
    };
    const Point3D p1 = inPlane(-6.02, -3.01), p2 = inPlane(7.03, -1.02), p3 = inPlane(0.04, 8.03);
    View parallel = central;
    parallel.Frame.Kind = Projection::Parallel;
    central.DrawTriangle(p1, p2, p3, {9, 99, 199});
    parallel.DrawTriangle(p1, p2, p3, {9, 99, 199});
    EXPECT_FALSE(PaintedPixels(central.Image, Background).empty());
    EXPECT_TRUE(central.Image == parallel.Image);
}

TEST(TrianglePipelineTest, CornersOnOneSightLineCollapseToOnePixel)
{
    View view = DefaultView(500, 500, -10, 10, -10, 10);
    // Points on the line from the eye through (2, 1, 0).
    const Point3D target{2, 1, 0};
    const Point3D eye = view.Frame.Eye;
    const auto along = [&](double k) {
        return Point3D{eye.X + k * (target.X - eye.X), eye.Y + k * (target.Y - eye.Y),
                       eye.Z + k * (target.Z - eye.Z)};
    };
    view.DrawTriangle(along(0.5), along(1), along(1.5), {1, 2, 3});
    const std::set<Pixel> painted = PaintedPixels(view.Image, Background);
    EXPECT_EQ(painted.size(), 1u);
    EXPECT_EQ(painted, PointPixel(DefaultView(500, 500, -10, 10, -10, 10), target));
}

}  // namespace
