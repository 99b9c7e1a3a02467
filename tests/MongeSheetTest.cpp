// A Monge sheet of the right helicoid: the plan a disc below the ground
// line, the front view the helicoid above it, at one scale and on one x
// axis, which points to the left.

#include "MongeSheet.h"
#include "LabelFont.h"
#include "Notation.h"
#include "PassTestSupport.h"
#include "PictureTestSupport.h"
#include "Presets.h"
#include "ScrewAnimation.h"
#include "StoreRecords.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

constexpr Colour Background{255, 255, 230};
constexpr Colour Black{0, 0, 0};

// Whether pixel (x, y) belongs to one of the labels (the ground line's
// x₁₂).
bool InLabel(const std::vector<PictureLabel>& labels, int x, int y)
{
    for (const PictureLabel& label : labels)
        if (x >= label.Pixel.X && x < label.Pixel.X + LabelTextWidth(label.Text) &&
            y > label.Pixel.Y - LabelCapitalHeight && y <= label.Pixel.Y + 2)
            return true;
    return false;
}

// The pixels of the picture other than the background and the labels
// within rows first to last.
PixelBox Painted(const Picture& image, const std::vector<PictureLabel>& labels, int first, int last)
{
    PixelBox box;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Background && !InLabel(labels, x, y))
                box.Take({x, y});
    return box;
}

// The rows that are black from edge to edge.
std::vector<int> BlackRows(const Picture& image)
{
    std::vector<int> rows;
    for (int y = 0; y < image.Height(); ++y) {
        int x = 0;
        while (x < image.Width() && image.Pixel(x, y) == Black)
            ++x;
        if (x == image.Width())
            rows.push_back(y);
    }
    return rows;
}

// How far the painted pixels of row y reach from column axis, to the left
// and to the right.
std::pair<int, int> Reach(const Picture& image, int y, int axis)
{
    int left = 0, right = 0;
    for (int x = 0; x < image.Width(); ++x)
        if (image.Pixel(x, y) != Background) {
            left = std::max(left, axis - x);
            right = std::max(right, x - axis);
        }
    return {left, right};
}

// The heights the front view spans: r runs from -7 up to where the grid's
// last row ends, one step past 7 or on it; the front records hold z
// shifted, v = z + shift.
double HighestZ(const Scene& scene)
{
    double least = 1e300, most = -1e300;
    for (int k = 0; k < scene.Quads.Count(); ++k)
        if (scene.Quads[k].View == MongeView::Front && scene.Quads[k].Row >= 0)
            for (const Point3D& corner : CornersOf(scene.Quads, scene.Quads[k])) {
                least = std::min(least, corner.Y);
                most = std::max(most, corner.Y);
            }
    return most - least - 7;
}

// The plan's radius: s runs from 0 up to where the last cell ends, about
// 6.28; the front records hold -x and y as u and w.
double Radius(const Scene& scene)
{
    double most = 0;
    for (int k = 0; k < scene.Quads.Count(); ++k)
        if (scene.Quads[k].View == MongeView::Front)
            for (const Point3D& corner : CornersOf(scene.Quads, scene.Quads[k]))
                most = std::max(most, std::hypot(corner.X, corner.Z));
    return most;
}

// The sheet of the right helicoid (r from -7, s from 0: z = r and the
// generator at height z reaches the radius of the plan along the direction
// (sin z, cos z)), drawn without its axis.
void ExpectRightHelicoidSheet(const Picture& image, const std::vector<PictureLabel>& labels,
                              double highestZ, double radiusInUnits)
{
    const std::vector<int> ground = BlackRows(image);
    ASSERT_EQ(ground.size(), 1u);
    const int groundRow = ground[0];
    const PixelBox front = Painted(image, labels, 0, groundRow - 1);
    const PixelBox plan = Painted(image, labels, groundRow + 1, image.Height() - 1);
    ASSERT_FALSE(front.Empty());
    ASSERT_FALSE(plan.Empty());
    // Both views keep off the ground line.
    EXPECT_LT(front.Bottom, groundRow - 3);
    EXPECT_GT(plan.Top, groundRow + 3);

    // The plan is a disc of radius 6.28 about the axis.
    const int width = plan.Right - plan.Left;
    EXPECT_NEAR(plan.Bottom - plan.Top, width, 1);
    const double cx = (plan.Left + plan.Right) / 2.0;
    const double cy = (plan.Top + plan.Bottom) / 2.0;
    const double radius = width / 2.0;
    for (int y = plan.Top; y <= plan.Bottom; ++y)
        for (int x = plan.Left; x <= plan.Right; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            const bool painted = image.Pixel(x, y) != Background;
            if (d > radius + 1.5) {
                ASSERT_FALSE(painted) << x << ", " << y;
            } else if (d < radius - 1.5) {
                ASSERT_TRUE(painted) << x << ", " << y;
            }
        }

    // One scale, one x axis: the front view spans the same columns, and its
    // height is to the plan's width as the heights are to the diameter.
    EXPECT_NEAR(front.Left, plan.Left, 1);
    EXPECT_NEAR(front.Right, plan.Right, 1);
    const double height = highestZ + 7;
    EXPECT_NEAR(front.Bottom - front.Top, width * height / (2 * radiusInUnits), 2);

    // The front view is the helicoid: at height z the generator reaches
    // 6.28 |sin z| from the axis, to the left where x = 6.28 sin z is
    // positive (x points to the left).
    const int axis = static_cast<int>(std::lround(cx));
    const auto rowOf = [&front, highestZ, height](double z) {
        return static_cast<int>(
            std::lround(front.Top + (highestZ - z) / height * (front.Bottom - front.Top)));
    };
    constexpr double pi = std::numbers::pi;
    for (const double z : {-3 * pi / 2, -pi / 2, -pi / 4, pi / 3, pi / 2, 2 * pi / 3}) {
        SCOPED_TRACE(z);
        const auto [left, right] = Reach(image, rowOf(z), axis);
        const double reach = radius * std::fabs(std::sin(z));
        EXPECT_NEAR(std::sin(z) > 0 ? left : right, reach, 0.03 * radius + 2);
        EXPECT_LT(std::sin(z) > 0 ? right : left, 0.03 * radius + 2);
    }
}

TEST(MongeSheetTest, TheRightHelicoidIsADiscUnderItsFrontView)
{
    for (const SurfaceStyle style : {SurfaceStyle::Lines, SurfaceStyle::Shaded}) {
        SCOPED_TRACE(static_cast<int>(style));
        PassWorld world;
        RecordingHost host(world.View, world.Image);
        world.View.Drawing = {ProjectionKind::Monge, style, 1, AxisKind::None};
        DrawSurface(PanelWithPreset(Presets[0]), world.View, world.Image, world.FormulaEvaluator,
                    host);
        ExpectRightHelicoidSheet(world.Image, NotationOf(world.View).Labels, HighestZ(world.View),
                                 Radius(world.View));
    }
}

// The animation lays its frames out on the finished surface's sheet: its
// last frame is the surface pass's picture.
TEST(MongeSheetTest, TheAnimationEndsOnTheSheetOfTheSurfacePass)
{
    PassWorld pass, animation;
    pass.View.Drawing = animation.View.Drawing = {ProjectionKind::Monge, SurfaceStyle::ShadedLines,
                                                  2};
    RecordingHost passHost(pass.View, pass.Image);
    DrawSurface(PanelWithPreset(Presets[5]), pass.View, pass.Image, pass.FormulaEvaluator,
                passHost);
    RecordingHost animationHost(animation.View, animation.Image);
    PlayScrewAnimation(PanelWithPreset(Presets[5]), animation.View, animation.Image,
                       animation.FormulaEvaluator, animationHost);
    EXPECT_GT(animationHost.Repaints(), 10);
    EXPECT_EQ(CountDifferentPixels(pass.Image, animation.Image), 0);
}

}  // namespace
