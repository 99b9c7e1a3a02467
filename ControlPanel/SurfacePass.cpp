#include "SurfacePass.h"

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FloatChecks.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "QuadStore.h"

namespace {

// Rows from R = R1 upward until R passes R2 (at least one row). The loop also
// ends when a row left R no larger than it found it, and when the store is
// full.
void BuildRows(const TPassInputs& Inputs, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
               std::string& ErrorText)
{
    CalculForm.R = Draw3D.R1;
    for (;;) {
        const double rowStart = CalculForm.R;
        CalculForm.S = Draw3D.S1;
        BuildRow(Inputs, Draw3D, CalculForm, ErrorText);
        CalculForm.R = StoreDouble(static_cast<Extended>(CalculForm.R) + Draw3D.DR);
        if (CalculForm.R > Draw3D.R2 || !(CalculForm.R > rowStart) || QuadStoreFull())
            return;
    }
}

} // namespace

void Plocha(const TPanelTexts& Panel, TDraw3DCore& Draw3D, TCalculForm& CalculForm,
            PassHost& Host)
{
    const TPassInputs inputs = PreparePass(Panel, Draw3D, Host);
    std::string errorText;  // the evaluator's messages; never shown
    BuildAxisStrip(Draw3D);
    QuadCount = 21;
    BuildRows(inputs, Draw3D, CalculForm, errorText);
    SortAndPaintStore(Draw3D);
    Host.RepaintImage();
}
