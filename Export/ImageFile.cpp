/*
 * Picks an image format from a file name's extension and writes single pictures in the raster
 * formats. GIF, SVG and PDF are recognised by name, but EncodeImage rejects them and points to
 * PNG, BMP and PPM.
 */
#include "ImageFile.h"

#include "ImageEncoders.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

std::string LowerCaseExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "a.b/c" has no extension. Only '/'
    // counts as a separator.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    // The dot is kept: "Shot.PNG" gives ".png", while "name." gives ".", which matches no format.
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

std::optional<ImageFormat> ImageFormatOf(const std::string& path)
{
    const std::string extension = LowerCaseExtension(path);
    if (extension == ".png")
        return ImageFormat::Png;
    if (extension == ".bmp")
        return ImageFormat::Bmp;
    if (extension == ".ppm")
        return ImageFormat::Ppm;
    if (extension == ".gif")
        return ImageFormat::Gif;
    if (extension == ".svg")
        return ImageFormat::Svg;
    if (extension == ".pdf")
        return ImageFormat::Pdf;
    return std::nullopt;
}

std::vector<std::uint8_t> EncodeImage(const Picture& image, ImageFormat format)
{
    switch (format) {
    case ImageFormat::Png: return EncodePng(image);
    case ImageFormat::Bmp: return EncodeBmp(image);
    case ImageFormat::Ppm: return EncodePpm(image);
    case ImageFormat::Gif:
    case ImageFormat::Svg:
    // These formats fall through to the throw below.
    case ImageFormat::Pdf: break;
    }
    throw std::invalid_argument("a single picture is written as PNG, BMP or PPM only");
}

bool IsRasterFormat(ImageFormat format)
{
    return format == ImageFormat::Png || format == ImageFormat::Bmp || format == ImageFormat::Ppm;
}

void WriteImageFile(const Picture& image, const std::string& path, ImageFormat format)
{
    // The encoding is handed over as a callable, so WriteFileBytes decides when it runs.
    WriteFileBytes(path, [&] { return EncodeImage(image, format); });
}
