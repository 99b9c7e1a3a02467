#include "Raster.h"

#include "SideRun.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

// Lines and flat triangles in pixel coordinates (column from the left, row
// from the top). A line with an end outside the picture is skipped whole; a
// triangle with a corner outside it is painted where it meets the picture,
// and every write stays inside the picture's memory.

namespace {

bool Inside(const Picture& image, const PixelPoint& p)
{
    return p.X >= 0 && p.X < image.Width() && p.Y >= 0 && p.Y < image.Height();
}

// Walks of a line from its left end (x1, y1) to its right end (x2, y2),
// handing its pixels to run(y, from, to) as runs of neighbouring pixels in
// one row, from <= to; every pixel is in one run. Both ends lie inside the
// picture, so every difference below fits 32 bits; the error terms are kept
// in 64 bits so that doubling them cannot overflow on a picture wider than
// 2^30 pixels. The ends are plain values and run is taken by value, so
// nothing run writes can change them under the walk.

// A vertical line (no change of column): one pixel a row, y1 to y2.
template <class Run>
void WalkVertical(std::int32_t x1, std::int32_t y1, std::int32_t y2, Run run)
{
    const std::int32_t step = y2 > y1 ? 1 : -1;
    for (std::int32_t y = y1;; y += step) {
        run(y, x1, x1);
        if (y == y2)
            return;
    }
}

// A 45-degree line, rising or falling: one row towards y2 for every column.
template <class Run>
void WalkDiagonal(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Run run)
{
    const std::int32_t step = y2 > y1 ? 1 : -1;
    for (std::int32_t x = x1, y = y1; x <= x2; ++x, y += step)
        run(y, x, x);
}

// A steep line, rising or falling (more rows than columns): a row every
// step, and a column when the error term is positive. The choice is
// arithmetic rather than a branch, which a processor would mispredict
// about every other row.
template <class Run>
void WalkSteep(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Run run)
{
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t m = y2 > y1 ? std::int64_t{y2} - y1 : std::int64_t{y1} - y2;
    const std::int32_t step = y2 > y1 ? 1 : -1;
    std::int64_t e = 2 * dx - m;
    std::int32_t x = x1;
    run(y1, x1, x1);
    for (std::int32_t y = y1; y != y2;) {
        y += step;
        const std::int32_t move = e > 0 ? 1 : 0;
        x += move;
        e += 2 * dx - 2 * m * move;
        run(y, x, x);
    }
}

// A shallow line, rising or falling (more columns than rows): a column
// every step, and a row when the error term is positive. Each row is one
// run, computed whole: stepping pixel by pixel, the error term before the
// step from column x to x + 1 in row y1 +- j is 2m (x - x1 + 1) - dx - 2 dx j,
// so the row's last column is the first x where that is positive,
// x1 + floor((2j + 1) dx / 2m). The quotient and remainder follow from row
// to row without a division.
template <class Run>
void WalkShallow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Run run)
{
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t m = y2 > y1 ? std::int64_t{y2} - y1 : std::int64_t{y1} - y2;
    // One division of 32 bits gives both quotients: floor(dx / 2m) is
    // floor(floor(dx / m) / 2), and 2 dx / 2m is dx / m.
    const auto m32 = static_cast<std::uint32_t>(m);
    const auto dx32 = static_cast<std::uint32_t>(dx);
    const std::int64_t whole = dx32 / m32;
    const std::int64_t divisor = 2 * m;
    const std::int64_t quotientStep = whole;
    const std::int64_t remainderStep = 2 * std::int64_t{dx32 % m32};
    std::int64_t quotient = whole / 2;  // of (2j + 1) dx / 2m, for row j = 0
    std::int64_t remainder = dx - quotient * divisor;
    const std::int32_t step = y2 > y1 ? 1 : -1;
    std::int32_t y = y1;
    std::int32_t first = x1;
    for (std::int64_t j = 0; j < m; ++j, y += step) {
        const auto last = static_cast<std::int32_t>(x1 + quotient);
        run(y, first, last);
        first = last + 1;
        quotient += quotientStep;
        remainder += remainderStep;
        const bool carry = remainder >= divisor;
        quotient += carry ? 1 : 0;
        remainder -= carry ? divisor : 0;
    }
    run(y, first, x2);
}

// The line from a to b, both ends inside the picture: the kind of line,
// tested in this order: vertical, horizontal, 45 degrees, steep, shallow.
// The first three are exact; a line that is both vertical and horizontal is
// a single pixel. The walk goes from the left end; a vertical line keeps
// its given order.
template <class Run>
void WalkInside(PixelPoint a, PixelPoint b, Run run)
{
    if (b.X < a.X)
        std::swap(a, b);
    const std::int32_t dx = b.X - a.X;
    const std::int32_t dy = b.Y - a.Y;
    if (dx == 0)
        WalkVertical(a.X, a.Y, b.Y, run);
    else if (dy == 0)
        run(a.Y, a.X, b.X);
    else if (dy == dx || dy == -dx)
        WalkDiagonal(a.X, a.Y, b.X, b.Y, run);
    else if ((dy > 0 && dy > dx) || (dy < 0 && -dy > dx))
        WalkSteep(a.X, a.Y, b.X, b.Y, run);
    else
        WalkShallow(a.X, a.Y, b.X, b.Y, run);
}

// A row's leftmost and rightmost pixel of an outline; a row with no
// outline pixel yet has Left beyond Right.
struct Span {
    std::int32_t Left;
    std::int32_t Right;

    bool Empty() const { return Left > Right; }
};

// For each row of one or two triangles (Triangles of them), the leftmost
// and rightmost pixel of each triangle's outline: the pixels that drawing
// its three sides would set.
template <std::size_t Triangles>
class OutlineSpans {
public:
    using Row = std::array<Span, Triangles>;

    OutlineSpans(std::int32_t ymin, std::int32_t ymax) : ymin_(ymin)
    {
        const auto rows = static_cast<std::size_t>(ymax - ymin + 1);
        Row empty;
        empty.fill(NoPixel);
        if (rows > local_.size()) {
            more_.assign(rows, empty);
            rows_ = more_.data();
        } else {
            // Only the rows in use are set, not the whole local array.
            std::fill_n(local_.begin(), rows, empty);
        }
    }

    OutlineSpans(const OutlineSpans&) = delete;
    OutlineSpans& operator=(const OutlineSpans&) = delete;

    // Adds the side from a to b (both inside the picture) to the outline of
    // each triangle whose bit is set in triangles.
    void AddSide(const PixelPoint& a, const PixelPoint& b, unsigned triangles = 1)
    {
        Row* const rows = rows_;
        const std::int32_t ymin = ymin_;
        WalkInside(a, b,
                   [rows, ymin, triangles](std::int32_t y, std::int32_t from, std::int32_t to) {
                       Row& row = rows[y - ymin];
                       for (std::size_t t = 0; t < Triangles; ++t) {
                           if (!(triangles & (1u << t)))
                               continue;
                           row[t].Left = std::min(row[t].Left, from);
                           row[t].Right = std::max(row[t].Right, to);
                       }
                   });
    }

    // The spans of row y.
    const Row& At(std::int32_t y) const { return rows_[y - ymin_]; }

private:
    static constexpr Span NoPixel{std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()};
    // Most triangles are short: their rows fit here, with no allocation.
    std::array<Row, 64> local_;  // left uninitialised beyond the rows in use
    std::vector<Row> more_;
    std::int32_t ymin_;
    Row* rows_ = local_.data();
};

// Pixels from to to (both included, from <= to) of row y in one colour.
// Four pixels are twelve bytes, written as a block; the rest one by one.
void PaintRun(Picture& image, std::int32_t y, std::int32_t from, std::int32_t to, Colour c)
{
    std::uint8_t* pixel = image.Row(y) + 3 * static_cast<std::ptrdiff_t>(from);
    std::int32_t left = to - from + 1;
    if (left >= 4) {
        const std::uint8_t four[12] = {c.Blue, c.Green, c.Red, c.Blue, c.Green, c.Red,
                                       c.Blue, c.Green, c.Red, c.Blue, c.Green, c.Red};
        for (; left >= 4; left -= 4, pixel += 12)
            std::memcpy(pixel, four, sizeof four);
    }
    for (; left > 0; --left, pixel += 3) {
        pixel[0] = c.Blue;
        pixel[1] = c.Green;
        pixel[2] = c.Red;
    }
}

// The part of a span inside the clip's columns.
Span Clipped(const Span& span, const PixelBox& clip)
{
    return {std::max(span.Left, clip.Left), std::min(span.Right, clip.Right)};
}

// Whether two sides join the same two pixels, in either direction: their
// walks set the same pixels.
bool SameSide(const std::array<PixelPoint, 2>& a, const std::array<PixelPoint, 2>& b)
{
    const auto same = [](const PixelPoint& p, const PixelPoint& q) {
        return p.X == q.X && p.Y == q.Y;
    };
    return (same(a[0], b[0]) && same(a[1], b[1])) || (same(a[0], b[1]) && same(a[1], b[0]));
}

// A triangle with a corner outside the picture: the rows of it the picture
// and the clip show, each from the leftmost to the rightmost pixel its three
// sides set there, as the walk would set them on a picture large enough to
// hold the whole triangle. A triangle wholly outside paints nothing.
void FillCrossingTriangle(Picture& image, const std::array<PixelPoint, 3>& corners, Colour c,
                          const PixelBox& clip)
{
    PixelBox box;
    for (const PixelPoint& p : corners)
        box.Take(p);
    const std::int32_t left = std::max({box.Left, clip.Left, 0});
    const std::int32_t right = std::min({box.Right, clip.Right, image.Width() - 1});
    const std::int32_t top = std::max({box.Top, clip.Top, 0});
    const std::int32_t bottom = std::min({box.Bottom, clip.Bottom, image.Height() - 1});
    if (left > right || top > bottom)
        return;
    for (std::int32_t y = top; y <= bottom; ++y) {
        std::int64_t from = std::numeric_limits<std::int64_t>::max();
        std::int64_t to = std::numeric_limits<std::int64_t>::min();
        for (std::size_t side = 0; side < 3; ++side) {
            const RowRun run = SideRunInRow(corners[side], corners[(side + 1) % 3], y);
            if (run.Empty())
                continue;
            from = std::min(from, run.Left);
            to = std::max(to, run.Right);
        }
        from = std::max<std::int64_t>(from, left);
        to = std::min<std::int64_t>(to, right);
        if (from <= to)
            PaintRun(image, y, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), c);
    }
}

// A line with an end outside the picture, row by row over the rows the
// picture and clip show: the pixels the walk would set there on a picture
// large enough to hold the line.
void DrawCrossingLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c,
                      const PixelBox& clip)
{
    const std::int32_t left = std::max(clip.Left, 0);
    const std::int32_t right = std::min(clip.Right, image.Width() - 1);
    const std::int32_t top = std::max({std::min(a.Y, b.Y), clip.Top, 0});
    const std::int32_t bottom = std::min({std::max(a.Y, b.Y), clip.Bottom, image.Height() - 1});
    if (left > right)
        return;
    for (std::int32_t y = top; y <= bottom; ++y) {
        const RowRun run = SideRunInRow(a, b, y);
        const std::int64_t from = std::max<std::int64_t>(run.Left, left);
        const std::int64_t to = std::min<std::int64_t>(run.Right, right);
        if (from <= to)
            PaintRun(image, y, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), c);
    }
}

}  // namespace

void DrawLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c)
{
    if (!Inside(image, a) || !Inside(image, b))
        return;
    WalkInside(a, b, [&image, c](std::int32_t y, std::int32_t from, std::int32_t to) {
        PaintRun(image, y, from, to, c);
    });
}

void DrawLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c,
              const PixelBox& clip)
{
    if (!Inside(image, a) || !Inside(image, b)) {
        DrawCrossingLine(image, a, b, c, clip);
        return;
    }
    WalkInside(a, b, [&image, c, &clip](std::int32_t y, std::int32_t from, std::int32_t to) {
        if (y < clip.Top || y > clip.Bottom)
            return;
        const Span run = Clipped({from, to}, clip);
        if (!run.Empty())
            PaintRun(image, y, run.Left, run.Right, c);
    });
}

void FillTriangle(Picture& image, const PixelPoint& p1, const PixelPoint& p2, const PixelPoint& p3,
                  Colour c)
{
    FillTriangle(image, p1, p2, p3, c, image.Box());
}

void FillTriangle(Picture& image, const PixelPoint& p1, const PixelPoint& p2, const PixelPoint& p3,
                  Colour c, const PixelBox& clip)
{
    const std::int32_t xmin = std::min({p1.X, p2.X, p3.X});
    const std::int32_t xmax = std::max({p1.X, p2.X, p3.X});
    const std::int32_t ymin = std::min({p1.Y, p2.Y, p3.Y});
    const std::int32_t ymax = std::max({p1.Y, p2.Y, p3.Y});
    if (xmin < 0 || xmax >= image.Width() || ymin < 0 || ymax >= image.Height()) {
        FillCrossingTriangle(image, {p1, p2, p3}, c, clip);
        return;
    }
    const std::int32_t top = std::max(ymin, clip.Top);
    const std::int32_t bottom = std::min(ymax, clip.Bottom);
    if (top > bottom || xmax < clip.Left || xmin > clip.Right)
        return;

    // Each row from the leftmost to the rightmost pixel of the three sides.
    // Every row from ymin to ymax holds a pixel of a side, since no side
    // skips a row.
    OutlineSpans<1> outline(ymin, ymax);
    outline.AddSide(p1, p2);
    outline.AddSide(p2, p3);
    outline.AddSide(p1, p3);
    for (std::int32_t y = top; y <= bottom; ++y) {
        const Span span = Clipped(outline.At(y)[0], clip);
        if (!span.Empty())
            PaintRun(image, y, span.Left, span.Right, c);
    }
}

void FillTrianglePair(Picture& image, const std::array<PixelPoint, 3>& first,
                      const std::array<PixelPoint, 3>& second, Colour c, const PixelBox& clip)
{
    const bool firstInside = std::all_of(
        first.begin(), first.end(), [&image](const PixelPoint& p) { return Inside(image, p); });
    const bool secondInside = std::all_of(
        second.begin(), second.end(), [&image](const PixelPoint& p) { return Inside(image, p); });
    if (!firstInside || !secondInside) {
        FillTriangle(image, first[0], first[1], first[2], c, clip);
        FillTriangle(image, second[0], second[1], second[2], c, clip);
        return;
    }
    PixelBox box;
    for (const auto* triangle : {&first, &second})
        for (const PixelPoint& p : *triangle)
            box.Take(p);
    const std::int32_t top = std::max(box.Top, clip.Top);
    const std::int32_t bottom = std::min(box.Bottom, clip.Bottom);
    if (top > bottom || box.Right < clip.Left || box.Left > clip.Right)
        return;

    // The sides of each triangle; a side both have is walked once for both.
    const std::array<std::array<PixelPoint, 2>, 3> firstSides{
        {{first[0], first[1]}, {first[1], first[2]}, {first[0], first[2]}}};
    const std::array<std::array<PixelPoint, 2>, 3> secondSides{
        {{second[0], second[1]}, {second[1], second[2]}, {second[0], second[2]}}};
    std::array<unsigned, 3> firstOwners{1, 1, 1};
    std::array<bool, 3> walked{};
    int sharedFirst = -1;
    int sharedSecond = -1;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k)
            if (!walked[k] && SameSide(firstSides[i], secondSides[k])) {
                walked[k] = true;
                firstOwners[i] = 3;
                sharedFirst = static_cast<int>(i);
                sharedSecond = static_cast<int>(k);
                break;
            }

    // Two triangles on either side of the one side they share (the halves
    // of a quad, mostly): the rows both hold are those of the shared side,
    // where both spans hold its pixels, unless both opposite corners lie
    // beyond the same end of it. Every row then has one run, from the
    // leftmost to the rightmost pixel of all five sides.
    if (walked[0] + walked[1] + walked[2] == 1) {
        const auto side = firstSides[static_cast<std::size_t>(sharedFirst)];
        // The corner opposite side i (0-1, 1-2, 0-2) is corner 2, 0 or 1.
        constexpr std::array<std::size_t, 3> Opposite{2, 0, 1};
        const PixelPoint& a = first[Opposite[static_cast<std::size_t>(sharedFirst)]];
        const PixelPoint& b = second[Opposite[static_cast<std::size_t>(sharedSecond)]];
        const std::int32_t sideTop = std::min(side[0].Y, side[1].Y);
        const std::int32_t sideBottom = std::max(side[0].Y, side[1].Y);
        if (!(a.Y < sideTop && b.Y < sideTop) && !(a.Y > sideBottom && b.Y > sideBottom)) {
            OutlineSpans<1> outline(box.Top, box.Bottom);
            for (const auto& s : firstSides)
                outline.AddSide(s[0], s[1]);
            for (std::size_t k = 0; k < 3; ++k)
                if (!walked[k])
                    outline.AddSide(secondSides[k][0], secondSides[k][1]);
            for (std::int32_t y = top; y <= bottom; ++y) {
                const Span span = Clipped(outline.At(y)[0], clip);
                if (!span.Empty())
                    PaintRun(image, y, span.Left, span.Right, c);
            }
            return;
        }
    }

    OutlineSpans<2> outline(box.Top, box.Bottom);
    for (std::size_t i = 0; i < 3; ++i)
        outline.AddSide(firstSides[i][0], firstSides[i][1], firstOwners[i]);
    for (std::size_t k = 0; k < 3; ++k)
        if (!walked[k])
            outline.AddSide(secondSides[k][0], secondSides[k][1], 2);

    // Each row is the union of the two spans: one run when they meet or
    // touch, two otherwise.
    for (std::int32_t y = top; y <= bottom; ++y) {
        const auto& row = outline.At(y);
        const Span a = Clipped(row[0], clip);
        const Span b = Clipped(row[1], clip);
        if (!a.Empty() && !b.Empty() && a.Left <= b.Right + 1 && b.Left <= a.Right + 1) {
            PaintRun(image, y, std::min(a.Left, b.Left), std::max(a.Right, b.Right), c);
            continue;
        }
        if (!a.Empty())
            PaintRun(image, y, a.Left, a.Right, c);
        if (!b.Empty())
            PaintRun(image, y, b.Left, b.Right, c);
    }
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
