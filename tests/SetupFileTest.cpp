/*
 * Tests the setup file format. SetupText writes a PictureSetup as a version line and "key = value"
 * lines, and ParseSetup reads text back into a SetupReading holding either a Value or an Error
 * with its line, plus capped Warnings. WriteSetupFile and ReadSetupFile do the same on disk. The
 * in-memory tests check round trips of presets, odd panel texts and view options, defaults for
 * missing keys, lenient layout, and a table of errors with their lines and messages. A disk
 * fixture gives each test a fresh directory and checks failed writes, the size limit, unreadable
 * paths and FIFOs.
 */
#include "SetupFile.h"

#include "ImageFile.h"
#include "MessageTable.h"
#include "PresetKeys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The first line a readable file needs; tests append key lines to it to build minimal files.
const std::string Version = "helicoid-setup 1.0\n";

// Every panel field, so that a text is tried in each of them.
std::string PanelTexts::*const Fields[] = {
    &PanelTexts::X1,          &PanelTexts::X2,         &PanelTexts::Y1,
    &PanelTexts::Y2,          &PanelTexts::R1,         &PanelTexts::R2,
    &PanelTexts::S1,          &PanelTexts::S2,         &PanelTexts::FormulaX,
    &PanelTexts::FormulaY,    &PanelTexts::FormulaZ,   &PanelTexts::Alpha,
    &PanelTexts::Beta,        &PanelTexts::LightAlpha, &PanelTexts::LightBeta,
    &PanelTexts::EyeDistance,
};

// The setup a text reads as; the test fails when it cannot be read.
PictureSetup Read(const std::string& text)
{
    // The message after << is evaluated only when the expectation fails, so Error is dereferenced
    // only when it holds a problem.
    const SetupReading reading = ParseSetup(text, "lesson.helicoid");
    EXPECT_FALSE(reading.Error) << reading.Error->Message();
    // On an error the default setup is returned, so the caller's comparison fails instead of the
    // test crashing.
    return reading.Value.value_or(PictureSetup{});
}

PictureSetup RoundTrip(const PictureSetup& setup)
{
    // Writes the setup as text and reads it straight back; equality with the original shows
    // nothing was lost.
    return Read(SetupText(setup));
}

TEST(SetupFileTest, EveryPresetRoundTripsByItsKey)
{
    // Each preset is paired with the panel it fills, so the round trip covers its formulas as well
    // as the stored key line.
    for (const Preset& preset : Presets) {
        SCOPED_TRACE(preset.Name);
        const PictureSetup setup{PanelWithPreset(preset), &preset, {}};
        const std::string text = SetupText(setup);
        EXPECT_NE(text.find("\npreset = " + std::string(preset.Key) + "\n"), std::string::npos)
            << "the key, not the Czech name, is stored:\n"
            << text;
        EXPECT_EQ(RoundTrip(setup), setup);
    }
    // No preset and an empty panel must also survive, so the "no preset" value is written and read
    // back.
    const PictureSetup none{PanelTexts{}, nullptr, {}};
    EXPECT_EQ(RoundTrip(none), none);
}

// The keys are the file's promise: a reordered or renamed preset list must
// not change what an old file means.
TEST(SetupFileTest, PresetKeysAndTypeListNamesNameTheSamePreset)
{
    // Each stored key paired with its type-list name; lookup must reach the same preset from
    // either, and a file may use either.
    const std::pair<const char*, const char*> pairs[] = {
        {"right-closed", "pravoúhlá uzavřená"},
        {"oblique-closed", "kosoúhlá uzavřená"},
        {"right-open", "pravoúhlá otevřená"},
        {"oblique-open", "kosoúhlá otevřená"},
        {"cylindrical", "válcová"},
        {"cyclic-axial", "cyklická osová"},
        {"cyclic-normal", "cyklická normální"},
    };
    for (const auto& [key, name] : pairs) {
        SCOPED_TRACE(key);
        const Preset* preset = FindPresetByKeyOrName(key);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(preset->Name, name);
        EXPECT_EQ(FindPresetByKeyOrName(name), preset);
        EXPECT_EQ(Read(Version + "preset = " + name + "\n").ChosenPreset, preset)
            << "a file may name the preset as the type list does";
    }
    // Lookup is case-sensitive: a key differing only in case finds nothing.
    EXPECT_EQ(FindPresetByKeyOrName("Right-Closed"), nullptr);
}

// Texts the panel can hold that a plain "key = value" would lose or bend.
TEST(SetupFileTest, OddTextsRoundTripByteForByteInEveryField)
{
    const char* const texts[] = {
        "",                             // an emptied field
        "3,14",                         // a decimal comma, read by the panel as 3
        "pravoúhlá ěščřžýáíéůú ĚŠČŘŽ",  // diacritics, as UTF-8
        " 2.50 ",                       // blanks at both ends
        "\t1\t",                        // tabs at both ends
        "\"quoted\"",                   // quotes of its own
        "a\\b \\x41 \\",                // backslashes, also before what looks like an escape
        "# not a comment",              // a leading hash
        "x = y = z",                    // equals signs
        "line\nbreak\rand\x01\x7f",     // control characters
        "\xe8\xed\xf8",                 // not UTF-8 (the command line passes any bytes)
        "\xc2\xa0nbsp\xc2\xa0",         // no-break spaces, which are not blanks
        "none",                         // the word that means no preset elsewhere
    };
    // Each text is put into each of the sixteen fields in turn, so a quoting rule that misses any
    // one field shows up.
    for (const char* text : texts) {
        // PrintToString escapes control and non-UTF-8 bytes, so the failing text can be told apart
        // in the trace.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        for (std::string PanelTexts::*field : Fields) {
            PictureSetup setup;
            // Only this field is set; the others keep their defaults, so a text that spills into a
            // neighbour fails the whole-setup comparison elsewhere.
            setup.Panel.*field = text;
            EXPECT_EQ(RoundTrip(setup).Panel.*field, text);
        }
    }
}

TEST(SetupFileTest, PlainTextsAreWrittenAsTyped)
{
    PictureSetup setup;
    setup.Panel.FormulaX = "sin(r)+s*cos(r)";
    setup.Panel.S2 = "6,28";
    setup.Panel.X1 = "";
    setup.Panel.Alpha = " 30";
    const std::string text = SetupText(setup);
    for (const char* line :
         {"\nx = sin(r)+s*cos(r)\n", "\ns2 = 6,28\n", "\nx1 = \"\"\n", "\nalpha = \" 30\"\n"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
}

TEST(SetupFileTest, ViewOptionsRoundTrip)
{
    PictureSetup setup;
    // In order: projection, style, line-every 4, mesh of 120 steps along r and 30 along s, an 800
    // by 640 picture, and speed 12, matching the text expected below.
    setup.View = {ProjectionKind::Monge, SurfaceStyle::ShadedLines, 4, 120, 30, 800, 640, 12};
    const std::string text = SetupText(setup);
    // The six view keys must appear consecutively and in this order.
    EXPECT_NE(text.find("\nprojection = monge\nstyle = shaded-lines\nline-every = 4\n"
                        "mesh = 120,30\nsize = 800x640\nspeed = 12\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(RoundTrip(setup), setup);
}

// The axis, the side view and the marked points: written after the other
// view options, read back as they were; "none" for no marks.
TEST(SetupFileTest, AxisSideViewAndMarksRoundTrip)
{
    // The default setup writes the strip axis, no side view and "none" for an empty mark list.
    EXPECT_NE(SetupText(PictureSetup{}).find("\naxis = strip\nside-view = no\nmarks = none\n"),
              std::string::npos);
    PictureSetup setup;
    setup.View.Projection = ProjectionKind::Monge;
    setup.View.Axis = AxisKind::None;
    setup.View.SideView = true;
    // Marks keep the numbers as typed, so "1e-3" and "+4" are written and read back unchanged.
    setup.View.Marks = {{"-3", "2.5"}, {"1e-3", "+4"}};
    const std::string text = SetupText(setup);
    EXPECT_NE(text.find("\naxis = none\nside-view = yes\nmarks = -3,2.5; 1e-3,+4\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(RoundTrip(setup), setup);
    // The third axis value is checked on its own, the rest of the setup being unchanged.
    setup.View.Axis = AxisKind::Line;
    EXPECT_EQ(RoundTrip(setup).View.Axis, AxisKind::Line);
    // Blanks around each number and around ';' are trimmed in marks, unlike mesh, where "80, 20"
    // is an error.
    EXPECT_EQ(Read(Version + "marks =  -3 , 2 ;7,0  \n").View.Marks,
              (std::vector<MarkedPoint>{{"-3", "2"}, {"7", "0"}}))
        << "blanks around the numbers do not count";
}

TEST(SetupFileTest, TheDefaultSetupIsThePanelAtStartUp)
{
    const PictureSetup setup;
    EXPECT_EQ(setup.ChosenPreset, &Presets.front());
    EXPECT_EQ(setup.Panel, PanelWithPreset(Presets.front()));
    EXPECT_EQ(setup.View.StepsR, 80);
    EXPECT_EQ(setup.View.StepsS, 20);
    EXPECT_EQ(setup.View.Width, 500);
    EXPECT_EQ(setup.View.Height, 600);
    EXPECT_EQ(setup.View.AnimationSpeed, AsFastAsPossible);
    // A file of only the version line gives exactly this default setup.
    EXPECT_EQ(Read(Version), setup) << "a key left out keeps its default";
}

// The speed: 0 is as fast as possible, the default; the frames a second
// that earlier files hold (25 was their default) are read as they were.
TEST(SetupFileTest, SpeedZeroIsAsFastAsPossibleAndOldSpeedsStay)
{
    // The default speed is written as 0.
    EXPECT_NE(SetupText(PictureSetup{}).find("\nspeed = 0\n"), std::string::npos);
    for (const int speed : {0, 1, 5, 10, 25, 100}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(Read(Version + "speed = " + std::to_string(speed) + "\n").View.AnimationSpeed,
                  speed);
    }
    struct Interval {
        int speed;
        int milliseconds;
    };
    // FrameInterval gives the milliseconds between frames, 1000 divided by the speed: 25 gives 40,
    // 3 gives 333, and 0 gives no wait at all.
    for (const Interval row : {Interval{0, 0}, Interval{25, 40}, Interval{10, 100},
                               Interval{5, 200}, Interval{3, 333}, Interval{100, 10}})
        EXPECT_EQ(FrameInterval(row.speed), row.milliseconds) << row.speed;
}

TEST(SetupFileTest, PresetFormulasComeBeforeTheFormulasWherever)
{
    // The preset fills the panel wherever its line stands, and any field given in the file wins: z
    // comes before the preset line yet keeps "0".
    const PictureSetup setup = Read(Version + "z = 0\npreset = válcová\nr1 = 1\n");
    EXPECT_EQ(setup.ChosenPreset, FindPresetByKeyOrName("cylindrical"));
    EXPECT_EQ(setup.Panel.FormulaX, "3*sin(r)") << "from the preset";
    EXPECT_EQ(setup.Panel.FormulaZ, "0") << "given, so not the preset's";
    EXPECT_EQ(setup.Panel.R1, "1");
    // With "none" the panel stays at PanelTexts{}, not any preset's formulas.
    EXPECT_EQ(Read(Version + "preset = none\n").Panel, PanelTexts{})
        << "no preset: the default formulas";
}

TEST(SetupFileTest, LayoutThatEditorsLeaveIsAccepted)
{
    // A byte-order mark, extra blanks after the version, CRLF line ends, blank and indented
    // comment lines, tabs around key and value, and no final line end are all accepted.
    const std::string text = "\xEF\xBB\xBFhelicoid-setup   1.0  \r\n"
                             "\r\n"
                             "# a comment\r\n"
                             "   # an indented comment\n"
                             "\tx\t=\ts*r\t\r\n"
                             "y=\"  \"\n"
                             "alpha = 45";  // no line end at the end
    const PictureSetup setup = Read(text);
    EXPECT_EQ(setup.Panel.FormulaX, "s*r");
    // A quoted value keeps its blanks, while the unquoted tabs around s*r are trimmed.
    EXPECT_EQ(setup.Panel.FormulaY, "  ");
    EXPECT_EQ(setup.Panel.Alpha, "45");
}

// Count marks at r = 0, s = 0, as a setup file writes them.
std::string Marks(int count)
{
    // Marks(27) gives 27 points, one more than a file may hold.
    std::string text = "0,0";
    for (int i = 1; i < count; ++i)
        text += "; 0,0";
    return text;
}

// The reason labels the trace; line is the expected line, counted from 1 with the version line as
// 1; message is a part the error text must contain.
struct ErrorCase {
    const char* reason;
    std::string text;
    int line;
    const char* message;
};

TEST(SetupFileTest, ReadErrorsNameTheLineAndGiveNoSetup)
{
    const ErrorCase cases[] = {
        {"empty file", "", 1, "not a Helicoid setup: the first line must be 'helicoid-setup 1.0'"},
        {"no version line", "x = r\n", 1, "not a Helicoid setup"},
        {"version line after a comment", "# hi\n" + Version, 1, "not a Helicoid setup"},
        {"another format", "helicoid-setups 1.0\n", 1, "not a Helicoid setup"},
        {"no version", "helicoid-setup\n", 1, "malformed format version ''"},
        {"version without minor", "helicoid-setup 1\n", 1, "malformed format version '1'"},
        {"version with a word", "helicoid-setup 1.0 beta\n", 1, "malformed format version"},
        {"newer major version", "helicoid-setup 2.0\nx = r\n", 1,
         "the setup is in format 2.0, written by a newer Helicoid; this one reads format 1.x"},
        {"major version 0", "helicoid-setup 0.9\n", 1, "unknown format version 0.9"},
        {"line without =", Version + "x = r\nx2 10\n", 3, "malformed line: expected 'key = value'"},
        {"no key", Version + " = 10\n", 2, "malformed line: '' is not a key"},
        {"key with a blank", Version + "light alpha = 10\n", 2, "'light alpha' is not a key"},
        {"key given twice", Version + "x = r\ny = s\nx = s\n", 4,
         "'x' is given twice, first on line 2"},
        {"unclosed quote", Version + "x = \"r\n", 2,
         "the value of 'x': the closing quote is missing"},
        {"text after the quote", Version + "x = \"r\" s\n", 2, "text after the closing quote"},
        {"unknown escape", Version + "x = \"\\q\"\n", 2, "unknown escape '\\q'"},
        {"short hex escape", Version + "x = \"\\x4\"\n", 2, "unknown escape '\\x'"},
        {"control character", Version + "\nx = a\x01z\n", 3, "control character 0x01"},
        {"lone carriage return", Version + "x = a\rb\n", 2, "control character 0x0D"},
        {"not UTF-8 (Windows-1250)", Version + "x = r\n# \xe8\n", 3,
         "not UTF-8 text (byte 0xE8); save the file as UTF-8"},
        {"overlong UTF-8", Version + "x = \xc0\xaf\n", 2, "not UTF-8 text (byte 0xC0)"},
        {"unknown preset", Version + "preset = valcova\n", 2,
         "unknown preset 'valcova'; the presets are right-closed, oblique-closed, right-open, "
         "oblique-open, cylindrical, cyclic-axial, cyclic-normal (or their names in the type "
         "list), and none for no preset"},
        {"unknown projection", Version + "projection = perspective\n", 2,
         "projection must be central, parallel or monge, not 'perspective'"},
        {"unknown style", Version + "style = wire\n", 2,
         "style must be shaded, shaded-lines or lines, not 'wire'"},
        {"names are lower case", Version + "style = Shaded\n", 2, "not 'Shaded'"},
        {"line-every 0", Version + "line-every = 0\n", 2,
         "line-every takes a whole number from 1 to 1000, not '0'"},
        {"mesh of one number", Version + "mesh = 80\n", 2,
         "mesh takes the steps along r and s as R,S (80,20), each from 1 to 1000, not '80'"},
        {"mesh with a blank", Version + "mesh = 80, 20\n", 2, "not '80, 20'"},
        {"size too small", Version + "size = 10x600\n", 2,
         "size takes the picture's pixels as WIDTHxHEIGHT (500x600), each from 16 to 8000, "
         "not '10x600'"},
        {"speed not whole", Version + "speed = 2.5\n", 2,
         "speed (frames a second, 0 for as fast as possible) takes a whole number from 0 to "
         "100, not '2.5'"},
        {"speed too fast", Version + "speed = 101\n", 2, "from 0 to 100, not '101'"},
        {"unknown axis", Version + "axis = thick\n", 2,
         "axis must be strip, line or none, not 'thick'"},
        {"side view not yes or no", Version + "side-view = true\n", 2,
         "side-view must be yes or no, not 'true'"},
        {"a mark of one number", Version + "marks = 3\n", 2,
         "marks takes points R,S separated by ';' (-3,2; 1.5,4), or none, not '3'"},
        {"a mark that is no number", Version + "marks = 1,2; r,s\n", 2, "not '1,2; r,s'"},
        {"a decimal comma in a mark", Version + "marks = 1,5,2\n", 2, "not '1,5,2'"},
        {"an empty mark", Version + "marks = 1,2;\n", 2, "not '1,2;'"},
        {"27 marks", Version + "marks = " + Marks(27) + "\n", 2,
         "marks takes at most 26 points, not 27"},
    };
    // Every case must give no Value and an Error on the expected line whose text contains the
    // message.
    for (const ErrorCase& row : cases) {
        SCOPED_TRACE(row.reason);
        const SetupReading reading = ParseSetup(row.text, "lesson.helicoid");
        EXPECT_FALSE(reading.Value);
        ASSERT_TRUE(reading.Error);
        EXPECT_EQ(reading.Error->Line, row.line);
        EXPECT_NE(reading.Error->Text.find(row.message), std::string::npos) << reading.Error->Text;
        // rfind with position 0 checks that the message starts with "file:line: ".
        EXPECT_EQ(
            reading.Error->Message().rfind("lesson.helicoid:" + std::to_string(row.line) + ": ", 0),
            0u)
            << reading.Error->Message();
    }
}

// A newer version of the program may add keys: they are skipped with a
// warning, their values unread, and the rest of the file counts.
TEST(SetupFileTest, UnknownKeysAreSkippedWithAWarning)
{
    // Minor version 4 is still read, its major being 1. The value of an unknown key is not parsed,
    // so the unclosed quote after colour is no error, and "Alpha" is skipped while "alpha"
    // applies.
    const SetupReading reading = ParseSetup("helicoid-setup 1.4\n"
                                            "x = r\n"
                                            "colour = \"unclosed\n"
                                            "Alpha = 12\n"
                                            "alpha = 13\n",
                                            "new.helicoid");
    ASSERT_TRUE(reading.Value) << reading.Error->Message();
    EXPECT_EQ(reading.Value->Panel.FormulaX, "r");
    EXPECT_EQ(reading.Value->Panel.Alpha, "13");
    ASSERT_EQ(reading.Warnings.size(), 2u);
    EXPECT_EQ(reading.Warnings[0].Message(), "new.helicoid:3: unknown key 'colour' skipped");
    EXPECT_EQ(reading.Warnings[1].Message(), "new.helicoid:4: unknown key 'Alpha' skipped")
        << "keys are lower case";
}

// A file of unknown keys from end to end keeps the first warnings and
// counts the rest; what is echoed from the file is shown safely.
TEST(SetupFileTest, ManyWarningsKeepTheFirstAndCountTheRest)
{
    std::string text = "helicoid-setup 1.0\n";
    for (int i = 0; i < 25; ++i)
        text += "k" + std::to_string(i) + " = 1\n";
    text += "x = r\n";
    const SetupReading reading = ParseSetup(text, "many.helicoid");
    ASSERT_TRUE(reading.Value);
    EXPECT_EQ(reading.Value->Panel.FormulaX, "r");
    ASSERT_EQ(reading.Warnings.size(), WarningsShown);
    EXPECT_EQ(reading.Warnings.back().Message(), "many.helicoid:21: unknown key 'k19' skipped");
    EXPECT_EQ(reading.MoreWarnings, 5u);
}

// Values are echoed in an error as the program shows any outside text
// (ShownText.h): a control character escaped, a long value cut.
TEST(SetupFileTest, EchoedValuesAreShownSafely)
{
    // Each line's value is decoded and then echoed in the error: control bytes are shown as \x
    // escapes with lower-case hex, and a 100-byte value is cut to 80 bytes and an ellipsis.
    const struct {
        std::string Line;
        std::string Message;
    } cases[] = {
        {"projection = \"\\x1b]0;PWNED\\x07\"",
         "f:2: projection must be central, parallel or monge, not '\\x1b]0;PWNED\\x07'"},
        {"preset = \"a\\x00b\\rc\"",
         "f:2: unknown preset 'a\\x00b\\x0dc'; the presets are "},
        {"mesh = " + std::string(100, '8'),
         "f:2: mesh takes the steps along r and s as R,S (80,20), each from 1 to 1000, not '" +
             std::string(80, '8') + "\u2026'"},
        {"x = \"r\\q\"", "f:2: the value of 'x': unknown escape '\\q'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const SetupReading reading = ParseSetup("helicoid-setup 1.0\n" + c.Line + "\n", "f");
        ASSERT_TRUE(reading.Error);
        EXPECT_EQ(reading.Error->Message().substr(0, c.Message.size()), c.Message);
    }
    const SetupProblem named{"a\x1b[2J.helicoid", 0, "not a regular file"};
    EXPECT_EQ(named.Message(), "a\\x1b[2J.helicoid: not a regular file") << "the file's own name";
}

class SetupFileDiskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory is named by process id so separate test processes do not share it, and
        // anything left from an earlier run is removed first.
        dir = fs::path(::testing::TempDir()) / ("SetupFileTest-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Put(const fs::path& path, const std::string& bytes) const
    {
        // Binary mode writes the bytes as given, with no line-end translation.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path dir;
};

TEST_F(SetupFileDiskTest, WrittenFileReadsBackAsTheSameSetup)
{
    // A preset other than the first, a quoted S2 and a non-default projection, so the disk round
    // trip covers more than the defaults.
    PictureSetup setup{PanelWithPreset(Presets[5]), &Presets[5], {}};
    setup.Panel.S2 = " 6,28 ";
    setup.View.Projection = ProjectionKind::Parallel;
    const std::string path = (dir / "lesson.helicoid").string();
    WriteSetupFile(path, setup);
    const SetupReading reading = ReadSetupFile(path);
    ASSERT_TRUE(reading.Value) << reading.Error->Message();
    EXPECT_EQ(*reading.Value, setup);
    EXPECT_TRUE(reading.Warnings.empty());
}

TEST_F(SetupFileDiskTest, AFailedWriteLeavesNoFile)
{
    // The parent directory does not exist, so the write must throw FileWriteError and must not
    // create that directory.
    const std::string path = (dir / "missing" / "lesson.helicoid").string();
    EXPECT_THROW(WriteSetupFile(path, PictureSetup{}), FileWriteError);
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(SetupFileDiskTest, FilesOverOneMegabyteAreRefusedUnread)
{
    // Filled up with comment lines to exactly the limit, the file is read.
    std::string text = Version + "x = r\n";
    // Lines of 64 bytes are added while the next still fits; a last comment line of '#' then
    // brings the size to exactly SetupFileLimit.
    const std::string comment = "#" + std::string(62, '-') + "\n";
    while (text.size() + comment.size() <= SetupFileLimit)
        text += comment;
    text += std::string(SetupFileLimit - text.size() - 1, '#') + "\n";
    ASSERT_EQ(text.size(), SetupFileLimit);
    Put(dir / "full.helicoid", text);
    const SetupReading full = ReadSetupFile((dir / "full.helicoid").string());
    ASSERT_TRUE(full.Value) << full.Error->Message();
    EXPECT_EQ(full.Value->Panel.FormulaX, "r");

    // One byte over the limit, and the file is refused with an error naming the path.
    Put(dir / "over.helicoid", text + "\n");
    const SetupReading over = ReadSetupFile((dir / "over.helicoid").string());
    EXPECT_FALSE(over.Value);
    ASSERT_TRUE(over.Error);
    EXPECT_EQ(over.Error->Message(),
              (dir / "over.helicoid").string() + ": larger than 1 MB, too large for a setup file");
}

TEST_F(SetupFileDiskTest, AFileThatCannotBeReadIsAnError)
{
    const std::string missing = (dir / "missing.helicoid").string();
    const SetupReading reading = ReadSetupFile(missing);
    EXPECT_FALSE(reading.Value);
    ASSERT_TRUE(reading.Error);
    EXPECT_EQ(reading.Error->Message(),
              missing + ": cannot open the file: No such file or directory");
    // A directory gets past opening but fails on reading, so its message differs from the missing
    // file's.
    EXPECT_NE(ReadSetupFile(dir.string()).Error->Text.find("cannot read the file"),
              std::string::npos)
        << "a directory";
}

// A FIFO may keep its reader waiting for ever (no writer ever comes): it is
// refused at once unless the caller can end the wait, and then the wait is
// ended by what the caller throws, or the bytes are read as they come.
TEST_F(SetupFileDiskTest, AFifoIsReadOnlyByACallerThatCanEndTheWait)
{
    const std::string fifo = (dir / "fifo.helicoid").string();
    // A FIFO with no writer yet: opening it for reading alone would wait.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // Without a callback, the FIFO is refused at once as not a regular file.
    const SetupReading refused = ReadSetupFile(fifo);
    ASSERT_TRUE(refused.Error);
    EXPECT_EQ(refused.Error->Message(), fifo + ": not a regular file");

    struct Stop {};
    int waits = 0;
    // The callback runs between turns of waiting; the third call throws, and the exception passes
    // through ReadSetupFile to this caller.
    EXPECT_THROW(ReadSetupFile(fifo,
                               [&waits] {
                                   if (++waits == 3)
                                       throw Stop{};
                               }),
                 Stop)
        << "no writer: the reading waits, asking the caller between turns";
    EXPECT_EQ(waits, 3);

    // A writer that sends the file in two parts, a pause between them.
    std::thread writer([&fifo] {
        // The version line is flushed, then after a 120 ms pause the x line follows; closing the
        // stream at the end of the lambda ends the file.
        std::ofstream out(fifo, std::ios::binary);
        out << Version << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        out << "x = r*s\n";
    });
    int turns = 0;
    // The reading must wait out the pause, calling the callback at least twice, and join follows
    // only after the reading has returned.
    const SetupReading read = ReadSetupFile(fifo, [&turns] { ++turns; });
    writer.join();
    ASSERT_TRUE(read.Value) << read.Error->Message();
    EXPECT_EQ(read.Value->Panel.FormulaX, "r*s");
    EXPECT_GE(turns, 2) << "the pause was waited out in turns";
}

}  // namespace
