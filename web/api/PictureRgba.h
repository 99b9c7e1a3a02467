#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// The picture as a canvas takes it: Width * Height pixels of four bytes,
// red, green, blue and alpha 255, row 0 at the top, no padding. The
// picture itself is blue, green, red with rows padded to four bytes.
// Rgba is resized to fit and reused from one picture to the next.
void ToRgba(const Picture& picture, std::vector<std::uint8_t>& rgba);
