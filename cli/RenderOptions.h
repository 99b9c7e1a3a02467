#pragma once

#include "PanelTexts.h"

#include <stdexcept>
#include <string>
#include <vector>

// The command-line form of the control panel for "render" and "animate".
// Every option takes a field's text exactly as a user types it into the
// panel; an option not given keeps the panel's initial content.
struct RenderOptions {
    PanelTexts Panel;
    std::string Output;     // -o FILE: the picture (the last frame for animate)
    std::string FramesDir;  // --frames DIR: every frame (animate only)
    int Scale = 1;          // --scale N: a raster picture N times larger (render only)
    int Delay = 40;         // --delay MS: milliseconds a GIF frame is shown (animate only)
    int Timeout = 0;        // --timeout SECONDS: how long the run may take; 0 for no limit
    bool Help = false;
};

// A command line that cannot be used; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RenderCommand { Render, Animate };

// "render" or "animate", as typed on the command line.
const char* CommandName(RenderCommand command);

// Reads the arguments after the command's name. Options take their value
// as the next argument or after "=" (--r1=-7); a later option overrides an
// earlier one. --preset sets the three formulas as choosing that item in the
// panel's type list does, before any --x, --y or --z is applied. Throws
// UsageError; with --help, returns at once with Help set.
RenderOptions ParseRenderOptions(RenderCommand command, const std::vector<std::string>& args);

// The option that fills Field, such as "--distance".
const char* FieldOptionName(std::string PanelTexts::*field);

// The --help text of the command: every option with its default.
std::string RenderHelp(RenderCommand command);
