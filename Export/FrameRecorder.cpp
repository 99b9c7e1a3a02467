/*
 * Counts each repaint as a frame and asks once for the expected count, at the first frame; frames
 * and holds reach a GIF only after RecordInto.
 */
#include "FrameRecorder.h"

#include "GifAnimation.h"

#include <utility>

FrameRecorder::FrameRecorder(const Picture& image, std::function<int()> expectedFrames)
    : image_(image), expectedFrames_(std::move(expectedFrames))
{
}

void FrameRecorder::AddFrame()
{
    ++frames_;
    if (frames_ == 1)
        expected_ = expectedFrames_();
    // Without RecordInto, frames are only counted.
    if (animation_)
        animation_->AddFrame(image_);
}

void FrameRecorder::Hold(int milliseconds)
{
    if (animation_)
        animation_->HoldLastFrame(milliseconds);
}
