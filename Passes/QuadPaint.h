#pragma once

#include "Colour.h"
#include "Picture.h"

#include <span>

class TriangleMedium;
struct Quad;
struct Scene;

// The one painter: every medium (the raster picture, a larger picture, an
// SVG or PDF page, the frames of an animation) gets a scene's quads through
// these functions, in the same order, colours and triangles.
//
// A quad is painted as two flat triangles split along the diagonal C0-C2,
// C0 C1 C2 first, then C2 C3 C0, in its face colour. The first paint of a
// quad in a pass computes, in this order, its colour, the pixels of C0 to C2
// and then of C3; it keeps its colour in the quad (Quad::Face) and the
// pixels with the store's points, where later paints, and the other quads
// that share those points, take them: what projecting them again would
// give. Only projections that succeeded are kept, so a fault comes at the
// same quad and corner as without the reuse. A medium that
// draws with fractions of a pixel (SVG, PDF, a larger picture) also gets the
// unrounded corners, projected once more. A triangle wholly outside the
// picture is skipped, and one that crosses its border is painted where it
// meets the picture, in every medium alike. A fault while C3 is
// projected ends the paint after the first triangle has gone to the medium,
// as when the triangles are drawn one after the other. A medium that paints
// only part of the picture (a raster clipped to a box) gets only the quads
// that reach into that part. Throws FloatFault.
//
// The scene's style decides the rest. Shaded paints the faces alone;
// shaded-lines draws black mesh lines over each face just after it, along
// its sides (never the diagonal), on every K-th grid line and on the grid's
// edges; lines does the same over white faces. A nearer face, painted
// later, covers the lines behind it: hidden lines are removed. The axis
// strip's records are painted only when the strip is shown (StripShown).
// The notation (Notation.h: a Monge sheet's ground lines and axis, the
// marked points) is drawn over everything.

// The colour a quad is painted in, from the side of it the eye sees and the
// angle of the light to it.
Colour FaceColour(const Quad& quad, const Scene& scene);

// Paints one quad of the scene into medium.
void PaintQuad(Quad& quad, Scene& scene, TriangleMedium& medium);

// Paints a quad into the raster from what an earlier paint of it computed
// (quad.Painted): its colour and its corners' pixels.
void PaintPrepared(const Quad& quad, const Scene& scene, TriangleMedium& medium);

// Paints the first count quads of the scene's store, the last (farthest,
// once sorted) first: the painter's algorithm. A medium that paints only
// part of the picture skips the quads whose box (BoxOf) misses it: boxes,
// by the place each record was built, may hold them ready for a store
// painted clipped again and again; the others are computed.
void PaintStore(Scene& scene, int count, TriangleMedium& medium,
                std::span<const PixelBox> boxes = {});

// The box around the pixels of a prepared quad's corners.
PixelBox BoxOf(const Quad& quad, const Scene& scene);

// Computes what painting the first count quads needs, in PaintStore's order
// and with every fault PaintStore would meet, and paints nothing.
void PrepareStore(Scene& scene, int count);

// The same for the quads at the given places of the store's order, listed
// from the farthest (the highest place) down: when every other quad is
// prepared already, this computes and faults exactly as PrepareStore does.
void PrepareQuads(Scene& scene, std::span<const int> places);
