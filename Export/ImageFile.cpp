#include "ImageFile.h"

#include "ImageEncoders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::string LowerCaseExtension(const std::string& Path)
{
    const std::size_t slash = Path.find_last_of('/');
    const std::size_t dot = Path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = Path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::vector<std::uint8_t> Encode(const Picture& Image, ImageFormat Format)
{
    switch (Format) {
    case ImageFormat::Png: return EncodePng(Image);
    case ImageFormat::Bmp: return EncodeBmp(Image);
    case ImageFormat::Ppm: return EncodePpm(Image);
    }
    return {};
}

[[noreturn]] void Fail(const std::string& Path, int Error)
{
    throw FileWriteError("cannot write '" + Path + "': " + std::strerror(Error));
}

// Writes all of Bytes to a new file at Path and returns 0, or the error
// number of what failed; a file left behind by a failure is removed.
int WriteWholeFile(const std::string& Path, const std::vector<std::uint8_t>& Bytes)
{
    std::FILE* file = std::fopen(Path.c_str(), "wb");
    if (!file)
        return errno;
    int error = 0;
    errno = 0;
    if (std::fwrite(Bytes.data(), 1, Bytes.size(), file) != Bytes.size())
        error = errno ? errno : EIO;
    errno = 0;
    if (std::fclose(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (error != 0)
        std::remove(Path.c_str());
    return error;
}

} // namespace

std::optional<ImageFormat> ImageFormatOf(const std::string& Path)
{
    const std::string extension = LowerCaseExtension(Path);
    if (extension == ".png")
        return ImageFormat::Png;
    if (extension == ".bmp")
        return ImageFormat::Bmp;
    if (extension == ".ppm")
        return ImageFormat::Ppm;
    return std::nullopt;
}

void WriteImageFile(const Picture& Image, const std::string& Path, ImageFormat Format)
{
    const std::string temporary = Path + ".tmp";
    // A failure is reported under the name the user gave, not the temporary one.
    if (const int error = WriteWholeFile(temporary, Encode(Image, Format)))
        Fail(Path, error);
    if (std::rename(temporary.c_str(), Path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        Fail(Path, error);
    }
}
