#include "SurfaceFormulas.h"

#include "BitCast.h"
#include "Evaluator.h"
#include "FloatFault.h"
#include "HashPlace.h"
#include "ReadParameters.h"

#include <bit>

namespace {

// One coordinate at the current variables, written straight into Value.
void EvaluateCoordinate(Coordinate which, const CompiledFormula& formula,
                        const Evaluator& variables, double& value, FormulaReport& report)
{
    try {
        formula.Run(variables, value, report.Message);
    } catch (const FloatFault& fault) {
        report.NoteFault(which, fault, variables.R, variables.S);
        throw;
    }
    report.Note(which);
}

}  // namespace

// Places for the corners of a few rows of the finest grid: a default row
// has 22 corners, and the row before it as many.
constexpr std::size_t KeptPlaces = 512;
constexpr int KeptPlaceBits = 9;
static_assert(std::size_t{1} << KeptPlaceBits == KeptPlaces);

SurfaceFormulas::SurfaceFormulas(const PassInputs& inputs)
    : x_(Compile(inputs.FormulaX)), y_(Compile(inputs.FormulaY)), z_(Compile(inputs.FormulaZ)),
      kept_(KeptPlaces)
{
}

SurfaceFormulas::KeptCorner& SurfaceFormulas::PlaceOf(std::uint64_t r, std::uint64_t s) const
{
    return kept_[HashPlace(r ^ std::rotl(s, 29), KeptPlaceBits)];
}

void SurfaceFormulas::EvaluateCorner(const Evaluator& variables, Point3D& corner,
                                      FormulaReport& report) const
{
    const auto r = BitCast<std::uint64_t>(variables.R);
    const auto s = BitCast<std::uint64_t>(variables.S);
    KeptCorner& place = PlaceOf(r, s);
    if (place.Used && place.R == r && place.S == s) {
        corner.X = place.Value.X;
        corner.Y = place.Value.Y;
        corner.Z = place.Value.Z;
        report.Message.reset();
        report.Note(Coordinate::X);
        report.Note(Coordinate::Y);
        report.Note(Coordinate::Z);
        return;
    }
    bool plain = true;
    EvaluateCoordinate(Coordinate::X, x_, variables, corner.X, report);
    plain = plain && !report.Message;
    EvaluateCoordinate(Coordinate::Y, y_, variables, corner.Y, report);
    plain = plain && !report.Message;
    EvaluateCoordinate(Coordinate::Z, z_, variables, corner.Z, report);
    plain = plain && !report.Message;
    if (plain)
        place = {r, s, corner, true};
}
