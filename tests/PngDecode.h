#pragma once

// Reading a PNG back into a picture through libpng, for tests that check
// what a writer produced.

#include "Picture.h"

#include <png.h>

#include <cstdint>
#include <optional>
#include <vector>

// The picture a PNG holds, or nothing when libpng cannot read it.
inline std::optional<Picture> DecodePng(const std::vector<std::uint8_t>& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return std::nullopt;
    image.format = PNG_FORMAT_BGR;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.Bytes(),
                               static_cast<png_int_32>(picture.Stride()), nullptr))
        return std::nullopt;
    return picture;
}
