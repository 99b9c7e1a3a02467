#include "StoreDrawing.h"

#include "PassSetup.h"
#include "PassTestSupport.h"
#include "Presets.h"
#include "QuadStore.h"
#include "RasterMedium.h"
#include "ScrewAnimation.h"
#include "ScrewFrames.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pass_test::PassWorld;
using pass_test::RecordingHost;

// The raster medium, counting the faces and triangles it is handed.
class CountingRasterMedium : public RasterMedium {
public:
    using RasterMedium::RasterMedium;

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override
    {
        ++Faces;
        Triangles += static_cast<int>(triangles.size());
        RasterMedium::FillFace(triangles, c);
    }

    int Faces = 0;
    int Triangles = 0;
};

PanelTexts Zoomed()
{
    // A window a third as wide: the surface reaches past every edge and
    // many triangles are skipped whole.
    PanelTexts panel;
    panel.X1 = "-3.3";
    panel.X2 = "3.3";
    panel.Y1 = "-4";
    panel.Y2 = "3.9";
    return panel;
}

// The drawing of the store, put on a cleared picture by the raster, is the
// pass's picture byte for byte: the same faces, order, colours, projection
// and skipped triangles.
TEST(StoreDrawingTest, TheRasterMediumRepaintsThePassesPicture)
{
    struct Case {
        const char* name;
        PanelTexts panel;
        bool skips;
    };
    const Case cases[] = {
        {"defaults", {}, false},
        {"oblique closed helicoid", PanelWithPreset(Presets[1]), false},
        {"axial cyclic helicoid", PanelWithPreset(Presets[5]), false},
        {"zoomed in past the edges", Zoomed(), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PassWorld world;
        RecordingHost host(world.View, world.Image);
        DrawSurface(row.panel, world.View, world.Image, world.FormulaEvaluator, host);

        Picture canvas(PictureWidth, PictureHeight);
        ClearPicture(canvas, PictureBackground);
        CountingRasterMedium medium(canvas);
        const PictureDrawing drawing = StoreDrawing(world.View);
        drawing.Draw(medium);

        EXPECT_EQ(canvas, world.Image);
        EXPECT_EQ(drawing.Width, 500);
        EXPECT_EQ(drawing.Height, 600);
        EXPECT_EQ(drawing.Background, (Colour{255, 255, 230}));
        EXPECT_EQ(medium.Triangles < 2 * world.View.Quads.Count(), row.skips);
        EXPECT_LE(medium.Faces, world.View.Quads.Count());
    }
}

// Painting the store gives the picture exactly when the scene says its last
// pass ended normally: what Save picture relies on for SVG, PDF and larger
// pictures.
TEST(StoreDrawingTest, TheStoreDrawsThePictureExactlyWhenThePassIsComplete)
{
    PanelTexts overflow;
    overflow.FormulaZ = "exp(r*200)";
    PassWorld world;
    RecordingHost host(world.View, world.Image);
    EXPECT_FALSE(world.View.Complete) << "before any pass";

    DrawSurface(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, host);
    EXPECT_TRUE(world.View.Complete);
    EXPECT_TRUE(pass_test::StoreDrawsPicture(world.View, world.Image));

    EXPECT_THROW(
        DrawSurface(overflow, world.View, world.Image, world.FormulaEvaluator, host), FloatFault);
    EXPECT_FALSE(world.View.Complete);
    EXPECT_FALSE(pass_test::StoreDrawsPicture(world.View, world.Image))
        << "the picture shows less than the store holds";

    PlayScrewAnimation(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, host);
    EXPECT_TRUE(world.View.Complete);
    EXPECT_TRUE(pass_test::StoreDrawsPicture(world.View, world.Image));

    EXPECT_THROW(PlayScrewAnimation(overflow, world.View, world.Image, world.FormulaEvaluator,
                                    host),
                 FloatFault);
    EXPECT_FALSE(world.View.Complete);
}

// The count a progress report shows is the number of frames the animation
// shows.
TEST(StoreDrawingTest, ScrewFrameCountIsTheAnimationsFrames)
{
    struct Case {
        const char* reason;
        const char* r1;
        const char* r2;
    };
    const Case cases[] = {
        {"defaults, -7 to 7", "-7", "7"},
        {"a range whose steps do not add up exactly", "0", "0.7"},
        {"reversed limits: one frame", "7", "-7"},
        {"equal limits: one frame", "3", "3"},
        {"steps too small to move r: one frame", "1e17", "1.00000000000001e17"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        PanelTexts panel;
        panel.R1 = row.r1;
        panel.R2 = row.r2;
        PassWorld world;
        RecordingHost host(world.View, world.Image);
        PlayScrewAnimation(panel, world.View, world.Image, world.FormulaEvaluator, host);
        EXPECT_EQ(ScrewFrameCount(world.View.Grid), host.Repaints());
    }
}

}  // namespace
