#pragma once

// Shared by the pass tests and the surface-pass fuzzer: no test framework.

#include "FloatFault.h"
#include "PassSetup.h"
#include "Picture.h"
#include "QuadPaint.h"
#include "Raster.h"
#include "RasterMedium.h"
#include "Scene.h"

// Whether painting the scene's store into a fresh picture, cleared as every
// pass clears it, gives exactly the picture its last pass left. The files
// drawn from the store (SVG, PDF, a larger PNG) rely on this after a pass
// that ended normally (scene.Complete); before any pass and after a fault
// the picture shows less than the store holds. A fault while repainting
// counts as a difference.
inline bool StoreDrawsPicture(Scene& scene, const Picture& image)
{
    Picture repainted(image.Width(), image.Height());
    ClearPicture(repainted, PictureBackground);
    RasterMedium medium(repainted);
    try {
        PaintStore(scene, scene.Quads.Count(), medium);
    } catch (const FloatFault&) {
        return false;
    }
    return repainted == image;
}
