/*
 * Checks the three picture encoders against a small picture. PNG output must start with the PNG
 * signature and decode back to the same picture under each compression setting. BMP and PPM output
 * are compared byte by byte with the header fields and pixel rows their formats prescribe. The
 * helpers build the test picture, read little-endian header fields, and flatten a picture's rows
 * to red, green, blue bytes for the PPM check.
 */
#include "ImageEncoders.h"

#include "PngDecode.h"

#include <gtest/gtest.h>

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
            // Each channel mixes x and y, so a swapped row or column changes the bytes. For
            // example, pixel (2, 1) becomes 221, 121, 21.
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(200 + 10 * x + y),
                            static_cast<std::uint8_t>(100 + 10 * x + y),
                            static_cast<std::uint8_t>(10 * x + y)});
        }
    return image;
}

std::uint32_t LittleEndian(const Bytes& data, std::size_t at, int count)
{
    std::uint32_t value = 0;
    // Starts from the highest byte and shifts each one up by 8 bits. Bytes 0x36 0x00 0x00 0x00 at
    // `at` give 54.
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | data[at + i];
    return value;
}

// The picture's rows as red, green, blue triples, top row first.
Bytes RgbRows(const Picture& image)
{
    Bytes rgb;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Colour pixel = image.Pixel(x, y);
            rgb.insert(rgb.end(), {pixel.Red, pixel.Green, pixel.Blue});
        }
    return rgb;
}

TEST(ImageEncodersTest, PngDecodesToThePictureWithEverySetting)
{
    const Picture image = SmallPicture();
    // The empty braces take the default settings. Each other entry gives a level, which the trace
    // shows, together with a filter choice.
    const PngSettings settings[] = {
        {}, {0, PNG_FILTER_NONE}, {1, PNG_FILTER_SUB}, {9, PNG_ALL_FILTERS}};
    for (const PngSettings& setting : settings) {
        SCOPED_TRACE(setting.Level);
        const Bytes png = EncodePng(image, setting);
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(Bytes(png.begin(), png.begin() + 8),
                  (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        const std::optional<Picture> decoded = DecodePng(png);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, image);
    }
}

TEST(ImageEncodersTest, PngOfAnEmptyPictureIsAnError)
{
    // An empty picture has no pixels to encode, so the encoder throws instead of returning bytes.
    EXPECT_THROW(EncodePng(Picture()), std::runtime_error);
}

TEST(ImageEncodersTest, BmpIsTwentyFourBitBottomUpWithPaddedRows)
{
    const Picture image = SmallPicture();
    const Bytes bmp = EncodeBmp(image);
    // 54 header bytes plus two rows. Each row holds 9 pixel bytes padded up to 12, the next
    // multiple of 4.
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
    // The image size field counts the padded pixel bytes, 2 rows of 12, and not the 18 bytes the
    // pixels fill.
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
    // The 3 × 2 pixels at 3 bytes each give 18 bytes after the text header, with no row padding,
    // unlike BMP.
    ASSERT_EQ(ppm.size(), header.size() + 18);
    EXPECT_EQ(std::string(ppm.begin(), ppm.begin() + header.size()), header);
    EXPECT_EQ(Bytes(ppm.begin() + header.size(), ppm.end()), RgbRows(image));
}

}  // namespace
