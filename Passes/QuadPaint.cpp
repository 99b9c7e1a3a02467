#include "SurfacePass.h"

#include "Draw3DCore.h"
#include "FloatChecks.h"
#include "QuadStore.h"

#include <cmath>
#include <cstdint>

namespace {

// One colour byte scaled by the light's cosine, truncated toward zero.
std::uint8_t Shade(std::uint8_t Value, double Cosine)
{
    return static_cast<std::uint8_t>(
        TruncToInt32(static_cast<Extended>(std::fabs(Cosine)) * Value));
}

}  // namespace

Colour FaceColour(const TQuad& Quad, const TDraw3DCore& Draw3D)
{
    const TPoint3D& c0 = Quad.Corner[0];
    const TPoint3D& c1 = Quad.Corner[1];
    const TPoint3D& c2 = Quad.Corner[2];

    // The normal N = (C2 - C1) x (C0 - C1) and the vector from C1 to the eye.
    TPoint3D a, b, normal, toEye;
    TDraw3DCore::VectorFrom(c1, c2, a);
    TDraw3DCore::VectorFrom(c1, c0, b);
    TDraw3DCore::Cross(a, b, normal);
    TDraw3DCore::VectorFrom(c1, Draw3D.Eye, toEye);

    // The side the eye sees picks the base colour; a zero cosine counts as
    // the back.
    const bool front = TDraw3DCore::CosAngle(toEye, normal) > 0;
    const Colour base = front ? Colour{143, 235, 255} : Colour{255, 188, 112};

    // The seen side is lit when the light falls on it; there is no ambient
    // term, so an unlit side is black.
    const double c = TDraw3DCore::CosAngle(Draw3D.Light, normal);
    if ((front && c > 0) || (!front && c < 0))
        return {Shade(base.Red, c), Shade(base.Green, c), Shade(base.Blue, c)};
    return {0, 0, 0};
}

void PaintQuad(int K, TDraw3DCore& Draw3D)
{
    const TQuad& quad = Quads[K];
    const Colour faceColour = FaceColour(quad, Draw3D);
    Draw3D.Red = faceColour.Red;
    Draw3D.Green = faceColour.Green;
    Draw3D.Blue = faceColour.Blue;

    // Split along the diagonal C0-C2; both halves get the face colour.
    Draw3D.DrawTriangle(quad.Corner[0], quad.Corner[1], quad.Corner[2], faceColour);
    Draw3D.DrawTriangle(quad.Corner[2], quad.Corner[3], quad.Corner[0], faceColour);
}
