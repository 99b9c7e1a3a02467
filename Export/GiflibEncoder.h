#pragma once

#include "ExportMedia.h"

#include <cstddef>
#include <cstdint>
#include <span>

// giflib's side of the animated GIF, inside the giflib module: the
// quantiser and the file. GifAnimation (GifAnimation.h) builds the frames
// and reaches these through the module's entries (ExportMedia.h), which say
// what each does. Both throw: std::bad_alloc, or std::runtime_error with
// giflib's reason.

void GiflibQuantise(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue, std::size_t count,
                    std::uint8_t* index, int& size);
void GiflibEncode(int width, int height, std::span<const HelicoidGifFrame> frames,
                  const HelicoidSink& sink);
