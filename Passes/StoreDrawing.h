#pragma once

#include "TriangleMedium.h"

class Scene;

// The quads of the store as the last pass left them (sorted by depth), as
// faces for any medium: farthest first, each in the colour PaintQuad gives
// it, split along the same diagonal, projected and mapped by the same view
// state. A triangle the raster skips is skipped here too, and a quad whose
// two triangles are both skipped is no face at all. Throws FloatFault where
// the projection does (never after a pass that ended normally, which made
// the same projections).
void DrawStore(const Scene& scene, TriangleMedium& medium);

// The picture the last pass painted, as a drawing: the size of the view
// state's picture, the background every pass clears to, and DrawStore. It
// refers to View and the store, which must outlive it and stay unchanged.
PictureDrawing StoreDrawing(const Scene& scene);

// Whether the store draws exactly the view state's picture: true after a
// pass that ended normally, false before the first pass and after a fault,
// when the picture shows less than the store holds. A drawing of the store
// (SVG, PDF, a larger picture) only shows what the picture shows when this
// holds.
bool StoreDrawsPicture(const Scene& scene);
