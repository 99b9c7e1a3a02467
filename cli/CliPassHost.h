#pragma once

#include "FrameRecorder.h"
#include "PassHost.h"

#include <cstdio>
#include <string>

class GifAnimation;
class Picture;
struct Scene;

// The command-line tool's side of a pass: there is no window to show and no
// pause. Each repaint counts a frame; with a frames directory it also writes
// the picture as it is then to DIR/frame-0001.png, DIR/frame-0002.png, ...
// (a FileWriteError ends the pass). With an animation to record, each
// repaint adds a frame to it and the pause holds that frame.
class CliPassHost : public PassHost {
public:
    // Shows the passes that draw scene into image.
    CliPassHost(const Scene& scene, const Picture& image, std::string framesDir = {});
    ~CliPassHost() override { EndProgress(); }

    void ShowViewWindow() override {}
    void RepaintImage() override;
    void Pause(int milliseconds) override;

    int Frames() const { return recorder_.Frames(); }

    // Adds every frame from now on to animation, which must outlive the pass.
    void RecordInto(GifAnimation& animation) { recorder_.RecordInto(animation); }
    // Reports each frame on one line of Out, rewritten in place ("frame 12
    // of 81"), as CommandName. EndProgress, or the end of the host, clears
    // the line.
    void ShowProgress(std::FILE* out, const char* commandName);
    void EndProgress();

    // The file name of frame Number (from 1) in Dir.
    static std::string FramePath(const std::string& dir, int number);

private:
    const Picture& image_;
    std::string framesDir_;
    FrameRecorder recorder_;
    std::FILE* progress_ = nullptr;
    const char* commandName_ = "";
};
