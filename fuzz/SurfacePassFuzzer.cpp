// Fuzzes a whole surface pass. The input is the panel's texts, one per
// line, in the order of Fields below; fields after the last line keep the
// panel's initial contents. A FloatFault is a normal end of a pass.

#include "Evaluator.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "PanelTexts.h"
#include "PassHost.h"
#include "PassSetup.h"
#include "Picture.h"
#include "QuadPaint.h"
#include "QuadStore.h"
#include "Raster.h"
#include "RasterMedium.h"
#include "Scene.h"
#include "StoreRepaint.h"
#include "SurfacePass.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Formulas and limits first: they change the most with the fewest bytes.
std::string PanelTexts::*const Fields[] = {
    &PanelTexts::FormulaX,      &PanelTexts::FormulaY, &PanelTexts::FormulaZ,
    &PanelTexts::R1,        &PanelTexts::R2,   &PanelTexts::S1,
    &PanelTexts::S2,        &PanelTexts::X1,   &PanelTexts::X2,
    &PanelTexts::Y1,        &PanelTexts::Y2,   &PanelTexts::Alpha,
    &PanelTexts::Beta,  &PanelTexts::EyeDistance,    &PanelTexts::LightAlpha,
    &PanelTexts::LightBeta,
};

PanelTexts PanelFrom(const std::string& input)
{
    PanelTexts panel;
    std::size_t start = 0;
    for (std::string PanelTexts::*field : Fields) {
        if (start > input.size())
            break;
        const std::size_t end = std::min(input.find('\n', start), input.size());
        panel.*field = input.substr(start, end - start);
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

void Require(bool holds, const char* what, const Scene& scene)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s (QuadCount %d)\n", what, scene.Quads.Count());
    std::abort();
}

// Whether the picture holds a pixel of the colour the triangle fill was
// defined with. The fill paints a triangle's own pixels whatever the
// picture holds, which is the marker fill's result only while no pixel has
// the marker colour: no pass may ever write it, whether the pass ends
// normally or faults.
bool HoldsFillMarker(const Picture& image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) == FillMarker)
                return true;
    return false;
}

// Everything a pass leaves that a user or a later pass can see.
struct PassOutcome {
    std::string Fault;
    Picture Image{PictureWidth, PictureHeight};
    int QuadCount = 0;
    std::vector<std::string> Report;
    std::optional<MessageKind> LastMessage;
    double R = 0;
    double S = 0;

    bool operator==(const PassOutcome&) const = default;
};

PassOutcome Run(const PanelTexts& panel, Scene& scene, Evaluator& evaluator)
{
    PassOutcome outcome;
    CountingHost host;
    FormulaReport report;
    try {
        DrawSurface(panel, scene, outcome.Image, evaluator, host, report);
    } catch (const FloatFault& fault) {
        outcome.Fault = fault.what();
    }
    outcome.QuadCount = scene.Quads.Count();
    for (const Coordinate c : {Coordinate::X, Coordinate::Y, Coordinate::Z})
        for (const std::string& line : OutcomeLines(report.Outcome(c)))
            outcome.Report.push_back(line);
    outcome.LastMessage = report.Message;
    outcome.R = evaluator.R;
    outcome.S = evaluator.S;
    return outcome;
}

// The same formulas and grid seen from elsewhere, as a drag or a spin
// click draws them.
PanelTexts Turned(PanelTexts panel)
{
    panel.Alpha = panel.Alpha == "47" ? "12" : "47";
    panel.Beta = panel.Beta == "61" ? "5" : "61";
    return panel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const PanelTexts panel = PanelFrom(std::string(reinterpret_cast<const char*>(bytes), size));
    // Every input starts from a new scene and picture, as the first did, so
    // nothing an earlier input left behind can decide what this one does.
    Scene scene;
    Picture image(PictureWidth, PictureHeight);
    Evaluator evaluator;
    CountingHost host;
    try {
        DrawSurface(panel, scene, image, evaluator, host);
    } catch (const FloatFault&) {
        Require(!HoldsFillMarker(image), "a faulted pass wrote the fill's marker colour", scene);
        return 0;
    }
    Require(!HoldsFillMarker(image), "the pass wrote the fill's marker colour", scene);
    const int count = scene.Quads.Count();
    Require(count >= 21 && count <= scene.Quads.Capacity(), "the store's size is out of range",
            scene);
    Require(host.Repaints == 1, "a finished pass repaints once", scene);
    Require(scene.Complete, "a pass that ended normally marks its scene complete", scene);
    Require(StoreDrawsPicture(scene, image), "the store does not repaint the pass's picture",
            scene);
    // A second pass that changes only the view takes the corners the first
    // evaluated: it must leave exactly what it leaves on a scene of its own.
    Evaluator turnedEvaluator = evaluator;
    const PassOutcome again = Run(Turned(panel), scene, turnedEvaluator);
    Scene fresh;
    Evaluator freshEvaluator;
    Require(again == Run(Turned(panel), fresh, freshEvaluator),
            "a pass that reuses the evaluated grid differs from one that evaluates", scene);
    return 0;
}
