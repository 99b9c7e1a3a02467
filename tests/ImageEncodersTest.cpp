#include "ImageEncoders.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 picture whose pixels all differ; 3 pixels make rows of 9 bytes,
// so the BMP needs padding.
Picture SmallPicture()
{
    Picture image(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            std::uint8_t* pixel = image.Row(y) + 3 * x;
            pixel[0] = static_cast<std::uint8_t>(10 * x + y);       // blue
            pixel[1] = static_cast<std::uint8_t>(100 + 10 * x + y); // green
            pixel[2] = static_cast<std::uint8_t>(200 + 10 * x + y); // red
        }
    return image;
}

std::uint32_t BigEndian32(const Bytes& Data, std::size_t At)
{
    return std::uint32_t(Data[At]) << 24 | std::uint32_t(Data[At + 1]) << 16 |
           std::uint32_t(Data[At + 2]) << 8 | Data[At + 3];
}

std::uint32_t LittleEndian(const Bytes& Data, std::size_t At, int Count)
{
    std::uint32_t value = 0;
    for (int i = Count - 1; i >= 0; --i)
        value = value << 8 | Data[At + i];
    return value;
}

// The picture's rows as red, green, blue triples, top row first.
Bytes RgbRows(const Picture& Image)
{
    Bytes rgb;
    for (int y = 0; y < Image.Height(); ++y)
        for (int x = 0; x < Image.Width(); ++x) {
            const std::uint8_t* pixel = Image.Row(y) + 3 * x;
            rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
        }
    return rgb;
}

struct PngChunk {
    std::string type;
    Bytes data;
};

// Splits a PNG into its chunks, checking every CRC on the way.
std::vector<PngChunk> ReadChunks(const Bytes& Png)
{
    std::vector<PngChunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= Png.size()) {
        const std::uint32_t length = BigEndian32(Png, at);
        const std::uint8_t* type = Png.data() + at + 4;
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, type, 4 + length));
        EXPECT_EQ(BigEndian32(Png, at + 8 + length), crc) << "CRC of chunk at " << at;
        chunks.push_back({std::string(type, type + 4), Bytes(type + 4, type + 4 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, Png.size()) << "nothing after the last chunk";
    return chunks;
}

TEST(ImageEncodersTest, PngHoldsThePictureInCheckedChunks)
{
    const Picture image = SmallPicture();
    const Bytes png = EncodePng(image);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8),
              (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const std::vector<PngChunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Each scanline: filter type 0, then red, green, blue.
    Bytes raw(2 * (1 + 9));
    uLongf size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &size, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(size, raw.size());
    const Bytes rgb = RgbRows(image);
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[10], 0);
    EXPECT_EQ(Bytes(raw.begin() + 1, raw.begin() + 10), Bytes(rgb.begin(), rgb.begin() + 9));
    EXPECT_EQ(Bytes(raw.begin() + 11, raw.end()), Bytes(rgb.begin() + 9, rgb.end()));
}

TEST(ImageEncodersTest, BmpIsTwentyFourBitBottomUpWithPaddedRows)
{
    const Picture image = SmallPicture();
    const Bytes bmp = EncodeBmp(image);
    ASSERT_EQ(bmp.size(), 54u + 2 * 12);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(LittleEndian(bmp, 2, 4), bmp.size());
    EXPECT_EQ(LittleEndian(bmp, 10, 4), 54u);
    EXPECT_EQ(LittleEndian(bmp, 14, 4), 40u);
    EXPECT_EQ(LittleEndian(bmp, 18, 4), 3u);
    EXPECT_EQ(LittleEndian(bmp, 22, 4), 2u) << "positive height: bottom-up";
    EXPECT_EQ(LittleEndian(bmp, 26, 2), 1u);
    EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
    EXPECT_EQ(LittleEndian(bmp, 30, 4), 0u);
    EXPECT_EQ(LittleEndian(bmp, 34, 4), 24u);
    // The bottom row (1) comes first, in blue, green, red, then 3 zero bytes.
    EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.begin() + 63), Bytes(image.Row(1), image.Row(1) + 9));
    EXPECT_EQ(Bytes(bmp.begin() + 63, bmp.begin() + 66), (Bytes{0, 0, 0}));
    EXPECT_EQ(Bytes(bmp.begin() + 66, bmp.begin() + 75), Bytes(image.Row(0), image.Row(0) + 9));
}

TEST(ImageEncodersTest, PpmIsBinaryP6)
{
    const Picture image = SmallPicture();
    const Bytes ppm = EncodePpm(image);
    const std::string header = "P6\n3 2\n255\n";
    ASSERT_EQ(ppm.size(), header.size() + 18);
    EXPECT_EQ(std::string(ppm.begin(), ppm.begin() + header.size()), header);
    EXPECT_EQ(Bytes(ppm.begin() + header.size(), ppm.end()), RgbRows(image));
}

} // namespace
