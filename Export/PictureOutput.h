#pragma once

#include "ImageFile.h"
#include "Picture.h"
#include "TriangleMedium.h"

#include <cstdint>
#include <string>
#include <vector>

// One picture file as the user asks for it: where, in which format and, for
// a raster format, how many times larger than the picture.
struct PictureOutput {
    std::string Path;
    ImageFormat Format = ImageFormat::Png;
    int Scale = 1;  // 1 to 8
};

// Writes a picture in the way its output asks. At scale 1 a raster format
// holds Image exactly, pixel for pixel; at a larger scale it holds Drawing
// rendered that many times larger, anti-aliased. SVG and PDF hold Drawing as
// filled polygons on a page of the picture's size. Drawing must be the faces
// Image was painted from. Throws FileWriteError (also for a format that is
// no single picture, GIF) and FloatFault as drawing the faces does.
void WritePictureOutput(const Picture& image, const PictureDrawing& drawing,
                        const PictureOutput& output);

// The bytes of the file WritePictureOutput writes, for a caller that writes
// them itself (WriteFileBytes). Throws std::invalid_argument for GIF, and
// what the encoders and the drawing throw.
std::vector<std::uint8_t> EncodePictureOutput(const Picture& image, const PictureDrawing& drawing,
                                              const PictureOutput& output);
