#include "Notation.h"

#include "DashDot.h"
#include "MarkedPoints.h"
#include "MongeSheet.h"
#include "Scene.h"
#include "SpotPolygon.h"
#include "TriangleMedium.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

namespace {

// The notation's ink, as the mesh lines'.
constexpr Colour Ink{0, 0, 0};

// A place farther than this from the picture, in pixels, is left out: it
// would show nothing, and its pixels must fit 32 bits.
constexpr double Farthest = 1e6;

// The z axis in a single view: the line of the axis strip (QuadBuild.cpp),
// from z = -7 to z = 3.5.
constexpr Point3D AxisBottom{0, 0, -7};
constexpr Point3D AxisTop{0, 0, 3.5};

// The subscript digits, as UTF-8.
const std::string One = "\u2081";
const std::string Two = "\u2082";
const std::string Three = "\u2083";

// Half the length of each arm of the cross that marks the axis in the
// plan, and the sides of a marked point's circle.
constexpr double CrossArm = 4;
constexpr int CircleSides = 12;

bool Usable(const PixelSpot& spot)
{
    return std::isfinite(spot.X) && std::isfinite(spot.Y) && std::fabs(spot.X) < Farthest &&
           std::fabs(spot.Y) < Farthest;
}

PixelPoint Nearest(const PixelSpot& spot)
{
    return {static_cast<std::int32_t>(std::nearbyint(spot.X)),
            static_cast<std::int32_t>(std::nearbyint(spot.Y))};
}

PictureSegment SegmentOf(const PixelSpot& a, const PixelSpot& b)
{
    return {{a, b}, {Nearest(a), Nearest(b)}};
}

// A point of the picture plane (on a Monge sheet, of the sheet: u, v) in
// pixel space.
PixelSpot SpotOf(const PixelMapping& mapping, double u, double v)
{
    return {mapping.ScaleX * u + mapping.OffsetX, mapping.OffsetY - mapping.ScaleY * v};
}

// A model-space point of a surface, where a formula could be computed.
bool Computable(const Point3D& p)
{
    constexpr double Limit = 1e15;
    return std::fabs(p.X) < Limit && std::fabs(p.Y) < Limit && std::fabs(p.Z) < Limit;
}

void AddLabel(Notation& notation, const PixelSpot& at, std::string text)
{
    if (Usable(at))
        notation.Labels.push_back({at, Nearest(at), std::move(text)});
}

// The label of a point, up and to the right of it, clear of its circle.
void AddLabelBeside(Notation& notation, const PixelSpot& point, std::string text)
{
    AddLabel(notation, {point.X + MarkRadius + 1, point.Y - MarkRadius - 1}, std::move(text));
}

void AddCircle(Notation& notation, const PixelSpot& centre)
{
    if (!Usable(centre))
        return;
    const auto corner = [&centre](int i) {
        const double angle = 2 * std::numbers::pi * i / CircleSides;
        return PixelSpot{centre.X + MarkRadius * std::cos(angle),
                         centre.Y + MarkRadius * std::sin(angle)};
    };
    for (int i = 0; i < CircleSides; ++i)
        notation.Circles.push_back(SegmentOf(corner(i), corner(i + 1)));
}

// A dash-dot line from a to b, cut to the picture.
void AddDashDot(std::vector<PictureSegment>& lines, const PixelSpot& a, const PixelSpot& b,
                const PixelMapping& mapping)
{
    if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y))
        return;
    const std::optional<std::array<PixelSpot, 2>> inside =
        CutSegment({a, b}, CutBox(mapping.Width, mapping.Height));
    if (!inside)
        return;
    for (const PictureSegment& piece : DashDotPieces((*inside)[0], (*inside)[1]))
        lines.push_back(piece);
}

// --- A Monge sheet -----------------------------------------------------------

PixelSpot SheetSpot(const Scene& scene, const Point3D& p, MongeView view)
{
    const Point3D inView = IntoView(p, view, scene.Sheet);
    return SpotOf(scene.Mapping, inView.X, inView.Y);
}

void AddGroundLines(const Scene& scene, Notation& notation)
{
    const PixelMapping& mapping = scene.Mapping;
    const double row = SpotOf(mapping, 0, 0).Y;
    if (!Usable({0, row}))
        return;
    notation.GroundLines.push_back(
        {{PixelSpot{-0.5, row}, PixelSpot{mapping.Width - 0.5, row}},
         {PixelPoint{0, Nearest({0, row}).Y}, PixelPoint{mapping.Width - 1, Nearest({0, row}).Y}}});
    AddLabel(notation, {4, row - 3}, "x" + One + Two);
    if (!scene.Sheet.SideView)
        return;
    const double column = SpotOf(mapping, scene.Sheet.SideLine, 0).X;
    if (!Usable({column, row}))
        return;
    notation.GroundLines.push_back(SegmentOf({column, -0.5}, {column, row}));
    AddLabel(notation, {column + 3, 10}, "x" + Two + Three);
}

// The axis when the z axis passes through the surface's plan: the vertical
// dash-dot lines of the front and the side view, reaching half the gap
// beyond the surface above and below, and the cross of the plan.
void AddSheetAxis(const Scene& scene, Notation& notation)
{
    const MongeLayout& sheet = scene.Sheet;
    const ModelBox& surface = sheet.Surface;
    if (scene.Drawing.Axis == AxisKind::None || surface.Least.X > 0 || surface.Most.X < 0 ||
        surface.Least.Y > 0 || surface.Most.Y < 0)
        return;
    const Point3D bottom{0, 0, surface.Least.Z - sheet.Gap / 2};
    const Point3D top{0, 0, surface.Most.Z + sheet.Gap / 2};
    const auto addLine = [&](MongeView view, const std::string& label) {
        const PixelSpot upper = SheetSpot(scene, top, view);
        AddDashDot(notation.Axis, upper, SheetSpot(scene, bottom, view), scene.Mapping);
        AddLabel(notation, {upper.X + 4, upper.Y + 8}, label);
    };
    addLine(MongeView::Front, "o" + Two);
    if (sheet.SideView)
        addLine(MongeView::Side, "o" + Three);
    const PixelSpot centre = SheetSpot(scene, {}, MongeView::Plan);
    if (!Usable(centre))
        return;
    notation.Axis.push_back(
        SegmentOf({centre.X - CrossArm, centre.Y}, {centre.X + CrossArm, centre.Y}));
    notation.Axis.push_back(
        SegmentOf({centre.X, centre.Y - CrossArm}, {centre.X, centre.Y + CrossArm}));
    AddLabel(notation, {centre.X + CrossArm, centre.Y - CrossArm}, "o" + One);
}

// Each marked point's images, their ordinal lines and labels.
void AddSheetMarks(const Scene& scene, Notation& notation)
{
    for (std::size_t i = 0; i < scene.Marked.size(); ++i) {
        const Point3D& point = scene.Marked[i];
        if (!Computable(point))
            continue;
        const std::string name = MarkLabel(i);
        const PixelSpot front = SheetSpot(scene, point, MongeView::Front);
        const PixelSpot plan = SheetSpot(scene, point, MongeView::Plan);
        if (Usable(front) && Usable(plan))
            notation.OrdinalLines.push_back(SegmentOf(plan, front));
        AddCircle(notation, plan);
        AddLabelBeside(notation, plan, name + One);
        AddCircle(notation, front);
        AddLabelBeside(notation, front, name + Two);
        if (!scene.Sheet.SideView)
            continue;
        const PixelSpot side = SheetSpot(scene, point, MongeView::Side);
        if (Usable(front) && Usable(side))
            notation.OrdinalLines.push_back(SegmentOf(front, side));
        AddCircle(notation, side);
        AddLabelBeside(notation, side, name + Three);
    }
}

// --- A single view -------------------------------------------------------------

double DotOf(const Point3D& a, const Point3D& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Point3D Minus(const Point3D& a, const Point3D& b)
{
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

// How far in front of the eye a point lies, along the line of sight to
// the origin; positive in front. Infinite in a parallel view.
double DepthOf(const Camera& camera, const Point3D& p)
{
    if (camera.Kind == Projection::Parallel)
        return INFINITY;
    const Point3D& eye = camera.Eye;
    return -DotOf(Minus(p, eye), eye) / std::sqrt(DotOf(eye, eye));
}

// The pixel-space place of a model-space point in front of the eye, as
// the view's projection puts it, in plain double.
PixelSpot ViewSpot(const Scene& scene, const Point3D& p)
{
    const Camera& camera = scene.Frame;
    Point3D q = p;
    if (camera.Kind != Projection::Parallel) {
        const Point3D& eye = camera.Eye;
        const double t = -DotOf(camera.Normal, eye) / DotOf(camera.Normal, Minus(p, eye));
        q = {eye.X + t * (p.X - eye.X), eye.Y + t * (p.Y - eye.Y), eye.Z + t * (p.Z - eye.Z)};
    }
    const double u = camera.UX * q.X + camera.UY * q.Y + camera.UZ * q.Z;
    const double v = camera.VX * q.X + camera.VY * q.Y + camera.VZ * q.Z;
    return SpotOf(scene.Mapping, u, v);
}

// The z axis of the strip as a dash-dot line, the part in front of the eye.
void AddViewAxis(const Scene& scene, Notation& notation)
{
    const Camera& camera = scene.Frame;
    Point3D a = AxisTop;
    Point3D b = AxisBottom;
    const double nearest = 1e-6 * std::sqrt(DotOf(camera.Eye, camera.Eye));
    const double depthA = DepthOf(camera, a);
    const double depthB = DepthOf(camera, b);
    if (!(depthA > nearest) && !(depthB > nearest))
        return;
    // An end behind the eye is moved along the axis to just in front of it.
    const auto cut = [&](Point3D& end, double depthEnd, const Point3D& other, double depthOther) {
        if (depthEnd > nearest)
            return;
        const double share = (depthOther - nearest) / (depthOther - depthEnd);
        end = {other.X + share * (end.X - other.X), other.Y + share * (end.Y - other.Y),
               other.Z + share * (end.Z - other.Z)};
    };
    cut(a, depthA, b, depthB);
    cut(b, depthB, a, depthA);
    AddDashDot(notation.Axis, ViewSpot(scene, a), ViewSpot(scene, b), scene.Mapping);
}

void AddViewMarks(const Scene& scene, Notation& notation)
{
    const double nearest = 1e-6 * std::sqrt(DotOf(scene.Frame.Eye, scene.Frame.Eye));
    for (std::size_t i = 0; i < scene.Marked.size(); ++i) {
        const Point3D& point = scene.Marked[i];
        if (!Computable(point) || !(DepthOf(scene.Frame, point) > nearest))
            continue;
        const PixelSpot spot = ViewSpot(scene, point);
        AddCircle(notation, spot);
        AddLabelBeside(notation, spot, MarkLabel(i));
    }
}

}  // namespace

Notation NotationOf(const Scene& scene)
{
    Notation notation;
    if (scene.Drawing.Projection == ProjectionKind::Monge) {
        AddGroundLines(scene, notation);
        AddSheetAxis(scene, notation);
        AddSheetMarks(scene, notation);
    } else {
        if (scene.Drawing.Axis == AxisKind::Line)
            AddViewAxis(scene, notation);
        AddViewMarks(scene, notation);
    }
    return notation;
}

void DrawNotation(const Notation& notation, TriangleMedium& medium)
{
    for (const std::vector<PictureSegment>* lines :
         {&notation.GroundLines, &notation.Axis, &notation.OrdinalLines, &notation.Circles})
        if (!lines->empty())
            medium.DrawLines(*lines, Ink);
    for (const PictureLabel& label : notation.Labels)
        medium.DrawLabel(label, Ink);
}
