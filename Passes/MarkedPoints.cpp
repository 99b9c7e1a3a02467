/*
 * Evaluates each mark's surface point through a copy of the caller's evaluator set to the mark's r
 * and s, discarding each evaluation's report, and names marks by a letter from their index.
 */
#include "MarkedPoints.h"

#include "Evaluator.h"
#include "FormulaReport.h"
#include "ReadNumber.h"
#include "SurfaceFormulas.h"

std::vector<Point3D> EvaluateMarks(const SurfaceFormulas& formulas,
                                   const std::vector<MarkedPoint>& marks,
                                   const Evaluator& evaluator)
{
    std::vector<Point3D> points;
    points.reserve(marks.size());
    Evaluator at = evaluator;
    for (const MarkedPoint& mark : marks) {
        at.R = ReadNumber(mark.R);
        at.S = ReadNumber(mark.S);
        FormulaReport unused;
        Point3D point;
        formulas.EvaluateCorner(at, point, unused);
        points.push_back(point);
    }
    return points;
}

std::string MarkLabel(std::size_t index)
{
    // Index 26 wraps to "A" again, 27 to "B".
    return std::string(1, static_cast<char>('A' + index % 26));
}
