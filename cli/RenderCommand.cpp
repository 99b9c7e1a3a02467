#include "Commands.h"

#include "Evaluator.h"
#include "CliPassHost.h"
#include "Scene.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "GifAnimation.h"
#include "ImageFile.h"
#include "NumberWarnings.h"
#include "PictureOutput.h"
#include "QuadStore.h"
#include "RenderOptions.h"
#include "ScrewAnimation.h"
#include "SetupFile.h"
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
void SizeLikeTheViewWindow(Scene& scene)
{
    scene.SetImageSize(500, 600);
}

// What the evaluator said about each formula, as warnings: the picture is
// drawn all the same, and the exit status does not change.
void PrintFormulaWarnings(RenderCommand command, const FormulaReport& report)
{
    for (Coordinate formula : {Coordinate::X, Coordinate::Y, Coordinate::Z})
        for (const std::string& line : OutcomeLines(report.Outcome(formula)))
            std::fprintf(stderr, "helicoid-cli %s: warning: %s: %s\n", CommandName(command),
                         FormulaName(formula), line.c_str());
}

// Writes -o FILE after the pass: the animation recorded, or the picture as
// it is now (through its drawing when it is not kept pixel for pixel).
// Returns what was written, for the report.
std::string WriteOutput(RenderCommand command, const RenderOptions& options,
                        const Scene& scene, const GifAnimation& animation)
{
    const ImageFormat format = *ImageFormatOf(options.Output);
    if (format == ImageFormat::Gif) {
        WriteFileBytes(options.Output, [&] { return animation.Encode(); });
        return "animation written to '" + options.Output + "'";
    }
    WritePictureOutput(scene.Image, StoreDrawing(scene), {options.Output, format, options.Scale});
    std::string written =
        (command == RenderCommand::Render ? "picture written to '" : "last frame written to '") +
        options.Output + "'";
    if (options.Scale > 1)
        written += ", " + std::to_string(scene.Image.Width() * options.Scale) + " x " +
                   std::to_string(scene.Image.Height() * options.Scale) + " pixels";
    return written;
}

// Runs the pass the command names and writes its output; a FloatFault or a
// FileWriteError passes to the caller. Report receives what the evaluator
// said, also when a fault ends the pass.
void RunPass(RenderCommand command, const RenderOptions& options, FormulaReport& report)
{
    Scene scene;
    Evaluator evaluator;
    SizeLikeTheViewWindow(scene);
    CliPassHost host(scene, options.FramesDir);
    GifAnimation animation(options.Delay);
    if (!options.Output.empty() && ImageFormatOf(options.Output) == ImageFormat::Gif)
        host.RecordInto(animation);
    if (command == RenderCommand::Render) {
        DrawSurface(options.Panel, scene, evaluator, host, report);
    } else {
        // The animation takes a while: a terminal is shown how far it is.
        if (::isatty(STDERR_FILENO))
            host.ShowProgress(stderr, CommandName(command));
        PlayScrewAnimation(options.Panel, scene, evaluator, host, report);
        host.EndProgress();
    }
    PrintFormulaWarnings(command, report);

    const std::string written =
        options.Output.empty()
            ? "frames written to '" + CliPassHost::FramePath(options.FramesDir, 1) + "' and on"
            : WriteOutput(command, options, scene, animation);
    std::string frames;
    if (command == RenderCommand::Animate)
        frames = std::to_string(host.Frames()) + " frames, ";
    std::fprintf(stderr, "helicoid-cli %s: %sQuadCount %d, %s\n", CommandName(command),
                 frames.c_str(), QuadCount, written.c_str());
}

void PrintWarnings(RenderCommand command, const RenderOptions& options)
{
    for (const std::string& warning : options.SetupWarnings)
        std::fprintf(stderr, "helicoid-cli %s: warning: %s\n", CommandName(command),
                     warning.c_str());
    for (const std::string& warning : NumberWarnings(options.Panel))
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), warning.c_str());
}

// False, with the reason printed, when --frames names no directory.
bool FramesDirectoryUsable(RenderCommand command, const RenderOptions& options)
{
    if (options.FramesDir.empty() || std::filesystem::is_directory(options.FramesDir))
        return true;
    const bool exists = std::filesystem::exists(options.FramesDir);
    std::fprintf(stderr, "helicoid-cli %s: cannot write frames into '%s': %s\n",
                 CommandName(command), options.FramesDir.c_str(),
                 exists ? "it is a file, not a directory" : "no such directory");
    return false;
}

// --save-setup FILE, before anything is drawn: a fault while drawing then
// still leaves the setup that shows it. False, with the reason printed, when
// the file could not be written.
bool SaveSetup(RenderCommand command, const RenderOptions& options)
{
    try {
        WriteSetupFile(options.SaveSetup, SetupOf(options));
    } catch (const FileWriteError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return false;
    }
    std::fprintf(stderr, "helicoid-cli %s: setup written to '%s'\n", CommandName(command),
                 options.SaveSetup.c_str());
    return true;
}

int Draw(RenderCommand command, const RenderOptions& options)
{
    FormulaReport report;
    try {
        RunPass(command, options, report);
    } catch (const FloatFault& fault) {
        PrintFormulaWarnings(command, report);
        std::fprintf(stderr, "%s\n", fault.what());
        return ExitFault;
    } catch (const FileWriteError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return ExitWriteFailed;
    }
    return ExitDone;
}

int Run(RenderCommand command, int argc, char** argv)
{
    RenderOptions options;
    try {
        options = ParseRenderOptions(command, std::vector<std::string>(argv, argv + argc));
    } catch (const SetupFileError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return ExitUsage;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\nRun 'helicoid-cli %s --help' for the options.\n",
                     CommandName(command), error.what(), CommandName(command));
        return ExitUsage;
    }
    if (options.Help) {
        std::fputs(RenderHelp(command).c_str(), stdout);
        return ExitDone;
    }
    PrintWarnings(command, options);
    if (!FramesDirectoryUsable(command, options))
        return ExitWriteFailed;
    if (!options.SaveSetup.empty()) {
        if (!SaveSetup(command, options))
            return ExitWriteFailed;
        if (options.Output.empty() && options.FramesDir.empty())
            return ExitDone;
    }
    return Draw(command, options);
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
