#pragma once

#include "TriangleMedium.h"

struct Scene;

// The picture the scene's last pass painted, as a drawing for any medium:
// the size of its pixel mapping, the background every pass clears to, and
// the scene's quads through the one painter. It refers to the scene, which
// must outlive it and stay unchanged. Draws exactly the pass's picture when
// scene.Complete holds.
PictureDrawing StoreDrawing(Scene& scene);
