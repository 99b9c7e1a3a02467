#pragma once

#include "FormulaReport.h"
#include "Point3D.h"

#include <array>
#include <string>

class Evaluator;
struct ParameterGrid;
struct PassInputs;
struct Scene;

// What decides the corners of a surface pass's grid: the three formula
// texts, the limits and steps of r and s, and the evaluator's variables
// other than r and s, which a formula can read too (the pass sets r and s
// itself). Numbers are compared by their bits, so that 0 and -0, which a
// formula can tell apart, are different keys.
struct GridKey {
    std::string FormulaX;
    std::string FormulaY;
    std::string FormulaZ;
    std::array<double, 6> Limits{};     // R1, R2, DR, S1, S2, DS
    std::array<double, 7> Variables{};  // X, Y, Z, T, J, C and N of the evaluator

    bool operator==(const GridKey& other) const;
};

// The key of a pass with these inputs, once PreparePass has set the grid.
GridKey KeyOf(const PassInputs& inputs, const ParameterGrid& grid, const Evaluator& evaluator);

// The grid a surface pass evaluated, which the scene's store goes on
// holding: its points and the axis strip's, and the records of the strip
// and the cells. A later pass with the same key (a drag or a spin click
// changes only the view) takes them again, with new depths, instead of
// evaluating every formula again. Only an evaluation that ran to its end is
// kept, so a pass that would fault while evaluating evaluates for real.
// What the report noted and where the evaluator's r and s were left are
// kept with it and given back exactly: a pass that takes the grid reports
// and leaves the evaluator as the evaluation would. Emptying the store
// forgets it (BuildAxisStrip).
class EvaluatedGrid {
public:
    // When the scene's store holds the grid of key: keeps only its records,
    // in the order built, with their depths from the scene's eye and the
    // paint forgotten, adds what the evaluation noted to report (see
    // AddReport) and sets the evaluator's r and s where the evaluation left
    // them. False, with the report and the evaluator unchanged, when it
    // does not, or when a depth faults: the evaluation then meets that fault
    // itself, at its own point.
    bool Replay(const GridKey& key, Scene& scene, Evaluator& evaluator,
                FormulaReport& report) const;

    // Keeps, under key, the records of the scene's store (the axis strip
    // and the grid, in the order built), what the evaluation noted in
    // report, which held nothing before it, and the evaluator's r and s.
    void Keep(GridKey key, const Scene& scene, const Evaluator& evaluator,
              const FormulaReport& report);

private:
    bool valid_ = false;
    GridKey key_;
    int records_ = 0;
    FormulaReport report_;
    double endR_ = 0;
    double endS_ = 0;
};

// Whether the report has noted nothing yet.
bool NotedNothing(const FormulaReport& report);

// Adds what from noted, from nothing, in evaluations of which there was at
// least one, to report, exactly as if those evaluations had been noted in
// report after its own: counts add up, messages new to report follow its
// own in the order they came, the evaluator's last text is from's, and a
// fault is from's when it has one.
void AddReport(FormulaReport& report, const FormulaReport& from);
