#include "SurfacePass.h"

#include "Scene.h"
#include "FloatChecks.h"
#include "QuadStore.h"

#include <cmath>
#include <cstdint>

namespace {

// One colour byte scaled by the light's cosine, truncated toward zero.
std::uint8_t Shade(std::uint8_t value, double cosine)
{
    return static_cast<std::uint8_t>(
        TruncToInt32(static_cast<Extended>(std::fabs(cosine)) * value));
}

void SetFaceColour(Scene& scene, Colour face)
{
    scene.Red = face.Red;
    scene.Green = face.Green;
    scene.Blue = face.Blue;
}

// Computes what painting Quad needs, filling its two triangles on the way
// when Fill is set; the order of the steps, and so the first fault, is that
// of PaintQuad.
void PrepareQuad(Quad& quad, Scene& scene, bool fill)
{
    const Colour face = FaceColour(quad, scene);
    SetFaceColour(scene, face);
    PixelPoint pixel[4];
    scene.ProjectToPixels(quad.Corner, pixel, 3);
    if (fill)
        scene.FillTriangle(pixel[0], pixel[1], pixel[2], face);
    scene.ProjectToPixels(&quad.Corner[3], &pixel[3], 1);
    if (fill)
        scene.FillTriangle(pixel[2], pixel[3], pixel[0], face);
    quad.Paint = {true, face, {pixel[0], pixel[1], pixel[2], pixel[3]}};
}

}  // namespace

Colour FaceColour(const Quad& quad, const Scene& scene)
{
    const Point3D& c0 = quad.Corner[0];
    const Point3D& c1 = quad.Corner[1];
    const Point3D& c2 = quad.Corner[2];

    // The normal N = (C2 - C1) x (C0 - C1) and the vector from C1 to the eye.
    Point3D a, b, normal, toEye;
    Scene::VectorFrom(c1, c2, a);
    Scene::VectorFrom(c1, c0, b);
    Scene::Cross(a, b, normal);
    Scene::VectorFrom(c1, scene.Eye, toEye);

    // The side the eye sees picks the base colour; a zero cosine counts as
    // the back.
    const bool front = Scene::CosAngle(toEye, normal) > 0;
    const Colour base = front ? Colour{143, 235, 255} : Colour{255, 188, 112};

    // The seen side is lit when the light falls on it; there is no ambient
    // term, so an unlit side is black.
    const double c = Scene::CosAngle(scene.Light, normal);
    if ((front && c > 0) || (!front && c < 0))
        return {Shade(base.Red, c), Shade(base.Green, c), Shade(base.Blue, c)};
    return {0, 0, 0};
}

void PaintQuad(int k, Scene& scene)
{
    const Quad& quad = Quads[k];
    const Colour face = FaceColour(quad, scene);
    SetFaceColour(scene, face);
    // Split along the diagonal C0-C2; both halves get the face colour.
    scene.DrawTriangle(quad.Corner[0], quad.Corner[1], quad.Corner[2], face);
    scene.DrawTriangle(quad.Corner[2], quad.Corner[3], quad.Corner[0], face);
}

void PaintStoredQuad(int k, Scene& scene, bool fill)
{
    Quad& quad = Quads[k];
    if (!quad.Paint.Ready) {
        PrepareQuad(quad, scene, fill);
        return;
    }
    // Painted before in this pass: the same corners and view give the same
    // colour and pixels, and computing them cannot fault this time.
    if (fill)
        PaintPrepared(quad.Paint, scene);
    else
        SetFaceColour(scene, quad.Paint.Face);
}

void PaintPrepared(const QuadPaint& paint, Scene& scene)
{
    SetFaceColour(scene, paint.Face);
    scene.FillTriangle(paint.Pixel[0], paint.Pixel[1], paint.Pixel[2], paint.Face);
    scene.FillTriangle(paint.Pixel[2], paint.Pixel[3], paint.Pixel[0], paint.Face);
}
