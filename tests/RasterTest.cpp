#include "Raster.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace {

using renderer_test::PaintedPixels;
using renderer_test::Pixel;

// Background (255, 255, 230) as the passes clear it; blue, green, red in memory.
const Colour Background{255, 255, 230};
constexpr std::int32_t Width = 10;
constexpr std::int32_t Height = 8;

class RasterTest : public ::testing::Test {
protected:
    std::set<Pixel> Painted() const { return PaintedPixels(image, Background); }
    bool Untouched() const { return image == Cleared(); }

    static Picture Cleared()
    {
        Picture blank(Width, Height);
        ClearPicture(blank, {255, 255, 230});
        return blank;
    }

    Picture image = Cleared();
};

// --- ClearPicture ----------------------------------------------------------

TEST(ClearPictureTest, WritesBlueGreenRedIntoEveryPixel)
{
    Picture image(PictureWidth, PictureHeight);
    ClearPicture(image, {255, 255, 230});
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Colour{255, 255, 230})
                FAIL() << "pixel " << x << ", " << y;
}

TEST(ClearPictureTest, LeavesRowPaddingAlone)
{
    Picture image(3, 2);  // 9 bytes a row, 3 of padding
    ClearPicture(image, {1, 2, 3});
    for (int y = 0; y < 2; ++y) {
        SCOPED_TRACE(y);
        const std::uint8_t* row = image.Row(y);
        EXPECT_EQ(image.Pixel(2, y), (Colour{1, 2, 3}));
        EXPECT_EQ(row[9], 0);
        EXPECT_EQ(row[11], 0);
    }
}

// --- DrawLine ------------------------------------------------------------

struct LineCase {
    const char* reason;
    PixelPoint a, b;
    std::set<Pixel> pixels;
};

TEST_F(RasterTest, LinesSetTheSamePixelsInBothDirections)
{
    const LineCase cases[] = {
        {"a single point", {3, 3}, {3, 3}, {{3, 3}}},
        {"case 1/2: vertical", {5, 2}, {5, 5}, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        {"case 9: horizontal", {1, 2}, {4, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {"case 3: diagonal down", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"case 4: diagonal up", {0, 2}, {2, 0}, {{0, 2}, {1, 1}, {2, 0}}},
        {"case 6: exact tie stays on its row", {0, 0}, {2, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {"case 6: shallow down", {0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"case 6: long shallow",
         {0, 0},
         {7, 2},
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}}},
        {"case 8: shallow up", {0, 1}, {3, 0}, {{0, 1}, {1, 1}, {2, 0}, {3, 0}}},
        {"case 5: steep down", {0, 0}, {1, 2}, {{0, 0}, {0, 1}, {1, 2}}},
        {"case 7: steep up", {0, 2}, {1, 0}, {{0, 2}, {0, 1}, {1, 0}}},
        {"case 7: long steep",
         {1, 7},
         {3, 0},
         {{1, 7}, {1, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {3, 1}, {3, 0}}},
        {"last column and row are inside", {9, 7}, {9, 6}, {{9, 6}, {9, 7}}},
    };
    for (const LineCase& c : cases) {
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.reason << (reversed ? ", reversed" : ""));
            Picture line = Cleared();
            DrawLine(line, reversed ? c.b : c.a, reversed ? c.a : c.b, {10, 20, 30});
            EXPECT_EQ(PaintedPixels(line, Background), c.pixels);
        }
    }
}

// The line walked pixel by pixel, as first written: from the left end, a
// column (shallow, horizontal, 45 degrees) or a row (steep, vertical) every
// step, the other when the error term is positive. The reference the
// run-by-run walk is checked against.
std::set<Pixel> LineStepByStep(PixelPoint a, PixelPoint b)
{
    if (b.X < a.X)
        std::swap(a, b);
    std::set<Pixel> pixels{{a.X, a.Y}};
    const std::int64_t dx = std::int64_t{b.X} - a.X;
    const std::int64_t dy = std::int64_t{b.Y} - a.Y;
    const std::int64_t m = dy < 0 ? -dy : dy;
    const int rowStep = dy > 0 ? 1 : -1;
    if (dx == 0) {
        for (int y = a.Y; y != b.Y;)
            pixels.insert({a.X, y += rowStep});
    } else if (m > dx) {
        std::int64_t e = 2 * dx - m;
        int x = a.X;
        for (int y = a.Y; y != b.Y;) {
            y += rowStep;
            if (e > 0) {
                ++x;
                e += 2 * (dx - m);
            } else {
                e += 2 * dx;
            }
            pixels.insert({x, y});
        }
    } else {
        std::int64_t e = 2 * m - dx;
        int y = a.Y;
        for (int x = a.X; x < b.X;) {
            ++x;
            if (e > 0) {
                y += rowStep;
                e += 2 * (m - dx);
            } else {
                e += 2 * m;
            }
            pixels.insert({x, y});
        }
    }
    return pixels;
}

TEST(RasterLineTest, LinesMatchTheStepByStepWalk)
{
    std::mt19937 random(20261217);
    const int width = 300;
    const int height = 200;
    for (int i = 0; i < 3000; ++i) {
        // Short lines mostly, and long nearly flat or steep ones.
        const int reach = i % 3 == 0 ? width : 24;
        const PixelPoint a{static_cast<std::int32_t>(random() % width),
                           static_cast<std::int32_t>(random() % height)};
        const auto near = [&](std::int32_t at, int size) {
            const int offset = static_cast<int>(random() % (2 * reach + 1)) - reach;
            return std::clamp(at + offset, 0, size - 1);
        };
        const PixelPoint b{near(a.X, width), near(a.Y, height)};
        SCOPED_TRACE(::testing::Message()
                     << "(" << a.X << "," << a.Y << ") to (" << b.X << "," << b.Y << ")");
        Picture line(width, height);
        ClearPicture(line, Background);
        DrawLine(line, a, b, {10, 20, 30});
        ASSERT_EQ(PaintedPixels(line, Background), LineStepByStep(a, b));
    }
}

TEST_F(RasterTest, LineWritesBlueGreenRed)
{
    DrawLine(image, {0, 0}, {2, 0}, {10, 20, 30});
    for (int x = 0; x <= 2; ++x)
        EXPECT_EQ(image.Pixel(x, 0), (Colour{10, 20, 30}));
}

TEST_F(RasterTest, LineWithAnEndOutsideIsSkippedWhole)
{
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* reason;
        PixelPoint outside;
    } cases[] = {
        {"column W", {Width, 3}}, {"row H", {3, Height}},      {"column -1", {-1, 3}},
        {"row -1", {3, -1}},      {"extreme low", {Min, Min}}, {"extreme high", {Max, Max}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        DrawLine(image, c.outside, {2, 2}, {10, 20, 30});
        DrawLine(image, {2, 2}, c.outside, {10, 20, 30});
        EXPECT_TRUE(Untouched());
    }
}

// The media's form of the line cuts a line with ends outside the picture
// at its border: the pixels inside are those of the same line on a larger
// canvas, also within a clip box.
TEST(RasterLineTest, CrossingLineMatchesALargerCanvas)
{
    std::mt19937 random(733);
    constexpr std::int32_t Reach = 300;
    for (int round = 0; round < 300; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 30);
        const auto corner = [&] {
            return PixelPoint{static_cast<std::int32_t>(random() % (width + 2 * Reach)) - Reach,
                              static_cast<std::int32_t>(random() % (height + 2 * Reach)) - Reach};
        };
        PixelPoint a = corner(), b = corner();
        const std::int32_t d = static_cast<std::int32_t>(random() % 200);
        if (round % 4 == 1)
            b = {a.X + d, a.Y + d};  // 45 degrees
        if (round % 4 == 2)
            b = {a.X, a.Y - d};  // upright
        if (round % 4 == 3)
            b = {a.X - d, a.Y};  // level
        PixelBox clip{0, 0, width - 1, height - 1};
        if (round % 3 == 0)
            clip = {static_cast<std::int32_t>(random() % width), -5,
                    static_cast<std::int32_t>(width + random() % 5), height / 2};
        Picture small(width, height);
        Picture large(width + 2 * Reach, height + 2 * Reach);
        ClearPicture(small, Background);
        ClearPicture(large, Background);
        DrawLine(small, a, b, {10, 20, 30}, clip);
        DrawLine(large, {a.X + Reach, a.Y + Reach}, {b.X + Reach, b.Y + Reach}, {10, 20, 30},
                 {clip.Left + Reach, clip.Top + Reach, clip.Right + Reach, clip.Bottom + Reach});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + Reach, y + Reach))
                    << "round " << round << ": (" << a.X << "," << a.Y << ") to (" << b.X << ","
                    << b.Y << "), pixel " << x << "," << y;
    }
}

// --- FillTriangle ----------------------------------------------------------

TEST_F(RasterTest, FifteenPixelTriangle)
{
    FillTriangle(image, {0, 0}, {4, 0}, {0, 4}, {200, 100, 50});
    std::set<Pixel> expected;
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4 - y; ++x)
            expected.insert({x, y});
    EXPECT_EQ(expected.size(), 15u);
    EXPECT_EQ(Painted(), expected);
    for (const Pixel& p : expected)
        EXPECT_EQ(image.Pixel(p.first, p.second), (Colour{200, 100, 50}))
            << "no marker pixel may remain";
}

TEST_F(RasterTest, DegenerateTrianglesPaintPointOrLine)
{
    FillTriangle(image, {6, 5}, {6, 5}, {6, 5}, {1, 2, 3});
    EXPECT_EQ(Painted(), (std::set<Pixel>{{6, 5}}));

    // Three corners on one line, the middle one given first: the pixels of
    // the line between the two outermost corners.
    Picture line = Cleared();
    FillTriangle(line, {2, 1}, {0, 0}, {4, 2}, {1, 2, 3});
    EXPECT_EQ(PaintedPixels(line, Background),
              (std::set<Pixel>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
}

TEST_F(RasterTest, TriangleWithACornerOutsideIsCutAtTheBorder)
{
    constexpr std::int32_t Most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Least = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char* reason;
        PixelPoint corner;
        std::set<Pixel> painted;  // in row 1, with (1, 1) and (4, 2)
    } cases[] = {
        {"last column",
         {Width - 1, 1},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        {"column W: row 1 up to the last column",
         {Width, 1},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        {"far right",
         {Most, 1},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}},
        {"column -1: from column 0 to where (1, 1)-(4, 2) leaves row 1",
         {-1, 1},
         {{0, 1}, {1, 1}, {2, 1}}},
        {"far left", {Least, 1}, {{0, 1}, {1, 1}, {2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Picture triangle = Cleared();
        FillTriangle(triangle, {1, 1}, c.corner, {4, 2}, {1, 2, 3});
        std::set<Pixel> rowOne;
        for (const Pixel& p : PaintedPixels(triangle, Background))
            if (p.second == 1)
                rowOne.insert(p);
        EXPECT_EQ(rowOne, c.painted);
    }

    // Wholly outside, however far: nothing. Around the whole picture: all of it.
    Picture outside = Cleared();
    FillTriangle(outside, {Least, Least}, {-1, Least}, {-1, Most}, {1, 2, 3});
    FillTriangle(outside, {Width, 0}, {Most, 0}, {Most, Most}, {1, 2, 3});
    EXPECT_EQ(outside, Cleared());
    Picture around = Cleared();
    FillTriangle(around, {Least, Least}, {Most, Least}, {0, Most}, {1, 2, 3});
    EXPECT_EQ(PaintedPixels(around, Background).size(), std::size_t{Width * Height});
    // A vertical side from the top of the range to its bottom: its column.
    Picture column = Cleared();
    FillTriangle(column, {5, Least}, {5, Most}, {5, 0}, {1, 2, 3});
    std::set<Pixel> expected;
    for (std::int32_t y = 0; y < Height; ++y)
        expected.insert({5, y});
    EXPECT_EQ(PaintedPixels(column, Background), expected);
}

TEST_F(RasterTest, FillReadsNothingFromThePicture)
{
    // A pixel of the marker colour in the bounding box changes nothing: the
    // rows end where the sides end, whatever the picture holds.
    Picture expected = Cleared();
    FillTriangle(expected, {0, 0}, {8, 0}, {0, 2}, {7, 8, 9});
    DrawLine(image, {8, 1}, {8, 1}, FillMarker);
    DrawLine(expected, {8, 1}, {8, 1}, FillMarker);
    FillTriangle(image, {0, 0}, {8, 0}, {0, 2}, {7, 8, 9});
    EXPECT_EQ(image, expected);
    EXPECT_EQ(image.Pixel(8, 1), FillMarker);
}

TEST_F(RasterTest, QuadHalvesShareTheirDiagonalWithoutGap)
{
    // The two halves of a quadrilateral, split along corner 0 to corner 2,
    // in two colours to tell them apart.
    const PixelPoint c0{1, 0}, c1{9, 2}, c2{7, 7}, c3{0, 6};
    FillTriangle(image, c0, c1, c2, {200, 0, 0});
    FillTriangle(image, c2, c3, c0, {0, 0, 200});

    for (int y = 0; y < Height; ++y) {
        SCOPED_TRACE(y);
        int left = Width, right = -1;
        for (int x = 0; x < Width; ++x)
            if (image.Pixel(x, y) != Background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        for (int x = left; x <= right; ++x)
            EXPECT_NE(image.Pixel(x, y), Background) << "gap at column " << x;
    }
    // The second half repaints the shared edge.
    Picture diagonal = Cleared();
    DrawLine(diagonal, c0, c2, {0, 0, 200});
    for (const Pixel& p : PaintedPixels(diagonal, Background))
        EXPECT_EQ(image.Pixel(p.first, p.second), (Colour{0, 0, 200}));
}

// --- FillTriangle against the marker fill ----------------------------------

// The fill as first written: the outline drawn in the marker colour, then
// each row painted from its leftmost to its rightmost marker pixel. The
// reference the fill is checked against; nothing else searches for the
// marker.
void MarkerFill(Picture& image, PixelPoint p1, PixelPoint p2, PixelPoint p3, Colour c)
{
    const std::int32_t xmin = std::min({p1.X, p2.X, p3.X});
    const std::int32_t xmax = std::max({p1.X, p2.X, p3.X});
    const std::int32_t ymin = std::min({p1.Y, p2.Y, p3.Y});
    const std::int32_t ymax = std::max({p1.Y, p2.Y, p3.Y});
    if (xmin < 0 || xmax >= image.Width() || ymin < 0 || ymax >= image.Height())
        return;
    DrawLine(image, p1, p2, FillMarker);
    DrawLine(image, p2, p3, FillMarker);
    DrawLine(image, p1, p3, FillMarker);
    for (std::int32_t y = ymin; y <= ymax; ++y) {
        std::int32_t left = xmin;
        while (left <= xmax && image.Pixel(left, y) != FillMarker)
            ++left;
        if (left > xmax)
            continue;
        std::int32_t right = xmax;
        while (right > left && image.Pixel(right, y) != FillMarker)
            --right;
        for (std::int32_t x = left; x <= right; ++x)
            image.SetPixel(x, y, c);
    }
}

bool HoldsMarker(const Picture& image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) == FillMarker)
                return true;
    return false;
}

// The marker fill of a triangle on a canvas Pad pixels larger on every
// side, of which the picture is the middle: what a picture large enough to
// hold a triangle crossing the border shows where the picture lies.
void MarkerFillOnLargerCanvas(Picture& image, PixelPoint p1, PixelPoint p2, PixelPoint p3, Colour c,
                              std::int32_t pad)
{
    Picture canvas(image.Width() + 2 * pad, image.Height() + 2 * pad);
    ClearPicture(canvas, {255, 255, 230});
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            canvas.SetPixel(x + pad, y + pad, image.Pixel(x, y));
    const auto moved = [pad](PixelPoint p) { return PixelPoint{p.X + pad, p.Y + pad}; };
    MarkerFill(canvas, moved(p1), moved(p2), moved(p3), c);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            image.SetPixel(x, y, canvas.Pixel(x + pad, y + pad));
}

// Pixels in clip from painted, the rest from before.
Picture Within(const Picture& before, const Picture& painted, const PixelBox& clip)
{
    Picture result = before;
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x)
            if (x >= clip.Left && x <= clip.Right && y >= clip.Top && y <= clip.Bottom)
                result.SetPixel(x, y, painted.Pixel(x, y));
    return result;
}

// Many random triangles, painted one over another on a picture that also
// holds pixels one byte away from the marker, in colours that are never
// the marker's (as no pass paints it): the fill must leave exactly the
// picture the marker fill leaves, and that picture never holds the marker
// colour. Each triangle is also painted clipped to a random box, which must
// change only the box, exactly as the whole fill does there. Corners come
// from a range a little larger than the picture, so triangles that touch
// the edges, cross them, fall outside, collapse to lines or points, or
// repeat a corner are all among them; one that crosses an edge must paint
// what the marker fill paints there on a canvas that holds it whole.
TEST(RasterFillTest, FillMatchesTheMarkerFillOnRandomTriangles)
{
    std::mt19937 random(1217);
    for (int round = 0; round < 40; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 30);
        Picture fast(width, height);
        ClearPicture(fast, {255, 255, 230});
        std::mt19937 sprinkle(round);
        for (int i = 0; i < width * height / 8; ++i) {
            const int x = static_cast<int>(sprinkle() % width);
            const int y = static_cast<int>(sprinkle() % height);
            const std::uint8_t near = sprinkle() % 2 ? 255 : 253;
            fast.SetPixel(x, y, sprinkle() % 2 ? Colour{near, 254, 254} : Colour{254, 254, near});
        }
        Picture reference = fast;
        auto corner = [&] {
            const std::int32_t spread = random() % 4 == 0 ? 3 : 0;
            return PixelPoint{static_cast<std::int32_t>(random() % (width + 2 * spread)) - spread,
                              static_cast<std::int32_t>(random() % (height + 2 * spread)) - spread};
        };
        for (int t = 0; t < 200; ++t) {
            PixelPoint p1 = corner(), p2 = corner(), p3 = corner();
            if (t % 10 == 0)
                p3 = p1;  // a repeated corner
            if (t % 17 == 0)
                p2 = p3 = p1;  // a single point
            Colour colour{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                          254};
            if (colour == FillMarker)
                colour.Red = 253;
            SCOPED_TRACE(::testing::Message()
                         << "round " << round << ", triangle " << t << ": (" << p1.X << "," << p1.Y
                         << ") (" << p2.X << "," << p2.Y << ") (" << p3.X << "," << p3.Y << ")");

            PixelPoint a = corner(), b = corner();
            const PixelBox clip{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                                std::max(a.Y, b.Y)};
            Picture clipped = fast;
            FillTriangle(clipped, p1, p2, p3, colour, clip);

            const Picture before = fast;
            FillTriangle(fast, p1, p2, p3, colour);
            MarkerFillOnLargerCanvas(reference, p1, p2, p3, colour, 3);
            ASSERT_EQ(fast, reference);
            ASSERT_FALSE(HoldsMarker(reference)) << "the marker fill left its marker behind";
            ASSERT_EQ(clipped, Within(before, fast, clip))
                << "clip " << clip.Left << "," << clip.Top << " to " << clip.Right << ","
                << clip.Bottom;
        }
    }
}

// The two halves of random quadrilaterals (split along C0-C2, as the
// painter splits them), and unrelated pairs now and then, filled together
// must give exactly what filling one after the other gives, clipped or
// not, with corners inside and outside the picture.
TEST(RasterFillTest, PairFillMatchesTwoFills)
{
    std::mt19937 random(31);
    for (int round = 0; round < 30; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 30);
        Picture pair(width, height);
        ClearPicture(pair, {255, 255, 230});
        Picture oneByOne = pair;
        auto corner = [&] {
            const std::int32_t spread = random() % 6 == 0 ? 2 : 0;
            return PixelPoint{static_cast<std::int32_t>(random() % (width + 2 * spread)) - spread,
                              static_cast<std::int32_t>(random() % (height + 2 * spread)) - spread};
        };
        for (int q = 0; q < 200; ++q) {
            const PixelPoint c0 = corner(), c1 = corner(), c2 = corner(), c3 = corner();
            std::array<PixelPoint, 3> first{c0, c1, c2};
            std::array<PixelPoint, 3> second{c2, c3, c0};
            if (q % 7 == 0)
                second = {corner(), corner(), corner()};  // no side in common
            if (q % 11 == 0)
                second = {c2, c0, c1};  // the same triangle
            const Colour colour{static_cast<std::uint8_t>(random()),
                                static_cast<std::uint8_t>(random()), 7};
            PixelBox clip = pair.Box();
            if (q % 2) {
                const PixelPoint a = corner(), b = corner();
                clip = {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                        std::max(a.Y, b.Y)};
            }
            FillTrianglePair(pair, first, second, colour, clip);
            FillTriangle(oneByOne, first[0], first[1], first[2], colour, clip);
            FillTriangle(oneByOne, second[0], second[1], second[2], colour, clip);
            ASSERT_EQ(pair, oneByOne) << "round " << round << ", quad " << q;
        }
    }
}

// A triangle crossing the picture's border sets exactly the pixels inside
// the picture that it sets on a canvas large enough to hold it: random
// triangles with corners up to hundreds of pixels outside a small picture,
// of every kind of side (steep, shallow, 45 degrees, level, upright), whole
// and clipped, against the same triangle moved onto a larger canvas.
TEST(RasterFillTest, CrossingTriangleMatchesALargerCanvas)
{
    std::mt19937 random(4099);
    for (int round = 0; round < 60; ++round) {
        const int width = 1 + static_cast<int>(random() % 50);
        const int height = 1 + static_cast<int>(random() % 40);
        const std::int32_t reach = round % 3 == 0 ? 700 : 40;
        Picture small(width, height);
        ClearPicture(small, {255, 255, 230});
        Picture large(width + 2 * reach, height + 2 * reach);
        ClearPicture(large, {255, 255, 230});
        auto corner = [&] {
            return PixelPoint{static_cast<std::int32_t>(random() % (width + 2 * reach)) - reach,
                              static_cast<std::int32_t>(random() % (height + 2 * reach)) - reach};
        };
        for (int t = 0; t < 60; ++t) {
            std::array<PixelPoint, 3> p{corner(), corner(), corner()};
            const std::int32_t d = static_cast<std::int32_t>(random() % 300);
            if (t % 5 == 1)
                p[1] = {p[0].X + d, p[0].Y - d};  // a side at 45 degrees
            if (t % 5 == 2)
                p[1] = {p[0].X, p[0].Y + d};  // upright
            if (t % 5 == 3)
                p[1] = {p[0].X - d, p[0].Y};  // level
            const Colour colour{static_cast<std::uint8_t>(random()), 9,
                                static_cast<std::uint8_t>(t)};
            PixelBox clip = small.Box();
            if (t % 4 == 0) {
                const PixelPoint a = corner(), b = corner();
                clip = {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                        std::max(a.Y, b.Y)};
            }
            const auto moved = [reach](PixelPoint q) {
                return PixelPoint{q.X + reach, q.Y + reach};
            };
            FillTriangle(small, p[0], p[1], p[2], colour, clip);
            FillTriangle(
                large, moved(p[0]), moved(p[1]), moved(p[2]), colour,
                {clip.Left + reach, clip.Top + reach, clip.Right + reach, clip.Bottom + reach});
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + reach, y + reach))
                        << "round " << round << ", triangle " << t << " (" << p[0].X << ","
                        << p[0].Y << ") (" << p[1].X << "," << p[1].Y << ") (" << p[2].X << ","
                        << p[2].Y << "), pixel " << x << "," << y;
        }
    }
}

}  // namespace
