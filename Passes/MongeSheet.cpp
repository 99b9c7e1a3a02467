#include "MongeSheet.h"

#include "QuadBuild.h"
#include "Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A coordinate beyond this comes of a value a formula could not compute.
constexpr double FarthestCounted = 1e15;

// The least and the greatest of the values taken.
struct Extent {
    double Least = std::numeric_limits<double>::infinity();
    double Most = -std::numeric_limits<double>::infinity();

    void Take(double value)
    {
        Least = std::min(Least, value);
        Most = std::max(Most, value);
    }
    bool Empty() const { return Least > Most; }
    double Length() const { return Empty() ? 0 : Most - Least; }
};

bool Counted(const Point3D& p)
{
    return std::fabs(p.X) < FarthestCounted && std::fabs(p.Y) < FarthestCounted &&
           std::fabs(p.Z) < FarthestCounted;
}

// The share of each side of the picture the sheet may fill.
constexpr double Filled = 0.9;
// The gap between each view and the ground line, as a share of the
// surface's largest extent.
constexpr double GapShare = 0.06;

// The extents of the surface's corners along x, y and z.
std::array<Extent, 3> SurfaceExtents(const QuadStore& quads)
{
    std::array<Extent, 3> extents;
    // The corners of every surface record, in the order built: points
    // evaluated for a cell that a fault left unfinished take no part.
    for (int place = 0; place < quads.Count(); ++place) {
        const Quad& quad = quads.Built(place);
        if (quad.Row < 0)
            continue;
        for (const std::uint32_t point : quad.Corner)
            if (const Point3D& corner = quads.ModelPoint(point); Counted(corner)) {
                extents[0].Take(corner.X);
                extents[1].Take(corner.Y);
                extents[2].Take(corner.Z);
            }
    }
    if (extents[0].Empty())
        for (Extent& extent : extents)
            extent.Take(0);
    return extents;
}

}  // namespace

MongeLayout LayOutMongeSheet(const QuadStore& quads, int width, int height, bool sideView)
{
    const auto [x, y, z] = SurfaceExtents(quads);
    const double size = std::max({x.Length(), y.Length(), z.Length(), 1e-9});
    const double gap = GapShare * size;

    MongeLayout layout;
    layout.FrontShift = gap - z.Least;
    layout.PlanShift = y.Least - gap;
    layout.SideView = sideView;
    layout.SideLine = -x.Least + gap;
    layout.SideShift = layout.SideLine - layout.PlanShift;
    layout.Surface = {{x.Least, y.Least, z.Least}, {x.Most, y.Most, z.Most}};
    layout.Gap = gap;
    // The sheet: u from -x.Most to -x.Least (or to the side view's far
    // edge), v from the plan's far edge up to the front view's top.
    const double uLeft = -x.Most;
    const double uRight = sideView ? layout.SideLine + y.Length() + gap : -x.Least;
    const double uLength = std::max(uRight - uLeft, size * 1e-3);
    const double vTop = z.Length() + gap;
    const double vBottom = -(y.Length() + gap);
    const double uMiddle = (uLeft + uRight) / 2;
    const double vMiddle = (vTop + vBottom) / 2;
    const double scale = std::min(Filled * width / uLength, Filled * height / (vTop - vBottom));
    const double halfWidth = width / (2 * scale);
    const double halfHeight = height / (2 * scale);
    layout.Window = {uMiddle - halfWidth, uMiddle + halfWidth, vMiddle - halfHeight,
                     vMiddle + halfHeight};
    return layout;
}

// The front view: u = -x, v = z (shifted), w = y towards the one looking;
// the plan: u = -x, v = -y (shifted), w = z; the side view: u = y
// (shifted), v = z (shifted), w = x. Every turn keeps handedness.
Point3D IntoView(const Point3D& p, MongeView view, const MongeLayout& layout)
{
    switch (view) {
    case MongeView::Plan: return {-p.X, layout.PlanShift - p.Y, p.Z};
    case MongeView::Side: return {p.Y + layout.SideShift, p.Z + layout.FrontShift, p.X};
    case MongeView::Front: break;
    }
    return {-p.X, p.Z + layout.FrontShift, p.Y};
}

Camera SheetCamera()
{
    Camera sheet;
    sheet.Kind = Projection::Parallel;
    sheet.Normal = {0, 0, 1};
    sheet.Eye = {0, 0, 1};
    sheet.UX = 1;
    sheet.VY = 1;
    return sheet;
}

void SplitIntoViews(Scene& scene, const MongeLayout& layout, int first)
{
    QuadStore& store = scene.Quads;
    store.BeginSheet(layout.Views());
    for (int point = store.SheetPoints(); point < store.PointCount(); ++point) {
        const Point3D& model = store.ModelPoint(static_cast<std::uint32_t>(point));
        const Point3D front = IntoView(model, MongeView::Front, layout);
        const Point3D plan = IntoView(model, MongeView::Plan, layout);
        if (layout.SideView)
            store.AddViews(front, plan, IntoView(model, MongeView::Side, layout));
        else
            store.AddViews(front, plan);
    }
    const int end = store.Count();
    for (const MongeView view : {MongeView::Plan, MongeView::Side}) {
        if (view == MongeView::Side && !layout.SideView)
            break;
        for (int place = first; place < end && !store.Full(); ++place) {
            const Quad model = store.Built(place);
            Quad& copy = store.Next();
            copy = model;
            copy.View = view;
            copy.Depth = SortDepth(store.CornerOf(copy, 0), scene);
            store.Commit();
        }
    }
    for (int place = first; place < end; ++place) {
        Quad& front = store.Built(place);
        front.View = MongeView::Front;
        front.Depth = SortDepth(store.CornerOf(front, 0), scene);
        front.Painted = false;
    }
}

void MakeMongeSheet(Scene& scene)
{
    PixelMapping& mapping = scene.Mapping;
    QuadStore& store = scene.Quads;
    scene.Sheet = LayOutMongeSheet(store, mapping.Width, mapping.Height, scene.Drawing.SideView);
    const PlaneWindow& window = scene.Sheet.Window;
    mapping.SetWindow(mapping.Width, mapping.Height, window.X1, window.X2, window.Y1, window.Y2);
    // Every record gets each of its views, however full the grid left the
    // store.
    store.SetCapacity(std::max(store.Capacity(), scene.Sheet.Views() * store.Count()));
    SplitIntoViews(scene, scene.Sheet, 0);
}
