#pragma once

#include "FormulaReport.h"
#include "Point3D.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

// The corners a surface pass evaluated, kept by the scene so that a later
// pass with the same key (a drag or a spin click changes only the view)
// takes them instead of evaluating every formula again. Only an evaluation
// that ran to its end is kept, so a pass that would fault while evaluating
// evaluates for real. Together with the corners it keeps what the report
// noted and where the evaluator's r and s were left, and gives both back
// exactly: a pass that takes the corners reports and leaves the evaluator as
// the evaluation would.
class EvaluatedGrid {
public:
    // When the grid kept is that of key: adds its quads to the scene's
    // store, their depths from the scene's eye, what the evaluation noted to
    // report (see AddReport), and sets the evaluator's r and s where the
    // evaluation left them. False, with nothing changed, when it is not, or
    // when a depth faults: the evaluation then meets that fault itself, at
    // its own point.
    bool Replay(const GridKey& key, Scene& scene, Evaluator& evaluator,
                FormulaReport& report) const;

    // Keeps, under key, the quads of the scene's store from place first on
    // (the grid, in the order it was built), what the evaluation noted in
    // report, which held nothing before it, and the evaluator's r and s.
    void Keep(GridKey key, const Scene& scene, int first, const Evaluator& evaluator,
              const FormulaReport& report);

private:
    bool valid_ = false;
    GridKey key_;
    // A cell as built: its corners and its place in the grid.
    struct KeptCell {
        std::array<Point3D, 4> Corner;
        std::int32_t Row;
        std::int32_t Cell;
    };
    std::vector<KeptCell> cells_;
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
