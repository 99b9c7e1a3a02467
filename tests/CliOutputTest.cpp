// helicoid-cli run as a user runs it, with the files it writes read back:
// the GIF's delays.

#include "GifDecode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class CliOutputTest : public ::testing::Test {
protected:
    CliOutputTest()
        : dir_(fs::path(::testing::TempDir()) / ("CliOutputTest-" + std::to_string(::getpid())))
    {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~CliOutputTest() override { fs::remove_all(dir_); }

    fs::path File(const std::string& name) const { return dir_ / name; }

    // Runs helicoid-cli with the arguments (quoted for the shell) and
    // returns its exit status.
    static int Run(const std::vector<std::string>& args)
    {
        std::string command = HELICOID_CLI;
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += " 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static std::vector<std::uint8_t> Contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    fs::path dir_;
};

// The GIF rests on the result: its last frame is held 2 s unless --end-hold
// says otherwise, and 0 gives it the frame delay as every other frame has.
TEST_F(CliOutputTest, TheGifsLastFrameIsHeld)
{
    struct Case {
        std::vector<std::string> options;
        int lastDelay;
    };
    const Case cases[] = {{{}, 200}, {{"--end-hold", "0"}, 4}, {{"--end-hold", "5000"}, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastDelay);
        std::vector<std::string> args{"animate", "-o", File("screw.gif").string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(Run(args), 0);
        const std::optional<DecodedGif> gif = DecodeGif(Contents(File("screw.gif")));
        ASSERT_TRUE(gif.has_value());
        ASSERT_EQ(gif->Delays.size(), 81u);
        EXPECT_EQ(gif->Delays.front(), 300) << "the first frame's hold stays";
        EXPECT_EQ(gif->Delays[79], 4);
        EXPECT_EQ(gif->Delays.back(), c.lastDelay);
    }
}

}  // namespace
