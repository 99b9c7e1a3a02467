#include "QuadPaint.h"

#include "FloatChecks.h"
#include "FloatFault.h"
#include "MongeSheet.h"
#include "Notation.h"
#include "PlainDouble.h"
#include "PictureTriangle.h"
#include "Raster.h"
#include "Scene.h"
#include "TriangleMedium.h"
#include "TrianglePipeline.h"
#include "VectorOps.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// The base colours of the two sides. With the background and black, they
// are all a pass paints; none can become the marker colour the triangle
// fill was defined with (Raster.h), since shading only scales a colour down.
constexpr Colour FrontBase{143, 235, 255};
constexpr Colour BackBase{255, 188, 112};
static_assert(FrontBase.Red < FillMarker.Red && BackBase.Green < FillMarker.Green,
              "a shaded face must never take the fill's marker colour");

// The line styles: the faces of a line drawing are white, and every line is
// black. Neither is the marker colour either.
constexpr Colour LineFace{255, 255, 255};
constexpr Colour LineInk{0, 0, 0};
static_assert(LineFace != FillMarker && LineInk != FillMarker,
              "a line style must never paint the fill's marker colour");

// One colour byte scaled by the light's cosine, truncated toward zero.
std::uint8_t Shade(std::uint8_t value, double cosine)
{
    return static_cast<std::uint8_t>(
        TruncToInt32(static_cast<Extended>(std::fabs(cosine)) * value));
}

// What painting needs of the scene's fixed view, gathered once a sweep.
struct PaintView {
    const Scene& Source;
    // The light as each view's records see it: as it is, or on a Monge
    // sheet turned into each view's space as their corners are. A unit
    // vector: its length is the same for every face and cannot fault.
    std::array<Point3D, 3> Light;
    std::array<double, 3> LightLength;
    // Whether the eye is at infinity along the picture plane's normal.
    bool Parallel;

    explicit PaintView(const Scene& scene)
        : Source(scene), Light{scene.Lighting.Direction, scene.Lighting.Direction,
                               scene.Lighting.Direction},
          Parallel(scene.Drawing.Projection != ProjectionKind::Central)
    {
        if (scene.Drawing.Projection == ProjectionKind::Monge)
            for (const MongeView view : {MongeView::Front, MongeView::Plan, MongeView::Side})
                Light[Index(view)] = IntoView(scene.Lighting.Direction, view, MongeLayout{});
        LightLength = {VecLength(Light[0]), VecLength(Light[1]), VecLength(Light[2])};
    }

    static std::size_t Index(MongeView view) { return static_cast<std::size_t>(view); }
};

// Whether the cosine of the angle between a and b, as CosAngle computes it,
// is positive; the lengths as CosAngleOfLengths takes them. Every operation
// that can fault runs as in CosAngle; only the divisions, which cannot, are
// spared where the dot product decides: the cosine is the dot product
// divided by two positive lengths, so it is not positive when the dot
// product is not, and it is when the dot product is so far above zero that
// the quotient cannot round to zero.
template <class LengthOfB>
bool CosAnglePositive(Point3D a, double lengthA, Point3D b, LengthOfB&& lengthOfB)
{
    if (lengthA < ShortestDirection)
        return false;
    const double lengthB = lengthOfB();
    if (lengthB < ShortestDirection)
        return false;
    const double dot = Dot(a, b);
    if (!(dot > 0))
        return false;
    if (dot >= static_cast<Extended>(lengthA) * lengthB * 0x1p-1000L)
        return true;
    return StoreDouble(CheckedDivide(CheckedDivide(dot, lengthA), lengthB)) > 0;
}

// The face colour of FaceColour, with the same results and faults. The
// normal's length is computed once, when first needed, and serves both
// cosines: computing it again would give the same bits. The light's cosine
// is divided out only when its sign lights the seen side.
Colour ShadeFace(const Quad& quad, const PaintView& view)
{
    const QuadStore& store = view.Source.Quads;
    const Point3D& c0 = store.CornerOf(quad, 0);
    const Point3D& c1 = store.CornerOf(quad, 1);
    const Point3D& c2 = store.CornerOf(quad, 2);
    const std::size_t lightSeen = PaintView::Index(quad.View);
    const ShadingView plain{view.Parallel ? nullptr : &view.Source.Frame.Eye,
                            view.Source.Frame.Normal,
                            view.Light[lightSeen],
                            view.LightLength[lightSeen],
                            FrontBase,
                            BackBase};
    if (const std::optional<Colour> colour = ShadeInPlainDouble(c0, c1, c2, plain))
        return *colour;

    // The normal N = (C2 - C1) x (C0 - C1) and the vector from C1 to the eye.
    Point3D a, b, normal, toEye;
    VectorFrom(c1, c2, a);
    VectorFrom(c1, c0, b);
    Cross(a, b, normal);
    if (view.Parallel)
        toEye = view.Source.Frame.Normal;
    else
        VectorFrom(c1, view.Source.Frame.Eye, toEye);
    double normalLength = -1;
    const auto lengthOfNormal = [&normal, &normalLength] {
        if (normalLength < 0)
            normalLength = VecLength(normal);
        return normalLength;
    };

    // The side the eye sees picks the base colour; a zero cosine counts as
    // the back.
    const bool front = CosAnglePositive(toEye, VecLength(toEye), normal, lengthOfNormal);
    const Colour base = front ? FrontBase : BackBase;

    // The seen side is lit when the light falls on it, a cosine above zero
    // for the front and below it for the back; there is no ambient term, so
    // an unlit side is black, and so is a side whose cosine counts as 0.
    constexpr Colour Unlit{0, 0, 0};
    const std::size_t seen = PaintView::Index(quad.View);
    const Point3D& light = view.Light[seen];
    const double lightLength = view.LightLength[seen];
    if (lightLength < ShortestDirection || lengthOfNormal() < ShortestDirection)
        return Unlit;
    const double dot = Dot(light, normal);
    if (front ? !(dot > 0) : !(dot < 0))
        return Unlit;
    const double c = StoreDouble(CheckedDivide(CheckedDivide(dot, lightLength), normalLength));
    if ((front && c > 0) || (!front && c < 0))
        return {Shade(base.Red, c), Shade(base.Green, c), Shade(base.Blue, c)};
    return Unlit;
}

using Spots = std::array<PixelSpot, 4>;
using Pixels = std::array<PixelPoint, 4>;

// Projects corners first to first + count - 1 (at most three) of the quad,
// every corner through the projection before any through the pixel
// mapping, and keeps their pixels in the store. Corners whose point has its
// pixel already keep it; the others go through the stages together, in
// their order, and are kept once all of them have passed.
void ProjectCorners(const Quad& quad, Scene& scene, int first, int count)
{
    QuadStore& store = scene.Quads;
    Point3D missing[3];
    std::uint32_t points[3];
    int misses = 0;
    for (int i = first; i < first + count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (store.PixelKnown(quad.View, quad.Corner[at]))
            continue;
        missing[misses] = store.CornerOf(quad, at);
        points[misses] = quad.Corner[at];
        ++misses;
    }
    if (misses == 0)
        return;
    // In plain double where that is provably the same, for all of them;
    // else every one the extended way, which faults where it always did.
    PixelPoint quick[3];
    int sure = 0;
    while (sure < misses) {
        const std::optional<PixelPoint> pixel =
            ProjectInPlainDouble(scene.Frame, scene.Mapping, missing[sure]);
        if (!pixel)
            break;
        quick[sure++] = *pixel;
    }
    if (sure == misses) {
        for (int i = 0; i < misses; ++i)
            store.KeepPixel(quad.View, points[i], quick[i]);
        return;
    }
    PlanePoint plane[3];
    PlaneCorners(scene.Frame, missing, plane, misses);
    PixelPoint pixels[3];
    for (int i = 0; i < misses; ++i)
        pixels[i] = {scene.Mapping.ScreenX(plane[i].U), scene.Mapping.ScreenY(plane[i].V)};
    for (int i = 0; i < misses; ++i)
        store.KeepPixel(quad.View, points[i], pixels[i]);
}

// The pixels of a quad's corners, once projected.
Pixels PixelsOf(const Quad& quad, const QuadStore& store)
{
    return {store.PixelOf(quad.View, quad.Corner[0]), store.PixelOf(quad.View, quad.Corner[1]),
            store.PixelOf(quad.View, quad.Corner[2]), store.PixelOf(quad.View, quad.Corner[3])};
}

// The unrounded pixel-space corners of a prepared quad: the same plane
// points its pixels were rounded from, which cannot fault this time.
Spots SpotsOf(const Quad& quad, const Scene& scene)
{
    const QuadStore& store = scene.Quads;
    const Point3D corners[4] = {store.CornerOf(quad, 0), store.CornerOf(quad, 1),
                                store.CornerOf(quad, 2), store.CornerOf(quad, 3)};
    PlanePoint plane[4];
    PlaneCorners(scene.Frame, corners, plane, 3);
    PlaneCorners(scene.Frame, &corners[3], &plane[3], 1);
    Spots spots;
    for (std::size_t i = 0; i < 4; ++i)
        spots[i] = SpotOf(scene.Mapping, plane[i]);
    return spots;
}

// The mesh lines along the sides picked by the bits of sides: side i runs
// from corner i to corner i + 1, the way the fill walks it.
void DrawMeshLines(const Pixels& pixels, const Spots& spots, unsigned sides,
                   TriangleMedium& medium)
{
    std::array<PictureSegment, 4> lines;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if ((sides >> i) & 1u) {
            const std::size_t j = (i + 1) % 4;
            lines[count++] = {{spots[i], spots[j]}, {pixels[i], pixels[j]}};
        }
    medium.DrawLines(std::span(lines.data(), count), LineInk);
}

// Whether grid line index lies on every k-th line, counting from the first.
bool OnLine(std::int32_t index, int every)
{
    return every <= 1 || index % every == 0;
}

// The last row and the last cell of a row among the quads painted: the
// far edges of the grid, drawn whatever K is.
struct GridEnds {
    std::int32_t LastRow = INT32_MAX;
    std::int32_t LastCell = INT32_MAX;
};

GridEnds EndsOf(const Scene& scene, int count)
{
    if (scene.Drawing.Style == SurfaceStyle::Shaded || scene.Drawing.LineEvery <= 1)
        return {};
    GridEnds ends{-1, -1};
    for (int k = 0; k < count; ++k) {
        const Quad& quad = scene.Quads[k];
        ends.LastRow = std::max(ends.LastRow, quad.Row);
        ends.LastCell = std::max(ends.LastCell, quad.Cell);
    }
    return ends;
}

// The sides of a quad drawn as mesh lines in the scene's style: those on
// every K-th grid line (C0-C1 and C2-C3 run along s at the quad's row and
// the next, C1-C2 and C3-C0 along r at the next cell and the quad's) and
// on the grid's edges; every side of the axis strip.
std::uint8_t MeshLines(const Quad& quad, const DrawingStyle& drawing, const GridEnds& ends)
{
    if (drawing.Style == SurfaceStyle::Shaded)
        return 0;
    if (quad.Row < 0)
        return 0b1111;
    const int k = drawing.LineEvery;
    return static_cast<std::uint8_t>(
        (OnLine(quad.Row, k) ? 0b0001 : 0) |
        (OnLine(quad.Cell + 1, k) || quad.Cell == ends.LastCell ? 0b0010 : 0) |
        (OnLine(quad.Row + 1, k) || quad.Row == ends.LastRow ? 0b0100 : 0) |
        (OnLine(quad.Cell, k) ? 0b1000 : 0));
}

PictureTriangle Triangle(const Pixels& pixels, const Spots& spots, int a, int b, int c)
{
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    return {{spots[at(a)], spots[at(b)], spots[at(c)]},
            {pixels[at(a)], pixels[at(b)], pixels[at(c)]}};
}

// Hands the medium the quad's triangles that reach into the picture, as one
// face in its colour: both halves, or only the first. A medium that draws
// from the unrounded corners gets them from the quad's corners.
void FillPrepared(const Quad& quad, const Pixels& pixels, const Scene& scene,
                  TriangleMedium& medium, unsigned lines, bool firstHalfOnly = false)
{
    // A quad cut short by a fault at C3 goes only to the raster, which
    // takes no unrounded corners.
    const Spots spots = medium.UsesSpots() && !firstHalfOnly ? SpotsOf(quad, scene) : Spots{};
    const std::array<PictureTriangle, 2> halves = {Triangle(pixels, spots, 0, 1, 2),
                                                   Triangle(pixels, spots, 2, 3, 0)};
    std::array<PictureTriangle, 2> inside;
    std::size_t count = 0;
    // The sides of the halves drawn, by the bits of Quad::Lines.
    unsigned sides = 0;
    for (std::size_t h = 0; h < (firstHalfOnly ? 1u : 2u); ++h)
        if (MeetsPicture(halves[h], scene.Mapping.Width, scene.Mapping.Height)) {
            inside[count++] = halves[h];
            sides |= h == 0 ? 0b0011u : 0b1100u;
        }
    if (count == 0)
        return;
    medium.FillFace(std::span(inside.data(), count), quad.Face);
    if ((lines & sides) != 0)
        DrawMeshLines(pixels, spots, lines & sides, medium);
}

// Asks the processor to load the cache lines of a record before it is
// read.
void Prefetch(const Quad& quad)
{
    __builtin_prefetch(&quad);
}

// Whether any pixel of the box around the quad's corners lies in clip: a
// quad that fails this paints nothing inside it.
bool Reaches(const Pixels& pixels, const PixelBox& clip)
{
    PixelBox box;
    for (const PixelPoint& p : pixels)
        box.Take(p);
    return box.Meets(clip);
}

// The first paint of a quad: computes and keeps its colour and corners. A
// fault at C3 hands the first half to the medium, when there is one, first
// (a raster: the other media draw finished passes, which meet no fault).
void Prepare(Quad& quad, const PaintView& view, Scene& scene, TriangleMedium* medium)
{
    // A line drawing's faces are white, but are shaded all the same, so
    // that the style changes no fault.
    Colour face = ShadeFace(quad, view);
    if (scene.Drawing.Style == SurfaceStyle::Lines)
        face = LineFace;
    const std::uint8_t lines = MeshLines(quad, scene.Drawing, GridEnds{});
    ProjectCorners(quad, scene, 0, 3);
    try {
        ProjectCorners(quad, scene, 3, 1);
    } catch (const FloatFault&) {
        if (medium) {
            Quad half = quad;
            half.Face = face;
            const QuadStore& store = scene.Quads;
            const Pixels pixels{store.PixelOf(quad.View, quad.Corner[0]),
                                store.PixelOf(quad.View, quad.Corner[1]),
                                store.PixelOf(quad.View, quad.Corner[2]), PixelPoint{}};
            FillPrepared(half, pixels, scene, *medium, lines, true);
        }
        throw;
    }
    quad.Face = face;
    quad.Lines = lines;
    quad.Painted = true;
}

// Whether a record is painted: the axis strip's only when it is shown.
bool Shown(const Quad& quad, const DrawingStyle& drawing)
{
    return quad.Row >= 0 || StripShown(drawing);
}

}  // namespace

Colour FaceColour(const Quad& quad, const Scene& scene)
{
    return ShadeFace(quad, PaintView(scene));
}

void PaintQuad(Quad& quad, Scene& scene, TriangleMedium& medium)
{
    if (!Shown(quad, scene.Drawing))
        return;
    scene.Quads.MakeRoomForPixels();
    if (!quad.Painted)
        Prepare(quad, PaintView(scene), scene, &medium);
    FillPrepared(quad, PixelsOf(quad, scene.Quads), scene, medium, quad.Lines);
}

void PaintPrepared(const Quad& quad, const Scene& scene, TriangleMedium& medium)
{
    if (!Shown(quad, scene.Drawing))
        return;
    const Pixels pixels = PixelsOf(quad, scene.Quads);
    const std::optional<PixelBox> clip = medium.Clip();
    if (clip && !Reaches(pixels, *clip))
        return;
    FillPrepared(quad, pixels, scene, medium, quad.Lines);
}

PixelBox BoxOf(const Quad& quad, const Scene& scene)
{
    PixelBox box;
    for (const PixelPoint& p : PixelsOf(quad, scene.Quads))
        box.Take(p);
    return box;
}

void PaintStore(Scene& scene, int count, TriangleMedium& medium, std::span<const PixelBox> boxes)
{
    scene.Quads.MakeRoomForPixels();
    const PaintView view(scene);
    const std::optional<PixelBox> clip = medium.Clip();
    const GridEnds ends = EndsOf(scene, count);
    const std::span<const int> order = scene.Quads.Order();
    for (int k = count - 1; k >= 0; --k) {
        // The records lie where they were built, not in the order painted:
        // the next but one is fetched ahead.
        if (k >= 2)
            Prefetch(scene.Quads[k - 2]);
        const auto place = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        Quad& quad = scene.Quads.Built(static_cast<int>(place));
        if (!Shown(quad, scene.Drawing))
            continue;
        if (!quad.Painted)
            Prepare(quad, view, scene, &medium);
        if (clip && place < boxes.size() && !boxes[place].Meets(*clip))
            continue;
        const Pixels pixels = PixelsOf(quad, scene.Quads);
        if (clip && place >= boxes.size() && !Reaches(pixels, *clip))
            continue;
        const unsigned lines =
            ends.LastRow == INT32_MAX ? quad.Lines : MeshLines(quad, scene.Drawing, ends);
        FillPrepared(quad, pixels, scene, medium, lines);
    }
    DrawNotation(NotationOf(scene), medium);
}

void PrepareStore(Scene& scene, int count)
{
    scene.Quads.MakeRoomForPixels();
    const PaintView view(scene);
    for (int k = count - 1; k >= 0; --k)
        if (!scene.Quads[k].Painted && Shown(scene.Quads[k], scene.Drawing))
            Prepare(scene.Quads[k], view, scene, nullptr);
}

void PrepareQuads(Scene& scene, std::span<const int> places)
{
    scene.Quads.MakeRoomForPixels();
    const PaintView view(scene);
    for (const int k : places)
        if (!scene.Quads[k].Painted && Shown(scene.Quads[k], scene.Drawing))
            Prepare(scene.Quads[k], view, scene, nullptr);
}
