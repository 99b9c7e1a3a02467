/*
 * Decides when a surface pass may take again the grid that an earlier pass evaluated, and merges
 * formula reports. KeyOf gathers everything that decides the corners, and GridKey compares it, its
 * numbers by their bits. After a full evaluation, Keep records the store's record count, the
 * report and the evaluator's final r and s. Given an equal key, Replay trims the store back to
 * those records, gives them new depths, and hands back the kept report and r and s.
 */
#include "EvaluatedGrid.h"

#include "BitCast.h"
#include "Evaluator.h"
#include "FloatFault.h"
#include "QuadBuild.h"
#include "ReadParameters.h"
#include "Scene.h"

#include <algorithm>
#include <cstdint>

namespace {

// Comparing bits makes 0 and -0 different keys. It also makes a NaN equal to a NaN with the same
// bits, where == would say false.
bool SameBits(double a, double b)
{
    return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b);
}

template <std::size_t N>
bool SameBits(const std::array<double, N>& a, const std::array<double, N>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](double x, double y) { return SameBits(x, y); });
}

void AddOutcome(FormulaOutcome& outcome, const FormulaOutcome& from)
{
    outcome.Points += from.Points;
    // Counts are merged by message kind, so a kind that both reports hold is counted once with
    // both counts added.
    for (const FormulaOutcome::MessageCount& entry : from.Messages) {
        auto known =
            std::find_if(outcome.Messages.begin(), outcome.Messages.end(),
                         [&entry](const auto& own) { return own.Message == entry.Message; });
        if (known == outcome.Messages.end())
            known = outcome.Messages.insert(outcome.Messages.end(), {entry.Message, 0});
        known->Points += entry.Points;
    }
    // outcome keeps its own fault unless from has one.
    if (from.Fault) {
        outcome.Fault = from.Fault;
        outcome.FaultR = from.FaultR;
        outcome.FaultS = from.FaultS;
    }
}

constexpr Coordinate Coordinates[] = {Coordinate::X, Coordinate::Y, Coordinate::Z};

}  // namespace

bool GridKey::operator==(const GridKey& other) const
{
    // Formula texts are compared by value and all thirteen numbers by bits.
    return FormulaX == other.FormulaX && FormulaY == other.FormulaY && FormulaZ == other.FormulaZ &&
           SameBits(Limits, other.Limits) && SameBits(Variables, other.Variables);
}

GridKey KeyOf(const PassInputs& inputs, const ParameterGrid& grid, const Evaluator& evaluator)
{
    return {inputs.FormulaX,
            inputs.FormulaY,
            inputs.FormulaZ,
            {grid.R1, grid.R2, grid.DR, grid.S1, grid.S2, grid.DS},
            {evaluator.X, evaluator.Y, evaluator.Z, evaluator.T, evaluator.J, evaluator.C,
             static_cast<double>(evaluator.N)}};
}

bool EvaluatedGrid::Replay(const GridKey& key, Scene& scene, Evaluator& evaluator,
                           FormulaReport& report) const
{
    if (!valid_ || !(key == key_))
        return false;
    // A Monge sheet's plan records follow the grid's; its front records
    // are the grid's own, read in model space again.
    QuadStore& store = scene.Quads;
    // Records built after the grid, such as a Monge sheet's plan records, are dropped here.
    store.KeepFirst(records_);
    // Every depth first: after a fault the evaluation builds the store anew.
    try {
        // Depths come first because they can fault. On a fault the report and the evaluator are
        // not yet touched.
        for (int place = 0; place < records_; ++place) {
            Quad& quad = store.Built(place);
            quad.Depth = SortDepth(store.ModelPoint(quad.Corner[0]), scene);
        }
    } catch (const FloatFault&) {
        return false;
    }
    // Resetting the paint and the view makes every record look freshly built.
    for (int place = 0; place < records_; ++place) {
        Quad& quad = store.Built(place);
        quad.Painted = false;
        quad.View = MongeView::Front;
    }
    AddReport(report, report_);
    // r and s are left where the original evaluation left them, so the evaluator's later state is
    // the same.
    evaluator.R = endR_;
    evaluator.S = endS_;
    return true;
}

void EvaluatedGrid::Keep(GridKey key, const Scene& scene, const Evaluator& evaluator,
                         const FormulaReport& report)
{
    key_ = std::move(key);
    // Every record in the store counts here, both the axis strip's and the grid's, in build order.
    records_ = scene.Quads.Count();
    report_ = report;
    endR_ = evaluator.R;
    endS_ = evaluator.S;
    valid_ = true;
}

bool NotedNothing(const FormulaReport& report)
{
    // A message still pending counts as noted.
    if (report.Message)
        return false;
    return std::all_of(std::begin(Coordinates), std::end(Coordinates), [&report](Coordinate c) {
        const FormulaOutcome& outcome = report.Outcome(c);
        return outcome.Points == 0 && outcome.Messages.empty() && !outcome.Fault;
    });
}

void AddReport(FormulaReport& report, const FormulaReport& from)
{
    for (const Coordinate c : Coordinates)
        AddOutcome(report.Outcome(c), from.Outcome(c));
    // The last message is from's own, even when from has none.
    report.Message = from.Message;
}
