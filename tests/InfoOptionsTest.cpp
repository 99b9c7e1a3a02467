/*
 * Tests HandleInfoOption. It answers --version and --help on the given output stream and returns
 * the exit status. For any other command line it returns no status, so the program goes on to Qt.
 * Handle puts the program name in front as argv[0], collects the output, and expects nothing on
 * the error stream.
 */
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
    std::ostringstream errors;
    const std::optional<int> status =
        HandleInfoOption(static_cast<int>(arguments.size()), arguments.data(), output, errors);
    EXPECT_EQ(errors.str(), "");
    return {status, output.str()};
}

TEST(InfoOptionsTest, VersionAndHelpAnswerAndEnd)
{
    const Answer version = Handle({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Output, std::string("helicoid ") + HelicoidVersion + "\n");

    const Answer help = Handle({"-platform", "offscreen", "--help"});
    EXPECT_EQ(help.Status, 0);
    // The help may follow other options; only its start, the usage line, is checked.
    EXPECT_EQ(help.Output.rfind("usage: helicoid ", 0), 0u) << help.Output;
}

// An answer that cannot be written (standard output on a full disk) is a
// failure, said on standard error, not a silent success.
TEST(InfoOptionsTest, AnAnswerThatCannotBeWrittenFails)
{
    for (const char* option : {"--version", "--help"}) {
        SCOPED_TRACE(option);
        // A stream with no buffer is bad from the start, so each write to it fails.
        std::ostream unwritable(nullptr);  // every write fails
        std::ostringstream errors;
        const char* arguments[] = {"helicoid", option};
        // Status 1 and a message on the error stream, instead of 0.
        EXPECT_EQ(HandleInfoOption(2, arguments, unwritable, errors), 1);
        EXPECT_EQ(errors.str().rfind("helicoid: cannot write the ", 0), 0u) << errors.str();
    }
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
