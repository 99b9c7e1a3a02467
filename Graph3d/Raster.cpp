#include "Draw3DCore.h"

#include <algorithm>
#include <cstddef>

// Lines and flat triangles in pixel coordinates (column from the left, row
// from the top). Nothing is clipped: a line or triangle with any point
// outside the picture is skipped whole, which also keeps every write inside
// the picture's memory.

namespace {

// The outline colour of FillTriangle; nothing else paints it.
constexpr Colour Marker{254, 254, 254};

bool Inside(const Picture& image, const TPixelPoint& p)
{
    return p.X >= 0 && p.X < image.Width() && p.Y >= 0 && p.Y < image.Height();
}

bool IsMarker(const Picture& image, std::int32_t x, std::int32_t y)
{
    return image.Pixel(x, y) == Marker;
}

// A walk from the left end (x1, y1) to the right end (x2, y2); the first
// pixel is already set. Both ends lie inside the picture, so every
// difference below fits 32 bits; the error terms are kept in 64 bits so
// that doubling them cannot overflow on a picture wider than 2^30 pixels.
struct LineWalk {
    Picture& image;
    Colour colour;
    std::int32_t x1, y1, x2, y2;

    std::int32_t RowStep() const { return y2 > y1 ? 1 : -1; }

    // A vertical line (no change of column): one pixel a row towards y2.
    void Vertical() const
    {
        for (std::int32_t y = y1; y != y2;) {
            y += RowStep();
            image.SetPixel(x1, y, colour);
        }
    }

    // A horizontal line (no change of row): one pixel a column to the right.
    void Horizontal() const
    {
        for (std::int32_t x = x1 + 1; x <= x2; ++x)
            image.SetPixel(x, y1, colour);
    }

    // A 45-degree line, rising or falling: one row towards y2 for every column.
    void Diagonal() const
    {
        const std::int32_t step = RowStep();
        for (std::int32_t x = x1 + 1, y = y1 + step; x <= x2; ++x, y += step)
            image.SetPixel(x, y, colour);
    }

    // A steep line, rising or falling (more rows than columns): a row every
    // step, and a column when the error term is positive.
    void Steep() const
    {
        const std::int64_t dx = std::int64_t{x2} - x1;
        const std::int64_t m = y2 > y1 ? std::int64_t{y2} - y1 : std::int64_t{y1} - y2;
        std::int64_t e = 2 * dx - m;
        std::int32_t x = x1;
        for (std::int32_t y = y1; y != y2;) {
            y += RowStep();
            if (e > 0) {
                ++x;
                e += 2 * (dx - m);
            } else {
                e += 2 * dx;
            }
            image.SetPixel(x, y, colour);
        }
    }

    // A shallow line, rising or falling (more columns than rows): a column
    // every step, and a row when the error term is positive.
    void Shallow() const
    {
        const std::int64_t dx = std::int64_t{x2} - x1;
        const std::int64_t m = y2 > y1 ? std::int64_t{y2} - y1 : std::int64_t{y1} - y2;
        std::int64_t e = 2 * m - dx;
        std::int32_t y = y1;
        for (std::int32_t x = x1; x < x2;) {
            ++x;
            if (e > 0) {
                y += RowStep();
                e += 2 * (m - dx);
            } else {
                e += 2 * m;
            }
            image.SetPixel(x, y, colour);
        }
    }

    // The kind of line, tested in this order: vertical, horizontal, 45
    // degrees, steep, shallow. The first three are exact; a line that is
    // both vertical and horizontal is a single pixel, already set.
    void Run() const
    {
        const std::int32_t dx = x2 - x1;
        const std::int32_t dy = y2 - y1;
        if (dx == 0)
            Vertical();
        else if (dy == 0)
            Horizontal();
        else if (dy == dx || dy == -dx)
            Diagonal();
        else if ((dy > 0 && dy > dx) || (dy < 0 && -dy > dx))
            Steep();
        else
            Shallow();
    }
};

void PaintLine(Picture& image, TPixelPoint a, TPixelPoint b, Colour colour)
{
    if (!Inside(image, a) || !Inside(image, b))
        return;
    // Walk from the left end; a vertical line keeps its given order.
    if (b.X < a.X)
        std::swap(a, b);
    image.SetPixel(a.X, a.Y, colour);
    LineWalk{image, colour, a.X, a.Y, b.X, b.Y}.Run();
}

// Paints row y from its leftmost to its rightmost marker pixel within
// [xmin, xmax]; a row without marker pixels stays as it is.
void FillRow(Picture& image, std::int32_t y, std::int32_t xmin, std::int32_t xmax, Colour colour)
{
    std::int32_t left = xmin;
    while (left <= xmax && !IsMarker(image, left, y))
        ++left;
    if (left > xmax)
        return;
    std::int32_t right = xmax;
    while (right > left && !IsMarker(image, right, y))
        --right;
    for (std::int32_t x = left; x <= right; ++x)
        image.SetPixel(x, y, colour);
}

}  // namespace

void TDraw3DCore::DrawLine(const TPixelPoint& A, const TPixelPoint& B, Colour C)
{
    PaintLine(Image, A, B, C);
}

void TDraw3DCore::FillTriangle(const TPixelPoint& P1, const TPixelPoint& P2, const TPixelPoint& P3,
                               Colour C)
{
    const std::int32_t xmin = std::min({P1.X, P2.X, P3.X});
    const std::int32_t xmax = std::max({P1.X, P2.X, P3.X});
    const std::int32_t ymin = std::min({P1.Y, P2.Y, P3.Y});
    const std::int32_t ymax = std::max({P1.Y, P2.Y, P3.Y});
    if (xmin < 0 || xmax >= Image.Width() || ymin < 0 || ymax >= Image.Height())
        return;

    // Outline in the marker colour, then fill each row between its outermost
    // marker pixels; the fill covers the whole outline again.
    DrawLine(P1, P2, Marker);
    DrawLine(P2, P3, Marker);
    DrawLine(P1, P3, Marker);
    for (std::int32_t y = ymin; y <= ymax; ++y)
        FillRow(Image, y, xmin, xmax, C);
}
