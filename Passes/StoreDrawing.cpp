#include "StoreDrawing.h"

#include "Scene.h"
#include "FloatFault.h"
#include "PassSetup.h"
#include "QuadStore.h"
#include "RasterMedium.h"
#include "SurfacePass.h"

#include <array>

void DrawStore(const Scene& scene, TriangleMedium& medium)
{
    const Picture& image = scene.Image;
    // Painter's algorithm: the largest depth, farthest from the eye, first.
    for (int k = QuadCount - 1; k >= 0; --k) {
        const Quad& quad = Quads[k];
        const Colour colour = FaceColour(quad, scene);
        // The two halves in PaintQuad's order, split along C0-C2.
        const std::array<PictureTriangle, 2> halves = {
            ToPicture(scene, quad.Corner[0], quad.Corner[1], quad.Corner[2]),
            ToPicture(scene, quad.Corner[2], quad.Corner[3], quad.Corner[0])};
        std::array<PictureTriangle, 2> painted;
        std::size_t count = 0;
        for (const PictureTriangle& half : halves)
            if (LiesInPicture(half, image))
                painted[count++] = half;
        if (count > 0)
            medium.FillFace(std::span(painted.data(), count), colour);
    }
}

bool StoreDrawsPicture(const Scene& scene)
{
    Scene canvas;
    canvas.SetImageSize(scene.Image.Width(), scene.Image.Height());
    canvas.ClearImage(PictureBackground);
    RasterMedium medium(canvas);
    try {
        DrawStore(scene, medium);
    } catch (const FloatFault&) {
        return false;
    }
    return canvas.Image == scene.Image;
}

PictureDrawing StoreDrawing(const Scene& scene)
{
    return {scene.Image.Width(), scene.Image.Height(), PictureBackground,
            [&scene](TriangleMedium& medium) { DrawStore(scene, medium); }};
}
