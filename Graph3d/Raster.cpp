#include "Raster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

// Lines and flat triangles in pixel coordinates (column from the left, row
// from the top). Nothing is clipped: a line or triangle with any point
// outside the picture is skipped whole, which also keeps every write inside
// the picture's memory.

namespace {

// The outline colour of FillTriangle; nothing else paints it.
constexpr Colour Marker{254, 254, 254};

// The three bytes of a pixel (blue, green, red) hold the marker colour.
bool IsMarker(const std::uint8_t* pixel)
{
    return pixel[0] == Marker.Blue && pixel[1] == Marker.Green && pixel[2] == Marker.Red;
}

// Up to this many pixels, a row is searched pixel by pixel.
constexpr std::int32_t ShortScan = 16;

bool Inside(const Picture& image, const PixelPoint& p)
{
    return p.X >= 0 && p.X < image.Width() && p.Y >= 0 && p.Y < image.Height();
}

// A walk from the left end (x1, y1) to the right end (x2, y2), handing each
// pixel after the first to plot(x, y). Both ends lie inside the picture, so
// every difference below fits 32 bits; the error terms are kept in 64 bits
// so that doubling them cannot overflow on a picture wider than 2^30 pixels.
template <class Plot>
struct LineWalk {
    Plot& plot;
    std::int32_t x1, y1, x2, y2;

    std::int32_t RowStep() const { return y2 > y1 ? 1 : -1; }

    // A vertical line (no change of column): one pixel a row towards y2.
    void Vertical() const
    {
        for (std::int32_t y = y1; y != y2;) {
            y += RowStep();
            plot(x1, y);
        }
    }

    // A horizontal line (no change of row): one pixel a column to the right.
    void Horizontal() const
    {
        for (std::int32_t x = x1 + 1; x <= x2; ++x)
            plot(x, y1);
    }

    // A 45-degree line, rising or falling: one row towards y2 for every column.
    void Diagonal() const
    {
        const std::int32_t step = RowStep();
        for (std::int32_t x = x1 + 1, y = y1 + step; x <= x2; ++x, y += step)
            plot(x, y);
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
            plot(x, y);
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
            plot(x, y);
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

// Hands every pixel of the line from a to b to plot(x, y), both ends
// included; a line with an end outside the picture has no pixels.
template <class Plot>
void WalkLine(const Picture& image, PixelPoint a, PixelPoint b, Plot&& plot)
{
    if (!Inside(image, a) || !Inside(image, b))
        return;
    // Walk from the left end; a vertical line keeps its given order.
    if (b.X < a.X)
        std::swap(a, b);
    plot(a.X, a.Y);
    LineWalk<Plot>{plot, a.X, a.Y, b.X, b.Y}.Run();
}

// For each row of a triangle, the leftmost and rightmost pixel of its
// outline: the pixels that drawing its three sides would set.
class OutlineSpans {
public:
    OutlineSpans(std::int32_t ymin, std::int32_t ymax) : ymin_(ymin)
    {
        const auto rows = static_cast<std::size_t>(ymax - ymin + 1);
        if (rows > local_.size()) {
            more_.assign(rows, NoPixel);
            spans_ = more_.data();
        } else {
            // Only the rows in use are set, not the whole local array.
            std::fill_n(local_.begin(), rows, NoPixel);
        }
    }

    OutlineSpans(const OutlineSpans&) = delete;
    OutlineSpans& operator=(const OutlineSpans&) = delete;

    void operator()(std::int32_t x, std::int32_t y)
    {
        Span& span = spans_[static_cast<std::size_t>(y - ymin_)];
        span.left = std::min(span.left, x);
        span.right = std::max(span.right, x);
    }

    // Leftmost and rightmost outline pixel of row y; left > right when the
    // outline has no pixel in the row.
    std::int32_t Left(std::int32_t y) const
    {
        return spans_[static_cast<std::size_t>(y - ymin_)].left;
    }
    std::int32_t Right(std::int32_t y) const
    {
        return spans_[static_cast<std::size_t>(y - ymin_)].right;
    }

private:
    // A row with no outline pixel yet: left beyond right.
    struct Span {
        std::int32_t left;
        std::int32_t right;
    };
    static constexpr Span NoPixel{std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()};
    // Most triangles are short: their rows fit here, with no allocation.
    std::array<Span, 64> local_;  // left uninitialised beyond the rows in use
    std::vector<Span> more_;
    std::int32_t ymin_;
    Span* spans_ = local_.data();
};

// The first pixel of row y in [from, to] that has the marker colour, or
// to + 1. Searches the bytes for the marker's byte value first, which skips
// along a row far faster than comparing pixel by pixel.
std::int32_t FirstMarker(const Picture& image, std::int32_t y, std::int32_t from, std::int32_t to)
{
    const std::uint8_t* row = image.Row(y);
    // A few pixels are quicker to compare than to search.
    if (to - from < ShortScan) {
        const std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(from);
        for (std::int32_t x = from; x <= to; ++x, pixel += 3)
            if (IsMarker(pixel))
                return x;
        return to + 1;
    }
    std::int32_t x = from;
    while (x <= to) {
        const void* found = std::memchr(row + 3 * static_cast<std::size_t>(x), Marker.Blue,
                                        3 * static_cast<std::size_t>(to - x + 1));
        if (!found)
            return to + 1;
        x = static_cast<std::int32_t>((static_cast<const std::uint8_t*>(found) - row) / 3);
        if (IsMarker(row + 3 * static_cast<std::ptrdiff_t>(x)))
            return x;
        ++x;
    }
    return to + 1;
}

// The last pixel of row y in [from, to] that has the marker colour, or
// from - 1.
std::int32_t LastMarker(const Picture& image, std::int32_t y, std::int32_t from, std::int32_t to)
{
    const std::uint8_t* row = image.Row(y);
    if (to - from < ShortScan) {
        const std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(to);
        for (std::int32_t x = to; x >= from; --x, pixel -= 3)
            if (IsMarker(pixel))
                return x;
        return from - 1;
    }
    std::int32_t x = to;
    while (x >= from) {
        const void* found = memrchr(row + 3 * static_cast<std::size_t>(from), Marker.Blue,
                                    3 * static_cast<std::size_t>(x - from + 1));
        if (!found)
            return from - 1;
        x = static_cast<std::int32_t>((static_cast<const std::uint8_t*>(found) - row) / 3);
        if (IsMarker(row + 3 * static_cast<std::ptrdiff_t>(x)))
            return x;
        --x;
    }
    return from - 1;
}

// Row y of a triangle whose outline spans [left, right] in that row: the
// fill runs between the outermost marker pixels within [xmin, xmax], which
// are the outline's ends unless the picture already held marker-coloured
// pixels beyond them. A row with no marker pixel stays as it is.
void FillRow(Picture& image, std::int32_t y, std::int32_t xmin, std::int32_t xmax,
             std::int32_t left, std::int32_t right, Colour colour)
{
    const std::int32_t first = FirstMarker(image, y, xmin, std::min(left - 1, xmax));
    if (first <= std::min(left - 1, xmax))
        left = first;
    if (left > right && left > xmax)
        return;
    const std::int32_t last = LastMarker(image, y, std::max(right + 1, left), xmax);
    if (last >= std::max(right + 1, left))
        right = last;
    std::uint8_t* pixel = image.Row(y) + 3 * static_cast<std::ptrdiff_t>(left);
    for (std::int32_t x = left; x <= right; ++x, pixel += 3) {
        pixel[0] = colour.Blue;
        pixel[1] = colour.Green;
        pixel[2] = colour.Red;
    }
}

}  // namespace

void DrawLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c)
{
    WalkLine(image, a, b, [&image, c](std::int32_t x, std::int32_t y) { image.SetPixel(x, y, c); });
}

void FillTriangle(Picture& image, const PixelPoint& p1, const PixelPoint& p2,
                  const PixelPoint& p3, Colour c)
{
    const std::int32_t xmin = std::min({p1.X, p2.X, p3.X});
    const std::int32_t xmax = std::max({p1.X, p2.X, p3.X});
    const std::int32_t ymin = std::min({p1.Y, p2.Y, p3.Y});
    const std::int32_t ymax = std::max({p1.Y, p2.Y, p3.Y});
    if (xmin < 0 || xmax >= image.Width() || ymin < 0 || ymax >= image.Height())
        return;

    // The triangle is the outline of its three sides in a marker colour,
    // with each row then filled between its outermost marker pixels, which
    // covers the whole outline again. So the outline need not be drawn:
    // its leftmost and rightmost pixel in each row give the same rows, once
    // marker-coloured pixels the picture already held are taken into
    // account.
    OutlineSpans outline(ymin, ymax);
    WalkLine(image, p1, p2, outline);
    WalkLine(image, p2, p3, outline);
    WalkLine(image, p1, p3, outline);
    for (std::int32_t y = ymin; y <= ymax; ++y)
        FillRow(image, y, xmin, xmax, outline.Left(y), outline.Right(y), c);
}

void ClearPicture(Picture& image, Colour c)
{
    if (image.Height() == 0)
        return;
    // The first row pixel by pixel, then its pixel bytes copied into every
    // other row; the padding at the end of each row is left as it is.
    for (int x = 0; x < image.Width(); ++x)
        image.SetPixel(x, 0, c);
    const std::size_t pixelBytes = 3 * static_cast<std::size_t>(image.Width());
    for (int y = 1; y < image.Height(); ++y)
        std::memcpy(image.Row(y), image.Row(0), pixelBytes);
}
