#pragma once

#include "PictureTriangle.h"

#include <optional>

struct Scene;

// The parameters of a point of the surface: r and s.
struct SurfaceParameters {
    double R = 0;
    double S = 0;
};

// The r and s of the surface's point that the scene's last finished pass
// painted at At (pixel space of the picture): the nearest face there, as
// the painter's order leaves it on top, and within it the grid's r and s
// interpolated across the triangle of the face that holds At. Nothing when
// no face of the surface (the axis strip is none) lies there, or the pass
// did not finish.
std::optional<SurfaceParameters> ParametersAt(const Scene& scene, PixelSpot at);
