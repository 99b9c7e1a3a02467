#pragma once

#include <functional>

class GifAnimation;
class Picture;

// The frames of an animation as a pass shows them: each repaint is one
// frame, added as the picture is then to an animation when there is one,
// and the hold after the first frame becomes that frame's delay. The
// expected number of frames is asked for once, at the first frame, when the
// pass has set up what it depends on. Both the command-line tool and the
// window's Save animation record through this.
class FrameRecorder {
public:
    FrameRecorder(const Picture& image, std::function<int()> expectedFrames);

    // Adds every frame from now on to animation, which must outlive the
    // recording.
    void RecordInto(GifAnimation& animation) { animation_ = &animation; }

    // The picture now is the next frame.
    void AddFrame();
    // The last frame stays for this long.
    void Hold(int milliseconds);

    int Frames() const { return frames_; }
    int ExpectedFrames() const { return expected_; }

private:
    const Picture& image_;
    std::function<int()> expectedFrames_;
    GifAnimation* animation_ = nullptr;
    int frames_ = 0;
    int expected_ = 0;
};
