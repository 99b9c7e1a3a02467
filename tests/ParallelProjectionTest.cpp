// The parallel projection is the limit of the central one as the eye goes
// far away: the same picture plane, the same angles, the depth along the
// line of sight.

#include "PassTestSupport.h"
#include "PictureTestSupport.h"
#include "Presets.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

// The largest distance, in pixels along a row or a column, between the
// corners of the same built quad in two scenes built alike.
int LargestCornerShift(const Scene& a, const Scene& b)
{
    int largest = 0;
    for (int place = 0; place < a.Quads.Count(); ++place)
        for (std::size_t i = 0; i < 4; ++i) {
            const Quad& quadA = a.Quads.Built(place);
            const Quad& quadB = b.Quads.Built(place);
            const PixelPoint p = a.Quads.PixelOf(quadA.View, quadA.Corner[i]);
            const PixelPoint q = b.Quads.PixelOf(quadB.View, quadB.Corner[i]);
            largest = std::max({largest, std::abs(p.X - q.X), std::abs(p.Y - q.Y)});
        }
    return largest;
}

void Draw(PassWorld& world, const PanelTexts& panel, ProjectionKind projection)
{
    RecordingHost host(world.View, world.Image);
    world.View.Drawing.Projection = projection;
    DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host);
}

TEST(ParallelProjectionTest, AgreesWithTheCentralProjectionFromFarAway)
{
    for (const std::size_t preset : {std::size_t{0}, std::size_t{3}, std::size_t{5}}) {
        SCOPED_TRACE(preset);
        PanelTexts panel = PanelWithPreset(Presets[preset]);
        panel.Alpha = "40";
        panel.Beta = "20";
        PassWorld parallel, far, near;
        Draw(parallel, panel, ProjectionKind::Parallel);
        panel.EyeDistance = "10000000";
        Draw(far, panel, ProjectionKind::Central);
        panel.EyeDistance = "40";
        Draw(near, panel, ProjectionKind::Central);

        ASSERT_EQ(parallel.View.Quads.Count(), far.View.Quads.Count());
        EXPECT_LE(LargestCornerShift(parallel.View, far.View), 1);
        // The order along the line of sight is the far eye's: the pictures
        // differ at most where a corner rounds the other way.
        EXPECT_LT(CountDifferentPixels(parallel.Image, far.Image), 500 * 600 / 200);
        // From the panel's own distance the perspective shows.
        EXPECT_GT(LargestCornerShift(parallel.View, near.View), 5);
    }
}

}  // namespace
