/*
 * Checks Picture's memory layout: three bytes a pixel, each row padded to a multiple of four, and
 * row y starting at Bytes() + y * Stride(). It also checks that a new picture is all zero bytes
 * and that negative sizes give an empty picture.
 */
#include "Picture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PictureTest, RowsArePaddedToFourBytes)
{
    struct Case {
        int width;
        std::size_t stride;
    };
    // Stride is 3 * width rounded up to a multiple of four: width 5 gives 15 bytes, so the stride
    // is 16.
    const Case cases[] = {
        {1, 4},                // 3 bytes padded by 1
        {2, 8},                // 6 bytes padded by 2
        {3, 12},               // 9 bytes padded by 3
        {4, 12},               // exactly 12, no padding
        {5, 16}, {500, 1500},  // the program's picture needs none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const Picture picture(c.width, 3);
        EXPECT_EQ(picture.Stride(), c.stride);
        EXPECT_EQ(picture.ByteCount(), 3 * c.stride);
        EXPECT_EQ(picture.Row(2), picture.Bytes() + 2 * c.stride);
    }
}

TEST(PictureTest, StartsBlackAndEmptyForNegativeSizes)
{
    const Picture picture(5, 4);
    EXPECT_EQ(picture.Width(), 5);
    EXPECT_EQ(picture.Height(), 4);
    EXPECT_TRUE(std::all_of(picture.Bytes(), picture.Bytes() + picture.ByteCount(),
                            [](std::uint8_t b) { return b == 0; }));

    // Both negative sizes become 0 by 0 with no bytes at all.
    const Picture negative(-3, -2);
    EXPECT_EQ(negative.Width(), 0);
    EXPECT_EQ(negative.Height(), 0);
    EXPECT_EQ(negative.ByteCount(), 0u);
}

}  // namespace
