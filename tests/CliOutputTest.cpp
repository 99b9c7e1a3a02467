// helicoid-cli run as a user runs it, with the files it writes read back:
// the GIF's delays, the handout's page.

#include "GifDecode.h"
#include "OtherPrograms.h"
#include "PngDecode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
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
    static int Run(const std::vector<std::string>& args, const std::string& errors = "/dev/null")
    {
        std::string command = HELICOID_CLI;
        for (const std::string& arg : args)
            command += " '" + arg + "'";
        command += " 2>'" + errors + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        const std::optional<DecodedGif> gif = DecodeGif(FileBytes(File("screw.gif")));
        ASSERT_TRUE(gif.has_value());
        ASSERT_EQ(gif->Delays.size(), 81u);
        EXPECT_EQ(gif->Delays.front(), 300) << "the first frame's hold stays";
        EXPECT_EQ(gif->Delays[79], 4);
        EXPECT_EQ(gif->Delays.back(), c.lastDelay);
    }
}

// render --page lays the picture out on a handout of that paper, with the
// title and the options' texts in its caption; without --page the PDF is
// the picture's own page.
TEST_F(CliOutputTest, RenderPageWritesAHandout)
{
    const std::string pdf = File("handout.pdf").string();
    ASSERT_EQ(Run({"render", "--page", "letter", "--title", "Šroubová plocha", "--preset",
                   "válcová", "--r2", "5.5", "-o", pdf}),
              0);
    EXPECT_NE(ProgramOutput(std::string(PDFINFO) + " " + pdf).find("612 x 792 pts (letter)"),
              std::string::npos);
    const std::string text = ProgramOutput(std::string(PDFTOTEXT) + " " + pdf + " -");
    for (const char* expected :
         {"Šroubová plocha", "3*sin(r)", "3*cos(r)", "r+0.8*s-2", "from -7 to 5.5"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

    ASSERT_EQ(Run({"render", "-o", pdf}), 0);
    EXPECT_NE(ProgramOutput(std::string(PDFINFO) + " " + pdf).find("500 x 600 pts"), std::string::npos);
    EXPECT_EQ(ProgramOutput(std::string(PDFTOTEXT) + " " + pdf + " -").find("s*sin(r)"), std::string::npos)
        << "no caption";
}

// A disc seen from straight above (vertical angle 90) is drawn round in a
// picture of any size whose window has the picture's proportions: its
// painted box is as wide as it is high, to a pixel. The disc is a regular
// polygon of 20 sides, as round every way as a circle at this size.
TEST_F(CliOutputTest, ADiscSeenFromAboveIsRoundInAPictureOfAnySize)
{
    struct Case {
        std::vector<std::string> view;
        int width, height;
    };
    const Case cases[] = {
        {{"--size", "800x400", "--x1", "-20", "--x2", "20", "--y1", "-10", "--y2", "10"}, 800, 400},
        {{"--size", "300x700", "--x1", "-9", "--x2", "9", "--y1", "-21", "--y2", "21"}, 300, 700},
        {{"--x1", "-10", "--x2", "10", "--y1", "-12", "--y2", "12"}, 500, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string png = File("disc.png").string();
        std::vector<std::string> args{
            "render", "--x",  "r*sin(s)", "--y",  "r*cos(s)", "--z",    "0",  "--r1", "0", "--r2",
            "5",      "--s1", "0",        "--s2", "6.2832",   "--beta", "90", "-o",   png};
        args.insert(args.end(), c.view.begin(), c.view.end());
        ASSERT_EQ(Run(args), 0);
        const std::optional<Picture> picture = DecodePng(FileBytes(png));
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->Width(), c.width);
        ASSERT_EQ(picture->Height(), c.height);
        PixelBox box;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                if (picture->Pixel(x, y) != Colour{255, 255, 230})
                    box.Take({x, y});
        ASSERT_FALSE(box.Empty());
        EXPECT_GT(box.Right - box.Left, 100) << "the disc fills a good part of the picture";
        EXPECT_NEAR(box.Right - box.Left, box.Bottom - box.Top, 1);
    }
}

// An output that names a FIFO, a device or a link to one is refused before
// anything is drawn, and left as it is: a file never takes its place.
TEST_F(CliOutputTest, AnOutputThatIsNoRegularFileIsRefused)
{
    ASSERT_EQ(::mkfifo(File("fifo.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(File("fifo.helicoid").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", File("null.gif"));
    const std::string err = File("err").string();
    const std::vector<std::vector<std::string>> runs = {
        {"render", "-o", File("fifo.png").string()},
        {"render", "-o", "/dev/null"},
        {"animate", "-o", File("null.gif").string()},
        {"render", "--save-setup", File("fifo.helicoid").string()},
    };
    for (const std::vector<std::string>& args : runs) {
        const std::string& named = args.back();
        SCOPED_TRACE(args.front() + " " + named);
        EXPECT_EQ(Run(args, err), 1);
        std::ifstream in(err);
        const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(said, "helicoid-cli " + args.front() + ": cannot write '" + named +
                            "': not a regular file\n");
    }
    EXPECT_TRUE(fs::is_fifo(File("fifo.png")));
    EXPECT_TRUE(fs::is_fifo(File("fifo.helicoid")));
    EXPECT_TRUE(fs::is_symlink(File("null.gif")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
