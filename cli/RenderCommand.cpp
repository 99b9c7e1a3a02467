#include "RenderCommand.h"

#include "CliPassHost.h"
#include "Evaluator.h"
#include "FloatFault.h"
#include "FormulaReport.h"
#include "FramesFolder.h"
#include "GifAnimation.h"
#include "HandoutCaption.h"
#include "HandoutPdf.h"
#include "ImageFile.h"
#include "MediaModule.h"
#include "NumberWarnings.h"
#include "PictureOutput.h"
#include "Picture.h"
#include "RenderOptions.h"
#include "RunMemory.h"
#include "RunStop.h"
#include "Scene.h"
#include "ScrewAnimation.h"
#include "SetupFile.h"
#include "StandardOutput.h"
#include "StoppableWork.h"
#include "StoreDrawing.h"
#include "SurfacePass.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Exit statuses of render and animate; a run the user stops ends with the
// status RunStopped gives.
constexpr int ExitDone = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitFault = 3;

// What the evaluator said about each formula, as warnings: the picture is
// drawn all the same, and the exit status does not change.
void PrintFormulaWarnings(RenderCommand command, const FormulaReport& report, const CliTexts& texts)
{
    for (Coordinate formula : {Coordinate::X, Coordinate::Y, Coordinate::Z})
        for (const std::string& line : texts.OutcomeLines(report.Outcome(formula)))
            std::fprintf(stderr, "helicoid-cli %s: warning: %s: %s\n", CommandName(command),
                         FormulaName(formula), line.c_str());
}

// Says why the run stopped, as its last line.
void SayStopped(RenderCommand command, const RunStopped& stopped)
{
    std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), stopped.Reason.c_str());
}

// Runs Work so that a stop is taken while it runs (StoppableWork.h).
void RunStoppably(RenderCommand command, const RunStop& stop, const std::function<void()>& work)
{
    RunUnlessStopped(work, stop,
                     [command](const RunStopped& stopped) { SayStopped(command, stopped); });
}

// Writes the bytes Encode makes to -o FILE, a stop taken all the way: while
// they are encoded and between the chunks written, up to the moment the
// file takes its name.
void WriteStoppably(RenderCommand command, const RenderOptions& options, const RunStop& stop,
                    const std::function<std::vector<std::uint8_t>()>& encode)
{
    WriteFileBytes(
        options.Output,
        [&] {
            std::vector<std::uint8_t> bytes;
            RunStoppably(command, stop, [&] { bytes = encode(); });
            return bytes;
        },
        [&stop] { stop.Check(); });
}

// Writes -o FILE after the pass: the animation recorded, or the picture as
// it is now (through its drawing when it is not kept pixel for pixel).
// Returns what was written, for the report. A stop before the file has its
// name leaves no file.
std::string WriteOutput(RenderCommand command, const RenderOptions& options, Scene& scene,
                        const Picture& image, const GifAnimation& animation, const RunStop& stop)
{
    stop.Check();
    const ImageFormat format = *ImageFormatOf(options.Output);
    if (format == ImageFormat::Gif) {
        WriteStoppably(command, options, stop, [&] { return animation.Encode(); });
        return "animation written to '" + options.Output + "'";
    }
    if (options.Page) {
        WriteStoppably(command, options, stop, [&] {
            return EncodeHandoutPdf(StoreDrawing(scene), CaptionOf(SetupOf(options), options.Title),
                                    *options.Page);
        });
        return std::string("handout written to '") + options.Output + "', " +
               (*options.Page == PaperSize::A4 ? "A4" : "Letter");
    }
    WriteStoppably(command, options, stop, [&] {
        return EncodePictureOutput(image, StoreDrawing(scene),
                                   {options.Output, format, options.Scale});
    });
    std::string written =
        (command == RenderCommand::Render ? "picture written to '" : "last frame written to '") +
        options.Output + "'";
    if (options.Scale > 1)
        written += ", " + std::to_string(image.Width() * options.Scale) + " x " +
                   std::to_string(image.Height() * options.Scale) + " pixels";
    return written;
}

// The frames of an earlier run beyond the last this run wrote: the folder
// holds a mixed sequence, which is said, and nothing is deleted.
void WarnOfStaleFrames(RenderCommand command, const RenderOptions& options, const CliPassHost& host)
{
    if (options.FramesDir.empty())
        return;
    const std::string warning = StaleFramesWarning(
        options.FramesDir, FindStaleFrames(options.FramesDir, host.FramesWritten()));
    if (!warning.empty())
        std::fprintf(stderr, "helicoid-cli %s: warning: %s\n", CommandName(command),
                     warning.c_str());
}

// The pass the command names.
void Play(RenderCommand command, const RenderOptions& options, Scene& scene, Picture& image,
          Evaluator& evaluator, CliPassHost& host, FormulaReport& report)
{
    if (command == RenderCommand::Render) {
        DrawSurface(options.Panel, scene, image, evaluator, host, report);
        return;
    }
    // The animation takes a while: a terminal is shown how far it is.
    if (::isatty(STDERR_FILENO))
        host.ShowProgress(stderr, CommandName(command));
    PlayScrewAnimation(options.Panel, scene, image, evaluator, host, report);
    host.EndProgress();
}

// An output through an export module (MediaModule.h) finds it before the
// pass, so that a missing module does not end a long animation unwritten.
void CheckExportModule(const RenderOptions& options)
{
    if (options.Output.empty())
        return;
    const ImageFormat format = *ImageFormatOf(options.Output);
    try {
        if (format == ImageFormat::Gif)
            LoadGifMedia();
        else if (!IsRasterFormat(format) || options.Scale > 1 || options.Page)
            LoadCairoMedia();
    } catch (const ExportModuleMissing& missing) {
        throw FileWriteError("cannot write '" + options.Output + "': " + missing.what());
    }
}

// Runs the pass the command names and writes its output; a FloatFault, a
// FileWriteError or a RunStopped passes to the caller. Report receives what
// the evaluator said, also when a fault ends the pass.
void RunPass(RenderCommand command, const RenderOptions& options, const RunStop& stop,
             FormulaReport& report, const CliTexts& texts)
{
    if (!options.FramesDir.empty())
        CheckFramesFolder(options.FramesDir);
    CheckExportModule(options);
    Scene scene;
    scene.Drawing = DrawingOf(options.View);
    scene.Grid.StepsR = options.View.StepsR;
    scene.Grid.StepsS = options.View.StepsS;
    Picture image(options.View.Width, options.View.Height);
    Evaluator evaluator;
    CliPassHost host(scene, image, options.FramesDir);
    host.SetCheckpoint([&stop] { stop.Check(); });
    GifAnimation animation(options.Delay);
    if (!options.Output.empty() && ImageFormatOf(options.Output) == ImageFormat::Gif)
        host.RecordInto(animation);
    try {
        Play(command, options, scene, image, evaluator, host, report);
    } catch (...) {
        WarnOfStaleFrames(command, options, host);
        throw;
    }
    WarnOfStaleFrames(command, options, host);
    PrintFormulaWarnings(command, report, texts);
    animation.HoldLastFrameAtLeast(options.EndHold);

    const std::string written =
        options.Output.empty()
            ? "frames written to '" + CliPassHost::FramePath(options.FramesDir, 1) + "' and on"
            : WriteOutput(command, options, scene, image, animation, stop);
    std::string frames;
    if (command == RenderCommand::Animate)
        frames = std::to_string(host.Frames()) + " frames, ";
    std::fprintf(stderr, "helicoid-cli %s: %sQuadCount %d, %s\n", CommandName(command),
                 frames.c_str(), scene.Quads.Count(), written.c_str());
}

// The warnings of the options before the run, each line after a stop
// check: a stop while they are printed is taken there.
void PrintWarnings(RenderCommand command, const RenderOptions& options, const CliTexts& texts,
                   const RunStop& stop)
{
    const auto print = [&](const char* form, const std::string& warning) {
        stop.Check();
        std::fprintf(stderr, form, CommandName(command), warning.c_str());
    };
    for (const std::string& warning : options.SetupWarnings)
        print("helicoid-cli %s: warning: %s\n", warning);
    if (options.MoreSetupWarnings > 0)
        print("helicoid-cli %s: warning: %s\n", texts.MoreWarnings(options.MoreSetupWarnings));
    for (const std::string& warning : NumberWarnings(options.Panel, texts))
        print("helicoid-cli %s: %s\n", warning);
    // A formula of a megabyte takes a second or two to explain.
    std::vector<std::string> formulaWarnings;
    RunStoppably(command, stop,
                 [&] { formulaWarnings = FormulaTextWarnings(options.Panel, texts); });
    for (const std::string& warning : formulaWarnings)
        print("helicoid-cli %s: %s\n", warning);
}

// A run that would take more memory than a run may without --allow-large
// (RunMemory.h) is refused before anything is drawn or written; saving the
// setup alone takes none.
bool MayTakeItsMemory(RenderCommand command, const RenderOptions& options)
{
    if (options.AllowLarge || (options.Output.empty() && options.FramesDir.empty()))
        return true;
    const MemoryEstimate estimate = EstimateRunMemory(command, options);
    const std::uint64_t limit = RunMemoryLimit();
    if (estimate.Bytes <= limit)
        return true;
    std::fprintf(stderr,
                 "helicoid-cli %s: the run would take about %s of memory (%s), more than the "
                 "%s allowed without --allow-large\n",
                 CommandName(command), GibText(estimate.Bytes).c_str(), estimate.Largest.c_str(),
                 GibText(limit).c_str());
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

int Draw(RenderCommand command, const RenderOptions& options, const CliTexts& texts,
         const RunStop& stop)
{
    FormulaReport report;
    try {
        RunPass(command, options, stop, report, texts);
    } catch (const FloatFault& fault) {
        PrintFormulaWarnings(command, report, texts);
        std::fprintf(stderr, "%s\n", texts.Fault(fault.kind()).c_str());
        return ExitFault;
    } catch (const FileWriteError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return ExitWriteFailed;
    } catch (const std::exception& error) {
        // No memory for the frames of an animation, say: whatever was to be
        // written is not, and the program still ends in order.
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return ExitWriteFailed;
    }
    return ExitDone;
}

// The command from its arguments to its exit status; a RunStopped passes
// to the caller.
int Perform(RenderCommand command, const std::vector<std::string>& args, const CliTexts& texts,
            const RunStop& stop)
{
    RenderOptions options;
    try {
        options = ParseRenderOptions(command, args, [&stop] { stop.Check(); });
    } catch (const SetupFileError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return ExitUsage;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\nRun 'helicoid-cli %s --help' for the options.\n",
                     CommandName(command), error.what(), CommandName(command));
        return ExitUsage;
    } catch (const FileWriteError& error) {
        std::fprintf(stderr, "helicoid-cli %s: %s\n", CommandName(command), error.what());
        return ExitWriteFailed;
    }
    if (options.Help) {
        const std::string who = std::string("helicoid-cli ") + CommandName(command);
        return PrintOnStandardOutput(RenderHelp(command), who.c_str(), "the help")
                   ? ExitDone
                   : ExitWriteFailed;
    }
    if (!MayTakeItsMemory(command, options))
        return ExitUsage;
    PrintWarnings(command, options, texts, stop);
    if (!options.SaveSetup.empty()) {
        if (!SaveSetup(command, options))
            return ExitWriteFailed;
        if (options.Output.empty() && options.FramesDir.empty())
            return ExitDone;
    }
    return Draw(command, options, texts, stop);
}

int Run(RenderCommand command, int argc, char** argv, const CliTexts& texts,
        RunStop::Clock::time_point started)
{
    // From the start: reading a setup file (which may be a pipe that keeps
    // it waiting) and explaining its formulas can take a while, and a stop
    // meanwhile must be taken too. The timeout counts from the program's
    // start, whatever comes before it on the line.
    RunStop::CatchSignals();
    const std::vector<std::string> args(argv, argv + argc);
    RunStop stop(started);
    stop.SetTimeout(TimeoutOption(args));
    try {
        return Perform(command, args, texts, stop);
    } catch (const RunStopped& stopped) {
        SayStopped(command, stopped);
        return stopped.ExitStatus;
    }
}

}  // namespace

int RunRender(int argc, char** argv, const CliTexts& texts, std::chrono::steady_clock::time_point started)
{
    return Run(RenderCommand::Render, argc, argv, texts, started);
}

int RunAnimate(int argc, char** argv, const CliTexts& texts,
               std::chrono::steady_clock::time_point started)
{
    return Run(RenderCommand::Animate, argc, argv, texts, started);
}
