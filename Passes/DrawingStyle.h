#pragma once

// How model space is brought onto the picture: central perspective, a
// parallel projection, or the two views of a Monge sheet.
enum class ProjectionKind { Central, Parallel, Monge };

// What is painted of the surface: shaded faces, shaded faces with the mesh
// lines over them, or white faces with the mesh lines (a line drawing).
enum class SurfaceStyle { Shaded, ShadedLines, Lines };

// The choices of a scene that decide how its quads become a picture. A
// plain value; the defaults are the program's own picture.
struct DrawingStyle {
    ProjectionKind Projection = ProjectionKind::Central;
    SurfaceStyle Style = SurfaceStyle::Shaded;
    int LineEvery = 1;  // a mesh line along every K-th grid line in each direction

    bool operator==(const DrawingStyle&) const = default;
};
