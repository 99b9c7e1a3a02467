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

void SetFaceColour(TDraw3DCore& Draw3D, Colour Face)
{
    Draw3D.Red = Face.Red;
    Draw3D.Green = Face.Green;
    Draw3D.Blue = Face.Blue;
}

// Computes what painting Quad needs, filling its two triangles on the way
// when Fill is set; the order of the steps, and so the first fault, is that
// of PaintQuad.
void PrepareQuad(TQuad& Quad, TDraw3DCore& Draw3D, bool Fill)
{
    const Colour face = FaceColour(Quad, Draw3D);
    SetFaceColour(Draw3D, face);
    TPixelPoint pixel[4];
    Draw3D.ProjectToPixels(Quad.Corner, pixel, 3);
    if (Fill)
        Draw3D.FillTriangle(pixel[0], pixel[1], pixel[2], face);
    Draw3D.ProjectToPixels(&Quad.Corner[3], &pixel[3], 1);
    if (Fill)
        Draw3D.FillTriangle(pixel[2], pixel[3], pixel[0], face);
    Quad.Paint = {true, face, {pixel[0], pixel[1], pixel[2], pixel[3]}};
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
    const Colour face = FaceColour(quad, Draw3D);
    SetFaceColour(Draw3D, face);
    // Split along the diagonal C0-C2; both halves get the face colour.
    Draw3D.DrawTriangle(quad.Corner[0], quad.Corner[1], quad.Corner[2], face);
    Draw3D.DrawTriangle(quad.Corner[2], quad.Corner[3], quad.Corner[0], face);
}

void PaintStoredQuad(int K, TDraw3DCore& Draw3D, bool Fill)
{
    TQuad& quad = Quads[K];
    if (!quad.Paint.Ready) {
        PrepareQuad(quad, Draw3D, Fill);
        return;
    }
    // Painted before in this pass: the same corners and view give the same
    // colour and pixels, and computing them cannot fault this time.
    if (Fill)
        PaintPrepared(quad.Paint, Draw3D);
    else
        SetFaceColour(Draw3D, quad.Paint.Face);
}

void PaintPrepared(const TQuadPaint& Paint, TDraw3DCore& Draw3D)
{
    SetFaceColour(Draw3D, Paint.Face);
    Draw3D.FillTriangle(Paint.Pixel[0], Paint.Pixel[1], Paint.Pixel[2], Paint.Face);
    Draw3D.FillTriangle(Paint.Pixel[2], Paint.Pixel[3], Paint.Pixel[0], Paint.Face);
}
