/*
 * Splits a segment into the drawn pieces of a dash-dot pattern: a position walks the length
 * through the cycle dash, gap, dot, gap, and each dash or dot becomes a piece with ends
 * interpolated between a and b and rounded to pixels.
 */
#include "DashDot.h"

#include <cmath>
#include <cstdint>

namespace {

PixelPoint Nearest(const PixelSpot& spot)
{
    return {static_cast<std::int32_t>(std::nearbyint(spot.X)),
            static_cast<std::int32_t>(std::nearbyint(spot.Y))};
}

PixelSpot Along(const PixelSpot& a, const PixelSpot& b, double share)
{
    return {a.X + share * (b.X - a.X), a.Y + share * (b.Y - a.Y)};
}

}  // namespace

std::vector<PictureSegment> DashDotPieces(PixelSpot a, PixelSpot b)
{
    std::vector<PictureSegment> pieces;
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    // Zero, infinite or NaN lengths give no pieces; the negated test also rejects NaN, which fails
    // every comparison.
    if (!(length > 0) || !std::isfinite(length))
        return pieces;
    const double pattern[] = {DashLength, DashGap, DotLength, DashGap};
    double at = 0;
    for (std::size_t step = 0; at < length; step = (step + 1) % 4) {
        const double end = std::fmin(at + pattern[step], length);
        // Steps 0 and 2 (dash and dot) are drawn, steps 1 and 3 are gaps.
        if (step % 2 == 0) {
            const PixelSpot from = Along(a, b, at / length);
            const PixelSpot to = Along(a, b, end / length);
            pieces.push_back({{from, to}, {Nearest(from), Nearest(to)}});
        }
        at = end;
    }
    return pieces;
}
