#pragma once

class Evaluator;
class FormulaReport;
class SurfaceFormulas;
struct Point3D;
struct Scene;

// Building a scene's quad store: the axis strip and the rows of grid cells.
// A quad's depth, its sort key, is the squared distance of its first corner
// from the eye; in a parallel view, the distance of that corner along the
// line of sight (up to a constant).

// The depth of a quad whose first corner is corner, seen from eye. Throws
// FloatFault when it overflows.
double DepthOf(const Point3D& corner, const Point3D& eye);
// The depth of such a quad in the scene's view frame, by its projection.
double SortDepth(const Point3D& corner, const Scene& scene);

// Empties the store, forgets the grid the scene kept (it lived in the
// store), and puts in the 21 quads of the axis strip, a thin strip along
// the z axis, and their 44 points.
void BuildAxisStrip(Scene& scene);

// One row of grid cells at the evaluator's R, from its S upward until S
// passes S2, added to the store. Report counts the evaluations and what the
// evaluator said; the values stored are the evaluator's. A corner at the
// same R and S as one of the row before (or of the cell before), which
// gave no message there, takes that point and notes it as evaluating it
// again would. Stops early when the store is full. Throws FloatFault.
void BuildRow(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
              FormulaReport& report);
