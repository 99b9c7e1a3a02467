#include "ScrewAnimation.h"

#include "Evaluator.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadBuild.h"
#include "QuadPaint.h"
#include "QuadSort.h"
#include "RasterMedium.h"
#include "Scene.h"
#include "ScrewFrames.h"
#include "SurfaceFormulas.h"

#include <optional>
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
    RowPainter(Scene& scene, Picture& image) : scene_(scene), raster_(image) {}

    // After each row: the sort, and the preparation of its repaint.
    void AfterRow()
    {
        // The repaint after the previous row is still owed; its order goes
        // with this sort, so keep what it would paint until this
        // preparation has passed.
        owed_.clear();
        if (repaintOwed_)
            for (int k = sorted_ - 1; k >= 0; --k)
                owed_.push_back(scene_.Quads[k].Paint);
        SortQuads(scene_.Quads, 0, scene_.Quads.Count() - 1);
        sorted_ = scene_.Quads.Count();
        PrepareStore(scene_, sorted_);
        owed_.clear();
        repaintOwed_ = true;
    }

    // The repaint after the frame's last row: the picture the frame shows.
    void PaintFrame()
    {
        PaintStore(scene_, sorted_, raster_);
        repaintOwed_ = false;
    }

    // After a fault: the repaint still owed from before the row whose
    // preparation faulted, then the repaint after the last sort, which
    // either completes or meets that fault again at the same quad.
    void PaintUpToFault()
    {
        for (const QuadPaint& paint : owed_)
            PaintPrepared(paint, scene_, raster_);
        PaintStore(scene_, sorted_, raster_);
    }

private:
    Scene& scene_;
    RasterMedium raster_;
    int sorted_ = 0;  // quads in the last sort; nothing is painted before the first row
    bool repaintOwed_ = false;
    std::vector<QuadPaint> owed_;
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
    double frameStart = scene.Grid.R1;
    std::optional<double> frameEnd = scene.Grid.R1;
    BuildAxisStrip(scene);
    RowPainter painter(scene, image);
    for (;;) {
        evaluator.R = frameStart;
        BuildAndPaintFrame(formulas, *frameEnd, scene, evaluator, report, painter, host);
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
