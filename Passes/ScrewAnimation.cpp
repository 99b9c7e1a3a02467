#include "ScrewAnimation.h"

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FloatChecks.h"
#include "FormulaReport.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadStore.h"
#include "SurfacePass.h"

namespace {

// The hold after the first frame, in milliseconds.
constexpr int FirstFramePause = 3000;

}  // namespace

void Sroubuj(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host)
{
    TFormulaReport report;
    Sroubuj(Panel, Draw3D, CalculForm, Host, report);
}

// One frame per step of r from R1 up to R2. A frame rebuilds the previous
// frame's last row and adds the row at FrameEnd. The frames end when FrameEnd
// passes R2, when adding DR did not make FrameEnd larger (a zero, negative or
// too small step: the first frame is then the only one), or when the store is
// full (the frame that filled it is shown and is the last).
void Sroubuj(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm, PassHost& Host,
             TFormulaReport& Report)
{
    const TPassInputs inputs = PreparePass(Panel, Draw3D, Host);
    double frameStart = Draw3D.R1;
    double frameEnd = Draw3D.R1;
    BuildAxisStrip(Draw3D);
    for (;;) {
        CalculForm.R = frameStart;
        // Every row of a frame is appended to the store, then the whole
        // store is sorted and repainted into the picture.
        BuildRows(inputs, frameEnd, Draw3D, CalculForm, Report,
                  [&Draw3D] { SortAndPaintStore(Draw3D); });
        Host.RepaintImage();
        if (frameStart == frameEnd)
            Host.Pause(FirstFramePause);
        if (QuadStoreFull())
            return;
        frameStart = frameEnd;
        frameEnd = StoreDouble(static_cast<Extended>(frameEnd) + Draw3D.DR);
        if (frameEnd > Draw3D.R2 || !(frameEnd > frameStart))
            return;
    }
}
