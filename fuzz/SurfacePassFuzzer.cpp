// Fuzzes a whole surface pass. The input is the panel's texts, one per
// line, in the order of Fields below; fields after the last line keep the
// panel's initial contents. A FloatFault is a normal end of a pass.

#include "CalculForm.h"
#include "Draw3DCore.h"
#include "FloatFault.h"
#include "PanelTexts.h"
#include "PassHost.h"
#include "QuadStore.h"
#include "SurfacePass.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Formulas and limits first: they change the most with the fewest bytes.
std::string TPanelTexts::*const Fields[] = {
    &TPanelTexts::EditRovX,      &TPanelTexts::EditRovY, &TPanelTexts::EditRovZ,
    &TPanelTexts::EditR1,        &TPanelTexts::EditR2,   &TPanelTexts::EditS1,
    &TPanelTexts::EditS2,        &TPanelTexts::EditX1,   &TPanelTexts::EditX2,
    &TPanelTexts::EditY1,        &TPanelTexts::EditY2,   &TPanelTexts::SpinEditAlfa,
    &TPanelTexts::SpinEditBeta,  &TPanelTexts::EditD,    &TPanelTexts::EditAlfaLight,
    &TPanelTexts::EditBetaLight,
};

TPanelTexts PanelFrom(const std::string& Input)
{
    TPanelTexts panel;
    std::size_t start = 0;
    for (std::string TPanelTexts::*field : Fields) {
        if (start > Input.size())
            break;
        const std::size_t end = std::min(Input.find('\n', start), Input.size());
        panel.*field = Input.substr(start, end - start);
        start = end + 1;
    }
    return panel;
}

class CountingHost : public PassHost {
public:
    void ShowViewWindow() override {}
    void RepaintImage() override { ++Repaints; }
    void Pause(int) override {}
    int Repaints = 0;
};

void Require(bool Holds, const char* What)
{
    if (Holds)
        return;
    std::fprintf(stderr, "%s (QuadCount %d)\n", What, QuadCount);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Bytes, std::size_t Size)
{
    const TPanelTexts panel = PanelFrom(std::string(reinterpret_cast<const char*>(Bytes), Size));
    // Every input starts from the same state as the first: the store is the
    // one piece of state a pass leaves behind, so a stale record from an
    // earlier input can never decide what this one does.
    Quads.fill(TQuad{});
    QuadCount = 0;
    TDraw3DCore draw3D;
    draw3D.SetImageSize(500, 600);
    TCalculForm calculForm;
    CountingHost host;
    try {
        Plocha(panel, draw3D, calculForm, host);
    } catch (const FloatFault&) {
        return 0;
    }
    Require(QuadCount >= 21 && QuadCount <= QuadCapacity, "the store's size is out of range");
    Require(host.Repaints == 1, "a finished pass repaints once");
    return 0;
}
