/*
 * Implements the command-line pass host. Each hook runs the optional checkpoint first, so a check
 * that throws stops the pass before anything more is counted or written. RepaintImage counts the
 * frame in the recorder, then writes it as a numbered PNG when a frames directory was given, then
 * rewrites the progress line. Pause only hands the hold to the recorder.
 */
#include "CliPassHost.h"

#include "ImageFile.h"
#include "Scene.h"
#include "ScrewFrames.h"

#include <cstdio>
#include <utility>

CliPassHost::CliPassHost(const Scene& scene, const Picture& image, std::string framesDir)
    : image_(image), framesDir_(std::move(framesDir)),
      // The scene holds the animation's steps from its first frame on.
      recorder_(image, [&scene] { return ScrewFrameCount(scene.Grid); })
{
}

void CliPassHost::ShowViewWindow()
{
    if (checkpoint_)
        checkpoint_();
}

void CliPassHost::RepaintImage()
{
    if (checkpoint_)
        checkpoint_();
    // Counting comes before writing so that the first file is numbered 1.
    recorder_.AddFrame();
    if (!framesDir_.empty()) {
        WriteImageFile(image_, FramePath(framesDir_, recorder_.Frames()), ImageFormat::Png);
        // Updated only after the write returns, so a FileWriteError leaves the count at the last
        // file actually written.
        framesWritten_ = recorder_.Frames();
    }
    if (progress_) {
        // The leading carriage return sends the cursor back to the line's start, so each frame's
        // report overwrites the one before it.
        std::fprintf(progress_, "\rhelicoid-cli %s: frame %d of %d", commandName_,
                     recorder_.Frames(), recorder_.ExpectedFrames());
        std::fflush(progress_);
    }
}

void CliPassHost::Pause(int milliseconds)
{
    recorder_.Hold(milliseconds);
}

void CliPassHost::RowBuilt()
{
    if (checkpoint_)
        checkpoint_();
}

void CliPassHost::ShowProgress(std::FILE* out, const char* commandName)
{
    progress_ = out;
    commandName_ = commandName;
}

void CliPassHost::EndProgress()
{
    // Blanks over the longest line, then back to its start.
    if (progress_ && recorder_.Frames() > 0)
        std::fprintf(progress_, "\r%60s\r", "");
    progress_ = nullptr;
}

std::string CliPassHost::FramePath(const std::string& dir, int number)
{
    char name[32];
    // The number is padded to four digits: frame 7 becomes frame-0007.png. Numbers above 9999 take
    // more digits.
    std::snprintf(name, sizeof name, "frame-%04d.png", number);
    return dir + "/" + name;
}
