#include "PassSetup.h"

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FloatChecks.h"
#include "PassHost.h"
#include "QuadStore.h"
#include "SurfacePass.h"

TPassInputs PreparePass(const TPanelTexts& Panel, TDraw3DCore& Draw3D, PassHost& Host)
{
    TPassInputs inputs = ReadParameters(Panel, Draw3D);
    Host.ShowViewWindow();
    Draw3D.ClearImage(PictureBackground);
    Draw3D.SetWindow(Draw3D.X1, Draw3D.X2, Draw3D.Y1, Draw3D.Y2);
    Draw3D.SetViewPoint(Draw3D.Eye, inputs.AlfaView, inputs.BetaView, Draw3D.CenterDist);
    TDraw3DCore::SetLight(Draw3D.Light, Draw3D.AlfaLight, Draw3D.BetaLight);
    // A step of r is 1/80 of the r range, a step of s 1/20 of the s range.
    Draw3D.DR = StoreDouble((static_cast<Extended>(Draw3D.R2) - Draw3D.R1) * 0.0125L);
    Draw3D.DS = StoreDouble((static_cast<Extended>(Draw3D.S2) - Draw3D.S1) * 0.05L);
    return inputs;
}

void PaintStore(int Count, TDraw3DCore& Draw3D, bool Fill)
{
    // Painter's algorithm: the largest depth, farthest from the eye, first.
    for (int k = Count - 1; k >= 0; --k)
        PaintStoredQuad(k, Draw3D, Fill);
}

void SortAndPaintStore(TDraw3DCore& Draw3D)
{
    SortQuads(0, QuadCount - 1);
    PaintStore(QuadCount, Draw3D, true);
}

void BuildRows(const TSurfaceFormulas& Formulas, double Bound, TDraw3DCore& Draw3D,
               TCalculForm& CalculForm, TFormulaReport& Report,
               const std::function<void()>& AfterRow)
{
    for (;;) {
        // BuildRow may leave R a rounding away from where it started, so the
        // guard compares with the row's start.
        const double rowStart = CalculForm.R;
        CalculForm.S = Draw3D.S1;
        BuildRow(Formulas, Draw3D, CalculForm, Report);
        AfterRow();
        CalculForm.R = StoreDouble(static_cast<Extended>(CalculForm.R) + Draw3D.DR);
        if (CalculForm.R > Bound || !(CalculForm.R > rowStart) || QuadStoreFull())
            return;
    }
}
