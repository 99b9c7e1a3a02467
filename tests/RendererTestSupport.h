#pragma once

// Small helpers shared by the renderer tests: the painted pixels, and
// catching the floating-point fault as its text.

#include "FaultText.h"
#include "Picture.h"
#include "PictureTestSupport.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace renderer_test {

using Pixel = std::pair<int, int>;  // column, row

// Every pixel whose colour differs from the background's, as (column, row).
inline std::set<Pixel> PaintedPixels(const Picture& image, Colour background)
{
    std::set<Pixel> painted;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != background)
                painted.insert({x, y});
    return painted;
}

using ::DivisionByZero;
using ::FaultText;
using ::InvalidOperation;
using ::Overflow;

}  // namespace renderer_test
