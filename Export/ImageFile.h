#pragma once

#include "FileWriting.h"
#include "Picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The picture files the program writes: three rasters that hold the picture
// pixel for pixel, the animated GIF of the screw animation, and two vector
// formats.
enum class ImageFormat { Png, Bmp, Ppm, Gif, Svg, Pdf };

// The format a file name asks for by its extension (.png, .bmp, .ppm, .gif,
// .svg or .pdf, in any case), or nothing for any other name.
std::optional<ImageFormat> ImageFormatOf(const std::string& path);

// PNG, BMP and PPM: the formats that hold a Picture as it is.
bool IsRasterFormat(ImageFormat format);

// The bytes of a file holding Image in a raster Format. Throws
// std::invalid_argument for any other format, and what the encoder throws.
std::vector<std::uint8_t> EncodeImage(const Picture& image, ImageFormat format);

// Writes the picture to Path in Format, a raster format, through
// WriteFileBytes.
void WriteImageFile(const Picture& image, const std::string& path, ImageFormat format);
