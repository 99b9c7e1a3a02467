#include "SpotPolygon.h"

#include <algorithm>

namespace {

// Sutherland and Hodgman's clip against one edge: keeps the corners for
// which Distance is not negative, and puts a corner where a side crosses the edge.
// Distance(p) is how far p lies inside the edge, negative outside.
template <class Distance>
SpotPolygon CutAt(const SpotPolygon& polygon, Distance distance)
{
    SpotPolygon cut;
    for (int i = 0; i < polygon.Count; ++i) {
        const PixelSpot& p = polygon.Corner[static_cast<std::size_t>(i)];
        const PixelSpot& q = polygon.Corner[static_cast<std::size_t>((i + 1) % polygon.Count)];
        const double dp = distance(p);
        const double dq = distance(q);
        if (dp >= 0)
            cut.Corner[static_cast<std::size_t>(cut.Count++)] = p;
        if ((dp >= 0) != (dq >= 0)) {
            const double t = dp / (dp - dq);
            cut.Corner[static_cast<std::size_t>(cut.Count++)] = {p.X + t * (q.X - p.X),
                                                                 p.Y + t * (q.Y - p.Y)};
        }
    }
    return cut;
}

}  // namespace

SpotBox CutBox(int width, int height)
{
    constexpr double Margin = 2.5;
    return {-Margin, -Margin, width - 1 + Margin, height - 1 + Margin};
}

SpotPolygon CutTriangle(const std::array<PixelSpot, 3>& triangle, const SpotBox& box)
{
    SpotPolygon polygon;
    for (const PixelSpot& p : triangle)
        polygon.Corner[static_cast<std::size_t>(polygon.Count++)] = p;
    polygon = CutAt(polygon, [&box](const PixelSpot& p) { return p.X - box.Left; });
    polygon = CutAt(polygon, [&box](const PixelSpot& p) { return box.Right - p.X; });
    polygon = CutAt(polygon, [&box](const PixelSpot& p) { return p.Y - box.Top; });
    polygon = CutAt(polygon, [&box](const PixelSpot& p) { return box.Bottom - p.Y; });
    return polygon;
}

std::optional<std::array<PixelSpot, 2>> CutSegment(const std::array<PixelSpot, 2>& segment,
                                                   const SpotBox& box)
{
    // Liang and Barsky: the part of a + t (b - a), t from 0 to 1, that each
    // of the four edges keeps.
    const PixelSpot& a = segment[0];
    const double dx = segment[1].X - a.X;
    const double dy = segment[1].Y - a.Y;
    double first = 0;
    double last = 1;
    const auto keep = [&first, &last](double toward, double room) {
        // The segment moves toward the edge by `toward` per unit of t and
        // has `room` left before it at t = 0.
        if (toward == 0)
            return room >= 0;
        const double t = room / toward;
        if (toward > 0)
            last = std::min(last, t);
        else
            first = std::max(first, t);
        return first <= last;
    };
    if (!keep(-dx, a.X - box.Left) || !keep(dx, box.Right - a.X) || !keep(-dy, a.Y - box.Top) ||
        !keep(dy, box.Bottom - a.Y))
        return std::nullopt;
    return std::array<PixelSpot, 2>{PixelSpot{a.X + first * dx, a.Y + first * dy},
                                    PixelSpot{a.X + last * dx, a.Y + last * dy}};
}
