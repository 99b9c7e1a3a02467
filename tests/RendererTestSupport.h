#pragma once

// Small helpers shared by the renderer tests: reading pixels back and
// catching the floating-point fault as its text.

#include "FaultText.h"
#include "Picture.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace renderer_test {

using Bytes = std::array<std::uint8_t, 3>;  // storage order: blue, green, red
using Pixel = std::pair<int, int>;          // column, row

inline Bytes PixelBytes(const Picture& image, int x, int y)
{
    const std::uint8_t* pixel = image.Row(y) + 3 * x;
    return {pixel[0], pixel[1], pixel[2]};
}

// Every pixel whose bytes differ from the background's, as (column, row).
inline std::set<Pixel> PaintedPixels(const Picture& image, Bytes background)
{
    std::set<Pixel> painted;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (PixelBytes(image, x, y) != background)
                painted.insert({x, y});
    return painted;
}

using ::DivisionByZero;
using ::FaultText;
using ::InvalidOperation;
using ::Overflow;

}  // namespace renderer_test
