#include "ScrewAnimation.h"

#include "Evaluator.h"
#include "Scene.h"
#include "FloatChecks.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadStore.h"
#include "SurfaceFormulas.h"
#include "SurfacePass.h"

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
class RowPainter {
public:
    explicit RowPainter(Scene& scene) : scene_(scene) {}

    // After each row: the sort, and the preparation of its repaint.
    void AfterRow()
    {
        // The repaint after the previous row is still owed; its order goes
        // with this sort, so keep what it would paint until this
        // preparation has passed.
        owed_.clear();
        if (repaintOwed_)
            for (int k = sorted_ - 1; k >= 0; --k)
                owed_.push_back(Quads[k].Paint);
        SortQuads(0, QuadCount - 1);
        sorted_ = QuadCount;
        PaintStore(sorted_, scene_, false);
        owed_.clear();
        repaintOwed_ = true;
    }

    // The repaint after the frame's last row: the picture the frame shows.
    void PaintFrame()
    {
        PaintStore(sorted_, scene_, true);
        repaintOwed_ = false;
    }

    // After a fault: the repaint still owed from before the row whose
    // preparation faulted, then the repaint after the last sort, which
    // either completes or meets that fault again at the same quad.
    void PaintUpToFault()
    {
        for (const QuadPaint& paint : owed_)
            PaintPrepared(paint, scene_);
        PaintStore(sorted_, scene_, true);
    }

private:
    Scene& scene_;
    int sorted_ = 0;  // quads in the last sort; nothing is painted before the first row
    bool repaintOwed_ = false;
    std::vector<QuadPaint> owed_;
};

// Builds the rows of one frame, from the evaluator's R up to FrameEnd, and
// paints the picture the frame shows.
void BuildAndPaintFrame(const SurfaceFormulas& formulas, double frameEnd, Scene& scene,
                        Evaluator& evaluator, FormulaReport& report, RowPainter& painter)
{
    try {
        BuildRows(formulas, frameEnd, scene, evaluator, report,
                  [&painter] { painter.AfterRow(); });
    } catch (const FloatFault&) {
        painter.PaintUpToFault();
        throw;
    }
    painter.PaintFrame();
}

}  // namespace

void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host)
{
    FormulaReport report;
    PlayScrewAnimation(panel, scene, evaluator, host, report);
}

// One frame per step of r from R1 up to R2. A frame rebuilds the previous
// frame's last row and adds the row at FrameEnd. The frames end when FrameEnd
// passes R2, when adding DR did not make FrameEnd larger (a zero, negative or
// too small step: the first frame is then the only one), or when the store is
// full (the frame that filled it is shown and is the last).
void PlayScrewAnimation(const PanelTexts& panel, Scene& scene, Evaluator& evaluator, PassHost& host,
             FormulaReport& report)
{
    const SurfaceFormulas formulas(PreparePass(panel, scene, host));
    double frameStart = scene.R1;
    double frameEnd = scene.R1;
    BuildAxisStrip(scene);
    RowPainter painter(scene);
    for (;;) {
        evaluator.R = frameStart;
        BuildAndPaintFrame(formulas, frameEnd, scene, evaluator, report, painter);
        host.RepaintImage();
        if (frameStart == frameEnd)
            host.Pause(FirstFramePause);
        if (QuadStoreFull())
            return;
        frameStart = frameEnd;
        frameEnd = StoreDouble(static_cast<Extended>(frameEnd) + scene.DR);
        if (frameEnd > scene.R2 || !(frameEnd > frameStart))
            return;
    }
}
