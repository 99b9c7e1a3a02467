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

void SetFaceColour(TDraw3DCore& Draw3D, std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    Draw3D.Red = Red;
    Draw3D.Green = Green;
    Draw3D.Blue = Blue;
}

}  // namespace

void PaintQuad(int K, TDraw3DCore& Draw3D)
{
    const TQuad& quad = Quads[K];
    const TPoint3D& c0 = quad.Corner[0];
    const TPoint3D& c1 = quad.Corner[1];
    const TPoint3D& c2 = quad.Corner[2];
    const TPoint3D& c3 = quad.Corner[3];

    // The normal N = (C2 - C1) x (C0 - C1) and the vector from C1 to the eye.
    TPoint3D a, b, normal, toEye;
    TDraw3DCore::VectorFrom(c1, c2, a);
    TDraw3DCore::VectorFrom(c1, c0, b);
    TDraw3DCore::Cross(a, b, normal);
    TDraw3DCore::VectorFrom(c1, Draw3D.Eye, toEye);

    // The side the eye sees picks the base colour; a zero cosine counts as
    // the back.
    const bool front = TDraw3DCore::CosAngle(toEye, normal) > 0;
    if (front)
        SetFaceColour(Draw3D, 143, 235, 255);
    else
        SetFaceColour(Draw3D, 255, 188, 112);

    // The seen side is lit when the light falls on it; there is no ambient
    // term, so an unlit side is black.
    const double c = TDraw3DCore::CosAngle(Draw3D.Light, normal);
    if ((front && c > 0) || (!front && c < 0))
        SetFaceColour(Draw3D, Shade(Draw3D.Red, c), Shade(Draw3D.Green, c), Shade(Draw3D.Blue, c));
    else
        SetFaceColour(Draw3D, 0, 0, 0);

    // Split along the diagonal C0-C2; both halves get the face colour.
    const Colour faceColour{Draw3D.Red, Draw3D.Green, Draw3D.Blue};
    Draw3D.DrawTriangle(c0, c1, c2, faceColour);
    Draw3D.DrawTriangle(c2, c3, c0, faceColour);
}
