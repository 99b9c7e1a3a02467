// What helicoid-cli says on standard error about a setup file that holds
// hostile or huge texts: every byte it echoes is shown safely (no control
// character reaches the terminal, no byte that is not UTF-8), and however
// large the file, what is said stays far below its size.

#include "Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Megabyte = 1024 * 1024;

class CliMessagesTest : public ::testing::Test {
protected:
    CliMessagesTest()
        : dir_(fs::path(::testing::TempDir()) / ("CliMessagesTest-" + std::to_string(::getpid())))
    {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~CliMessagesTest() override { fs::remove_all(dir_); }

    fs::path File(const std::string& name) const { return dir_ / name; }

    void WriteSetup(const std::string& text) const
    {
        std::ofstream(File("in.helicoid"), std::ios::binary) << text;
    }

    // Runs "helicoid-cli render --setup in.helicoid" with the further
    // arguments; standard error goes to Errors.
    int Render(const std::string& more) const
    {
        const std::string command = std::string(HELICOID_CLI) + " render --setup '" +
                                    File("in.helicoid").string() + "' " + more + " 2>'" +
                                    File("err").string() + "' >/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Only the setup's warnings and errors, and nothing drawn.
    int SaveOnly() const { return Render("--save-setup '" + File("out.helicoid").string() + "'"); }

    std::string Errors() const
    {
        std::ifstream in(File("err"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    fs::path dir_;
};

// No control character but the line ends, and UTF-8 throughout.
void ExpectShownSafely(const std::string& errors)
{
    for (const char c : errors) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE((byte < 0x20 && byte != '\n') || byte == 0x7F)
            << "control byte " << static_cast<int>(byte) << " in:\n" << errors;
    }
    EXPECT_EQ(FirstInvalidUtf8(errors), std::string::npos) << errors;
}

// Each key of a setup file with a control character in its value: the
// warning or the error that echoes the value shows the character as an
// escape. (A quoted value may hold any byte, written \xHH.)
TEST_F(CliMessagesTest, AControlCharacterInAnyKeyIsEchoedAsAnEscape)
{
    const char* const keys[] = {
        "x",     "y",     "z",        "r1",          "r2",         "s1",
        "s2",    "x1",    "x2",       "y1",          "y2",         "alpha",
        "beta",  "distance", "light-alpha", "light-beta", "preset", "projection",
        "style", "line-every", "mesh", "size", "axis", "side-view", "marks",
    };
    const char* const controls[] = {"1b", "07", "0d", "00"};  // ESC, BEL, CR, NUL
    for (const char* key : keys)
        for (const char* control : controls) {
            SCOPED_TRACE(std::string(key) + " with \\x" + control);
            WriteSetup(std::string("helicoid-setup 1.0\n") + key + " = \"1\\x" + control +
                       "]0;PWNED\"\n");
            SaveOnly();
            const std::string errors = Errors();
            ExpectShownSafely(errors);
            EXPECT_NE(errors.find(std::string("\\x") + control), std::string::npos)
                << "the character is echoed, escaped:\n" << errors;
        }
}

// The first line, which names the format, is echoed when it is malformed.
TEST_F(CliMessagesTest, AControlCharacterInTheFirstLineIsEchoedAsAnEscape)
{
    WriteSetup("helicoid-setup 1.\x1b]0;PWNED\x07\nx = r\n");
    EXPECT_EQ(SaveOnly(), 2);
    ExpectShownSafely(Errors());
    EXPECT_NE(Errors().find("'1.\\x1b]0;PWNED\\x07'"), std::string::npos) << Errors();
}

// A value that is not UTF-8 (written \xHH) shows U+FFFD for its bad byte.
TEST_F(CliMessagesTest, AByteThatIsNoUtf8IsEchoedAsAReplacement)
{
    WriteSetup("helicoid-setup 1.0\nprojection = \"central\\xff\"\n");
    EXPECT_EQ(SaveOnly(), 2);
    EXPECT_NE(Errors().find("not 'central\xEF\xBF\xBD'"), std::string::npos) << Errors();
}

// Setup files of about a megabyte, each of a kind that used to be echoed
// line for line or byte for byte: the whole run, drawing included, says
// far less than a megabyte.
TEST_F(CliMessagesTest, AMegabyteOfSetupSaysLittle)
{
    const std::size_t third = Megabyte / 3 - 16;
    std::string unknownKeys = "helicoid-setup 1.0\n";
    while (unknownKeys.size() + 8 < Megabyte - 64)
        unknownKeys += "k = 1\n";
    struct Case {
        std::string Setup;
        int Exit;
        std::string Says;  // a line it must hold
        const char* Reason;
    };
    const Case cases[] = {
        {"helicoid-setup 1.0\nx = " + std::string(third, '(') + "\ny = " +
             std::string(third, '(') + "\nz = " + std::string(third, '(') + "\n",
         0, "--z: and 349 490 more\n",
         "a warning for each unmatched parenthesis, and one for the formula: 349 510 each"},
        {unknownKeys, 0, "warning: and 174 728 more\n",
         "a warning for each unknown key, 174 748 of them"},
        {"helicoid-setup 1.0\nr1 = " + std::string(Megabyte - 64, '9') + "x\n", 3,
         "--r1 '9999", "a number field's text in its warning (its digits overflow: a fault)"},
        {"helicoid-setup 1.0\npreset = " + std::string(Megabyte - 64, 'p') + "\n", 2,
         "unknown preset 'pppp", "a value in the error that ends the reading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        ASSERT_LE(c.Setup.size(), Megabyte);
        WriteSetup(c.Setup);
        EXPECT_EQ(Render("--size 64x64 -o '" + File("out.png").string() + "'"), c.Exit);
        const std::string errors = Errors();
        EXPECT_LT(errors.size(), 16 * 1024u);
        EXPECT_NE(errors.find(c.Says), std::string::npos) << errors.substr(0, 4096);
    }
}

}  // namespace
