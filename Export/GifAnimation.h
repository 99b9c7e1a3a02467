#pragma once

#include "Picture.h"

#include <cstdint>
#include <vector>

// An animated GIF, built frame by frame as an animation shows its pictures,
// through giflib. It loops forever. Each frame after the first holds only
// the rectangle where the picture differs from what a viewer shows by then,
// with the pixels that stay the same left transparent. A frame whose new
// pixels have at most 255 colours (256 for the first frame) keeps them
// exactly; otherwise giflib's quantiser chooses a palette for them. giflib
// is in its own module (MediaModule.h), loaded when a frame needs the
// quantiser or the file is encoded; either throws ExportModuleMissing, a
// std::runtime_error, when it cannot be loaded.
class GifAnimation {
public:
    // FrameDelay: how long each frame is shown, in milliseconds, rounded to
    // the GIF's hundredths of a second (at most 655.35 s).
    explicit GifAnimation(int frameDelay);

    // Adds the picture as the next frame. Every frame has the size of the
    // first; throws std::invalid_argument for another size.
    void AddFrame(const Picture& frame);
    // Shows the last frame added for Milliseconds instead of the frame
    // delay: the animation's hold after its first frame.
    void HoldLastFrame(int milliseconds);
    // Shows the last frame added for at least Milliseconds: the hold at the
    // end, so that a looping animation rests on its result. A longer delay
    // it already has (the first frame's hold, when there is one frame)
    // stays.
    void HoldLastFrameAtLeast(int milliseconds);

    int FrameCount() const { return static_cast<int>(frames_.size()); }
    // How many frames had too many new colours to keep them exactly.
    int QuantisedFrames() const { return quantised_; }

    // The bytes of the GIF file. Throws std::runtime_error with giflib's
    // reason, and std::invalid_argument when there is no frame.
    std::vector<std::uint8_t> Encode() const;

    // One frame as it is kept until Encode: its rectangle of the picture,
    // its palette and the palette index of each pixel.
    struct Frame {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        std::vector<Colour> Palette;
        std::vector<std::uint8_t> Indices;  // Width x Height, row by row
        int Transparent = -1;               // the palette index left see-through, or -1
        int Delay = 0;                      // hundredths of a second
    };

private:
    int delay_;      // hundredths of a second
    Picture shown_;  // what a viewer shows after the frames so far
    std::vector<Frame> frames_;
    int quantised_ = 0;
};
