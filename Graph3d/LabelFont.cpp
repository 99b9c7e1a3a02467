/*
 * Draws label text into a picture with a built-in pixel font and measures its advance. Each
 * character comes from NextGlyph, which reads one UTF-8 character and returns its glyph and byte
 * length. Capitals and the letters x and o take one byte, and the subscript digits take three.
 * DrawLabelText paints each glyph clipped to both the clip box and the picture. LabelTextWidth
 * adds up the same advances without painting, so a measured width matches what is drawn.
 */
#include "LabelFont.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// One glyph: its rows from the top, '#' for a pixel set, and how far its
// lowest row lies below the baseline.
struct Glyph {
    // Every row of one glyph has the same number of columns, ended by the string's terminator.
    std::array<const char*, 7> Rows;
    int Height;
    // Rows the glyph reaches below the baseline: 0 for letters, 2 for subscript digits.
    int Drop;
};

// Indexed by the letter's offset from 'A'.
constexpr std::array<Glyph, 26> Capitals = {{
    {{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, 7, 0},
    {{"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}, 7, 0},
    {{".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}, 7, 0},
    {{"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}, 7, 0},
    {{"#####", "#....", "#....", "####.", "#....", "#....", "#####"}, 7, 0},
    {{"#####", "#....", "#....", "####.", "#....", "#....", "#...."}, 7, 0},
    {{".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}, 7, 0},
    {{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}, 7, 0},
    {{".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}, 7, 0},
    {{"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}, 7, 0},
    {{"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}, 7, 0},
    {{"#....", "#....", "#....", "#....", "#....", "#....", "#####"}, 7, 0},
    {{"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}, 7, 0},
    {{"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}, 7, 0},
    {{".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, 7, 0},
    {{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}, 7, 0},
    {{".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}, 7, 0},
    {{"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}, 7, 0},
    {{".####", "#....", "#....", ".###.", "....#", "....#", "####."}, 7, 0},
    {{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}, 7, 0},
    {{"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, 7, 0},
    {{"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}, 7, 0},
    {{"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}, 7, 0},
    {{"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}, 7, 0},
    {{"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}, 7, 0},
    {{"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}, 7, 0},
}};

constexpr Glyph SmallX{{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}, 5, 0};
constexpr Glyph SmallO{{".###.", "#...#", "#...#", "#...#", ".###."}, 5, 0};

// Indexed by the third UTF-8 byte minus 0x80, 0 to 9.
constexpr std::array<Glyph, 10> Subscripts = {{
    {{"###", "#.#", "#.#", "#.#", "###"}, 5, 2},
    {{".#.", "##.", ".#.", ".#.", "###"}, 5, 2},
    {{"##.", "..#", ".#.", "#..", "###"}, 5, 2},
    {{"##.", "..#", ".#.", "..#", "##."}, 5, 2},
    {{"#.#", "#.#", "###", "..#", "..#"}, 5, 2},
    {{"###", "#..", "##.", "..#", "##."}, 5, 2},
    {{".##", "#..", "###", "#.#", "###"}, 5, 2},
    {{"###", "..#", ".#.", ".#.", ".#."}, 5, 2},
    {{"###", "#.#", "###", "#.#", "###"}, 5, 2},
    {{"###", "#.#", "###", "..#", "##."}, 5, 2},
}};

// The width of a glyph's rows.
int WidthOf(const Glyph& glyph)
{
    // Measured on the first row alone; DrawGlyph reads each row up to its own terminator.
    int width = 0;
    while (glyph.Rows[0][width] != '\0')
        ++width;
    return width;
}

// The glyph of the character that starts at text[at], and the bytes it
// takes; no glyph for a character the font lacks. Labels are the
// program's own texts: ASCII and the subscript digits U+2080 to U+2089
// (E2 82 80 to E2 82 89).
const Glyph* NextGlyph(std::string_view text, std::size_t at, std::size_t& length)
{
    // Bytes above 0x7F compare as 0x80 to 0xFF rather than as negative char values.
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    length = 1;
    const std::uint8_t first = byte(at);
    if (first >= 'A' && first <= 'Z')
        return &Capitals[first - 'A'];
    if (first == 'x')
        return &SmallX;
    if (first == 'o')
        return &SmallO;
    // Needs both following bytes inside the text; a cut-off sequence falls through to the skip
    // below.
    if (first == 0xE2 && at + 2 < text.size() && byte(at + 1) == 0x82 && byte(at + 2) >= 0x80 &&
        byte(at + 2) <= 0x89) {
        length = 3;
        // For example E2 82 83 gives length 3 and Subscripts[3].
        return &Subscripts[byte(at + 2) - 0x80u];
    }
    // Skips the continuation bytes of a character without a glyph.
    while (at + length < text.size() && (byte(at + length) & 0xC0) == 0x80)
        ++length;
    // For example a two-byte character reports length 2, so the caller steps past it as one
    // missing glyph.
    return nullptr;
}

// A character without a glyph takes the room of a capital.
constexpr int MissingAdvance = 6;

void DrawGlyph(Picture& image, PixelPoint at, const Glyph& glyph, Colour c, const PixelBox& clip)
{
    // The lowest row sits at at.Y + Drop. A capital (7 high, drop 0) at baseline 20 covers rows 14
    // to 20. A subscript (5 high, drop 2) covers rows 18 to 22.
    const int top = at.Y + glyph.Drop - glyph.Height + 1;
    for (int row = 0; row < glyph.Height; ++row)
        for (int column = 0; glyph.Rows[static_cast<std::size_t>(row)][column] != '\0'; ++column) {
            const int x = at.X + column;
            const int y = top + row;
            // Tested pixel by pixel, so a glyph partly outside the clip keeps its inside pixels.
            if (glyph.Rows[static_cast<std::size_t>(row)][column] == '#' && x >= clip.Left &&
                x <= clip.Right && y >= clip.Top && y <= clip.Bottom)
                image.SetPixel(x, y, c);
        }
}

}  // namespace

void DrawLabelText(Picture& image, PixelPoint start, std::string_view text, Colour c,
                   const PixelBox& clip)
{
    // Clip intersected with the picture so that every SetPixel lands inside the picture.
    const PixelBox inside{std::max(clip.Left, 0), std::max(clip.Top, 0),
                          std::min(clip.Right, image.Width() - 1),
                          std::min(clip.Bottom, image.Height() - 1)};
    PixelPoint at = start;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const Glyph* glyph = NextGlyph(text, i, length);
        if (glyph) {
            DrawGlyph(image, at, *glyph, c, inside);
            // One blank column after each glyph: a 5-wide capital advances 6, the same as
            // MissingAdvance, and a 3-wide digit advances 4.
            at.X += WidthOf(*glyph) + 1;
        } else {
            at.X += MissingAdvance;
        }
        // Moves past every byte NextGlyph consumed, so a multi-byte character is read only once.
        i += length;
    }
}

int LabelTextWidth(std::string_view text)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const Glyph* glyph = NextGlyph(text, i, length);
        // Includes the blank column after the last glyph, as DrawLabelText's advance does.
        width += glyph ? WidthOf(*glyph) + 1 : MissingAdvance;
        i += length;
    }
    return width;
}
