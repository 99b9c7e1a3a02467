#pragma once

#include "Picture.h"

#include <optional>
#include <stdexcept>
#include <string>

enum class ImageFormat { Png, Bmp, Ppm };

// The format a file name asks for by its extension (.png, .bmp or .ppm, in
// any case), or nothing for any other name.
std::optional<ImageFormat> ImageFormatOf(const std::string& Path);

// A file that could not be written; what() names the file and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the picture to Path in Format. The bytes go to a new temporary file
// with a unique name beside it, which is renamed to Path only once it is
// complete: a failure never leaves a half-written Path nor a temporary file,
// and no other file is touched. Throws FileWriteError, whose text names Path
// as given and the reason.
void WriteImageFile(const Picture& Image, const std::string& Path, ImageFormat Format);
