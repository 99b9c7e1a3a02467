#include "ImageEncoders.h"

#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLittleEndian(Bytes& out, std::uint32_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Appends one row of the picture as red, green, blue triples.
void PutRgbRow(Bytes& out, const Picture& image, int y)
{
    for (int x = 0; x < image.Width(); ++x) {
        const Colour pixel = image.Pixel(x, y);
        out.insert(out.end(), {pixel.Red, pixel.Green, pixel.Blue});
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& image)
{
    const std::uint32_t headerSize = 14 + 40;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(image.Width());
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(stride * image.Height());
    Bytes out = {'B', 'M'};
    PutLittleEndian(out, headerSize + pixelBytes, 4);  // file size
    PutLittleEndian(out, 0, 4);                        // reserved
    PutLittleEndian(out, headerSize, 4);               // offset of the pixels
    PutLittleEndian(out, 40, 4);                       // info header size
    PutLittleEndian(out, static_cast<std::uint32_t>(image.Width()), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(image.Height()), 4);  // bottom-up
    PutLittleEndian(out, 1, 2);                                           // planes
    PutLittleEndian(out, 24, 2);                                          // bits per pixel
    PutLittleEndian(out, 0, 4);                                           // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4);  // 72 dpi, in pixels per metre
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);  // no palette
    PutLittleEndian(out, 0, 4);
    // The picture's bytes are already blue, green, red: copy the rows from
    // the bottom one up, padding each with zeros.
    for (int y = image.Height() - 1; y >= 0; --y) {
        const std::uint8_t* row = image.Row(y);
        out.insert(out.end(), row, row + rowBytes);
        out.insert(out.end(), stride - rowBytes, 0);
    }
    return out;
}

std::vector<std::uint8_t> EncodePpm(const Picture& image)
{
    const std::string header =
        "P6\n" + std::to_string(image.Width()) + " " + std::to_string(image.Height()) + "\n255\n";
    Bytes out(header.begin(), header.end());
    for (int y = 0; y < image.Height(); ++y)
        PutRgbRow(out, image, y);
    return out;
}
