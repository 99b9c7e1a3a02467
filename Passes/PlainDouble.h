#pragma once

#include "Camera.h"
#include "Colour.h"
#include "Picture.h"
#include "PixelMapping.h"
#include "Point3D.h"

#include <optional>

// The painter's shading and projection in plain double, where they are
// provably what the extended arithmetic of the painter gives. Both end in
// small integers (a colour byte, a pixel, the side a face shows), and each
// of the two computations stays within a bound of the value exact
// arithmetic would give: each of the dozen or so roundings on the way is at
// most half a unit in the last place of a double (extended rounding and then
// rounding to a double stay below that plus 2^-64), and the bound adds them
// up, generously, over the operands' magnitudes. Where the value computed in
// double lies farther than twice that bound from where the integer would
// change (a half pixel, a whole colour step, zero), both computations give
// the same integer. Everything else, and every input large, small or odd
// enough that a step could overflow, lose bits below the normal range or
// fault, gives nothing: the caller takes the extended path, which also
// faults where it always did.

// What shading a face needs of the view: the eye (nullptr in a parallel
// view, whose eye lies at infinity along Normal, the picture plane's
// normal), and the light as the face's view sees it, with the length the
// painter computed for it. Front and Back are the base colours of the two
// sides.
struct ShadingView {
    const Point3D* Eye;
    Point3D Normal;
    Point3D Light;
    double LightLength;
    Colour Front;
    Colour Back;
};

// The colour of a face with corners c0, c1, c2 (model space, or a Monge
// view's): the side seen from the eye picks the base, lit by the light's
// cosine; the same as the painter's extended shading whenever it gives one.
std::optional<Colour> ShadeInPlainDouble(const Point3D& c0, const Point3D& c1, const Point3D& c2,
                                         const ShadingView& view);

// The pixel of a model-space point through the camera (parallel or central;
// not the sphere) and the pixel mapping: what PlaneCorners, ScreenX and
// ScreenY give, whenever this gives one.
std::optional<PixelPoint> ProjectInPlainDouble(const Camera& camera, const PixelMapping& mapping,
                                               const Point3D& point);
