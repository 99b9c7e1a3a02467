#include "ImageEncoders.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBigEndian32(Bytes& Out, std::uint32_t Value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        Out.push_back(static_cast<std::uint8_t>(Value >> shift));
}

void PutLittleEndian(Bytes& Out, std::uint32_t Value, int ByteCount)
{
    for (int i = 0; i < ByteCount; ++i)
        Out.push_back(static_cast<std::uint8_t>(Value >> (8 * i)));
}

// Appends one row of the picture as red, green, blue triples.
void PutRgbRow(Bytes& Out, const Picture& Image, int Y)
{
    const std::uint8_t* pixel = Image.Row(Y);
    for (int x = 0; x < Image.Width(); ++x, pixel += 3) {
        Out.push_back(pixel[2]);
        Out.push_back(pixel[1]);
        Out.push_back(pixel[0]);
    }
}

// One PNG chunk: length, type, data and the CRC of type and data.
void PutPngChunk(Bytes& Out, const char* Type, const Bytes& Data)
{
    PutBigEndian32(Out, static_cast<std::uint32_t>(Data.size()));
    const std::size_t typeStart = Out.size();
    Out.insert(Out.end(), Type, Type + 4);
    Out.insert(Out.end(), Data.begin(), Data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, Out.data() + typeStart, static_cast<uInt>(Out.size() - typeStart));
    PutBigEndian32(Out, static_cast<std::uint32_t>(crc));
}

Bytes PngHeaderData(const Picture& Image)
{
    Bytes data;
    PutBigEndian32(data, static_cast<std::uint32_t>(Image.Width()));
    PutBigEndian32(data, static_cast<std::uint32_t>(Image.Height()));
    // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    data.insert(data.end(), {8, 2, 0, 0, 0});
    return data;
}

// The scanlines, each led by filter type 0 (none), deflated by zlib.
Bytes PngImageData(const Picture& Image)
{
    Bytes raw;
    raw.reserve((3 * static_cast<std::size_t>(Image.Width()) + 1) * Image.Height());
    for (int y = 0; y < Image.Height(); ++y) {
        raw.push_back(0);
        PutRgbRow(raw, Image, y);
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the picture");
    packed.resize(size);
    return packed;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Picture& Image)
{
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutPngChunk(out, "IHDR", PngHeaderData(Image));
    PutPngChunk(out, "IDAT", PngImageData(Image));
    PutPngChunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const Picture& Image)
{
    const std::uint32_t headerSize = 14 + 40;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(Image.Width());
    const std::size_t stride = (rowBytes + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(stride * Image.Height());
    Bytes out = {'B', 'M'};
    PutLittleEndian(out, headerSize + pixelBytes, 4);  // file size
    PutLittleEndian(out, 0, 4);                         // reserved
    PutLittleEndian(out, headerSize, 4);                // offset of the pixels
    PutLittleEndian(out, 40, 4);                        // info header size
    PutLittleEndian(out, static_cast<std::uint32_t>(Image.Width()), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(Image.Height()), 4);  // bottom-up
    PutLittleEndian(out, 1, 2);                         // planes
    PutLittleEndian(out, 24, 2);                        // bits per pixel
    PutLittleEndian(out, 0, 4);                         // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4);                      // 72 dpi, in pixels per metre
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);                         // no palette
    PutLittleEndian(out, 0, 4);
    // The picture's bytes are already blue, green, red: copy the rows from
    // the bottom one up, padding each with zeros.
    for (int y = Image.Height() - 1; y >= 0; --y) {
        const std::uint8_t* row = Image.Row(y);
        out.insert(out.end(), row, row + rowBytes);
        out.insert(out.end(), stride - rowBytes, 0);
    }
    return out;
}

std::vector<std::uint8_t> EncodePpm(const Picture& Image)
{
    const std::string header = "P6\n" + std::to_string(Image.Width()) + " " +
                               std::to_string(Image.Height()) + "\n255\n";
    Bytes out(header.begin(), header.end());
    for (int y = 0; y < Image.Height(); ++y)
        PutRgbRow(out, Image, y);
    return out;
}
