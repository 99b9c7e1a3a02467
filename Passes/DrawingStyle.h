#pragma once

#include <string>
#include <vector>

// How model space is brought onto the picture: central perspective, a
// parallel projection, or the two views of a Monge sheet.
enum class ProjectionKind { Central, Parallel, Monge };

// What is painted of the surface: shaded faces, shaded faces with the mesh
// lines over them, or white faces with the mesh lines (a line drawing).
enum class SurfaceStyle { Shaded, ShadedLines, Lines };

// How the z axis is shown: the thin strip along it, painted among the
// faces (the program's own picture); a thin dash-dot line over the
// picture; or not at all. A Monge sheet draws the axis as the course does
// (o2 a dash-dot line in the front view, o1 a small cross in the plan)
// for both Strip and Line, and leaves it out for None.
enum class AxisKind { Strip, Line, None };

// A point of the surface chosen by its parameters, as typed: it is drawn
// as a small circle with its label in every view.
struct MarkedPoint {
    std::string R;
    std::string S;

    bool operator==(const MarkedPoint&) const = default;
};

// The choices of a scene that decide how its quads become a picture. A
// plain value; the defaults are the program's own picture.
struct DrawingStyle {
    ProjectionKind Projection = ProjectionKind::Central;
    SurfaceStyle Style = SurfaceStyle::Shaded;
    int LineEvery = 1;  // a mesh line along every K-th grid line in each direction
    AxisKind Axis = AxisKind::Strip;
    bool SideView = false;             // a Monge sheet's third view, beside the front view
    std::vector<MarkedPoint> Marks{};  // labelled A, B, C, ... in this order

    bool operator==(const DrawingStyle&) const = default;
};

// Whether the axis strip's records are painted: only when it is chosen,
// and never on a Monge sheet, which draws the axis in its own notation.
inline bool StripShown(const DrawingStyle& drawing)
{
    return drawing.Axis == AxisKind::Strip && drawing.Projection != ProjectionKind::Monge;
}
