#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// The bytes of an image file holding the picture exactly, pixel for pixel.
// The picture is stored blue, green, red, row 0 at the top.

// PNG: 8-bit RGB, no interlace, every row unfiltered, zlib-compressed.
std::vector<std::uint8_t> EncodePng(const Picture& Image);

// BMP: 24 bits per pixel, uncompressed, rows bottom-up padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const Picture& Image);

// PPM: the binary P6 form, maximum value 255.
std::vector<std::uint8_t> EncodePpm(const Picture& Image);
