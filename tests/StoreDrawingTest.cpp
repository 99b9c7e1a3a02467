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

    void FillFace(std::span<const TPictureTriangle> Triangles, Colour C) override
    {
        ++Faces;
        Triangles_ += static_cast<int>(Triangles.size());
        RasterMedium::FillFace(Triangles, C);
    }

    int Faces = 0;
    int Triangles_ = 0;
};

TPanelTexts Zoomed()
{
    // A window a third as wide: the surface reaches past every edge and
    // many triangles are skipped whole.
    TPanelTexts panel;
    panel.EditX1 = "-3.3";
    panel.EditX2 = "3.3";
    panel.EditY1 = "-4";
    panel.EditY2 = "3.9";
    return panel;
}

// The drawing of the store, put on a cleared picture by the raster, is the
// pass's picture byte for byte: the same faces, order, colours, projection
// and skipped triangles.
TEST(StoreDrawingTest, TheRasterMediumRepaintsThePassesPicture)
{
    struct Case {
        const char* name;
        TPanelTexts panel;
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
        RecordingHost host(world.Draw3D);
        Plocha(row.panel, world.Draw3D, world.CalculForm, host);

        TDraw3DCore canvas = world.Draw3D;
        canvas.ClearImage(PictureBackground);
        CountingRasterMedium medium(canvas);
        const TPictureDrawing drawing = StoreDrawing(world.Draw3D);
        drawing.Draw(medium);

        EXPECT_EQ(canvas.Image, world.Draw3D.Image);
        EXPECT_EQ(drawing.Width, 500);
        EXPECT_EQ(drawing.Height, 600);
        EXPECT_EQ(drawing.Background, (Colour{255, 255, 230}));
        EXPECT_EQ(medium.Triangles_ < 2 * QuadCount, row.skips);
        EXPECT_LE(medium.Faces, QuadCount);
    }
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
        TPanelTexts panel;
        panel.EditR1 = row.r1;
        panel.EditR2 = row.r2;
        PassWorld world;
        RecordingHost host(world.Draw3D);
        Sroubuj(panel, world.Draw3D, world.CalculForm, host);
        EXPECT_EQ(ScrewFrameCount(world.Draw3D), host.Repaints());
    }
}

}  // namespace
