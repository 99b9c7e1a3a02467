#include "CliPassHost.h"

#include "Draw3DCore.h"
#include "GifAnimation.h"
#include "ImageFile.h"
#include "ScrewFrames.h"

#include <cstdio>
#include <utility>

CliPassHost::CliPassHost(const TDraw3DCore& Draw3D, std::string FramesDir)
    : draw3D_(Draw3D), framesDir_(std::move(FramesDir))
{
}

void CliPassHost::RepaintImage()
{
    ++frames_;
    if (!framesDir_.empty())
        WriteImageFile(draw3D_.Image, FramePath(framesDir_, frames_), ImageFormat::Png);
    if (animation_)
        animation_->AddFrame(draw3D_.Image);
    if (progress_) {
        // The view state holds the animation's steps from its first frame on.
        if (frames_ == 1)
            expectedFrames_ = ScrewFrameCount(draw3D_);
        std::fprintf(progress_, "\rhelicoid-cli %s: frame %d of %d", commandName_, frames_,
                     expectedFrames_);
        std::fflush(progress_);
    }
}

void CliPassHost::Pause(int Milliseconds)
{
    if (animation_)
        animation_->HoldLastFrame(Milliseconds);
}

void CliPassHost::ShowProgress(std::FILE* Out, const char* CommandName)
{
    progress_ = Out;
    commandName_ = CommandName;
}

void CliPassHost::EndProgress()
{
    // Blanks over the longest line, then back to its start.
    if (progress_ && frames_ > 0)
        std::fprintf(progress_, "\r%60s\r", "");
    progress_ = nullptr;
}

std::string CliPassHost::FramePath(const std::string& Dir, int Number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.png", Number);
    return Dir + "/" + name;
}
