#include "Commands.h"

#include "CalculForm.h"
#include "CliPassHost.h"
#include "Draw3DCore.h"
#include "FloatFault.h"
#include "ImageFile.h"
#include "NumberWarnings.h"
#include "QuadStore.h"
#include "RenderOptions.h"
#include "ScrewAnimation.h"
#include "SurfacePass.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Exit statuses of render and animate.
constexpr int ExitDone = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitFault = 3;

// The view window's picture as start-up sizes it: 500 wide, 600 high.
void SizeLikeTheViewWindow(TDraw3DCore& Draw3D)
{
    Draw3D.SetImageSize(500, 600);
}

// Runs the pass the command names and writes its output; a FloatFault or a
// FileWriteError passes to the caller.
void RunPass(RenderCommand Command, const TRenderOptions& Options)
{
    TDraw3DCore draw3D;
    TCalculForm calculForm;
    SizeLikeTheViewWindow(draw3D);
    CliPassHost host(draw3D, Options.FramesDir);
    if (Command == RenderCommand::Render)
        Plocha(Options.Panel, draw3D, calculForm, host);
    else
        Sroubuj(Options.Panel, draw3D, calculForm, host);

    std::string written;
    if (!Options.Output.empty()) {
        WriteImageFile(draw3D.Image, Options.Output, *ImageFormatOf(Options.Output));
        written = (Command == RenderCommand::Render ? "picture written to '"
                                                    : "last frame written to '") +
                  Options.Output + "'";
    } else {
        written = "frames written to '" + CliPassHost::FramePath(Options.FramesDir, 1) + "' and on";
    }
    std::string frames;
    if (Command == RenderCommand::Animate)
        frames = std::to_string(host.Frames()) + " frames, ";
    std::fprintf(stderr, "helicoid-cli %s: %sQuadCount %d, %s\n", CommandName(Command),
                 frames.c_str(), QuadCount, written.c_str());
}

int Run(RenderCommand Command, int argc, char** argv)
{
    TRenderOptions options;
    try {
        options = ParseRenderOptions(Command, std::vector<std::string>(argv, argv + argc));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\nRun 'helicoid-cli %s --help' for the options.\n",
                     CommandName(Command), error.what(), CommandName(Command));
        return ExitUsage;
    }
    if (options.Help) {
        std::fputs(RenderHelp(Command).c_str(), stdout);
        return ExitDone;
    }
    for (const std::string& warning : NumberWarnings(options.Panel))
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(Command), warning.c_str());
    if (!options.FramesDir.empty() && !std::filesystem::is_directory(options.FramesDir)) {
        const bool exists = std::filesystem::exists(options.FramesDir);
        std::fprintf(stderr, "helicoid-cli %s: cannot write frames into '%s': %s\n",
                     CommandName(Command), options.FramesDir.c_str(),
                     exists ? "it is a file, not a directory" : "no such directory");
        return ExitWriteFailed;
    }
    try {
        RunPass(Command, options);
    } catch (const FloatFault& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return ExitFault;
    } catch (const FileWriteError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(Command), error.what());
        return ExitWriteFailed;
    }
    return ExitDone;
}

}  // namespace

int RunRender(int argc, char** argv)
{
    return Run(RenderCommand::Render, argc, argv);
}

int RunAnimate(int argc, char** argv)
{
    return Run(RenderCommand::Animate, argc, argv);
}
