#include "ImageFile.h"

#include "FloatFault.h"
#include "ImageEncoders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string LowerCaseExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason)
{
    throw FileWriteError("cannot write '" + path + "': " + reason);
}

std::vector<std::uint8_t> EncodeFor(const std::string& path,
                                    const std::function<std::vector<std::uint8_t>()>& encode)
{
    try {
        return encode();
    } catch (const FloatFault&) {
        throw;
    } catch (const std::exception& error) {
        Fail(path, error.what());
    }
}

// A new, empty file with a unique name in the folder of Path, created
// exclusively, so no existing file or link is followed or replaced. The name
// is short and fixed in length, so even a 255-byte Path has room beside it.
struct TemporaryFile {
    std::string Name;
    int Descriptor = -1;
};

TemporaryFile CreateTemporaryBeside(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    TemporaryFile file;
    file.Name = (folder.empty() ? std::filesystem::path(".") : folder) / ".helicoid-XXXXXX";
    file.Descriptor = ::mkstemp(file.Name.data());
    if (file.Descriptor < 0)
        Fail(path, std::strerror(errno));
    // mkstemp makes the file private; a picture gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.Descriptor, 0666 & ~mask);
    return file;
}

// Writes all of Bytes; 0, or the error number of what failed.
int WriteAll(int descriptor, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

// Fills the temporary file and puts it in Path's place; on any failure the
// temporary file is removed and Path is left as it was.
void ReplaceWith(const TemporaryFile& file, const std::string& path,
                 const std::vector<std::uint8_t>& bytes)
{
    int error = WriteAll(file.Descriptor, bytes);
    // An existing file is only replaced by one that is safely on disk.
    if (error == 0 && std::filesystem::exists(path) && ::fsync(file.Descriptor) != 0)
        error = errno;
    if (::close(file.Descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(file.Name.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(file.Name.c_str());
        Fail(path, std::strerror(error));
    }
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
    case ImageFormat::Pdf: break;
    }
    throw std::invalid_argument("a single picture is written as PNG, BMP or PPM only");
}

bool IsRasterFormat(ImageFormat format)
{
    return format == ImageFormat::Png || format == ImageFormat::Bmp || format == ImageFormat::Ppm;
}

void WriteFileBytes(const std::string& path,
                    const std::function<std::vector<std::uint8_t>()>& encode)
{
    const std::vector<std::uint8_t> bytes = EncodeFor(path, encode);
    ReplaceWith(CreateTemporaryBeside(path), path, bytes);
}

void WriteImageFile(const Picture& Image, const std::string& path, ImageFormat format)
{
    WriteFileBytes(path, [&] { return EncodeImage(Image, format); });
}
