#include "QuadPaint.h"

#include "FloatChecks.h"
#include "FloatFault.h"
#include "PictureTriangle.h"
#include "Scene.h"
#include "TriangleMedium.h"
#include "TrianglePipeline.h"
#include "VectorOps.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// One colour byte scaled by the light's cosine, truncated toward zero.
std::uint8_t Shade(std::uint8_t value, double cosine)
{
    return static_cast<std::uint8_t>(
        TruncToInt32(static_cast<Extended>(std::fabs(cosine)) * value));
}

using Spots = std::array<PixelSpot, 4>;

// Projects corners first to first + count - 1 of the quad into the paint,
// every corner through the projection before any through the pixel mapping.
void ProjectCorners(const Quad& quad, const Scene& scene, int first, int count, QuadPaint& paint)
{
    PlanePoint plane[3];
    PlaneCorners(scene.Frame, &quad.Corner[static_cast<std::size_t>(first)], plane, count);
    for (int i = 0; i < count; ++i)
        paint.Pixel[static_cast<std::size_t>(first + i)] = {scene.Mapping.ScreenX(plane[i].U),
                                                            scene.Mapping.ScreenY(plane[i].V)};
}

// The unrounded pixel-space corners of a prepared quad: the same plane
// points its pixels were rounded from, which cannot fault this time.
Spots SpotsOf(const Quad& quad, const Scene& scene)
{
    PlanePoint plane[4];
    PlaneCorners(scene.Frame, quad.Corner.data(), plane, 3);
    PlaneCorners(scene.Frame, &quad.Corner[3], &plane[3], 1);
    Spots spots;
    for (std::size_t i = 0; i < 4; ++i)
        spots[i] = SpotOf(scene.Mapping, plane[i]);
    return spots;
}

PictureTriangle Triangle(const QuadPaint& paint, const Spots& spots, int a, int b, int c)
{
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    return {{spots[at(a)], spots[at(b)], spots[at(c)]},
            {paint.Pixel[at(a)], paint.Pixel[at(b)], paint.Pixel[at(c)]}};
}

// Hands the medium the quad's triangles that lie in the picture, as one
// face: both halves, or only the first. A medium that draws from the
// unrounded corners gets them from the quad's corners.
void FillPrepared(const QuadPaint& paint, const Quad* quad, const Scene& scene,
                  TriangleMedium& medium, bool firstHalfOnly = false)
{
    const Spots spots = quad && medium.UsesSpots() ? SpotsOf(*quad, scene) : Spots{};
    const std::array<PictureTriangle, 2> halves = {Triangle(paint, spots, 0, 1, 2),
                                                   Triangle(paint, spots, 2, 3, 0)};
    std::array<PictureTriangle, 2> inside;
    std::size_t count = 0;
    for (std::size_t h = 0; h < (firstHalfOnly ? 1u : 2u); ++h)
        if (LiesInPicture(halves[h], scene.Mapping.Width, scene.Mapping.Height))
            inside[count++] = halves[h];
    if (count > 0)
        medium.FillFace(std::span(inside.data(), count), paint.Face);
}

// The first paint of a quad: computes and keeps its colour and corners. A
// fault at C3 hands the first half to the medium, when there is one, first.
void Prepare(Quad& quad, const Scene& scene, TriangleMedium* medium)
{
    QuadPaint paint;
    paint.Face = FaceColour(quad, scene);
    ProjectCorners(quad, scene, 0, 3, paint);
    try {
        ProjectCorners(quad, scene, 3, 1, paint);
    } catch (const FloatFault&) {
        // Only the raster meets a fault: the other media draw finished passes.
        if (medium)
            FillPrepared(paint, nullptr, scene, *medium, true);
        throw;
    }
    paint.Ready = true;
    quad.Paint = paint;
}

}  // namespace

Colour FaceColour(const Quad& quad, const Scene& scene)
{
    const Point3D& c0 = quad.Corner[0];
    const Point3D& c1 = quad.Corner[1];
    const Point3D& c2 = quad.Corner[2];

    // The normal N = (C2 - C1) x (C0 - C1) and the vector from C1 to the eye.
    Point3D a, b, normal, toEye;
    VectorFrom(c1, c2, a);
    VectorFrom(c1, c0, b);
    Cross(a, b, normal);
    VectorFrom(c1, scene.Frame.Eye, toEye);

    // The side the eye sees picks the base colour; a zero cosine counts as
    // the back.
    const bool front = CosAngle(toEye, normal) > 0;
    const Colour base = front ? Colour{143, 235, 255} : Colour{255, 188, 112};

    // The seen side is lit when the light falls on it; there is no ambient
    // term, so an unlit side is black.
    const double c = CosAngle(scene.Lighting.Direction, normal);
    if ((front && c > 0) || (!front && c < 0))
        return {Shade(base.Red, c), Shade(base.Green, c), Shade(base.Blue, c)};
    return {0, 0, 0};
}

void PaintQuad(Quad& quad, const Scene& scene, TriangleMedium& medium)
{
    if (!quad.Paint.Ready)
        Prepare(quad, scene, &medium);
    FillPrepared(quad.Paint, &quad, scene, medium);
}

void PaintPrepared(const QuadPaint& paint, const Scene& scene, TriangleMedium& medium)
{
    FillPrepared(paint, nullptr, scene, medium);
}

void PaintStore(Scene& scene, int count, TriangleMedium& medium)
{
    for (int k = count - 1; k >= 0; --k)
        PaintQuad(scene.Quads[k], scene, medium);
}

void PrepareStore(Scene& scene, int count)
{
    for (int k = count - 1; k >= 0; --k)
        if (!scene.Quads[k].Paint.Ready)
            Prepare(scene.Quads[k], scene, nullptr);
}
