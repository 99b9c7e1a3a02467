/*
 * Turns the arguments of render and animate into RenderOptions, and builds their help.
 * ParseRenderOptions walks the arguments and hands each name and value to Store, which fills a
 * ParsedArgs. The preset and the --x, --y and --z formulas are held aside there, so that
 * ApplyFormulas can lay the preset down first and the formulas given over it; CheckDestination
 * then judges the output options together. TimeoutOption is a separate, lighter pass that reads
 * only --timeout before anything else is parsed. RenderHelp, FieldOptionName and the parser all
 * draw the panel fields from the one FieldOptions table.
 */
#include "RenderOptions.h"

#include "ImageFile.h"
#include "PresetKeys.h"
#include "Presets.h"
#include "ReadInteger.h"
#include "SetupFile.h"
#include "ViewOptions.h"

#include <functional>
#include <optional>

namespace {

// One panel field as an option.
struct FieldOption {
    const char* Name;
    // Member pointer into PanelTexts; the help also shows the default of this member from a
    // default PanelTexts.
    std::string PanelTexts::*Field;
    const char* Meaning;
};

// The first three entries must stay the formulas x, y, z in that order: Store and ApplyFormulas
// use the index 0 to 2 into ParsedArgs::Formula, and the help lists the fields in this order.
const FieldOption FieldOptions[] = {
    {"--x", &PanelTexts::FormulaX, "formula x(r,s)"},
    {"--y", &PanelTexts::FormulaY, "formula y(r,s)"},
    {"--z", &PanelTexts::FormulaZ, "formula z(r,s)"},
    {"--alpha", &PanelTexts::Alpha, "horizontal view angle, degrees (integer)"},
    {"--beta", &PanelTexts::Beta, "vertical view angle, degrees (integer)"},
    {"--distance", &PanelTexts::EyeDistance, "distance of the eye from the origin"},
    {"--light-alpha", &PanelTexts::LightAlpha, "horizontal light angle, degrees"},
    {"--light-beta", &PanelTexts::LightBeta, "vertical light angle, degrees"},
    {"--x1", &PanelTexts::X1, "picture window: u at the left edge"},
    {"--x2", &PanelTexts::X2, "picture window: u at the right edge"},
    {"--y1", &PanelTexts::Y1, "picture window: v at the bottom edge"},
    {"--y2", &PanelTexts::Y2, "picture window: v at the top edge"},
    {"--r1", &PanelTexts::R1, "lower limit of r"},
    {"--r2", &PanelTexts::R2, "upper limit of r"},
    {"--s1", &PanelTexts::S1, "lower limit of s"},
    {"--s2", &PanelTexts::S2, "upper limit of s"},
};

// A null result tells Store that the name is not a panel field, so it goes on to "unknown option".
const FieldOption* FindFieldOption(const std::string& name)
{
    for (const FieldOption& option : FieldOptions)
        if (name == option.Name)
            return &option;
    return nullptr;
}

// Each preset's key and its name in the type list, a line each after Indent.
std::string PresetNames(const std::string& indent)
{
    std::string names;
    for (const Preset& preset : Presets) {
        std::string key = "\n" + indent + std::string(preset.Key);
        // Pads the key to 16 columns after the indent, so that every name starts in the same
        // column: with indent "  ", each key string becomes 19 characters, counting its leading
        // newline.
        key.resize(1 + indent.size() + 16, ' ');
        names += key + "\"" + std::string(preset.Name) + "\"";
    }
    return names;
}

// The options that take no value.
bool IsFlag(const std::string& arg)
{
    // ParseRenderOptions sets AllowLarge itself before Store is reached, so Store meets this name
    // only in the form --allow-large=VALUE, which it refuses.
    return arg == "--allow-large";
}

// What the arguments say, before the preset and the formulas are combined.
struct ParsedArgs {
    RenderOptions Options;
    // Set from the caller's whileReading and handed to ReadSetupFile, so that a long read can
    // still be stopped.
    std::function<void()> WhileReading;  // for ReadSetupFile
    std::optional<std::string> Preset;
    // Held apart from the panel until ApplyFormulas, so that a --preset given after --x does not
    // overwrite that formula.
    std::optional<std::string> Formula[3];  // --x, --y, --z as given
    // These three record that the option was given at all; the value in Options cannot tell a
    // given default from none, and CheckDestination refuses each one without its matching output.
    bool DelayGiven = false;
    bool EndHoldGiven = false;
    bool TitleGiven = false;
};

// --setup FILE: the file's setup replaces everything the options before it
// said of the panel, the preset and the view.
void ReadSetup(ParsedArgs& parsed, const std::string& path)
{
    // The file's warnings are kept even when the read fails, and MoreWarnings counts the warnings
    // beyond those listed.
    const SetupReading reading = ReadSetupFile(path, parsed.WhileReading);
    for (const SetupProblem& warning : reading.Warnings)
        parsed.Options.SetupWarnings.push_back(warning.Message());
    parsed.Options.MoreSetupWarnings += reading.MoreWarnings;
    // A reading without a value is taken to carry an Error, whose message becomes the
    // SetupFileError.
    if (!reading.Value)
        throw SetupFileError(reading.Error->Message());
    parsed.Options.Panel = reading.Value->Panel;
    parsed.Options.ChosenPreset = reading.Value->ChosenPreset;
    parsed.Options.View = reading.Value->View;
    // The file's panel already holds its formulas; a --preset or --x given before --setup would
    // otherwise be laid over them in ApplyFormulas. Options after --setup set them again.
    parsed.Preset.reset();
    for (std::optional<std::string>& formula : parsed.Formula)
        formula.reset();
}

// The view options the command line sets: --projection, --style,
// --line-every and --axis, read as a setup file reads them.
const ViewOptionField* DrawingOptionField(const std::string& name)
{
    // Only these four are taken; each is looked up by its name without the leading "--", as a
    // setup file names it.
    for (const char* option : {"--projection", "--style", "--line-every", "--axis"})
        if (name == option)
            return FindViewOptionField(name.substr(2));
    return nullptr;
}

// The paper --page names.
PaperSize Paper(const std::string& value)
{
    std::string name = value;
    // ASCII lower-casing only, so A4, LETTER and Letter are all accepted.
    for (char& c : name)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (name == "a4")
        return PaperSize::A4;
    if (name == "letter")
        return PaperSize::Letter;
    throw UsageError("--page takes a4 or letter, not '" + value + "'");
}

// The whole number an option takes, within its range.
int WholeNumber(const std::string& name, const std::string& value, int least, int most)
{
    // ReadInteger yields no value for text that is not an integer; that case and an out-of-range
    // one give the same message, as in "--scale takes a whole number from 1 to 8, not '9'".
    const std::optional<std::int32_t> number = ReadInteger(value);
    if (!number || *number < least || *number > most)
        throw UsageError(name + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(most) + ", not '" + value + "'");
    return *number;
}

// --steps R,S and --size WxH: the setup file's mesh and size, read as the
// file reads them; a value the file would refuse is a usage error that
// names what the option takes.
void StoreViewPair(ViewOptions& view, const char* field, const std::string& name,
                   const std::string& value)
{
    const bool steps = name == "--steps";
    // The range serves only the message; the check itself is the field's Read.
    const WholeRange range = steps ? MeshStepsRange : PictureSideRange;
    // Read returns an empty reason on success and writes into the view.
    if (FindViewOptionField(field)->Read(value, view).empty())
        return;
    throw UsageError(name +
                     (steps ? " takes R,S, the cells of the grid along r and along s,"
                            : " takes WxH, the picture's width and height in pixels,") +
                     " each a whole number from " + std::to_string(range.Least) + " to " +
                     std::to_string(range.Most) + ", not '" + value + "'");
}

// --mark R,S adds a marked point; --mark none drops those given before
// (and a setup file's).
void StoreMark(ViewOptions& view, const std::string& value)
{
    // The exact text "none" clears all marks so far, including those a --setup before it gave.
    if (value == "none") {
        view.Marks.clear();
        return;
    }
    MarkedPoint point;
    if (!ReadMarkedPoint(value, point).empty())
        throw UsageError("--mark takes R,S, the values of r and s of a point of the surface "
                         "(-3,2.5), or none, not '" +
                         value + "'");
    // Checked before the push, so the list never grows beyond MostMarks.
    if (view.Marks.size() >= static_cast<std::size_t>(MostMarks))
        throw UsageError("--mark: at most " + std::to_string(MostMarks) +
                         " points can be marked (A to Z)");
    view.Marks.push_back(point);
}

// Options that may stand alone, where they say yes: --side-view, as
// --side-view=yes; --side-view=no turns a setup file's side view off.
bool StandsAlone(const std::string& arg)
{
    return arg == "--side-view";
}

// Dispatches one option by name. An option bound to the other command fails its command test and
// falls through to "unknown option": --scale for animate gives "unknown option '--scale'".
// --timeout is stored here too, so a bad value is refused even though TimeoutOption skipped it.
void Store(ParsedArgs& parsed, RenderCommand command, const std::string& name,
           const std::string& value)
{
    if (name == "-o") {
        parsed.Options.Output = value;
    } else if (name == "--frames" && command == RenderCommand::Animate) {
        parsed.Options.FramesDir = value;
    } else if (name == "--scale" && command == RenderCommand::Render) {
        parsed.Options.Scale = WholeNumber(name, value, 1, 8);
    } else if (name == "--page" && command == RenderCommand::Render) {
        parsed.Options.Page = Paper(value);
    } else if (name == "--title" && command == RenderCommand::Render) {
        parsed.Options.Title = value;
        parsed.TitleGiven = true;
    } else if (name == "--delay" && command == RenderCommand::Animate) {
        parsed.Options.Delay = WholeNumber(name, value, 10, 655350);
        parsed.DelayGiven = true;
    } else if (name == "--end-hold" && command == RenderCommand::Animate) {
        parsed.Options.EndHold = WholeNumber(name, value, 0, 655350);
        parsed.EndHoldGiven = true;
    } else if (IsFlag(name)) {
        // Reached only for --allow-large=VALUE, since the bare flag never gets here.
        throw UsageError(name + " takes no value");
    } else if (name == "--timeout") {
        parsed.Options.Timeout = WholeNumber(name, value, 1, 86400);
    } else if (const ViewOptionField* field = DrawingOptionField(name)) {
        const std::string reason = field->Read(value, parsed.Options.View);
        if (!reason.empty())
            throw UsageError("--" + reason);
    } else if (name == "--side-view") {
        // --side-view alone arrives here as "yes" from ParseRenderOptions.
        if (!FindViewOptionField("side-view")->Read(value, parsed.Options.View).empty())
            throw UsageError("--side-view takes yes or no (alone: yes), not '" + value + "'");
    } else if (name == "--mark") {
        StoreMark(parsed.Options.View, value);
    } else if (name == "--steps") {
        StoreViewPair(parsed.Options.View, "mesh", name, value);
    } else if (name == "--size") {
        StoreViewPair(parsed.Options.View, "size", name, value);
    } else if (name == "--preset") {
        parsed.Preset = value;
    } else if (name == "--setup") {
        ReadSetup(parsed, value);
    } else if (name == "--save-setup") {
        parsed.Options.SaveSetup = value;
    } else if (const FieldOption* option = FindFieldOption(name)) {
        // The entry's position in FieldOptions; 0 to 2 are the formulas.
        const std::ptrdiff_t index = option - FieldOptions;
        // Formulas are held for ApplyFormulas; every other field is written into the panel at
        // once, so the last one given wins.
        if (index < 3)
            parsed.Formula[index] = value;
        else
            parsed.Options.Panel.*(option->Field) = value;
    } else {
        throw UsageError("unknown option '" + name + "'");
    }
}

// The preset's formulas first, then the formulas given one by one.
void ApplyFormulas(ParsedArgs& parsed)
{
    // For example, "--x A --preset P" gives the panel P's formulas for y and z and A for x,
    // whatever the order of the two options.
    PanelTexts& panel = parsed.Options.Panel;
    if (parsed.Preset) {
        const Preset* preset = FindPresetByKeyOrName(*parsed.Preset);
        // The message lists every preset key and name, one per line.
        if (!preset)
            throw UsageError("unknown preset '" + *parsed.Preset +
                             "'; the presets are:" + PresetNames("  "));
        ApplyPreset(*preset, panel);
        parsed.Options.ChosenPreset = preset;
    }
    for (int i = 0; i < 3; ++i)
        if (parsed.Formula[i])
            panel.*(FieldOptions[i].Field) = *parsed.Formula[i];
}

// The file types -o takes: single pictures for render, and the animation
// or its last frame for animate.
void CheckFormat(RenderCommand command, const std::string& output)
{
    // The format comes from the file name alone.
    const std::optional<ImageFormat> format = ImageFormatOf(output);
    const bool render = command == RenderCommand::Render;
    // A name without a known extension is refused before any drawing.
    if (!format)
        throw UsageError("cannot tell the image format of '" + output +
                         "': the file name must end in " +
                         (render ? ".png, .bmp, .ppm, .svg or .pdf" : ".png, .bmp, .ppm or .gif"));
    // The format rules: render writes one picture, animate writes a GIF or a raster last frame.
    if (render && format == ImageFormat::Gif)
        throw UsageError("a .gif holds the animation: use 'helicoid-cli animate -o " + output +
                         "'");
    if (!render && (format == ImageFormat::Svg || format == ImageFormat::Pdf))
        throw UsageError("an .svg or .pdf holds one picture: use 'helicoid-cli render -o " +
                         output + "'");
}

void CheckDestination(RenderCommand command, const ParsedArgs& parsed)
{
    const RenderOptions& options = parsed.Options;
    const bool toFile = !options.Output.empty();
    const bool toFrames = !options.FramesDir.empty();
    // Saving the setup alone draws nothing and needs no picture file.
    const bool drawing = toFile || toFrames || options.SaveSetup.empty();
    if (command == RenderCommand::Render && !toFile && drawing)
        throw UsageError("missing -o FILE");
    // True when both or neither are given; animate takes exactly one of them.
    if (command == RenderCommand::Animate && toFile == toFrames && drawing)
        throw UsageError("give either -o FILE or --frames DIR");
    // Before its name is judged: -o /dev/null is refused for what it is,
    // not for its missing extension, and a long run is not drawn in vain.
    if (toFile)
        CheckFileTarget(options.Output);
    if (!options.SaveSetup.empty())
        CheckFileTarget(options.SaveSetup);
    if (toFile)
        CheckFormat(command, options.Output);
    // Only render stores a scale, so this judges render's -o; only .png, .bmp and .ppm can be
    // scaled.
    if (options.Scale > 1 && !IsRasterFormat(*ImageFormatOf(options.Output)))
        throw UsageError("--scale makes a larger .png, .bmp or .ppm; an .svg or .pdf has no "
                         "pixels to scale");
    // --page needs a .pdf given with -o.
    if (options.Page && !(toFile && ImageFormatOf(options.Output) == ImageFormat::Pdf))
        throw UsageError("--page lays the picture out on a handout page: give -o FILE.pdf");
    // --title without --page is refused, since the title goes only on a handout.
    if (parsed.TitleGiven && !options.Page)
        throw UsageError("--title goes on a handout page: give --page a4 or --page letter");
    const bool toGif = toFile && ImageFormatOf(options.Output) == ImageFormat::Gif;
    // --delay and --end-hold need a .gif output; --frames alone refuses them.
    if (parsed.DelayGiven && !toGif)
        throw UsageError("--delay is the frame time of a .gif: give -o FILE.gif");
    if (parsed.EndHoldGiven && !toGif)
        throw UsageError("--end-hold is the last frame's time in a .gif: give -o FILE.gif");
}

}  // namespace

RenderOptions ParseRenderOptions(RenderCommand command, const std::vector<std::string>& args,
                                 const std::function<void()>& whileReading)
{
    ParsedArgs parsed;
    parsed.WhileReading = whileReading;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // --help returns at once with whatever was parsed so far; the rest of the arguments, the
        // formulas and the destination checks are skipped. An error in an argument before it is
        // still thrown.
        if (arg == "--help" || arg == "-h") {
            parsed.Options.Help = true;
            return parsed.Options;
        }
        // A bare "-" and any word that does not start with a dash are refused.
        if (arg.size() < 2 || arg[0] != '-')
            throw UsageError("unexpected argument '" + arg + "'");
        if (arg == "--allow-large") {
            parsed.Options.AllowLarge = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        // Only long options are split at "=": "-o=x" is not split and is taken whole as an option
        // name.
        if (arg.starts_with("--") && equals != std::string::npos) {
            Store(parsed, command, arg.substr(0, equals), arg.substr(equals + 1));
            continue;
        }
        // --side-view alone means yes, while --side-view=no takes the "=" path above.
        if (StandsAlone(arg)) {
            Store(parsed, command, arg, "yes");
            continue;
        }
        // The last argument has no value left. Store with an empty value throws first for an
        // unknown name, and for a known option whose check refuses empty text; otherwise the error
        // is the missing value.
        if (i + 1 == args.size()) {
            // An unknown option is reported as such, not as missing its value.
            Store(parsed, command, arg, "");
            throw UsageError("option '" + arg + "' needs a value");
        }
        // The next argument is always taken as the value, even when it starts with a dash, as in
        // "--x -r".
        Store(parsed, command, arg, args[++i]);
    }
    // Formulas come before the checks, and the checks before returning, so the result always meets
    // CheckDestination's rules.
    ApplyFormulas(parsed);
    CheckDestination(command, parsed);
    return parsed.Options;
}

// Reads only --timeout, before the full parse, so that the stop has its limit while a setup file
// is read. The arguments are paired with values as ParseRenderOptions pairs them; the last valid
// --timeout wins, for example ["--x", "sin(r)", "--timeout", "5"] gives 5. An invalid value is
// skipped here and left to the full parse to refuse; 0 means no limit.
int TimeoutOption(const std::vector<std::string>& args)
{
    int timeout = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Stops where ParseRenderOptions would stop or throw, so what comes after is not read.
        if (arg == "--help" || arg == "-h" || arg.size() < 2 || arg[0] != '-')
            break;
        if (IsFlag(arg) || StandsAlone(arg))
            continue;
        std::string value;
        if (arg.starts_with("--") && arg.find('=') != std::string::npos)
            value = arg.substr(arg.find('=') + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        const std::optional<std::int32_t> seconds = ReadInteger(value);
        // Without "=", find returns npos and the substr keeps the whole argument.
        if (arg.substr(0, arg.find('=')) == "--timeout" && seconds && *seconds >= 1 &&
            *seconds <= 86400)
            timeout = *seconds;
    }
    return timeout;
}

std::string RenderHelp(RenderCommand command)
{
    // The defaults shown in brackets are those of a default PanelTexts, so they follow its
    // members.
    const PanelTexts defaults;
    std::string text = std::string("usage: helicoid-cli ") + CommandName(command) +
                       (command == RenderCommand::Render
                            ? " [options] (-o FILE | --save-setup FILE)\n"
                              "Draws the whole surface at once and writes the picture.\n"
                            : " [options] (-o FILE | --frames DIR | --save-setup FILE)\n"
                              "Plays the screw animation (without its pause).\n");
    text += "\nOutput:\n";
    if (command == RenderCommand::Render)
        text += "  -o FILE               the picture; .png, .bmp (24-bit) or .ppm (P6) hold it\n"
                "                        pixel for pixel, .svg and .pdf as filled polygons on\n"
                "                        a page of the picture's size\n"
                "  --scale N             a .png, .bmp or .ppm N times larger (1 to 8) with\n"
                "                        smooth edges, drawn from the polygons [1: exact]\n"
                "  --page a4|letter      a .pdf as a handout: the picture across the page and\n"
                "                        under it a caption of the formulas, the limits and\n"
                "                        the view, as selectable text [a page of the\n"
                "                        picture's size]\n"
                "  --title TEXT          the handout's title, in its caption (with --page)\n";
    else
        text += "  -o FILE               .gif: the whole animation, looping; .png, .bmp or\n"
                "                        .ppm: the last frame\n"
                "  --delay MS            how long a GIF frame is shown, in milliseconds (10 to\n"
                "                        655350, kept in hundredths); the first is held 3 s [40]\n"
                "  --end-hold MS         how long a GIF's last frame is shown at least, so that\n"
                "                        it rests on the result (0 to 655350; 0: as the\n"
                "                        others) [2000]\n"
                "  --frames DIR          every frame as DIR/frame-0001.png, ... (DIR must exist)\n";
    text += "  --timeout SECONDS     stop when the run takes longer (1 to 86400 s), counted\n"
            "                        from the start; a stop is taken within a fraction of\n"
            "                        a second, also while a file is read or written [no\n"
            "                        limit]\n"
            "  --allow-large         run even when the run would take more memory than\n"
            "                        2 GiB, or half the machine's memory if that is less;\n"
            "                        without it such a run is refused with its estimate\n";
    text += "\nSetup files (.helicoid):\n"
            "  --setup FILE          the panel fields, the preset and the view options of\n"
            "                        a setup file: the options after it change its values,\n"
            "                        those before it are replaced by them\n"
            "  --save-setup FILE     writes the setup the options describe; nothing is\n"
            "                        drawn unless an output is given too\n";
    text += "\nDrawing (also in a setup file):\n"
            "  --projection KIND     central (perspective from the eye), parallel (the\n"
            "                        same view from infinitely far: axonometry) or monge\n"
            "                        (front view above plan, sharing the x axis) [central]\n"
            "  --style STYLE         shaded, shaded-lines (shaded with the mesh lines) or\n"
            "                        lines (white faces, black mesh lines, hidden lines\n"
            "                        removed) [shaded]\n"
            "  --line-every K        a mesh line along every K-th grid line in each\n"
            "                        direction (1 to 1000) [1]\n"
            "  --axis KIND           the z axis: strip (a thin strip among the faces),\n"
            "                        line (a dash-dot line over the picture) or none; a\n"
            "                        Monge sheet draws o1 and o2 for strip and line\n"
            "                        [strip]\n"
            "  --side-view[=yes|no]  a Monge sheet's side view, right of the front view\n"
            "                        [no]\n"
            "  --mark R,S            marks the point at r = R, s = S, labelled A, B, ...\n"
            "                        in order, in every view (again for more points, up\n"
            "                        to 26; none drops those given before) [none]\n"
            "  --steps R,S           the grid's cells along r and along s (1 to 1000 each)\n"
            "                        [80,20]\n"
            "  --size WxH            the picture's width and height in pixels (16 to 8000\n"
            "                        each) [500x600]\n";
    text += "\nPanel fields, typed as in the control panel (default in brackets):\n"
            "  --preset NAME         the three formulas of a preset, applied before\n"
            "                        --x/--y/--z; NAME is a key or a name of the type list:" +
            PresetNames(std::string(26, ' ')) + "\n";
    for (const FieldOption& option : FieldOptions) {
        std::string line = "  " + std::string(option.Name) + " TEXT";
        // Pads the field's option to column 24, where the hand-written option lines above begin
        // their text.
        line.resize(24, ' ');
        text += line + option.Meaning + " [" + defaults.*(option.Field) + "]\n";
    }
    text += "\nA numeric field that is not wholly a number is read as the panel reads it,\n"
            "with a warning on standard error: 4O as 4, 6,28 as 6, an angle 30.5 as 0.\n";
    text += "\nExit status: 0 done, 1 a file could not be written (-o naming a device,\n"
            "a FIFO or a socket included: it is never replaced), 2 usage error, a setup\n"
            "file that cannot be read, or a run too large without --allow-large (nothing\n"
            "is written), 3 floating-point fault (its text is printed), 124 --timeout\n"
            "reached, 129, 130, 131 or 143 stopped by SIGHUP, SIGINT, SIGQUIT or SIGTERM.\n"
            "After anything but 0 no -o file and no temporary file is written";
    // Only animate writes frames during the run, so only its help says that they remain after a
    // failure.
    text += command == RenderCommand::Animate
                ? ", but the frames written before stay in the --frames directory.\n"
                : ".\n";
    return text;
}

PictureSetup SetupOf(const RenderOptions& options)
{
    // The three parts a setup file holds, in the order PictureSetup takes them.
    return {options.Panel, options.ChosenPreset, options.View};
}

const char* FieldOptionName(std::string PanelTexts::*field)
{
    // A reverse lookup of the table; a member pointer that is not in it gives an empty name.
    for (const FieldOption& option : FieldOptions)
        if (option.Field == field)
            return option.Name;
    return "";
}

const char* CommandName(RenderCommand command)
{
    // Any command other than Render is named animate.
    return command == RenderCommand::Render ? "render" : "animate";
}
