// The notation drawn over the surface: a Monge sheet's ground lines, axis
// and marked points with their ordinal lines and labels, the axis of a
// single view as a strip, a line or nothing, and the sheet laid out for
// the surface alone.

#include "Notation.h"
#include "LabelFont.h"
#include "MongeSheet.h"
#include "OtherPrograms.h"
#include "PassTestSupport.h"
#include "Presets.h"
#include "StoreDrawing.h"
#include "SurfacePass.h"
#include "VectorPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pass_test::PassWorld;
using pass_test::RecordingHost;

constexpr Colour Background{255, 255, 230};
constexpr Colour Ink{0, 0, 0};

// Points A (r = -3, s = 4) and B (r = 2, s = 6).
const std::vector<MarkedPoint> TwoPoints = {{"-3", "4"}, {"2", "6"}};

// A Monge sheet drawn by the surface pass: by default the right helicoid
// with A and B marked.
void DrawSheet(PassWorld& world, bool sideView, AxisKind axis = AxisKind::Strip,
               const PanelTexts& panel = PanelWithPreset(Presets[0]),
               const std::vector<MarkedPoint>& marks = TwoPoints)
{
    world.View.Drawing = {ProjectionKind::Monge, SurfaceStyle::Lines, 1, axis, sideView, marks};
    RecordingHost host(world.View, world.Image);
    DrawSurface(panel, world.View, world.Image, world.FormulaEvaluator, host);
    ASSERT_TRUE(world.View.Complete);
}

// The texts of an SVG document's text elements.
std::vector<std::string> SvgTexts(const std::vector<std::uint8_t>& svg)
{
    const std::string text(svg.begin(), svg.end());
    std::vector<std::string> texts;
    for (std::size_t at = text.find("<text "); at != std::string::npos;
         at = text.find("<text ", at + 1)) {
        const std::size_t start = text.find('>', at) + 1;
        texts.push_back(text.substr(start, text.find("</text>", start) - start));
    }
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// x₁₂, o₁, o₂ and the points' images are text in the SVG and in the PDF,
// with subscript digits; the side view adds x₂₃, o₃ and A₃.
TEST(NotationTest, TheSheetsLabelsAreTextInSvgAndPdf)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "NotationTest";
    fs::create_directories(dir);
    const std::vector<std::string> always = {"x₁₂", "o₁", "o₂", "A₁", "A₂", "B₁", "B₂"};
    const std::vector<std::string> side = {"x₂₃", "o₃", "A₃", "B₃"};
    for (const bool sideView : {false, true}) {
        SCOPED_TRACE(sideView);
        PassWorld world;
        DrawSheet(world, sideView);
        const std::vector<std::string> texts = SvgTexts(EncodeSvg(StoreDrawing(world.View)));
        EXPECT_EQ(texts.size(), always.size() + (sideView ? side.size() : 0));
        for (const std::string& label : always)
            EXPECT_TRUE(Holds(texts, label)) << label;
        for (const std::string& label : side)
            EXPECT_EQ(Holds(texts, label), sideView) << label;

        StoreBytes(dir / "sheet.pdf", EncodePdf(StoreDrawing(world.View)));
        const std::string pdfText =
            ProgramOutput(std::string(PDFTOTEXT) + " " + (dir / "sheet.pdf").string() + " -");
        for (const std::string& label : always)
            EXPECT_NE(pdfText.find(label), std::string::npos) << label << " in " << pdfText;
    }
    fs::remove_all(dir);
}

// The pixel-space place of a model-space point in a view of the sheet.
PixelSpot SpotIn(const Scene& scene, const Point3D& point, MongeView view)
{
    const Point3D p = IntoView(point, view, scene.Sheet);
    const PixelMapping& m = scene.Mapping;
    return {m.ScaleX * p.X + m.OffsetX, m.OffsetY - m.ScaleY * p.Y};
}

// A's ordinal line A₁A₂ is vertical and runs from the plan's image to the
// front view's, drawn over the faces; with the side view, A₂A₃ is
// horizontal. A is the surface's point at its r and s.
TEST(NotationTest, AnOrdinalLineIsVerticalAndJoinsItsTwoImages)
{
    for (const bool sideView : {false, true}) {
        SCOPED_TRACE(sideView);
        PassWorld world;
        DrawSheet(world, sideView);
        const Scene& scene = world.View;
        ASSERT_EQ(scene.Marked.size(), 2u);
        const Point3D& a = scene.Marked[0];
        EXPECT_NEAR(a.X, 4 * std::sin(-3.0), 1e-12);
        EXPECT_NEAR(a.Y, 4 * std::cos(-3.0), 1e-12);
        EXPECT_EQ(a.Z, -3);

        const Notation notation = NotationOf(scene);
        ASSERT_EQ(notation.OrdinalLines.size(), sideView ? 4u : 2u);
        const PictureSegment& vertical = notation.OrdinalLines[0];
        const PixelSpot plan = SpotIn(scene, a, MongeView::Plan);
        const PixelSpot front = SpotIn(scene, a, MongeView::Front);
        EXPECT_EQ(vertical.Spot[0].X, vertical.Spot[1].X);
        EXPECT_EQ(vertical.Pixel[0].X, vertical.Pixel[1].X);
        EXPECT_NEAR(vertical.Spot[0].X, plan.X, 1e-9);
        EXPECT_NEAR(vertical.Spot[0].Y, plan.Y, 1e-9);
        EXPECT_NEAR(vertical.Spot[1].Y, front.Y, 1e-9);
        EXPECT_GT(plan.Y - front.Y, 100) << "the plan lies below the front view";
        // Drawn over everything: every pixel of its column between the
        // images is ink.
        for (int y = vertical.Pixel[1].Y; y <= vertical.Pixel[0].Y; ++y)
            ASSERT_EQ(world.Image.Pixel(vertical.Pixel[0].X, y), Ink) << y;
        if (sideView) {
            const PictureSegment& across = notation.OrdinalLines[1];
            const PixelSpot side = SpotIn(scene, a, MongeView::Side);
            EXPECT_EQ(across.Spot[0].Y, across.Spot[1].Y);
            EXPECT_NEAR(across.Spot[0].X, front.X, 1e-9);
            EXPECT_NEAR(across.Spot[1].X, side.X, 1e-9);
            EXPECT_GT(side.X - front.X, 100) << "the side view lies right of the front view";
        }
    }
}

// The pixels other than the background, within rows first to last, but
// for those of the notation's labels.
PixelBox PaintedBesideLabels(const Picture& image, const Notation& notation, int first, int last)
{
    const auto inLabel = [&notation](int x, int y) {
        for (const PictureLabel& label : notation.Labels)
            if (x >= label.Pixel.X && x < label.Pixel.X + LabelTextWidth(label.Text) &&
                y > label.Pixel.Y - LabelCapitalHeight && y <= label.Pixel.Y + 2)
                return true;
        return false;
    };
    PixelBox box;
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Background && !inLabel(x, y))
                box.Take({x, y});
    return box;
}

// A sphere of radius 2 far along x fills the sheet as any surface does:
// the axis strip, at x = 0, no longer decides the extent. (The z axis
// misses the sphere's plan, so no axis is drawn either.)
TEST(NotationTest, TheSheetIsLaidOutForTheSurfaceAlone)
{
    for (const char* x : {"20+2*cos(r)*cos(s)", "50+2*cos(r)*cos(s)"}) {
        SCOPED_TRACE(x);
        PanelTexts sphere;
        sphere.FormulaX = x;
        sphere.FormulaY = "2*sin(r)*cos(s)";
        sphere.FormulaZ = "2*sin(s)";
        sphere.R1 = "0";
        sphere.R2 = "6.28";
        sphere.S1 = "-1.57";
        sphere.S2 = "1.57";
        PassWorld world;
        DrawSheet(world, false, AxisKind::Strip, sphere, {});
        const Notation notation = NotationOf(world.View);
        EXPECT_TRUE(notation.Axis.empty());
        const int ground = notation.GroundLines.at(0).Pixel[0].Y;
        const PixelBox front = PaintedBesideLabels(world.Image, notation, 0, ground - 1);
        const PixelBox plan =
            PaintedBesideLabels(world.Image, notation, ground + 1, world.Image.Height() - 1);
        // The sheet is 4 wide and 8.48 high (two diameters and two gaps of
        // 0.06 of the diameter): 0.9 of the picture's height.
        const double diameter = 0.9 * world.Image.Height() / 8.48 * 4;
        for (const PixelBox& view : {front, plan}) {
            EXPECT_NEAR(view.Right - view.Left, diameter, 3);
            EXPECT_NEAR(view.Bottom - view.Top, diameter, 3);
            EXPECT_NEAR((view.Left + view.Right) / 2.0, world.Image.Width() / 2.0, 2) << "centred";
        }
    }
}

// The default picture's axis strip, a dash-dot line along the z axis, or
// nothing: a surface far below the picture leaves the axis alone on it.
TEST(NotationTest, TheAxisIsAStripADashDotLineOrNothing)
{
    PanelTexts below;
    below.FormulaZ = "r-100";
    struct Painted {
        int Pixels = 0;
        int Ink = 0;
        PixelBox Box;
    };
    const auto draw = [&below](ProjectionKind projection, AxisKind axis) {
        PassWorld world;
        world.View.Drawing.Projection = projection;
        world.View.Drawing.Axis = axis;
        RecordingHost host(world.View, world.Image);
        DrawSurface(below, world.View, world.Image, world.FormulaEvaluator, host);
        Painted painted;
        for (int y = 0; y < world.Image.Height(); ++y)
            for (int x = 0; x < world.Image.Width(); ++x)
                if (const Colour c = world.Image.Pixel(x, y); c != Background) {
                    ++painted.Pixels;
                    painted.Ink += c == Ink;
                    painted.Box.Take({x, y});
                }
        return painted;
    };
    for (const ProjectionKind projection : {ProjectionKind::Central, ProjectionKind::Parallel}) {
        SCOPED_TRACE(static_cast<int>(projection));
        const Painted strip = draw(projection, AxisKind::Strip);
        EXPECT_GT(strip.Pixels, 300) << "the strip's faces";
        EXPECT_EQ(strip.Ink, 0) << "are shaded";
        EXPECT_EQ(draw(projection, AxisKind::None).Pixels, 0);
        const Painted line = draw(projection, AxisKind::Line);
        EXPECT_EQ(line.Ink, line.Pixels) << "black";
        // A line about as long as the strip, with the gaps of its dashes.
        const int length = line.Box.Bottom - line.Box.Top + 1;
        EXPECT_NEAR(length, strip.Box.Bottom - strip.Box.Top + 1, 3);
        EXPECT_LE(line.Box.Right - line.Box.Left, strip.Box.Right - strip.Box.Left + 1);
        EXPECT_GT(line.Pixels, length / 2);
        EXPECT_LT(line.Pixels, length);
    }
}

}  // namespace
