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

// Empties the store and puts in the 21 quads of the axis strip, a thin strip
// along the z axis.
void BuildAxisStrip(Scene& scene);

// One row of grid cells at the evaluator's R, from its S upward until S
// passes S2, added to the store. Report counts the evaluations and what the
// evaluator said; the values stored are the evaluator's. Stops early when
// the store is full. Throws FloatFault.
void BuildRow(const SurfaceFormulas& formulas, Scene& scene, Evaluator& evaluator,
              FormulaReport& report);
