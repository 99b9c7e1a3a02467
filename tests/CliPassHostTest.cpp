#include "CliPassHost.h"

#include "GifAnimation.h"
#include "GifDecode.h"
#include "PassTestSupport.h"
#include "Presets.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using pass_test::PassWorld;

// Keeps the first and the last frame as the animation showed them.
class FrameKeepingHost : public CliPassHost {
public:
    FrameKeepingHost(const Scene& scene, const Picture& image)
        : CliPassHost(scene, image), image_(image)
    {
    }

    void RepaintImage() override
    {
        CliPassHost::RepaintImage();
        if (Frames() == 1)
            First = image_;
        Last = image_;
    }

    Picture First, Last;

private:
    const Picture& image_;
};

int ColourCount(const Picture& image)
{
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Colour c = image.Pixel(x, y);
            colours.insert(std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue);
        }
    return static_cast<int>(colours.size());
}

// A decoded frame is the frame exactly when that has at most 256 colours,
// otherwise each channel within one of the quantiser's boxes.
void ExpectDecodesTo(const Picture& decoded, const Picture& frame, const char* which)
{
    SCOPED_TRACE(which);
    if (ColourCount(frame) <= 256) {
        EXPECT_EQ(decoded, frame);
        return;
    }
    int worst = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const Colour a = frame.Pixel(x, y);
            const Colour b = decoded.Pixel(x, y);
            worst = std::max({worst, std::abs(a.Red - b.Red), std::abs(a.Green - b.Green),
                              std::abs(a.Blue - b.Blue)});
        }
    EXPECT_LE(worst, 7);
}

class CliPassHostGifTest : public ::testing::TestWithParam<std::size_t> {};

// The screw animation as "helicoid-cli animate -o screw.gif --delay 70"
// records it: 81 frames, the first held 3 s, looping, and every frame's
// colours kept (the frames of the presets have up to 491 colours, but
// each adds few new ones), so that shading shows no bands.
TEST_P(CliPassHostGifTest, RecordsTheScrewAnimationAsALoopingGif)
{
    PassWorld world;
    FrameKeepingHost host(world.View, world.Image);
    GifAnimation animation(70);
    host.RecordInto(animation);
    PlayScrewAnimation(PanelWithPreset(Presets[GetParam()]), world.View, world.Image,
                       world.FormulaEvaluator, host);

    const std::optional<DecodedGif> gif = DecodeGif(animation.Encode());
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->Frames.size(), 81u);
    EXPECT_EQ(gif->Delays.front(), 300);
    EXPECT_TRUE(std::all_of(gif->Delays.begin() + 1, gif->Delays.end(),
                            [](int Delay) { return Delay == 7; }));
    EXPECT_EQ(gif->Loops, 0);
    ExpectDecodesTo(gif->Frames.front(), host.First, "first frame");
    ExpectDecodesTo(gif->Frames.back(), host.Last, "last frame");
    EXPECT_EQ(animation.QuantisedFrames(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryPreset, CliPassHostGifTest,
                         ::testing::Range(std::size_t{0}, Presets.size()));

std::string Contents(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    return text;
}

TEST(CliPassHostTest, ProgressIsOneLineRewrittenAndClearedAtTheEnd)
{
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        PassWorld world;
        CliPassHost host(world.View, world.Image);
        host.ShowProgress(out, "animate");
        PlayScrewAnimation(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, host);
        EXPECT_EQ(host.Frames(), 81);
    }
    const std::string text = Contents(out);
    std::fclose(out);
    EXPECT_EQ(text.rfind("\rhelicoid-cli animate: frame 1 of 81\r", 0), 0u);
    EXPECT_NE(text.find("\rhelicoid-cli animate: frame 81 of 81\r"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(text.substr(text.size() - 62), "\r" + std::string(60, ' ') + "\r")
        << "cleared when the host ends";
}

// The checkpoint runs as the pass starts, after each row and before each
// frame is written; what it throws ends the pass there, with the frames
// before it written.
TEST(CliPassHostTest, ACheckpointStopsThePassBeforeAFrameIsWritten)
{
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("CliPassHostTest-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Stop {};
    PassWorld world;
    CliPassHost host(world.View, world.Image, dir.string());
    int checks = 0;
    // The start; frame 1: a row, its frame; frame 2: two rows, its frame;
    // frame 3: two rows, then the check before its frame is written.
    host.SetCheckpoint([&checks] {
        if (++checks == 9)
            throw Stop{};
    });
    EXPECT_THROW(
        PlayScrewAnimation(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, host),
        Stop);
    EXPECT_EQ(checks, 9);
    EXPECT_EQ(host.FramesWritten(), 2);
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-0001.png", "frame-0002.png"}));
    fs::remove_all(dir);
}

// A single drawing stops between two rows: a render ended at its tenth row
// has built ten rows of 21 cells after the axis strip and painted nothing.
TEST(CliPassHostTest, ACheckpointStopsARenderBetweenTwoRows)
{
    struct Stop {};
    PassWorld world;
    CliPassHost host(world.View, world.Image);
    int checks = 0;
    host.SetCheckpoint([&checks] {
        if (++checks == 11)  // the start, then rows 1 to 10
            throw Stop{};
    });
    EXPECT_THROW(DrawSurface(PanelTexts{}, world.View, world.Image, world.FormulaEvaluator, host),
                 Stop);
    EXPECT_EQ(world.View.Quads.Count(), 21 + 10 * 21);
    EXPECT_EQ(host.Frames(), 0);
    EXPECT_FALSE(world.View.Complete);
    EXPECT_EQ(CountPixels(world.Image, PictureBackground), PictureWidth * PictureHeight)
        << "cleared, nothing painted";
}

}  // namespace
