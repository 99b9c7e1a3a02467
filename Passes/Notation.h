#pragma once

#include "PictureTriangle.h"

#include <vector>

class TriangleMedium;
struct Scene;

// What the painter draws over the surface once its faces are painted, as
// descriptive geometry annotates a drawing.
//
// On a Monge sheet: the ground line x₁₂ across the picture, labelled at
// its left end; with the side view, the ground line x₂₃ between the front
// and the side view, from the top of the picture down to x₁₂. The axis
// (unless none is chosen, and only when the z axis passes through the
// surface's plan): o₂ a dash-dot line in the front view, a little longer
// than the surface is high, o₁ a point marked with a small cross in the
// plan, o₃ a dash-dot line in the side view. Each marked point in every
// view: a small circle with its label (A₁, A₂, A₃), and the ordinal lines
// that join its images (A₁A₂ vertical, A₂A₃ horizontal).
//
// In a single view: the z axis as a dash-dot line when the axis is drawn
// as a line, and each marked point as a small circle with its label (A).
//
// Everything is computed from the scene in plain double in pixel space,
// without a fault: a place that is not finite, or far beyond the picture,
// is left out. Every medium gets the same lines and labels, in this order:
// ground lines, axis, ordinal lines, circles, labels.
struct Notation {
    std::vector<PictureSegment> GroundLines;
    std::vector<PictureSegment> Axis;
    std::vector<PictureSegment> OrdinalLines;
    std::vector<PictureSegment> Circles;
    std::vector<PictureLabel> Labels;
};

// The radius of a marked point's circle, pixels of the picture.
inline constexpr double MarkRadius = 3;

// The notation of the scene's last pass, for its projection and drawing.
Notation NotationOf(const Scene& scene);

// Draws the notation into the medium, over what it holds.
void DrawNotation(const Notation& notation, TriangleMedium& medium);
