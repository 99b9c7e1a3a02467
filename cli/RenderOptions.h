#pragma once

#include "HandoutLayout.h"
#include "PanelTexts.h"
#include "PictureSetup.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The command-line form of the control panel for "render" and "animate".
// Every option takes a field's text exactly as a user types it into the
// panel; an option not given keeps the panel's initial content, or the value
// of the setup file --setup read.
struct RenderOptions {
    PanelTexts Panel;
    // --preset, or the preset of the setup file.
    const Preset* ChosenPreset = &Presets.front();
    // The view options of the setup file, changed by --projection, --style,
    // --line-every, --axis, --side-view, --mark R,S, --steps R,S (the mesh)
    // and --size WxH (the picture).
    ViewOptions View;
    // --save-setup FILE: where to write the setup these options describe.
    std::string SaveSetup;
    // What reading the setup file warned of: the first warnings, and how
    // many more there were (SetupReading).
    std::vector<std::string> SetupWarnings;
    std::size_t MoreSetupWarnings = 0;
    std::string Output;     // -o FILE: the picture (the last frame for animate)
    std::string FramesDir;  // --frames DIR: every frame (animate only)
    int Scale = 1;          // --scale N: a raster picture N times larger (render only)
    // --page a4|letter: a .pdf as a handout page of that paper (render only);
    // without it, a page of the picture's size.
    std::optional<PaperSize> Page;
    std::string Title;      // --title TEXT: the handout's title (with --page)
    int Delay = 40;         // --delay MS: milliseconds a GIF frame is shown (animate only)
    int EndHold = 2000;     // --end-hold MS: the GIF's last frame is shown at least this long
    int Timeout = 0;        // --timeout SECONDS: how long the run may take; 0 for no limit
    bool AllowLarge = false;  // --allow-large: a run may take more memory (RunMemory.h)
    bool Help = false;
};

// A command line that cannot be used; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A --setup file that cannot be read; what() is "FILE:LINE: reason".
class SetupFileError : public UsageError {
public:
    using UsageError::UsageError;
};

enum class RenderCommand { Render, Animate };

// "render" or "animate", as typed on the command line.
const char* CommandName(RenderCommand command);

// Reads the arguments after the command's name. Options take their value
// as the next argument or after "=" (--r1=-7), all but --allow-large, which
// takes none; a later option overrides an
// earlier one. --preset sets the three formulas as choosing that item in the
// panel's type list does, before any --x, --y or --z is applied. --setup FILE
// reads the file where it stands: it replaces what the options before it
// set of the panel, the preset and the view, and the options after it
// change the file's values. Throws UsageError, SetupFileError for a setup
// file that cannot be read, and FileWriteError for an -o or --save-setup
// FILE that could not be written (CheckFileTarget); with --help, returns at
// once with Help set.
// WhileReading is handed to ReadSetupFile: without it a setup file that is
// no regular file (a pipe, a FIFO) is refused; what it throws passes on.
RenderOptions ParseRenderOptions(RenderCommand command, const std::vector<std::string>& args,
                                 const std::function<void()>& whileReading = {});

// The --timeout the arguments give, read ahead of the rest so that it also
// bounds the reading of a setup file named before it: the seconds of the
// last valid --timeout that parsing reaches, or 0.
int TimeoutOption(const std::vector<std::string>& args);

// The setup the options describe: the panel, the preset and the view.
PictureSetup SetupOf(const RenderOptions& options);

// The option that fills Field, such as "--distance".
const char* FieldOptionName(std::string PanelTexts::*field);

// The --help text of the command: every option with its default.
std::string RenderHelp(RenderCommand command);
