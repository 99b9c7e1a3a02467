#include "MongeSheet.h"

#include "QuadBuild.h"
#include "Scene.h"

#include <algorithm>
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

}  // namespace

MongeLayout LayOutMongeSheet(const QuadStore& quads, int width, int height)
{
    Extent x, y, z;
    // The corners of every record, in the order built: points evaluated for
    // a cell that a fault left unfinished take no part.
    for (int place = 0; place < quads.Count(); ++place)
        for (const std::uint32_t point : quads.Built(place).Corner)
            if (const Point3D& corner = quads.ModelPoint(point); Counted(corner)) {
                x.Take(corner.X);
                y.Take(corner.Y);
                z.Take(corner.Z);
            }
    if (x.Empty())
        x.Take(0), y.Take(0), z.Take(0);
    const double size = std::max({x.Length(), y.Length(), z.Length(), 1e-9});
    const double gap = GapShare * size;

    MongeLayout layout;
    layout.FrontShift = gap - z.Least;
    layout.PlanShift = y.Least - gap;
    // The sheet: u from -x.Most to -x.Least, v from the plan's far edge up
    // to the front view's top.
    const double uLength = std::max(x.Length(), size * 1e-3);
    const double vTop = z.Length() + gap;
    const double vBottom = -(y.Length() + gap);
    const double uMiddle = -(x.Least + x.Most) / 2;
    const double vMiddle = (vTop + vBottom) / 2;
    const double scale = std::min(Filled * width / uLength, Filled * height / (vTop - vBottom));
    const double halfWidth = width / (2 * scale);
    const double halfHeight = height / (2 * scale);
    layout.Window = {uMiddle - halfWidth, uMiddle + halfWidth, vMiddle - halfHeight,
                     vMiddle + halfHeight};
    return layout;
}

// The front view: u = -x, v = z (shifted), w = y towards the one looking;
// the plan: u = -x, v = -y (shifted), w = z. Both turns keep handedness.
Point3D IntoView(const Point3D& p, MongeView view, const MongeLayout& layout)
{
    if (view == MongeView::Front)
        return {-p.X, p.Z + layout.FrontShift, p.Y};
    return {-p.X, layout.PlanShift - p.Y, p.Z};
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
    store.BeginSheet();
    for (int point = store.SheetPoints(); point < store.PointCount(); ++point) {
        const Point3D& model = store.ModelPoint(static_cast<std::uint32_t>(point));
        store.AddViews(IntoView(model, MongeView::Front, layout),
                       IntoView(model, MongeView::Plan, layout));
    }
    const int end = store.Count();
    for (int place = first; place < end && !store.Full(); ++place) {
        const Quad model = store.Built(place);
        Quad& plan = store.Next();
        plan = model;
        plan.View = MongeView::Plan;
        plan.Depth = SortDepth(store.CornerOf(plan, 0), scene);
        store.Commit();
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
    const MongeLayout layout = LayOutMongeSheet(scene.Quads, mapping.Width, mapping.Height);
    mapping.SetWindow(mapping.Width, mapping.Height, layout.Window.X1, layout.Window.X2,
                      layout.Window.Y1, layout.Window.Y2);
    SplitIntoViews(scene, layout, 0);
}
