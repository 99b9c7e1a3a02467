/*
 * Checks how a Scene sets up its picture. It covers the size and row stride that a size gives, and
 * clearing that fills every pixel but leaves each row's padding bytes zero. It also checks that a
 * new size replaces the old picture with a fresh one.
 */
#include "Scene.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageSetupTest, StartUpPictureIs500By600)
{
    Scene view;
    view.SetImageSize(500, 600);
    EXPECT_EQ(view.Image.Width(), 500);
    EXPECT_EQ(view.Image.Height(), 600);
    // 500 pixels at 3 bytes each give 1500, already a multiple of 4, so the rows have no padding.
    EXPECT_EQ(view.Image.Stride(), 1500u);
}

TEST(ImageSetupTest, ClearWritesBlueGreenRedIntoEveryPixel)
{
    Scene view;
    view.SetImageSize(500, 600);
    view.ClearImage({255, 255, 230});
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 500; ++x)
            if (view.Image.Pixel(x, y) != Colour{255, 255, 230})
                FAIL() << "pixel " << x << ", " << y;
}

TEST(ImageSetupTest, ClearLeavesRowPaddingAlone)
{
    Scene view;
    view.SetImageSize(3, 2);  // 9 bytes a row, 3 of padding
    view.ClearImage({1, 2, 3});
    for (int y = 0; y < 2; ++y) {
        SCOPED_TRACE(y);
        const std::uint8_t* row = view.Image.Row(y);
        EXPECT_EQ(view.Image.Pixel(2, y), (Colour{1, 2, 3}));
        // With a 12-byte stride, bytes 9 to 11 follow the third pixel and form the padding.
        EXPECT_EQ(row[9], 0);
        EXPECT_EQ(row[11], 0);
    }
}

TEST(ImageSetupTest, NewSizeGivesAFreshPicture)
{
    Scene view;
    view.SetImageSize(4, 4);
    view.ClearImage({9, 9, 9});
    view.SetImageSize(6, 2);
    // The earlier clear leaves no trace: the new picture equals a freshly built 6 × 2 one.
    EXPECT_EQ(view.Image, Picture(6, 2));
}

}  // namespace
