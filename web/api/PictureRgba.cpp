#include "PictureRgba.h"

#include <cstddef>

void ToRgba(const Picture& picture, std::vector<std::uint8_t>& rgba)
{
    const auto width = static_cast<std::size_t>(picture.Width());
    rgba.resize(width * static_cast<std::size_t>(picture.Height()) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* in = picture.Row(y);
        for (std::size_t x = 0; x < width; ++x, in += 3, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
    }
}
