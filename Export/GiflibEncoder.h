#pragma once

#include "ExportMedia.h"

// giflib's side of the animated GIF, inside the giflib module: the
// quantiser and the file. GifAnimation (GifAnimation.h) builds the frames
// and reaches these through the module.

QuantisedColours GiflibQuantise(ColourSamples& samples, int limit);
std::vector<std::uint8_t> GiflibEncode(int width, int height,
                                       const std::vector<GifAnimation::Frame>& frames);
