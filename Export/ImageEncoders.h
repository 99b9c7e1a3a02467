#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// How hard PNG compression works: zlib's level (0 to 9) and libpng's row
// filters (PNG_FILTER_* flags). The defaults were measured on the default
// picture: its large flat faces compress best unfiltered (every filter made
// the file larger and slower), and level 3 is as fast as level 1 (2.3 ms)
// at 29 KB instead of 35 KB; level 6 takes 6 ms for 20 KB.
struct PngSettings {
    int Level = 3;
    int Filters = 0x08;  // PNG_FILTER_NONE
};

// The bytes of an image file holding the picture exactly, pixel for pixel.
// The picture is stored blue, green, red, row 0 at the top.

// PNG through libpng: 8-bit RGB, no interlace. Throws std::runtime_error
// with libpng's reason when it cannot encode.
std::vector<std::uint8_t> EncodePng(const Picture& image, const PngSettings& settings = {});

// BMP: 24 bits per pixel, uncompressed, rows bottom-up padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const Picture& image);

// PPM: the binary P6 form, maximum value 255.
std::vector<std::uint8_t> EncodePpm(const Picture& image);
