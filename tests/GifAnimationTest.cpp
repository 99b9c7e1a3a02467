#include "GifAnimation.h"

#include "GifDecode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

Picture Filled(int width, int height, Colour c)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, c);
    return picture;
}

// Count colours in a Width x 1 block from (0, Y) on: colour i is a shade
// of a face colour, like the shading of a surface.
void PutShades(Picture& image, int y, int count, int first = 0)
{
    for (int i = 0; i < count; ++i) {
        const int shade = first + i;
        image.SetPixel(i % image.Width(), y + i / image.Width(),
                       {static_cast<std::uint8_t>(shade % 256),
                        static_cast<std::uint8_t>(200 * (shade % 256) / 255),
                        static_cast<std::uint8_t>(shade / 256 * 90)});
    }
}

DecodedGif Decoded(const GifAnimation& animation)
{
    const std::optional<DecodedGif> decoded = DecodeGif(animation.Encode());
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(DecodedGif{});
}

TEST(GifAnimationTest, FramesDelaysAndLoopingAsAddedAndHeld)
{
    GifAnimation animation(44);  // 4.4 hundredths, kept as 4
    Picture frame = Filled(7, 5, {255, 255, 230});
    animation.AddFrame(frame);
    animation.HoldLastFrame(3000);
    frame.SetPixel(2, 3, {10, 20, 30});
    animation.AddFrame(frame);
    frame.SetPixel(6, 0, {1, 2, 3});
    animation.AddFrame(frame);

    const DecodedGif gif = Decoded(animation);
    ASSERT_EQ(gif.Frames.size(), 3u);
    EXPECT_EQ(gif.Delays, (std::vector<int>{300, 4, 4})) << "the hold replaces the delay";
    EXPECT_EQ(gif.Loops, 0) << "loops forever";
    EXPECT_EQ(gif.Frames[2], frame);
    EXPECT_EQ(gif.Frames[1].Pixel(2, 3), (Colour{10, 20, 30}));
    EXPECT_EQ(gif.Frames[1].Pixel(6, 0), (Colour{255, 255, 230}));
    EXPECT_EQ(GifAnimation(45).FrameCount(), 0);
}

// The hold at the end lengthens the last frame only: a longer delay stays,
// and with one frame the first frame's hold is kept.
TEST(GifAnimationTest, TheEndHoldLengthensOnlyTheLastFrame)
{
    struct Case {
        int frames;
        int endHold;
        std::vector<int> delays;
        const char* reason;
    };
    const Case cases[] = {
        {3, 2000, {300, 4, 200}, "the last frame rests 2 s"},
        {3, 0, {300, 4, 4}, "none: the frame delay"},
        {3, 20, {300, 4, 4}, "shorter than the frame delay: the frame delay"},
        {1, 2000, {300}, "one frame keeps its 3 s hold"},
        {0, 2000, {}, "no frame: nothing to hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        GifAnimation animation(40);
        Picture frame = Filled(4, 4, {255, 255, 230});
        for (int k = 0; k < c.frames; ++k) {
            frame.SetPixel(k, k, {10, 20, 30});
            animation.AddFrame(frame);
            if (k == 0)
                animation.HoldLastFrame(3000);
        }
        animation.HoldLastFrameAtLeast(c.endHold);
        if (c.frames > 0)
            EXPECT_EQ(Decoded(animation).Delays, c.delays);
        else
            EXPECT_EQ(animation.FrameCount(), 0);
    }
}

TEST(GifAnimationTest, LaterFramesHoldOnlyWhatChanged)
{
    GifAnimation animation(40);
    Picture frame = Filled(20, 10, {0, 0, 0});
    animation.AddFrame(frame);
    frame.SetPixel(4, 2, {9, 9, 9});
    frame.SetPixel(7, 5, {8, 8, 8});
    animation.AddFrame(frame);
    animation.AddFrame(frame);  // nothing changed

    const DecodedGif gif = Decoded(animation);
    ASSERT_EQ(gif.Areas.size(), 3u);
    EXPECT_EQ(gif.Areas[0].Width * gif.Areas[0].Height, 200);
    EXPECT_EQ(gif.Transparent[0], -1) << "the first frame covers the whole picture";
    const DecodedGif::Area changed = gif.Areas[1];
    EXPECT_EQ(changed.Left, 4);
    EXPECT_EQ(changed.Top, 2);
    EXPECT_EQ(changed.Width, 4);
    EXPECT_EQ(changed.Height, 4);
    EXPECT_GE(gif.Transparent[1], 0) << "unchanged pixels inside it stay see-through";
    EXPECT_EQ(gif.Areas[2].Width * gif.Areas[2].Height, 1);
    EXPECT_EQ(gif.Frames[1], frame);
    EXPECT_EQ(gif.Frames[2], frame);
}

// A frame keeps its colours exactly while its new pixels have at most 256
// (first frame) or 255 (later frames, one index being transparent);
// beyond that giflib's quantiser chooses them.
TEST(GifAnimationTest, ColoursAreExactUpToThePalettesSize)
{
    struct Case {
        const char* reason;
        int firstColours;
        int laterColours;  // new colours of the second frame
        int quantised;
    };
    const Case cases[] = {
        {"256 in the first frame", 256, 0, 0},
        {"257 in the first frame", 257, 0, 1},
        {"255 new ones in a later frame", 10, 255, 0},
        {"256 new ones in a later frame", 10, 256, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        GifAnimation animation(40);
        Picture frame(32, 20);
        PutShades(frame, 0, row.firstColours);
        animation.AddFrame(frame);
        const Picture first = frame;
        PutShades(frame, 10, row.laterColours, 300);
        animation.AddFrame(frame);

        EXPECT_EQ(animation.QuantisedFrames(), row.quantised);
        const DecodedGif gif = Decoded(animation);
        ASSERT_EQ(gif.Frames.size(), 2u);
        if (row.quantised == 0) {
            EXPECT_EQ(gif.Frames[0], first);
            EXPECT_EQ(gif.Frames[1], frame);
        }
    }
}

// Too many colours: each pixel stays within one of giflib's boxes (5 bits
// a channel) of its own colour, so that shading shows no bands, and a
// colour with a box to itself, like the background, stays exact.
TEST(GifAnimationTest, QuantisedColoursStayNearTheirOwn)
{
    GifAnimation animation(40);
    Picture frame = Filled(40, 20, {255, 255, 230});
    PutShades(frame, 0, 600);  // rows 0 to 14
    animation.AddFrame(frame);
    ASSERT_EQ(animation.QuantisedFrames(), 1);
    const Picture shown = Decoded(animation).Frames.at(0);
    int worst = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Colour a = frame.Pixel(x, y);
            const Colour b = shown.Pixel(x, y);
            worst = std::max({worst, std::abs(a.Red - b.Red), std::abs(a.Green - b.Green),
                              std::abs(a.Blue - b.Blue)});
        }
    EXPECT_LE(worst, 7);
    EXPECT_EQ(shown.Pixel(39, 19), (Colour{255, 255, 230}));
}

TEST(GifAnimationTest, FramesOfAnotherSizeAndNoFramesAreRefused)
{
    GifAnimation animation(40);
    EXPECT_THROW(animation.Encode(), std::invalid_argument);
    animation.AddFrame(Picture(4, 4));
    EXPECT_THROW(animation.AddFrame(Picture(4, 5)), std::invalid_argument);
    EXPECT_EQ(animation.FrameCount(), 1);
}

}  // namespace
