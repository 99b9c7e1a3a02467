#pragma once

#include "PassHost.h"

#include <string>

class TDraw3DCore;

// The command-line tool's side of a pass: there is no window to show and no
// pause. Each repaint counts a frame; with a frames directory it also writes
// the picture as it is then to DIR/frame-0001.png, DIR/frame-0002.png, ...
// (a FileWriteError ends the pass).
class CliPassHost : public PassHost {
public:
    explicit CliPassHost(const TDraw3DCore& Draw3D, std::string FramesDir = {});

    void ShowViewWindow() override {}
    void RepaintImage() override;
    void Pause(int) override {}

    int Frames() const { return frames_; }

    // The file name of frame Number (from 1) in Dir.
    static std::string FramePath(const std::string& Dir, int Number);

private:
    const TDraw3DCore& draw3D_;
    std::string framesDir_;
    int frames_ = 0;
};
