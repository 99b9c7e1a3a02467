// The painter's shading and projection in plain double against the
// extended arithmetic they stand in for: on random faces, points, views
// and windows, and on values put where the result changes (a colour step,
// a half pixel), whatever plain double gives must be what the extended
// computation gives, and it must give something in nearly every ordinary
// case.

#include "PlainDouble.h"

#include "FaultText.h"
#include "FloatChecks.h"
#include "TrianglePipeline.h"
#include "VectorOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

constexpr Colour Front{143, 235, 255};
constexpr Colour Back{255, 188, 112};

// The painter's colour in extended arithmetic, as first written: both
// cosines in full, by CosAngle.
Colour ExtendedColour(const Point3D& c0, const Point3D& c1, const Point3D& c2, const Camera& camera,
                      bool parallel, const Point3D& light)
{
    Point3D a, b, normal, toEye;
    VectorFrom(c1, c2, a);
    VectorFrom(c1, c0, b);
    Cross(a, b, normal);
    if (parallel)
        toEye = camera.Normal;
    else
        VectorFrom(c1, camera.Eye, toEye);
    const bool front = CosAngle(toEye, normal) > 0;
    const Colour base = front ? Front : Back;
    const double c = CosAngle(light, normal);
    const auto shade = [c](std::uint8_t value) {
        return static_cast<std::uint8_t>(TruncToInt32(static_cast<Extended>(std::fabs(c)) * value));
    };
    if ((front && c > 0) || (!front && c < 0))
        return {shade(base.Red), shade(base.Green), shade(base.Blue)};
    return {0, 0, 0};
}

class PlainDoubleTest : public ::testing::Test {
protected:
    // A coordinate of an ordinary picture, now and then one far larger or
    // smaller, or zero.
    double Coordinate()
    {
        const double value = std::uniform_real_distribution<double>(-20, 20)(random);
        switch (random() % 16) {
        case 0: return 0;
        case 1: return value * 1e-9;
        case 2: return value * 1e6;
        case 3: return std::round(value);
        default: return value;
        }
    }
    Point3D Point() { return {Coordinate(), Coordinate(), Coordinate()}; }

    // A view the camera can set up, at angles in whole degrees.
    bool SetView(Camera& camera)
    {
        const double alpha = random() % 360;
        const double beta = random() % 181 - 90.0;
        const double distance = 2 + random() % 60;
        return FaultText([&] { camera.SetViewPoint(alpha, beta, distance); }).empty();
    }

    std::mt19937 random{2024};
};

TEST_F(PlainDoubleTest, ShadingIsTheExtendedShadingWheneverItGivesOne)
{
    int given = 0;
    int faces = 0;
    for (int i = 0; i < 200000; ++i) {
        Camera camera;
        if (!SetView(camera))
            continue;
        const bool parallel = random() % 3 == 0;
        Point3D light;
        SetLight(light, random() % 360, random() % 181 - 90.0);
        Point3D c0 = Point(), c1 = Point(), c2 = Point();
        if (i % 7 == 0) {
            // Light falling straight on the face: a cosine of exactly one,
            // whose colour steps lie on whole numbers.
            const auto cross = [](const Point3D& a, const Point3D& b) {
                return Point3D{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
            };
            const Point3D across = cross(light, {0.3, -0.7, 0.2});
            c1 = {0, 0, 0};
            c2 = across;
            c0 = cross(light, across);
        } else if (i % 11 == 0) {
            c2 = c1;  // no normal
        }
        const double lightLength = VecLength(light);
        const ShadingView view{parallel ? nullptr : &camera.Eye, camera.Normal, light, lightLength,
                               Front, Back};
        Colour expected{};
        const std::string fault =
            FaultText([&] { expected = ExtendedColour(c0, c1, c2, camera, parallel, light); });
        const std::optional<Colour> plain = ShadeInPlainDouble(c0, c1, c2, view);
        ++faces;
        if (!plain)
            continue;
        ++given;
        ASSERT_EQ(fault, "") << i;
        ASSERT_EQ(*plain, expected) << i;
    }
    EXPECT_GT(given, faces * 8 / 10) << "plain double shades most ordinary faces";
}

TEST_F(PlainDoubleTest, ProjectionIsTheExtendedProjectionWheneverItGivesOne)
{
    int given = 0;
    int points = 0;
    int nearHalf = 0;
    for (int i = 0; i < 200000; ++i) {
        Camera camera;
        if (!SetView(camera))
            continue;
        if (random() % 3 == 0)
            camera.Kind = Projection::Parallel;
        PixelMapping mapping;
        const double x1 = std::uniform_real_distribution<double>(-30, 0)(random);
        const double y1 = std::uniform_real_distribution<double>(-30, 0)(random);
        const int width = 16 + static_cast<int>(random() % 2000);
        const int height = 16 + static_cast<int>(random() % 2000);
        mapping.SetWindow(width, height, x1, x1 + 1 + random() % 40, y1, y1 + 1 + random() % 40);
        const Point3D point = Point();
        if (i % 5 == 0) {
            // Put the column a hair from a half pixel, or on it.
            PlanePoint plane;
            if (!FaultText([&] { PlaneCorners(camera, &point, &plane, 1); }).empty())
                continue;
            static const double hairs[] = {0, 1e-13, -1e-13, 1e-10, -1e-9, 1e-6};
            mapping.OffsetX = std::round(mapping.ScaleX * plane.U) + 0.5 -
                              mapping.ScaleX * plane.U + hairs[random() % 6];
            ++nearHalf;
        }
        PixelPoint expected{};
        const std::string fault =
            FaultText([&] { ProjectToPixels(camera, mapping, &point, &expected, 1); });
        const std::optional<PixelPoint> plain = ProjectInPlainDouble(camera, mapping, point);
        ++points;
        if (!plain)
            continue;
        ++given;
        ASSERT_EQ(fault, "") << i;
        ASSERT_EQ(plain->X, expected.X) << i;
        ASSERT_EQ(plain->Y, expected.Y) << i;
    }
    EXPECT_GT(nearHalf, 10000);
    EXPECT_GT(given, points * 7 / 10) << "plain double projects most ordinary points";
}

// What plain double leaves to the extended computation: the sphere, values
// that could overflow or fault, and anything not a number.
TEST_F(PlainDoubleTest, OddInputsGoTheExtendedWay)
{
    Camera camera;
    camera.SetViewPoint(30, 25, 40);
    PixelMapping mapping;
    mapping.SetWindow(500, 600, -10, 10, -12, 10);
    EXPECT_TRUE(ProjectInPlainDouble(camera, mapping, {1, 2, 3})) << "an ordinary point";
    EXPECT_FALSE(ProjectInPlainDouble(camera, mapping, {1e300, 2, 3})) << "far beyond the picture";
    EXPECT_FALSE(ProjectInPlainDouble(camera, mapping, {std::nan(""), 2, 3}));
    EXPECT_FALSE(ProjectInPlainDouble(camera, mapping, camera.Eye)) << "the eye: a zero ray";
    Camera sphere = camera;
    sphere.Kind = Projection::Sphere;
    EXPECT_FALSE(ProjectInPlainDouble(sphere, mapping, {1, 2, 3}));

    Point3D light;
    SetLight(light, 60, 30);
    const ShadingView view{&camera.Eye, camera.Normal, light, VecLength(light), Front, Back};
    EXPECT_TRUE(ShadeInPlainDouble({0, -2, -2}, {0, 2, -2}, {0, 2, 2}, view));
    EXPECT_FALSE(ShadeInPlainDouble({0, -2, -2}, {0, 2, -2}, {0, 2, -2}, view)) << "no normal";
    EXPECT_FALSE(ShadeInPlainDouble({0, -2, -2}, {0, 2, -2}, {0, 2, 1e250}, view));
    EXPECT_FALSE(ShadeInPlainDouble({0, -2, -2}, {0, 2, -2}, {0, std::nan(""), 2}, view));
}

}  // namespace
