#include "StoreDrawing.h"

#include "Draw3DCore.h"
#include "FloatFault.h"
#include "PassSetup.h"
#include "QuadStore.h"
#include "RasterMedium.h"
#include "SurfacePass.h"

#include <array>

void DrawStore(const TDraw3DCore& Draw3D, TTriangleMedium& Medium)
{
    const Picture& image = Draw3D.Image;
    // Painter's algorithm: the largest depth, farthest from the eye, first.
    for (int k = QuadCount - 1; k >= 0; --k) {
        const TQuad& quad = Quads[k];
        const Colour colour = FaceColour(quad, Draw3D);
        // The two halves in PaintQuad's order, split along C0-C2.
        const std::array<TPictureTriangle, 2> halves = {
            ToPicture(Draw3D, quad.Corner[0], quad.Corner[1], quad.Corner[2]),
            ToPicture(Draw3D, quad.Corner[2], quad.Corner[3], quad.Corner[0])};
        std::array<TPictureTriangle, 2> painted;
        std::size_t count = 0;
        for (const TPictureTriangle& half : halves)
            if (LiesInPicture(half, image))
                painted[count++] = half;
        if (count > 0)
            Medium.FillFace(std::span(painted.data(), count), colour);
    }
}

bool StoreDrawsPicture(const TDraw3DCore& Draw3D)
{
    TDraw3DCore canvas;
    canvas.SetImageSize(Draw3D.Image.Width(), Draw3D.Image.Height());
    canvas.ClearImage(PictureBackground);
    RasterMedium medium(canvas);
    try {
        DrawStore(Draw3D, medium);
    } catch (const FloatFault&) {
        return false;
    }
    return canvas.Image == Draw3D.Image;
}

TPictureDrawing StoreDrawing(const TDraw3DCore& Draw3D)
{
    return {Draw3D.Image.Width(), Draw3D.Image.Height(), PictureBackground,
            [&Draw3D](TTriangleMedium& Medium) { DrawStore(Draw3D, Medium); }};
}
