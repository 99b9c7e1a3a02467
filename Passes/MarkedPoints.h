#pragma once

#include "DrawingStyle.h"
#include "Point3D.h"

#include <string>
#include <vector>

class Evaluator;
class SurfaceFormulas;

// The marked points of a drawing: each evaluated once per pass with the
// pass's formulas, at its r and s, and named by a capital letter in the
// order given.

// The model-space points of marks, in their order: each P(r, s) with r and
// s read as the panel reads a number. The evaluator's variables and the
// pass's report are left as they were: a mark is no point of the grid. A
// point whose formulas could not be computed there holds 1e20 and is not
// drawn. Throws FloatFault.
std::vector<Point3D> EvaluateMarks(const SurfaceFormulas& formulas,
                                   const std::vector<MarkedPoint>& marks,
                                   const Evaluator& evaluator);

// The label of the mark at index (from 0): "A", "B", ... "Z".
std::string MarkLabel(std::size_t index);
