#include "EvaluatedGrid.h"

#include "BitCast.h"
#include "Evaluator.h"
#include "FloatFault.h"
#include "PageFaults.h"
#include "QuadBuild.h"
#include "ReadParameters.h"
#include "Scene.h"

#include <algorithm>
#include <cstdint>

namespace {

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
    for (const FormulaOutcome::MessageCount& entry : from.Messages) {
        auto known =
            std::find_if(outcome.Messages.begin(), outcome.Messages.end(),
                         [&entry](const auto& own) { return own.Message == entry.Message; });
        if (known == outcome.Messages.end())
            known = outcome.Messages.insert(outcome.Messages.end(), {entry.Message, 0});
        known->Points += entry.Points;
    }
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
    // Every depth first, so that a fault changes nothing.
    std::vector<double> depths;
    depths.reserve(cells_.size());
    try {
        for (const KeptCell& cell : cells_)
            depths.push_back(SortDepth(cell.Corner[0], scene));
    } catch (const FloatFault&) {
        return false;
    }
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        Quad& quad = scene.Quads.Next();
        quad.Corner = cells_[k].Corner;
        quad.Row = cells_[k].Row;
        quad.Cell = cells_[k].Cell;
        quad.Depth = depths[k];
        quad.Paint = {};
        scene.Quads.Commit();
    }
    AddReport(report, report_);
    evaluator.R = endR_;
    evaluator.S = endS_;
    return true;
}

void EvaluatedGrid::Keep(GridKey key, const Scene& scene, int first, const Evaluator& evaluator,
                         const FormulaReport& report)
{
    key_ = std::move(key);
    cells_.clear();
    const auto count = static_cast<std::size_t>(scene.Quads.Count() - first);
    cells_.reserve(count);
    MapPagesForWriting(cells_.data(), count * sizeof(KeptCell));
    for (int place = first; place < scene.Quads.Count(); ++place) {
        const Quad& quad = scene.Quads.Built(place);
        cells_.push_back({quad.Corner, quad.Row, quad.Cell});
    }
    report_ = report;
    endR_ = evaluator.R;
    endS_ = evaluator.S;
    valid_ = true;
}

bool NotedNothing(const FormulaReport& report)
{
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
    report.Message = from.Message;
}
