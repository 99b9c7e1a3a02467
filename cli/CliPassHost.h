#pragma once

#include "FrameRecorder.h"
#include "PassHost.h"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

class GifAnimation;
class Picture;
struct Scene;

// The command-line tool's side of a pass: there is no window to show and no
// pause. Each repaint counts a frame; with a frames directory it also writes
// the picture as it is then to DIR/frame-0001.png, DIR/frame-0002.png, ...
// (a FileWriteError ends the pass). With an animation to record, each
// repaint adds a frame to it and the pause holds that frame. A checkpoint,
// when set, runs at the start of the pass, after each row of cells is built
// and before each frame is written or recorded, and ends the pass by
// throwing: even a single long drawing stops within a row.
class CliPassHost : public PassHost {
public:
    // Shows the passes that draw scene into image.
    CliPassHost(const Scene& scene, const Picture& image, std::string framesDir = {});
    ~CliPassHost() override { EndProgress(); }

    void ShowViewWindow() override;
    void RepaintImage() override;
    void Pause(int milliseconds) override;
    void RowBuilt() override;

    int Frames() const { return recorder_.Frames(); }
    // How many frames went into the frames directory: the last one's number.
    int FramesWritten() const { return framesWritten_; }

    // Runs check at the points above; what it throws ends the pass.
    void SetCheckpoint(std::function<void()> check) { checkpoint_ = std::move(check); }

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
    int framesWritten_ = 0;
    std::function<void()> checkpoint_;
    std::FILE* progress_ = nullptr;
    const char* commandName_ = "";
};
