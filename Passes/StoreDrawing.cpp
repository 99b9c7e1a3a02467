/*
 * The paint callback holds the scene by reference and paints every stored quad when drawn.
 */
#include "StoreDrawing.h"

#include "PassSetup.h"
#include "QuadPaint.h"
#include "Scene.h"

PictureDrawing StoreDrawing(Scene& scene)
{
    return {scene.Mapping.Width, scene.Mapping.Height, PictureBackground,
            [&scene](TriangleMedium& medium) { PaintStore(scene, scene.Quads.Count(), medium); }};
}
