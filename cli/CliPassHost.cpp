#include "CliPassHost.h"

#include "GifAnimation.h"
#include "ImageFile.h"
#include "Scene.h"
#include "ScrewFrames.h"

#include <cstdio>
#include <utility>

CliPassHost::CliPassHost(const Scene& scene, std::string framesDir)
    : scene_(scene), framesDir_(std::move(framesDir))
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
    ++frames_;
    if (!framesDir_.empty()) {
        WriteImageFile(scene_.Image, FramePath(framesDir_, frames_), ImageFormat::Png);
        framesWritten_ = frames_;
    }
    if (animation_)
        animation_->AddFrame(scene_.Image);
    if (progress_) {
        // The view state holds the animation's steps from its first frame on.
        if (frames_ == 1)
            expectedFrames_ = ScrewFrameCount(scene_);
        std::fprintf(progress_, "\rhelicoid-cli %s: frame %d of %d", commandName_, frames_,
                     expectedFrames_);
        std::fflush(progress_);
    }
}

void CliPassHost::Pause(int milliseconds)
{
    if (animation_)
        animation_->HoldLastFrame(milliseconds);
}

void CliPassHost::ShowProgress(std::FILE* out, const char* commandName)
{
    progress_ = out;
    commandName_ = commandName;
}

void CliPassHost::EndProgress()
{
    // Blanks over the longest line, then back to its start.
    if (progress_ && frames_ > 0)
        std::fprintf(progress_, "\r%60s\r", "");
    progress_ = nullptr;
}

std::string CliPassHost::FramePath(const std::string& dir, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04d.png", number);
    return dir + "/" + name;
}
