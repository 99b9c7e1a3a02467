/*
 * Checks the run memory estimate made from parsed command-line options: it must stay at or above
 * each measured peak and below a ceiling, name the largest part of a run, and be compared against
 * a limit of 2 GiB or half the machine's memory, whichever is smaller.
 */
#include "RunMemory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// MB is decimal (10^6 bytes) because the measured peaks are given that way, while GiB is binary
// (2^30 bytes) because the limit is expressed that way.
constexpr std::uint64_t MB = 1000 * 1000;
constexpr std::uint64_t GiB = 1ULL << 30;

// Parses the arguments as the command itself would before estimating, so each case also exercises
// option parsing.
MemoryEstimate Estimate(RenderCommand command, const std::vector<std::string>& args)
{
    return EstimateRunMemory(command, ParseRenderOptions(command, args));
}

// Runs whose peak was measured (maximum resident set size): the estimate
// stays above each, and not far above where it can know.
TEST(RunMemoryTest, TheEstimateIsAboveWhatRunsWereMeasuredToTake)
{
    const struct {
        RenderCommand Command;
        std::vector<std::string> Args;
        std::uint64_t Measured;
        // An exclusive ceiling; where the estimate cannot be tight, as for the 8000x8000 GIF, it
        // is set far above the measured peak.
        std::uint64_t Most;  // the estimate stays below this
    } cases[] = {
        {RenderCommand::Render, {"-o", "a.png"}, 5 * MB, 40 * MB},
        {RenderCommand::Render, {"--steps", "1000,1000", "-o", "a.png"}, 105 * MB, 200 * MB},
        {RenderCommand::Render, {"--steps", "500,500", "-o", "a.svg"}, 640 * MB, 900 * MB},
        {RenderCommand::Render, {"--steps", "1000,1000", "-o", "a.svg"}, 2533 * MB, 3000 * MB},
        {RenderCommand::Render, {"--steps", "500,500", "--style", "lines", "-o", "a.svg"},
         992 * MB, 1300 * MB},
        {RenderCommand::Render, {"--steps", "1000,1000", "-o", "a.pdf"}, 2171 * MB, 2600 * MB},
        {RenderCommand::Render, {"--steps", "500,500", "--style", "shaded-lines", "-o", "a.pdf"},
         816 * MB, 1100 * MB},
        {RenderCommand::Render, {"--steps", "1000,250", "--page", "a4", "-o", "a.pdf"}, 552 * MB,
         800 * MB},
        {RenderCommand::Render, {"--scale", "8", "--size", "1500x1500", "-o", "a.png"},
         1021 * MB, 1200 * MB},
        {RenderCommand::Render, {"--scale", "8", "--size", "1000x1000", "-o", "a.bmp"},
         457 * MB, 600 * MB},
        {RenderCommand::Render, {"--size", "8000x8000", "-o", "a.bmp"}, 392 * MB, 500 * MB},
        {RenderCommand::Animate, {"--steps", "1000,1000", "-o", "a.png"}, 196 * MB, 300 * MB},
        {RenderCommand::Animate, {"--size", "8000x8000", "--steps", "100,100", "-o", "a.gif"},
         557 * MB, 8 * GiB},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& arg : c.Args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const std::uint64_t bytes = Estimate(c.Command, c.Args).Bytes;
        // The estimate must never fall below a real peak, or a run could be started that takes
        // more than the estimate allowed.
        EXPECT_GE(bytes, c.Measured);
        EXPECT_LT(bytes, c.Most);
    }
}

// The runs that would take more than 2 GiB, and what the refusal names as
// taking the most.
TEST(RunMemoryTest, TheLargestPartIsNamed)
{
    const struct {
        RenderCommand Command;
        std::vector<std::string> Args;
        std::string Largest;
    } cases[] = {
        {RenderCommand::Render, {"--steps", "1000,1000", "-o", "a.svg"},
         "an SVG of 1 002 001 faces"},
        {RenderCommand::Render, {"--scale", "8", "--size", "3000x3000", "-o", "a.png"},
         "a picture of 24000 x 24000 pixels"},
        {RenderCommand::Render, {"--scale", "8", "--size", "4000x4000", "-o", "a.png"},
         "a picture of 32000 x 32000 pixels"},
        {RenderCommand::Animate, {"--size", "4000x4000", "--steps", "200,20", "-o", "a.gif"},
         "a GIF of 201 frames of 4000 x 4000 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Largest);
        const MemoryEstimate estimate = Estimate(c.Command, c.Args);
        EXPECT_GT(estimate.Bytes, 2 * GiB);
        EXPECT_EQ(estimate.Largest, c.Largest);
    }
    // The PNG run of the same mesh is not over 2 GiB, yet Largest is still filled in and names the
    // surface.
    EXPECT_EQ(Estimate(RenderCommand::Render, {"--steps", "1000,1000", "-o", "a.png"}).Largest,
              "a surface of 1 002 001 faces");
}

TEST(RunMemoryTest, TheLimitIsTwoGibibytesOrHalfTheMachine)
{
    EXPECT_EQ(RunMemoryLimit(64 * GiB), 2 * GiB);
    EXPECT_EQ(RunMemoryLimit(4 * GiB), 2 * GiB);
    // Half of a 3 GiB machine is 1.5 GiB, which is below the 2 GiB cap, so the half is used.
    EXPECT_EQ(RunMemoryLimit(3 * GiB), 3 * GiB / 2);
    EXPECT_EQ(RunMemoryLimit(0), 2 * GiB) << "not known: as on a large machine";
    // Called without an argument, it uses the machine's own memory; only a positive result can be
    // checked.
    EXPECT_GT(RunMemoryLimit(), 0u);
    EXPECT_EQ(GibText(2 * GiB), "2.0 GiB");
    // 4060 MB is 4.06e9 / 1073741824 ≈ 3.78 GiB, shown with one decimal as "3.8 GiB".
    EXPECT_EQ(GibText(4060 * MB), "3.8 GiB");
}

}  // namespace
