#include "SideRun.h"

#include <utility>

namespace {

using Wide = __int128;

// floor(numerator / denominator) for a positive denominator and a
// numerator that is not negative.
std::int64_t Quotient(Wide numerator, Wide denominator)
{
    return static_cast<std::int64_t>(numerator / denominator);
}

}  // namespace

RowRun SideRunInRow(PixelPoint a, PixelPoint b, std::int64_t y)
{
    // The walk goes from the left end; a vertical line keeps its order,
    // which changes none of its pixels.
    if (b.X < a.X)
        std::swap(a, b);
    const std::int64_t top = a.Y < b.Y ? a.Y : b.Y;
    const std::int64_t bottom = a.Y < b.Y ? b.Y : a.Y;
    if (y < top || y > bottom)
        return {};
    const std::int64_t dx = std::int64_t{b.X} - a.X;
    const std::int64_t m = bottom - top;                 // rows the line climbs or falls
    const std::int64_t j = y > a.Y ? y - a.Y : a.Y - y;  // rows from the left end
    if (dx == 0)
        return {a.X, a.X};
    if (m == 0)
        return {a.X, b.X};
    if (m == dx)
        return {a.X + j, a.X + j};
    if (m > dx) {
        // Steep: before the step to row j the error term is
        // 2 dx j - m - 2 m X, with X the columns moved so far, and the walk
        // moves while it is positive: X = ceil((2 dx j - m) / 2m).
        const std::int64_t x = a.X + Quotient(Wide{2} * dx * j + m - 1, Wide{2} * m);
        return {x, x};
    }
    // Shallow: row j < m ends at column x1 + floor((2j + 1) dx / 2m) and
    // starts one past the end of row j - 1; the last row ends at the right
    // end.
    const auto lastOf = [&](std::int64_t row) {
        return a.X + Quotient((Wide{2} * row + 1) * dx, Wide{2} * m);
    };
    const std::int64_t left = j == 0 ? a.X : lastOf(j - 1) + 1;
    const std::int64_t right = j == m ? b.X : lastOf(j);
    return {left, right};
}
