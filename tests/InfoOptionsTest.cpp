#include "InfoOptions.h"

#include "HelicoidVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Answer {
    std::optional<int> Status;
    std::string Output;
};

Answer Handle(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "helicoid");
    std::ostringstream output;
    const std::optional<int> status =
        HandleInfoOption(static_cast<int>(arguments.size()), arguments.data(), output);
    return {status, output.str()};
}

TEST(InfoOptionsTest, VersionAndHelpAnswerAndEnd)
{
    const Answer version = Handle({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Output, std::string("helicoid ") + HelicoidVersion + "\n");

    const Answer help = Handle({"-platform", "offscreen", "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Output.rfind("usage: helicoid ", 0), 0u) << help.Output;
}

TEST(InfoOptionsTest, OtherArgumentsAreLeftToQt)
{
    for (const std::vector<const char*>& arguments :
         {std::vector<const char*>{}, {"-platform", "offscreen"}, {"--versions"}}) {
        const Answer run = Handle(arguments);
        EXPECT_EQ(run.Status, std::nullopt);
        EXPECT_EQ(run.Output, "");
    }
}

}  // namespace
