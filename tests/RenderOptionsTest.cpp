/*
 * Checks ParseRenderOptions for the render and animate commands of the command-line tool. Each
 * argument list becomes either a RenderOptions, holding the panel texts, the output choice, the
 * view settings and the numeric limits, or a UsageError whose text tells the user what went wrong.
 * Option values are taken verbatim, and later options override earlier ones. A preset is applied
 * before the single formulas, and a --setup file takes effect at the point where it stands in the
 * list. A fixture writes a temporary setup file for the tests that need one. RenderHelp,
 * TimeoutOption and SetupOf are checked against the same rules.
 */
#include "RenderOptions.h"

#include "PresetKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Parses for the render command; a UsageError is not caught here, so it fails the test that called
// this.
RenderOptions Render(const Args& arguments)
{
    return ParseRenderOptions(RenderCommand::Render, arguments);
}

// Gives the UsageError's text, or an empty string when the parse succeeds, so a test can search
// the message for expected words; any other exception passes through.
std::string UsageMessage(RenderCommand command, const Args& arguments)
{
    try {
        ParseRenderOptions(command, arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "";
}

TEST(RenderOptionsTest, OptionsNotGivenKeepThePanelDefaults)
{
    // With only an output given, every panel text must equal a default PanelTexts, and Help stays
    // false.
    const RenderOptions options = Render({"-o", "out.png"});
    const PanelTexts defaults;
    EXPECT_EQ(options.Output, "out.png");
    EXPECT_EQ(options.Panel.FormulaX, defaults.FormulaX);
    EXPECT_EQ(options.Panel.S2, "6.28");
    EXPECT_EQ(options.Panel.Y2, "10");
    EXPECT_EQ(options.Panel.Alpha, "30");
    EXPECT_FALSE(options.Help);
}

// An option as spelled on the command line, and the PanelTexts member it must fill.
struct FieldCase {
    const char* option;
    std::string PanelTexts::*field;
};

// Each option fills its field with the text exactly as given, also a text
// that begins with a minus sign, is empty or is not a number.
TEST(RenderOptionsTest, EachOptionFillsItsField)
{
    const FieldCase cases[] = {
        {"--x", &PanelTexts::FormulaX},
        {"--y", &PanelTexts::FormulaY},
        {"--z", &PanelTexts::FormulaZ},
        {"--alpha", &PanelTexts::Alpha},
        {"--beta", &PanelTexts::Beta},
        {"--distance", &PanelTexts::EyeDistance},
        {"--light-alpha", &PanelTexts::LightAlpha},
        {"--light-beta", &PanelTexts::LightBeta},
        {"--x1", &PanelTexts::X1},
        {"--x2", &PanelTexts::X2},
        {"--y1", &PanelTexts::Y1},
        {"--y2", &PanelTexts::Y2},
        {"--r1", &PanelTexts::R1},
        {"--r2", &PanelTexts::R2},
        {"--s1", &PanelTexts::S1},
        {"--s2", &PanelTexts::S2},
    };
    for (const FieldCase& row : cases) {
        SCOPED_TRACE(row.option);
        // "-7" and "--help" look like options but must be taken as values, and "" and " 2.50 "
        // show that no trimming or number check happens at parse time. Each text is tried both as
        // the next argument and after "=".
        for (const std::string text : {"-7", "", " 2.50 ", "--help", "12abc"}) {
            const RenderOptions separate = Render({row.option, text, "-o", "a.png"});
            EXPECT_EQ(separate.Panel.*(row.field), text);
            EXPECT_FALSE(separate.Help) << "a value is never taken for an option";
            const RenderOptions joined =
                Render({std::string(row.option) + "=" + text, "-o", "a.png"});
            EXPECT_EQ(joined.Panel.*(row.field), text);
        }
    }
}

TEST(RenderOptionsTest, LaterOptionsOverrideEarlierOnes)
{
    // -o and --r1 are each given twice, and the last of each wins, so repeats are applied in order
    // rather than refused.
    const RenderOptions options = Render({"--r1", "1", "-o", "a.png", "--r1", "2", "-o", "b.bmp"});
    EXPECT_EQ(options.Panel.R1, "2");
    EXPECT_EQ(options.Output, "b.bmp");
}

TEST(RenderOptionsTest, PresetSetsTheFormulasBeforeSingleFormulas)
{
    // The preset's Czech name is given with its accented letters and sets all three formulas from
    // the preset table.
    RenderOptions options = Render({"--preset", "válcová", "-o", "a.png"});
    EXPECT_EQ(options.Panel.FormulaX, "3*sin(r)");
    EXPECT_EQ(options.Panel.FormulaY, "3*cos(r)");
    EXPECT_EQ(options.Panel.FormulaZ, "r+0.8*s-2");

    // --z given before --preset still wins over the preset's z.
    options = Render({"--z", "0", "--preset", "cyklická osová", "-o", "a.png"});
    // x still comes from the preset, while z keeps the explicit 0.
    EXPECT_EQ(options.Panel.FormulaX, "sin(r)*(4+2*cos(s))");
    EXPECT_EQ(options.Panel.FormulaZ, "0");
}

TEST(RenderOptionsTest, PresetNamesMatchExactly)
{
    // A capitalised name, one without accents, one with a trailing blank and an empty one all
    // miss, so names match exactly with no case folding or trimming.
    for (const char* name : {"Válcová", "valcova", "válcová ", ""}) {
        SCOPED_TRACE(name);
        const std::string message =
            UsageMessage(RenderCommand::Render, {"--preset", name, "-o", "a.png"});
        EXPECT_NE(message.find("unknown preset"), std::string::npos);
        // The message quotes every known name, so the user sees what could have been typed.
        EXPECT_NE(message.find("\"cyklická normální\""), std::string::npos) << "names are listed";
    }
}

TEST(RenderOptionsTest, PresetsAreNamedByTheirKeysToo)
{
    const RenderOptions options = Render({"--preset", "cyclic-normal", "-o", "a.png"});
    // The English key selects the same table entry as the Czech name; ChosenPreset is a pointer
    // into the preset table and is compared by address.
    EXPECT_EQ(options.ChosenPreset, FindPresetByKeyOrName("cyklická normální"));
    EXPECT_EQ(options.Panel.FormulaX, "1.2*sin(r)+cos(s)");
    // With no --preset, ChosenPreset points at the first entry of Presets.
    EXPECT_EQ(Render({"-o", "a.png"}).ChosenPreset, &Presets.front()) << "as the panel starts";
}

// One usage row: a label, the command, the arguments, and a fragment the error text must contain,
// not the whole message.
struct UsageCase {
    const char* reason;
    RenderCommand command;
    Args args;
    const char* message;
};

TEST(RenderOptionsTest, UnusableCommandLinesAreUsageErrors)
{
    const auto render = RenderCommand::Render;
    const auto animate = RenderCommand::Animate;
    // Rows cover missing or conflicting outputs, unknown options, values out of range, options
    // that do not fit the chosen format, and options that belong only to the other command. For
    // example, "-o a.gif" under render points the user to animate, and "--timeout 1.5" is refused
    // because seconds must be whole.
    const UsageCase cases[] = {
        {"no output", render, {"--r1", "1"}, "missing -o FILE"},
        {"an unknown option",
         render,
         {"--colour", "red", "-o", "a.png"},
         "unknown option '--colour'"},
        {"an unknown option last", render, {"-o", "a.png", "--bogus"}, "unknown option '--bogus'"},
        {"a value missing", render, {"-o", "a.png", "--r1"}, "option '--r1' needs a value"},
        {"a stray argument", render, {"a.png"}, "unexpected argument 'a.png'"},
        {"an unknown image type",
         render,
         {"-o", "a.jpg"},
         "cannot tell the image format of 'a.jpg'"},
        {"no extension", render, {"-o", "picture"}, "must end in .png, .bmp, .ppm, .svg or .pdf"},
        {"animate's types", animate, {"-o", "a.jpg"}, "must end in .png, .bmp, .ppm or .gif"},
        {"a GIF holds the animation", render, {"-o", "a.gif"}, "use 'helicoid-cli animate"},
        {"an SVG holds one picture", animate, {"-o", "a.svg"}, "use 'helicoid-cli render"},
        {"scale 0", render, {"--scale", "0", "-o", "a.png"}, "from 1 to 8, not '0'"},
        {"scale 9", render, {"--scale=9", "-o", "a.png"}, "from 1 to 8, not '9'"},
        {"scale not a number", render, {"--scale", "2x", "-o", "a.png"}, "not '2x'"},
        {"a vector page has no pixels to scale",
         render,
         {"--scale", "2", "-o", "a.pdf"},
         "--scale makes a larger .png"},
        {"scale belongs to render", animate, {"--scale", "2", "-o", "a.gif"}, "unknown option"},
        {"delay below 10 ms", animate, {"--delay", "5", "-o", "a.gif"}, "from 10 to 655350"},
        {"delay without a GIF", animate, {"--delay", "50", "-o", "a.png"}, "give -o FILE.gif"},
        {"delay belongs to animate", render, {"--delay", "50", "-o", "a.png"}, "unknown option"},
        {"page of a PNG", render, {"--page", "a4", "-o", "a.png"}, "give -o FILE.pdf"},
        {"page of an SVG", render, {"--page", "a4", "-o", "a.svg"}, "give -o FILE.pdf"},
        {"unknown paper",
         render,
         {"--page", "a5", "-o", "a.pdf"},
         "--page takes a4 or letter, not 'a5'"},
        {"title without a page",
         render,
         {"--title", "Lesson", "-o", "a.pdf"},
         "--title goes on a handout page"},
        {"page belongs to render", animate, {"--page", "a4", "-o", "a.gif"}, "unknown option"},
        {"end hold below 0", animate, {"--end-hold", "-1", "-o", "a.gif"}, "from 0 to 655350"},
        {"end hold without a GIF",
         animate,
         {"--end-hold", "0", "--frames", "d"},
         "--end-hold is the last frame's time in a .gif"},
        {"end hold belongs to animate",
         render,
         {"--end-hold", "0", "-o", "a.png"},
         "unknown option"},
        {"timeout 0", render, {"--timeout", "0", "-o", "a.png"}, "from 1 to 86400, not '0'"},
        {"timeout in parts of seconds",
         animate,
         {"--timeout", "1.5", "--frames", "d"},
         "from 1 to 86400, not '1.5'"},
        {"frames belong to animate",
         render,
         {"--frames", "d", "-o", "a.png"},
         "unknown option '--frames'"},
        {"an unknown projection",
         render,
         {"--projection", "foo", "-o", "a.png"},
         "--projection must be central, parallel or monge, not 'foo'"},
        {"an unknown style",
         animate,
         {"--style=x", "-o", "a.gif"},
         "--style must be shaded, shaded-lines or lines, not 'x'"},
        {"line every 0",
         render,
         {"--line-every", "0", "-o", "a.svg"},
         "--line-every takes a whole number from 1 to 1000, not '0'"},
        {"steps 0",
         render,
         {"--steps", "0,20", "-o", "a.png"},
         "--steps takes R,S, the cells of the grid along r and along s, each a whole number "
         "from 1 to 1000, not '0,20'"},
        {"steps past 1000", animate, {"--steps=80,1001", "-o", "a.gif"}, "not '80,1001'"},
        {"steps of one number", render, {"--steps", "80", "-o", "a.png"}, "not '80'"},
        {"size 0x10",
         render,
         {"--size", "0x10", "-o", "a.png"},
         "--size takes WxH, the picture's width and height in pixels, each a whole number from "
         "16 to 8000, not '0x10'"},
        {"size past 8000", animate, {"--size", "8001x600", "--frames", "d"}, "not '8001x600'"},
        {"size with a comma", render, {"--size", "500,600", "-o", "a.png"}, "not '500,600'"},
        {"an unknown axis",
         render,
         {"--axis", "thick", "-o", "a.png"},
         "--axis must be strip, line or none, not 'thick'"},
        {"side view neither yes nor no",
         render,
         {"--side-view=1", "-o", "a.png"},
         "--side-view takes yes or no (alone: yes), not '1'"},
        {"a mark of one number",
         render,
         {"--mark", "3", "-o", "a.png"},
         "--mark takes R,S, the values of r and s of a point of the surface (-3,2.5), or none, "
         "not '3'"},
        {"a mark that is no number", animate, {"--mark=r,s", "-o", "a.gif"}, "not 'r,s'"},
        {"a mark without its value", render, {"-o", "a.png", "--mark"}, "not ''"},
        {"animate without output", animate, {}, "give either -o FILE or --frames DIR"},
        {"animate with both outputs",
         animate,
         {"-o", "a.png", "--frames", "d"},
         "give either -o FILE or --frames DIR"},
    };
    for (const UsageCase& row : cases) {
        SCOPED_TRACE(row.reason);
        const std::string message = UsageMessage(row.command, row.args);
        // A successful parse gives "", which contains no fragment, so such a row fails and prints
        // the empty message.
        EXPECT_NE(message.find(row.message), std::string::npos) << message;
    }
}

TEST(RenderOptionsTest, AnimateWritesFramesOrTheLastOne)
{
    // Animate takes either --frames alone or -o alone, and the extension check ignores case, so
    // "x.PPM" is accepted.
    EXPECT_EQ(ParseRenderOptions(RenderCommand::Animate, {"--frames", "dir"}).FramesDir, "dir");
    EXPECT_EQ(ParseRenderOptions(RenderCommand::Animate, {"-o", "x.PPM"}).Output, "x.PPM");
}

TEST(RenderOptionsTest, ScaleDelayAndTimeoutTakeWholeNumbers)
{
    // Defaults are scale 1, delay 40, end hold 2000 and timeout 0; the top values 8, 655350 and
    // 86400 are accepted, so each range includes its upper end.
    EXPECT_EQ(Render({"-o", "a.png"}).Scale, 1);
    EXPECT_EQ(Render({"--scale", "8", "-o", "a.bmp"}).Scale, 8);
    EXPECT_EQ(Render({"--scale", "1", "-o", "a.svg"}).Scale, 1) << "1 is no scaling";
    const auto animate = [](const Args& arguments) {
        return ParseRenderOptions(RenderCommand::Animate, arguments);
    };
    EXPECT_EQ(animate({"-o", "a.gif"}).Delay, 40);
    EXPECT_EQ(animate({"--delay=70", "-o", "a.GIF"}).Delay, 70);
    EXPECT_EQ(animate({"--delay", "655350", "-o", "a.gif"}).Delay, 655350);
    EXPECT_EQ(animate({"-o", "a.gif"}).EndHold, 2000);
    EXPECT_EQ(animate({"--end-hold", "0", "-o", "a.gif"}).EndHold, 0) << "none: as today";
    EXPECT_EQ(animate({"--end-hold=655350", "-o", "a.gif"}).EndHold, 655350);
    EXPECT_EQ(Render({"-o", "a.png"}).Timeout, 0) << "no limit";
    EXPECT_EQ(Render({"--timeout", "86400", "-o", "a.png"}).Timeout, 86400);
    EXPECT_EQ(animate({"--timeout=5", "--frames", "d"}).Timeout, 5);
}

// --allow-large takes no value, wherever it stands.
TEST(RenderOptionsTest, AllowLargeIsAFlag)
{
    // The flag counts whether it comes first or last, but "=yes" is refused with exactly this
    // whole message, compared whole here unlike the usage table.
    EXPECT_FALSE(Render({"-o", "a.png"}).AllowLarge);
    EXPECT_TRUE(Render({"--allow-large", "-o", "a.png"}).AllowLarge);
    EXPECT_TRUE(Render({"-o", "a.png", "--allow-large"}).AllowLarge) << "last, with nothing after";
    EXPECT_EQ(UsageMessage(RenderCommand::Render, {"--allow-large=yes", "-o", "a.png"}),
              "--allow-large takes no value");
}

// The --timeout read ahead of the rest, so that it bounds the reading of a
// setup file named before it: what the parse itself would take.
TEST(RenderOptionsTest, TheTimeoutIsReadAheadAsTheParseReadsIt)
{
    const struct {
        Args Arguments;
        int Timeout;
        const char* Reason;
    } cases[] = {
        {{"-o", "a.png"}, 0, "none given"},
        {{"--setup", "f", "--timeout", "5"}, 5, "after the setup file"},
        {{"--timeout=7", "--setup", "f"}, 7, "with ="},
        {{"--timeout", "5", "--timeout", "9"}, 9, "the last one counts"},
        {{"--allow-large", "--timeout", "3"}, 3, "a flag takes no value"},
        {{"--title", "--timeout", "--timeout", "4"}, 4, "a value that looks like the option"},
        {{"--timeout", "0"}, 0, "out of range: the parse refuses it"},
        {{"--help", "--timeout", "5"}, 0, "help ends the reading"},
        {{"stray", "--timeout", "5"}, 0, "an argument the parse refuses"},
    };
    // TimeoutOption must agree with the full parse. In "--title --timeout --timeout 4", --title
    // takes the first "--timeout" as its value, so the next pair gives 4. Where the parse would
    // refuse the line or the value, as with "stray" or "0", the result is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Reason);
        EXPECT_EQ(TimeoutOption(c.Arguments), c.Timeout);
    }
}

TEST(RenderOptionsTest, StepsAndSizeAreViewOptions)
{
    // Without view options, View equals a default ViewOptions. 1000 and 1 steps and an 8000 by 16
    // size are the extreme values accepted.
    const ViewOptions defaults = Render({"-o", "a.png"}).View;
    EXPECT_EQ(defaults, ViewOptions{});
    const ViewOptions view = Render({"--steps", "1000,1", "--size=8000x16", "-o", "a.png"}).View;
    EXPECT_EQ(view.StepsR, 1000);
    EXPECT_EQ(view.StepsS, 1);
    EXPECT_EQ(view.Width, 8000);
    EXPECT_EQ(view.Height, 16);
    EXPECT_EQ(
        ParseRenderOptions(RenderCommand::Animate, {"--steps", "4,3", "--frames", "d"}).View.StepsR,
        4);
}

// --side-view alone says yes and takes no value; --mark adds a point each
// time, none drops those given before; more than 26 marks are refused.
TEST(RenderOptionsTest, AxisSideViewAndMarksAreViewOptions)
{
    // Marks are kept as texts; in "--mark=1.5, 4" the blank after the comma is dropped, giving
    // {"1.5", "4"}.
    const ViewOptions view =
        Render({"--axis", "line", "--side-view", "--mark", "-3,2", "--mark=1.5, 4", "-o", "a.png"})
            .View;
    EXPECT_EQ(view.Axis, AxisKind::Line);
    EXPECT_TRUE(view.SideView);
    EXPECT_EQ(view.Marks, (std::vector<MarkedPoint>{{"-3", "2"}, {"1.5", "4"}}));
    // --side-view and then --side-view=no: the later setting wins.
    EXPECT_FALSE(Render({"--side-view", "--side-view=no", "-o", "a.png"}).View.SideView);
    EXPECT_EQ(Render({"--axis=none", "-o", "a.png"}).View.Axis, AxisKind::None);
    EXPECT_TRUE(Render({"--mark", "1,2", "--mark", "none", "-o", "a.png"}).View.Marks.empty());
    Args many;
    for (int i = 0; i < 26; ++i)
        many.insert(many.end(), {"--mark", std::to_string(i) + ",0"});
    many.insert(many.end(), {"-o", "a.png"});
    EXPECT_EQ(Render(many).View.Marks.size(), 26u);
    // The 27th mark goes before the last two arguments, "-o" and "a.png", so the line stays
    // complete and only the count is refused.
    many.insert(many.end() - 2, {"--mark", "26,0"});
    EXPECT_EQ(UsageMessage(RenderCommand::Render, many),
              "--mark: at most 26 points can be marked (A to Z)");
}

TEST(RenderOptionsTest, AHandoutPageOfEitherPaperWithATitle)
{
    // Page stays unset without --page. Paper names ignore case, as "Letter" shows, and so does the
    // ".PDF" extension. An empty title is accepted and stored empty.
    EXPECT_FALSE(Render({"-o", "a.pdf"}).Page) << "a page of the picture's size";
    EXPECT_EQ(Render({"--page", "a4", "-o", "a.pdf"}).Page, PaperSize::A4);
    EXPECT_EQ(Render({"--page=Letter", "-o", "a.PDF"}).Page, PaperSize::Letter);
    const RenderOptions titled = Render({"--page", "letter", "--title", "Úloha 7", "-o", "a.pdf"});
    EXPECT_EQ(titled.Title, "Úloha 7");
    EXPECT_EQ(Render({"--page", "a4", "--title", "", "-o", "a.pdf"}).Title, "") << "empty: none";
}

TEST(RenderOptionsTest, HelpListsEveryOptionWithItsDefault)
{
    // --help after other options sets Help, and "-h" alone succeeds without -o, so the
    // missing-output check does not apply when help is asked.
    EXPECT_TRUE(Render({"--r1", "1", "--help"}).Help);
    EXPECT_TRUE(Render({"-h"}).Help) << "help needs no output";
    const std::string help = RenderHelp(RenderCommand::Animate);
    for (const char* line :
         {"--x TEXT", "[s*sin(r)]", "--alpha TEXT", "[30]", "--distance TEXT", "[40]",
          "--light-beta TEXT", "--y2 TEXT", "[10]", "--s2 TEXT", "[6.28]", "--preset NAME",
          "\"pravoúhlá uzavřená\"", "right-closed", "-o FILE", "--frames DIR", ".gif",
          "--delay MS", "--end-hold MS", "[2000]", "--timeout SECONDS", "124", "130", "143", "--setup FILE",
          "--save-setup FILE", "--projection KIND", "[central]", "--style STYLE", "[shaded]",
          "--line-every K", "--steps R,S", "[80,20]", "--size WxH",
          "[500x600]", "--axis KIND", "[strip]", "--side-view[=yes|no]", "--mark R,S"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    // Render's help omits --frames but lists --scale, .svg, --page and --title, which animate
    // refuses.
    EXPECT_EQ(RenderHelp(RenderCommand::Render).find("--frames"), std::string::npos);
    EXPECT_NE(RenderHelp(RenderCommand::Render).find("--scale N"), std::string::npos);
    EXPECT_NE(RenderHelp(RenderCommand::Render).find(".svg"), std::string::npos);
    EXPECT_NE(RenderHelp(RenderCommand::Render).find("--timeout SECONDS"), std::string::npos);
    EXPECT_NE(RenderHelp(RenderCommand::Render).find("--page a4|letter"), std::string::npos);
    EXPECT_NE(RenderHelp(RenderCommand::Render).find("--title TEXT"), std::string::npos);
}

// Gives each test a fresh directory under the test temporary directory, named with the process id
// so that two test processes do not share it. The directory is removed first in case an earlier
// run left it, and removed again in TearDown.
class RenderOptionsSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("RenderOptionsTest-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        lesson = (dir / "lesson.helicoid").string();
        // The file sets the cyclic-axial preset, z 1, alpha 45, a 40 by 10 mesh and one mark at
        // 0,0; the tests below check that each of these arrives.
        std::ofstream(lesson) << "helicoid-setup 1.0\n"
                                 "preset = cyclic-axial\n"
                                 "z = 1\n"
                                 "alpha = 45\n"
                                 "mesh = 40,10\n"
                                 "marks = 0,0\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::string lesson;
};

// Options before --setup are replaced by the file, options after it change
// the file's values; --preset still comes before the single formulas.
TEST_F(RenderOptionsSetupTest, TheFileStandsWhereItIsGiven)
{
    const Preset* axial = FindPresetByKeyOrName("cyclic-axial");
    const Preset* cylindrical = FindPresetByKeyOrName("cylindrical");

    // --alpha 10, --z 9 and --preset válcová all come before --setup, so the file replaces them:
    // alpha 45, z 1, the axial preset's x, and StepsR 40 from "mesh = 40,10".
    RenderOptions options = Render(
        {"--alpha", "10", "--z", "9", "--preset", "válcová", "--setup", lesson, "-o", "a.png"});
    EXPECT_EQ(options.Panel.Alpha, "45") << "the file's";
    EXPECT_EQ(options.Panel.FormulaZ, "1") << "the file's, not the earlier --z";
    EXPECT_EQ(options.Panel.FormulaX, axial->FormulaX) << "the file's preset";
    EXPECT_EQ(options.ChosenPreset, axial);
    EXPECT_EQ(options.View.StepsR, 40);

    options = Render({"--setup", lesson, "--alpha", "10", "--beta=5", "-o", "a.png"});
    EXPECT_EQ(options.Panel.Alpha, "10");
    EXPECT_EQ(options.Panel.Beta, "5");
    EXPECT_EQ(options.Panel.FormulaZ, "1");

    // --x s comes before the file, so the file overwrites it; --preset válcová after the file then
    // sets all three formulas.
    options = Render({"--x", "s", "--setup", lesson, "--preset", "válcová", "-o", "a.png"});
    EXPECT_EQ(options.ChosenPreset, cylindrical);
    EXPECT_EQ(options.Panel.FormulaZ, cylindrical->FormulaZ) << "the later preset's";
    EXPECT_EQ(options.Panel.FormulaX, cylindrical->FormulaX) << "--x came before the file";

    // --y r stands after the file and before --preset, yet it keeps its value, because single
    // formulas are applied after the preset.
    options = Render({"--setup", lesson, "--y", "r", "--preset", "válcová", "-o", "a.png"});
    EXPECT_EQ(options.Panel.FormulaY, "r") << "a single formula after the file wins";

    // SetupOf must carry the same panel, chosen preset and view as the parsed options.
    EXPECT_EQ(SetupOf(options).Panel, options.Panel);
    EXPECT_EQ(SetupOf(options).ChosenPreset, cylindrical);
    EXPECT_EQ(SetupOf(options).View, options.View);
}

TEST_F(RenderOptionsSetupTest, SaveSetupNeedsNoPicture)
{
    // --save-setup alone needs no -o, and Output stays empty; giving both -o and --frames to
    // animate is still refused alongside it.
    EXPECT_EQ(Render({"--save-setup", "a.helicoid"}).SaveSetup, "a.helicoid");
    EXPECT_TRUE(Render({"--save-setup", "a.helicoid"}).Output.empty());
    EXPECT_EQ(ParseRenderOptions(RenderCommand::Animate, {"--save-setup=b.helicoid"}).SaveSetup,
              "b.helicoid");
    EXPECT_NE(UsageMessage(RenderCommand::Animate,
                           {"--save-setup", "a.helicoid", "-o", "a.png", "--frames", "d"})
                  .find("give either -o FILE or --frames DIR"),
              std::string::npos);
}

TEST_F(RenderOptionsSetupTest, AnUnreadableFileIsASetupFileError)
{
    std::ofstream(dir / "bad.helicoid") << "helicoid-setup 1.0\nstyle = wire\n";
    const std::string bad = (dir / "bad.helicoid").string();
    try {
        Render({"--setup", bad, "-o", "a.png"});
        ADD_FAILURE() << "no error";
    } catch (const SetupFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  bad + ":2: style must be shaded, shaded-lines or lines, not 'wire'");
    }
    EXPECT_THROW(Render({"--setup", (dir / "none.helicoid").string(), "-o", "a.png"}),
                 SetupFileError);

    // A 1.1 header with an unknown key does not fail: the key is skipped and a warning naming path
    // and line is recorded.
    std::ofstream(dir / "new.helicoid") << "helicoid-setup 1.1\ncolour = red\n";
    EXPECT_EQ(Render({"--setup", (dir / "new.helicoid").string(), "-o", "a.png"}).SetupWarnings,
              std::vector<std::string>{(dir / "new.helicoid").string() +
                                       ":2: unknown key 'colour' skipped"});
}

// The drawing options set the view, after a setup file's as any option.
TEST_F(RenderOptionsSetupTest, ProjectionStyleAndLineEverySetTheView)
{
    // The file has no projection line, yet the earlier --projection monge gives way to central. So
    // loading the file resets view settings the file does not name, while --style and --line-every
    // after it still apply.
    const RenderOptions options =
        ParseRenderOptions(RenderCommand::Animate, {"--projection", "monge", "--setup", lesson,
                                                    "--style", "shaded-lines", "--line-every=4",
                                                    "-o", "a.gif"});
    EXPECT_EQ(options.View.Projection, ProjectionKind::Central) << "the file's";
    EXPECT_EQ(options.View.Style, SurfaceStyle::ShadedLines);
    EXPECT_EQ(options.View.LineEvery, 4);
    EXPECT_EQ(options.View.StepsR, 40) << "the file's";
    EXPECT_EQ(Render({"--projection", "parallel", "-o", "a.png"}).View.Projection,
              ProjectionKind::Parallel);
    const RenderOptions marked =
        Render({"--setup", lesson, "--mark", "1,2", "--side-view", "-o", "a.png"});
    // The file's mark at 0,0 plus --mark 1,2 makes two: --mark after the file adds to the file's
    // marks instead of replacing them.
    EXPECT_EQ(marked.View.Marks.size(), 2u) << "the file's mark, and one more";
    EXPECT_TRUE(marked.View.SideView);
}

}  // namespace
