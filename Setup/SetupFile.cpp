#include "SetupFile.h"

#include "FileWriting.h"
#include "MessageTable.h"
#include "PresetKeys.h"
#include "SetupValue.h"
#include "ShownText.h"
#include "Utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view FormatName = "helicoid-setup";
constexpr std::string_view NoPreset = "none";

// A panel field's key; each is the name of its helicoid-cli option.
struct TextKey {
    const char* Name;
    std::string PanelTexts::*Field;
};

const TextKey TextKeys[] = {
    {"x", &PanelTexts::FormulaX},
    {"y", &PanelTexts::FormulaY},
    {"z", &PanelTexts::FormulaZ},
    {"r1", &PanelTexts::R1},
    {"r2", &PanelTexts::R2},
    {"s1", &PanelTexts::S1},
    {"s2", &PanelTexts::S2},
    {"x1", &PanelTexts::X1},
    {"x2", &PanelTexts::X2},
    {"y1", &PanelTexts::Y1},
    {"y2", &PanelTexts::Y2},
    {"alpha", &PanelTexts::Alpha},
    {"beta", &PanelTexts::Beta},
    {"distance", &PanelTexts::EyeDistance},
    {"light-alpha", &PanelTexts::LightAlpha},
    {"light-beta", &PanelTexts::LightBeta},
};

const TextKey* FindTextKey(std::string_view name)
{
    for (const TextKey& key : TextKeys)
        if (name == key.Name)
            return &key;
    return nullptr;
}

std::string VersionLine()
{
    return std::string(FormatName) + " " + std::to_string(SetupFormatMajor) + "." +
           std::to_string(SetupFormatMinor);
}

// The problem that ends a reading, thrown inside this file only.
struct LineError {
    int Line;
    std::string Text;
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A byte as "0xE8".
std::string Hex(char character)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(character));
    return hex;
}

int LineOf(std::string_view text, std::size_t position)
{
    int line = 1;
    for (std::size_t i = 0; i < position; ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

// Refuses control characters other than the tab; a line's end (LF or CRLF)
// is already cut off.
void CheckCharacters(std::string_view line, int number)
{
    for (char character : line) {
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            throw LineError{number, "control character " + Hex(character) +
                                        " in the line; write it as an escape in a quoted value"};
    }
}

// A run of digits as a version number, or -1.
int VersionNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 4)
        return -1;
    int value = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9')
            return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

void CheckVersionLine(std::string_view line)
{
    line = Trimmed(line);
    const std::string expected = "the first line must be '" + VersionLine() + "'";
    if (!line.starts_with(FormatName) ||
        (line.size() > FormatName.size() && !IsBlank(line[FormatName.size()])))
        throw LineError{1, "not a Helicoid setup: " + expected};
    const std::string_view version = Trimmed(line.substr(FormatName.size()));
    const std::size_t point = version.find('.');
    const int major =
        point == std::string_view::npos ? -1 : VersionNumber(version.substr(0, point));
    const int minor =
        point == std::string_view::npos ? -1 : VersionNumber(version.substr(point + 1));
    if (major < 0 || minor < 0)
        throw LineError{1, "malformed format version " + QuotedText(version) + ": " + expected};
    if (major > SetupFormatMajor)
        throw LineError{1, "the setup is in format " + std::string(version) +
                               ", written by a newer Helicoid; this one reads format " +
                               std::to_string(SetupFormatMajor) + ".x"};
    if (major < SetupFormatMajor)
        throw LineError{1, "unknown format version " + std::string(version) + ": " + expected};
}

bool IsKeyCharacter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '_' ||
           character == '.';
}

bool IsKey(std::string_view key)
{
    if (key.empty())
        return false;
    for (char character : key)
        if (!IsKeyCharacter(character))
            return false;
    return true;
}

// One reading of a file: the setup as built so far and what was found.
class SetupReader {
public:
    explicit SetupReader(std::string file) : file_(std::move(file)) {}

    void ReadLine(std::string_view line, int number);
    // The setup the lines describe: the preset's formulas, then the texts.
    PictureSetup Finish();
    std::vector<SetupProblem>& Warnings() { return warnings_; }
    std::size_t MoreWarnings() const { return moreWarnings_; }

private:
    void ReadKnownKey(std::string_view key, std::string_view written, int number);
    void ReadPreset(const std::string& value, int number);
    void Warn(int number, std::string text);

    std::string file_;
    PictureSetup setup_;
    bool presetGiven_ = false;
    std::vector<std::pair<std::string PanelTexts::*, std::string>> texts_;
    std::map<std::string, int, std::less<>> keyLines_;
    std::vector<SetupProblem> warnings_;
    std::size_t moreWarnings_ = 0;
};

// A file of a megabyte may hold a quarter of a million unknown keys: the
// first few are kept, the rest only counted.
void SetupReader::Warn(int number, std::string text)
{
    if (warnings_.size() < WarningsShown)
        warnings_.push_back({file_, number, std::move(text)});
    else
        ++moreWarnings_;
}

void SetupReader::ReadLine(std::string_view line, int number)
{
    CheckCharacters(line, number);
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#')
        return;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        throw LineError{number, "malformed line: expected 'key = value'"};
    const std::string_view key = Trimmed(content.substr(0, equals));
    if (!IsKey(key))
        throw LineError{number, "malformed line: " + QuotedText(key) + " is not a key"};
    if (!FindTextKey(key) && !FindViewOptionField(key) && key != "preset") {
        // Skipped, so that a file of a newer version still opens.
        Warn(number, "unknown key " + QuotedText(key) + " skipped");
        return;
    }
    const auto seen = keyLines_.find(key);
    if (seen != keyLines_.end())
        throw LineError{number, QuotedText(key) + " is given twice, first on line " +
                                    std::to_string(seen->second)};
    keyLines_.emplace(std::string(key), number);
    ReadKnownKey(key, Trimmed(content.substr(equals + 1)), number);
}

void SetupReader::ReadKnownKey(std::string_view key, std::string_view written, int number)
{
    const ValueReading value = ReadValue(written);
    if (!value.Error.empty())
        throw LineError{number, "the value of " + QuotedText(key) + ": " + value.Error};
    if (key == "preset") {
        ReadPreset(value.Text, number);
    } else if (const TextKey* text = FindTextKey(key)) {
        texts_.emplace_back(text->Field, value.Text);
    } else {
        const std::string error = FindViewOptionField(key)->Read(value.Text, setup_.View);
        if (!error.empty())
            throw LineError{number, error};
    }
}

void SetupReader::ReadPreset(const std::string& value, int number)
{
    presetGiven_ = true;
    if (value == NoPreset) {
        setup_.ChosenPreset = nullptr;
        return;
    }
    setup_.ChosenPreset = FindPresetByKeyOrName(value);
    if (!setup_.ChosenPreset)
        throw LineError{number, "unknown preset " + QuotedText(value) + "; the presets are " +
                                    PresetKeyList() + " (or their names in the type list), and " +
                                    std::string(NoPreset) + " for no preset"};
}

PictureSetup SetupReader::Finish()
{
    if (presetGiven_ && setup_.ChosenPreset)
        ApplyPreset(*setup_.ChosenPreset, setup_.Panel);
    for (const auto& [field, text] : texts_)
        setup_.Panel.*field = text;
    return setup_;
}

// Splits Text into lines (LF or CRLF), the version line first, and reads
// them. Throws LineError.
PictureSetup ReadLines(std::string_view text, SetupReader& reader)
{
    int number = 0;
    for (std::size_t start = 0; start < text.size() || number == 0;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        ++number;
        if (number == 1)
            CheckVersionLine(line);
        else
            reader.ReadLine(line, number);
        start = end + 1;
    }
    return reader.Finish();
}

SetupReading WholeFileError(const std::string& file, std::string text)
{
    SetupReading reading;
    reading.Error = SetupProblem{file, 0, std::move(text)};
    return reading;
}

// A file descriptor, closed when this ends.
struct OpenFile {
    explicit OpenFile(int descriptor) : Descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (Descriptor >= 0)
            ::close(Descriptor);
    }
    int Descriptor;
};

constexpr std::size_t ReadFailed = static_cast<std::size_t>(-1);
// How long a wait for bytes lasts before WhileWaiting is asked again.
constexpr int WaitMilliseconds = 50;

// Reads from Descriptor until its end or until Text is full; the bytes
// read, or ReadFailed with errno set. With WhileWaiting, a source that has
// no bytes yet is waited for in short turns, WhileWaiting called after
// each (a signal ends a turn at once); what it throws ends the reading.
std::size_t ReadUpTo(int descriptor, std::string& text,
                     const std::function<void()>& whileWaiting)
{
    std::size_t size = 0;
    while (size < text.size()) {
        if (whileWaiting) {
            whileWaiting();
            pollfd wanted{descriptor, POLLIN, 0};
            const int ready = ::poll(&wanted, 1, WaitMilliseconds);
            if (ready < 0 && errno != EINTR)
                return ReadFailed;
            if (ready <= 0)
                continue;
        }
        const ssize_t count = ::read(descriptor, text.data() + size, text.size() - size);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return ReadFailed;
        }
        size += static_cast<std::size_t>(count);
    }
    return size;
}

}  // namespace

std::string SetupProblem::Message() const
{
    // What the file holds is echoed in Text already shown safely; the whole
    // line is shown so too, for the file's own name and anything missed.
    return ShownText(File + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": " + Text);
}

std::string SetupText(const PictureSetup& setup)
{
    std::string text = VersionLine() + "\n";
    text +=
        "preset = " + std::string(setup.ChosenPreset ? setup.ChosenPreset->Key : NoPreset) + "\n";
    for (const TextKey& key : TextKeys)
        text += std::string(key.Name) + " = " + WrittenValue(setup.Panel.*key.Field) + "\n";
    for (const ViewOptionField& field : ViewOptionFields())
        text += std::string(field.Name) + " = " + field.Write(setup.View) + "\n";
    return text;
}

SetupReading ParseSetup(std::string_view text, const std::string& file)
{
    // A byte order mark that some editors put first is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    SetupReader reader(file);
    SetupReading reading;
    try {
        const std::size_t invalid = FirstInvalidUtf8(text);
        if (invalid != std::string_view::npos)
            throw LineError{LineOf(text, invalid), "not UTF-8 text (byte " + Hex(text[invalid]) +
                                                       "); save the file as UTF-8"};
        reading.Value = ReadLines(text, reader);
    } catch (const LineError& error) {
        reading.Error = SetupProblem{file, error.Line, error.Text};
    }
    reading.Warnings = std::move(reader.Warnings());
    reading.MoreWarnings = reader.MoreWarnings();
    return reading;
}

SetupReading ReadSetupFile(const std::string& path, const std::function<void()>& whileWaiting)
{
    // Opened without waiting: a FIFO with no writer yet would block open()
    // itself, before any stop could be taken.
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const int descriptor = file.Descriptor;
    if (descriptor < 0)
        return WholeFileError(path, std::string("cannot open the file: ") + std::strerror(errno));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return WholeFileError(path, std::string("cannot read the file: ") + std::strerror(errno));
    // A pipe, a FIFO or a device may hold back its bytes for ever: it is
    // read only by a caller that can end the wait.
    const bool waits = !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
    if (waits && !whileWaiting)
        return WholeFileError(path, "not a regular file");
    // One byte past the limit tells a file at the limit from a larger one.
    std::string text(SetupFileLimit + 1, '\0');
    const std::size_t size = ReadUpTo(descriptor, text, waits ? whileWaiting : nullptr);
    if (size == ReadFailed)
        return WholeFileError(path, std::string("cannot read the file: ") + std::strerror(errno));
    if (size > SetupFileLimit)
        return WholeFileError(path, "larger than 1 MB, too large for a setup file");
    text.resize(size);
    return ParseSetup(text, path);
}

void WriteSetupFile(const std::string& path, const PictureSetup& setup)
{
    WriteFileBytes(path, [&setup] {
        const std::string text = SetupText(setup);
        return std::vector<std::uint8_t>(text.begin(), text.end());
    });
}
