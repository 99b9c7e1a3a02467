#include "RenderOptions.h"

#include "ImageFile.h"
#include "Presets.h"
#include "ReadInteger.h"

#include <optional>

namespace {

// One panel field as an option.
struct FieldOption {
    const char* Name;
    std::string TPanelTexts::*Field;
    const char* Meaning;
};

const FieldOption FieldOptions[] = {
    {"--x", &TPanelTexts::EditRovX, "formula x(r,s)"},
    {"--y", &TPanelTexts::EditRovY, "formula y(r,s)"},
    {"--z", &TPanelTexts::EditRovZ, "formula z(r,s)"},
    {"--alpha", &TPanelTexts::SpinEditAlfa, "horizontal view angle, degrees (integer)"},
    {"--beta", &TPanelTexts::SpinEditBeta, "vertical view angle, degrees (integer)"},
    {"--distance", &TPanelTexts::EditD, "distance of the eye from the origin"},
    {"--light-alpha", &TPanelTexts::EditAlfaLight, "horizontal light angle, degrees"},
    {"--light-beta", &TPanelTexts::EditBetaLight, "vertical light angle, degrees"},
    {"--x1", &TPanelTexts::EditX1, "picture window: u at the left edge"},
    {"--x2", &TPanelTexts::EditX2, "picture window: u at the right edge"},
    {"--y1", &TPanelTexts::EditY1, "picture window: v at the bottom edge"},
    {"--y2", &TPanelTexts::EditY2, "picture window: v at the top edge"},
    {"--r1", &TPanelTexts::EditR1, "lower limit of r"},
    {"--r2", &TPanelTexts::EditR2, "upper limit of r"},
    {"--s1", &TPanelTexts::EditS1, "lower limit of s"},
    {"--s2", &TPanelTexts::EditS2, "upper limit of s"},
};

const FieldOption* FindFieldOption(const std::string& Name)
{
    for (const FieldOption& option : FieldOptions)
        if (Name == option.Name)
            return &option;
    return nullptr;
}

std::string PresetNames()
{
    std::string names;
    for (const TPreset& preset : Presets)
        names += "\n  \"" + std::string(preset.Name) + "\"";
    return names;
}

// What the arguments say, before the preset and the formulas are combined.
struct ParsedArgs {
    TRenderOptions Options;
    std::optional<std::string> Preset;
    std::optional<std::string> Formula[3];  // --x, --y, --z as given
    bool DelayGiven = false;
};

// The whole number an option takes, within its range.
int WholeNumber(const std::string& Name, const std::string& Value, int Least, int Most)
{
    const std::optional<std::int32_t> number = ReadInteger(Value);
    if (!number || *number < Least || *number > Most)
        throw UsageError(Name + " takes a whole number from " + std::to_string(Least) + " to " +
                         std::to_string(Most) + ", not '" + Value + "'");
    return *number;
}

void Store(ParsedArgs& Parsed, RenderCommand Command, const std::string& Name,
           const std::string& Value)
{
    if (Name == "-o") {
        Parsed.Options.Output = Value;
    } else if (Name == "--frames" && Command == RenderCommand::Animate) {
        Parsed.Options.FramesDir = Value;
    } else if (Name == "--scale" && Command == RenderCommand::Render) {
        Parsed.Options.Scale = WholeNumber(Name, Value, 1, 8);
    } else if (Name == "--delay" && Command == RenderCommand::Animate) {
        Parsed.Options.Delay = WholeNumber(Name, Value, 10, 655350);
        Parsed.DelayGiven = true;
    } else if (Name == "--preset") {
        Parsed.Preset = Value;
    } else if (const FieldOption* option = FindFieldOption(Name)) {
        const std::ptrdiff_t index = option - FieldOptions;
        if (index < 3)
            Parsed.Formula[index] = Value;
        else
            Parsed.Options.Panel.*(option->Field) = Value;
    } else {
        throw UsageError("unknown option '" + Name + "'");
    }
}

// The preset's formulas first, then the formulas given one by one.
void ApplyFormulas(ParsedArgs& Parsed)
{
    TPanelTexts& panel = Parsed.Options.Panel;
    if (Parsed.Preset) {
        const TPreset* preset = FindPreset(*Parsed.Preset);
        if (!preset)
            throw UsageError("unknown preset '" + *Parsed.Preset +
                             "'; the presets are:" + PresetNames());
        ApplyPreset(*preset, panel);
    }
    for (int i = 0; i < 3; ++i)
        if (Parsed.Formula[i])
            panel.*(FieldOptions[i].Field) = *Parsed.Formula[i];
}

// The file types -o takes: single pictures for render, and the animation
// or its last frame for animate.
void CheckFormat(RenderCommand Command, const std::string& Output)
{
    const std::optional<ImageFormat> format = ImageFormatOf(Output);
    const bool render = Command == RenderCommand::Render;
    if (!format)
        throw UsageError("cannot tell the image format of '" + Output +
                         "': the file name must end in " +
                         (render ? ".png, .bmp, .ppm, .svg or .pdf" : ".png, .bmp, .ppm or .gif"));
    if (render && format == ImageFormat::Gif)
        throw UsageError("a .gif holds the animation: use 'helicoid-cli animate -o " + Output +
                         "'");
    if (!render && (format == ImageFormat::Svg || format == ImageFormat::Pdf))
        throw UsageError("an .svg or .pdf holds one picture: use 'helicoid-cli render -o " +
                         Output + "'");
}

void CheckDestination(RenderCommand Command, const ParsedArgs& Parsed)
{
    const TRenderOptions& options = Parsed.Options;
    const bool toFile = !options.Output.empty();
    const bool toFrames = !options.FramesDir.empty();
    if (Command == RenderCommand::Render && !toFile)
        throw UsageError("missing -o FILE");
    if (Command == RenderCommand::Animate && toFile == toFrames)
        throw UsageError("give either -o FILE or --frames DIR");
    if (toFile)
        CheckFormat(Command, options.Output);
    if (options.Scale > 1 && !IsRasterFormat(*ImageFormatOf(options.Output)))
        throw UsageError("--scale makes a larger .png, .bmp or .ppm; an .svg or .pdf has no "
                         "pixels to scale");
    if (Parsed.DelayGiven && !(toFile && ImageFormatOf(options.Output) == ImageFormat::Gif))
        throw UsageError("--delay is the frame time of a .gif: give -o FILE.gif");
}

}  // namespace

TRenderOptions ParseRenderOptions(RenderCommand Command, const std::vector<std::string>& Args)
{
    ParsedArgs parsed;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.Options.Help = true;
            return parsed.Options;
        }
        if (arg.size() < 2 || arg[0] != '-')
            throw UsageError("unexpected argument '" + arg + "'");
        const std::size_t equals = arg.find('=');
        if (arg.starts_with("--") && equals != std::string::npos) {
            Store(parsed, Command, arg.substr(0, equals), arg.substr(equals + 1));
            continue;
        }
        if (i + 1 == Args.size()) {
            // An unknown option is reported as such, not as missing its value.
            Store(parsed, Command, arg, "");
            throw UsageError("option '" + arg + "' needs a value");
        }
        Store(parsed, Command, arg, Args[++i]);
    }
    ApplyFormulas(parsed);
    CheckDestination(Command, parsed);
    return parsed.Options;
}

std::string RenderHelp(RenderCommand Command)
{
    const TPanelTexts defaults;
    std::string text = std::string("usage: helicoid-cli ") + CommandName(Command) +
                       (Command == RenderCommand::Render
                            ? " [options] -o FILE\n"
                              "Draws the whole surface at once and writes the picture.\n"
                            : " [options] (-o FILE | --frames DIR)\n"
                              "Plays the screw animation (without its pause).\n");
    text += "\nOutput:\n";
    if (Command == RenderCommand::Render)
        text += "  -o FILE               the picture; .png, .bmp (24-bit) or .ppm (P6) hold it\n"
                "                        pixel for pixel, .svg and .pdf as filled polygons on\n"
                "                        a page of 500 x 600\n"
                "  --scale N             a .png, .bmp or .ppm N times larger (1 to 8) with\n"
                "                        smooth edges, drawn from the polygons [1: exact]\n";
    else
        text += "  -o FILE               .gif: the whole animation, looping; .png, .bmp or\n"
                "                        .ppm: the last frame\n"
                "  --delay MS            how long a GIF frame is shown, in milliseconds (10 to\n"
                "                        655350, kept in hundredths); the first is held 3 s [40]\n"
                "  --frames DIR          every frame as DIR/frame-0001.png, ... (DIR must exist)\n";
    text += "\nPanel fields, typed as in the control panel (default in brackets):\n"
            "  --preset NAME         the three formulas of a preset, applied before\n"
            "                        --x/--y/--z; NAME is one of:" +
            PresetNames() + "\n";
    for (const FieldOption& option : FieldOptions) {
        std::string line = "  " + std::string(option.Name) + " TEXT";
        line.resize(24, ' ');
        text += line + option.Meaning + " [" + defaults.*(option.Field) + "]\n";
    }
    text += "\nA numeric field that is not wholly a number is read as the panel reads it,\n"
            "with a warning on standard error: 4O as 4, 6,28 as 6, an angle 30.5 as 0.\n";
    text += "\nExit status: 0 done, 1 a file could not be written, 2 usage error,\n"
            "3 floating-point fault (its text is printed, no -o file is written";
    text += Command == RenderCommand::Animate
                ? ";\n  the frames written before the fault stay in the --frames directory).\n"
                : ").\n";
    return text;
}

const char* FieldOptionName(std::string TPanelTexts::*Field)
{
    for (const FieldOption& option : FieldOptions)
        if (option.Field == Field)
            return option.Name;
    return "";
}

const char* CommandName(RenderCommand Command)
{
    return Command == RenderCommand::Render ? "render" : "animate";
}
