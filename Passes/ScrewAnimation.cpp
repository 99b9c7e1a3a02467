#include "ScrewAnimation.h"

#include "Evaluator.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "MarkedPoints.h"
#include "MongeSheet.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadBuild.h"
#include "QuadPaint.h"
#include "QuadSort.h"
#include "RasterMedium.h"
#include "RowOrder.h"
#include "Scene.h"
#include "ScrewFrames.h"
#include "SurfaceFormulas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace {

// The hold after the first frame, in milliseconds.
constexpr int FirstFramePause = 3000;

// Paints the animation's picture as the rows come.
//
// After every row the whole store is sorted and repainted over the picture,
// but only the picture after a frame's last row is ever shown. Each repaint
// paints every quad the earlier ones painted, each over the same pixels in
// the same colour, so only a frame's last repaint changes what is seen. The
// rows before it are sorted (the next sort starts from their order) and
// their quads are prepared: projected and coloured, which is all of a
// repaint that can fault. When anything faults, the repaints the rows would
// have made are made up to the fault, so it leaves the same picture.
//
// A frame's repaint need not cover the whole picture either. Since each
// repaint covers every pixel the one before covered, the picture is the
// store painted over the background; a quad covers the same pixels whatever
// is painted around it (the fill reads nothing from the picture), and while
// the rows are merged into the order (RowOrder) the earlier quads keep their
// order among themselves. So outside the pixels of the quads new since the
// last frame, nothing changes: the repaint paints, in the same order, only
// the quads that reach the box around those pixels, clipped to it. A new
// quad identical to an earlier one paints what its twin painted, next to
// it in the order, and widens nothing. A frame after a whole sort (the
// first, and every frame once ties differ) repaints everything.
class RowPainter {
public:
    RowPainter(Scene& scene, Picture& image, std::optional<MongeLayout> sheet)
        : scene_(scene), image_(image), raster_(image), sheet_(sheet)
    {
    }

    // After each row: the sort, and the preparation of its repaint.
    void AfterRow()
    {
        // On a Monge sheet the new records become their two views first.
        if (sheet_) {
            SplitIntoViews(scene_, *sheet_, split_);
            split_ = scene_.Quads.Count();
        }
        // The repaint after the previous row is still owed; its order goes
        // with this sort, so keep what it would paint until this
        // preparation has passed.
        owed_.clear();
        if (repaintOwed_) {
            const std::span<const int> order = scene_.Quads.Order();
            owed_.assign(order.begin(), order.begin() + sorted_);
        }
        const int before = sorted_;
        order_.Add(scene_.Quads, before);
        sorted_ = scene_.Quads.Count();
        if (order_.Merged()) {
            PrepareQuads(scene_, order_.NewPlaces());
            WidenToNewQuads();
        } else {
            PrepareStore(scene_, sorted_);
            repaintAll_ = true;
        }
        BoxNewQuads();
        owed_.clear();
        repaintOwed_ = true;
    }

    // The repaint after the frame's last row: the picture the frame shows.
    void PaintFrame()
    {
        if (repaintAll_) {
            PaintStore(scene_, sorted_, raster_);
        } else if (!changed_.Empty()) {
            RasterMedium clipped(image_, changed_);
            PaintStore(scene_, sorted_, clipped, boxes_);
        }
        repaintAll_ = false;
        changed_ = {};
        repaintOwed_ = false;
    }

    // After a fault: the repaint still owed from before the row whose
    // preparation faulted, then the repaint after the last sort, which
    // either completes or meets that fault again at the same quad. Both
    // are whole repaints; the picture before them is the one the last
    // frame showed, which is what repainting everything would have left.
    void PaintUpToFault()
    {
        for (auto place = owed_.rbegin(); place != owed_.rend(); ++place)
            PaintPrepared(scene_.Quads.Built(*place), scene_, raster_);
        PaintStore(scene_, sorted_, raster_);
    }

private:
    // Every frame's repaint asks of every quad whether it reaches the
    // changed pixels: the box around each prepared quad is kept, by the
    // place it was built.
    void BoxNewQuads()
    {
        const QuadStore& store = scene_.Quads;
        for (auto place = static_cast<int>(boxes_.size()); place < store.Count(); ++place)
            boxes_.push_back(BoxOf(store.Built(place), scene_));
    }

    // Widens the box of changed pixels to the parts inside the picture of
    // the new quads' halves, skipping the twins of earlier quads.
    void WidenToNewQuads()
    {
        const std::span<const int> places = order_.NewPlaces();
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (order_.Twin(i))
                continue;
            const QuadStore& store = scene_.Quads;
            const Quad& quad = store[places[i]];
            for (const std::array<int, 3> half : {std::array{0, 1, 2}, std::array{2, 3, 0}}) {
                PixelBox box;
                for (const int corner : half)
                    box.Take(store.PixelOf(quad.View, quad.Corner[static_cast<std::size_t>(corner)]));
                // A half crossing the border paints where it meets the
                // picture.
                const PixelBox inside{std::max(box.Left, 0), std::max(box.Top, 0),
                                      std::min(box.Right, image_.Width() - 1),
                                      std::min(box.Bottom, image_.Height() - 1)};
                if (!inside.Empty()) {
                    changed_.Take({inside.Left, inside.Top});
                    changed_.Take({inside.Right, inside.Bottom});
                }
            }
        }
    }

    Scene& scene_;
    Picture& image_;
    RasterMedium raster_;
    std::optional<MongeLayout> sheet_;  // the layout of a Monge sheet
    int split_ = 0;                     // the records split into views so far
    RowOrder order_;
    int sorted_ = 0;  // quads in the last sort; nothing is painted before the first row
    bool repaintOwed_ = false;
    std::vector<int> owed_;  // the places of the owed repaint's quads, nearest first
    bool repaintAll_ = false;
    PixelBox changed_;  // where the quads new since the last frame paint
    std::vector<PixelBox> boxes_;  // around each prepared quad, by its place
};

// Builds the rows of one frame, from the evaluator's R up to FrameEnd, and
// paints the picture the frame shows.
void BuildAndPaintFrame(const SurfaceFormulas& formulas, double frameEnd, Scene& scene,
                        Evaluator& evaluator, FormulaReport& report, RowPainter& painter,
                        PassHost& host)
{
    try {
        BuildRows(formulas, frameEnd, scene, evaluator, report, [&painter, &host] {
            painter.AfterRow();
            host.RowBuilt();
        });
    } catch (const FloatFault&) {
        painter.PaintUpToFault();
        throw;
    }
    painter.PaintFrame();
}

// The layout of the Monge sheet the whole animation is drawn on, so that
// its frames keep one scale: the finished surface is built once, aside,
// with a copy of the evaluator, and what it holds up to a fault is laid
// out (the animation meets that fault itself, at its own frame). Sets the
// pixel mapping of the layout's window, and keeps the layout as the scene's
// Sheet.
MongeLayout PlanSheet(const SurfaceFormulas& formulas, Scene& scene, const Evaluator& evaluator)
{
    Scene aside;
    aside.Grid = scene.Grid;
    aside.Frame = scene.Frame;
    // The room the surface pass has, so that the sheet is laid out for
    // what the pass would draw.
    aside.Quads.SetCapacity(QuadStore::CapacityFor(scene.Grid.StepsR, scene.Grid.StepsS));
    BuildAxisStrip(aside);
    Evaluator copy = evaluator;
    copy.R = scene.Grid.R1;
    FormulaReport unused;
    try {
        BuildRows(formulas, scene.Grid.R2, aside, copy, unused, [] {});
    } catch (const FloatFault&) {
    }
    PixelMapping& mapping = scene.Mapping;
    scene.Sheet =
        LayOutMongeSheet(aside.Quads, mapping.Width, mapping.Height, scene.Drawing.SideView);
    const PlaneWindow& window = scene.Sheet.Window;
    mapping.SetWindow(mapping.Width, mapping.Height, window.X1, window.X2, window.Y1, window.Y2);
    return scene.Sheet;
}

}  // namespace

void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                        PassHost& host)
{
    FormulaReport report;
    PlayScrewAnimation(panel, scene, image, evaluator, host, report);
}

// One frame per step of r from R1 up to R2 (see ScrewFrames.h). A frame
// rebuilds the previous frame's last row and adds the row at its end. The
// frames also end when the store is full: the frame that filled it is shown
// and is the last.
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Picture& image, Evaluator& evaluator,
                        PassHost& host, FormulaReport& report)
{
    const SurfaceFormulas formulas(PreparePass(panel, scene, image, host));
    // Room for the grid, and a row more for each frame after the first,
    // which builds the row before its own again: every frame of any grid
    // has its room, and limits whose rows never end still stop at the
    // store's least capacity. The rows built again share the points of
    // the rows they repeat.
    // On a Monge sheet each record is split into its views as it comes:
    // room for each of them.
    const ParameterGrid& grid = scene.Grid;
    const bool monge = scene.Drawing.Projection == ProjectionKind::Monge;
    const int views = monge && scene.Drawing.SideView ? 3 : monge ? 2 : 1;
    const int capacity = QuadStore::AnimationCapacityFor(grid.StepsR, grid.StepsS);
    scene.Quads.SetCapacity(views * capacity);
    scene.Quads.PrepareFor(QuadStore::AnimationRecords(grid.StepsR, grid.StepsS),
                           QuadStore::GridPoints(grid.StepsR, grid.StepsS));
    double frameStart = scene.Grid.R1;
    std::optional<double> frameEnd = scene.Grid.R1;
    scene.Marked = EvaluateMarks(formulas, scene.Drawing.Marks, evaluator);
    std::optional<MongeLayout> sheet;
    if (monge)
        sheet = PlanSheet(formulas, scene, evaluator);
    BuildAxisStrip(scene);
    RowPainter painter(scene, image, sheet);
    for (;;) {
        evaluator.R = frameStart;
        BuildAndPaintFrame(formulas, *frameEnd, scene, evaluator, report, painter, host);
        // What a stop goes back to (QuadStore::BackToShown).
        scene.Quads.MarkShown();
        host.RepaintImage();
        if (frameStart == *frameEnd)
            host.Pause(FirstFramePause);
        if (scene.Quads.Full())
            break;
        frameStart = *frameEnd;
        frameEnd = NextFrameEnd(frameStart, scene.Grid);
        if (!frameEnd)
            break;
    }
    scene.Complete = true;
}
