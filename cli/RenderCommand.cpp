#include "Commands.h"

#include "CalculForm.h"
#include "CliPassHost.h"
#include "Draw3DCore.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "GifAnimation.h"
#include "ImageFile.h"
#include "NumberWarnings.h"
#include "PictureOutput.h"
#include "QuadStore.h"
#include "RenderOptions.h"
#include "ScrewAnimation.h"
#include "StoreDrawing.h"
#include "SurfacePass.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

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

// What the evaluator said about each formula, as warnings: the picture is
// drawn all the same, and the exit status does not change.
void PrintFormulaWarnings(RenderCommand Command, const TFormulaReport& Report)
{
    for (TFormula formula : {TFormula::X, TFormula::Y, TFormula::Z})
        for (const std::string& line : OutcomeLines(Report.Outcome(formula)))
            std::fprintf(stderr, "helicoid-cli %s: warning: %s: %s\n", CommandName(Command),
                         FormulaName(formula), line.c_str());
}

// Writes -o FILE after the pass: the animation recorded, or the picture as
// it is now (through its drawing when it is not kept pixel for pixel).
// Returns what was written, for the report.
std::string WriteOutput(RenderCommand Command, const TRenderOptions& Options,
                        const TDraw3DCore& Draw3D, const GifAnimation& Animation)
{
    const ImageFormat format = *ImageFormatOf(Options.Output);
    if (format == ImageFormat::Gif) {
        WriteFileBytes(Options.Output, [&] { return Animation.Encode(); });
        return "animation written to '" + Options.Output + "'";
    }
    WritePictureOutput(Draw3D.Image, StoreDrawing(Draw3D), {Options.Output, format, Options.Scale});
    std::string written =
        (Command == RenderCommand::Render ? "picture written to '" : "last frame written to '") +
        Options.Output + "'";
    if (Options.Scale > 1)
        written += ", " + std::to_string(Draw3D.Image.Width() * Options.Scale) + " x " +
                   std::to_string(Draw3D.Image.Height() * Options.Scale) + " pixels";
    return written;
}

// Runs the pass the command names and writes its output; a FloatFault or a
// FileWriteError passes to the caller. Report receives what the evaluator
// said, also when a fault ends the pass.
void RunPass(RenderCommand Command, const TRenderOptions& Options, TFormulaReport& Report)
{
    TDraw3DCore draw3D;
    TCalculForm calculForm;
    SizeLikeTheViewWindow(draw3D);
    CliPassHost host(draw3D, Options.FramesDir);
    GifAnimation animation(Options.Delay);
    if (!Options.Output.empty() && ImageFormatOf(Options.Output) == ImageFormat::Gif)
        host.RecordInto(animation);
    if (Command == RenderCommand::Render) {
        Plocha(Options.Panel, draw3D, calculForm, host, Report);
    } else {
        // The animation takes a while: a terminal is shown how far it is.
        if (::isatty(STDERR_FILENO))
            host.ShowProgress(stderr, CommandName(Command));
        Sroubuj(Options.Panel, draw3D, calculForm, host, Report);
        host.EndProgress();
    }
    PrintFormulaWarnings(Command, Report);

    const std::string written =
        Options.Output.empty()
            ? "frames written to '" + CliPassHost::FramePath(Options.FramesDir, 1) + "' and on"
            : WriteOutput(Command, Options, draw3D, animation);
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
    TFormulaReport report;
    try {
        RunPass(Command, options, report);
    } catch (const FloatFault& fault) {
        PrintFormulaWarnings(Command, report);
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
