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

[[noreturn]] void Fail(const std::string& Path, const std::string& Reason)
{
    throw FileWriteError("cannot write '" + Path + "': " + Reason);
}

std::vector<std::uint8_t> EncodeFor(const std::string& Path,
                                    const std::function<std::vector<std::uint8_t>()>& Encode)
{
    try {
        return Encode();
    } catch (const FloatFault&) {
        throw;
    } catch (const std::exception& error) {
        Fail(Path, error.what());
    }
}

// A new, empty file with a unique name in the folder of Path, created
// exclusively, so no existing file or link is followed or replaced. The name
// is short and fixed in length, so even a 255-byte Path has room beside it.
struct TemporaryFile {
    std::string Name;
    int Descriptor = -1;
};

TemporaryFile CreateTemporaryBeside(const std::string& Path)
{
    const std::filesystem::path folder = std::filesystem::path(Path).parent_path();
    TemporaryFile file;
    file.Name = (folder.empty() ? std::filesystem::path(".") : folder) / ".helicoid-XXXXXX";
    file.Descriptor = ::mkstemp(file.Name.data());
    if (file.Descriptor < 0)
        Fail(Path, std::strerror(errno));
    // mkstemp makes the file private; a picture gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(file.Descriptor, 0666 & ~mask);
    return file;
}

// Writes all of Bytes; 0, or the error number of what failed.
int WriteAll(int Descriptor, const std::vector<std::uint8_t>& Bytes)
{
    std::size_t done = 0;
    while (done < Bytes.size()) {
        const ssize_t written = ::write(Descriptor, Bytes.data() + done, Bytes.size() - done);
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
void ReplaceWith(const TemporaryFile& File, const std::string& Path,
                 const std::vector<std::uint8_t>& Bytes)
{
    int error = WriteAll(File.Descriptor, Bytes);
    // An existing file is only replaced by one that is safely on disk.
    if (error == 0 && std::filesystem::exists(Path) && ::fsync(File.Descriptor) != 0)
        error = errno;
    if (::close(File.Descriptor) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(File.Name.c_str(), Path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(File.Name.c_str());
        Fail(Path, std::strerror(error));
    }
}

}  // namespace

std::optional<ImageFormat> ImageFormatOf(const std::string& Path)
{
    const std::string extension = LowerCaseExtension(Path);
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

std::vector<std::uint8_t> EncodeImage(const Picture& Image, ImageFormat Format)
{
    switch (Format) {
    case ImageFormat::Png: return EncodePng(Image);
    case ImageFormat::Bmp: return EncodeBmp(Image);
    case ImageFormat::Ppm: return EncodePpm(Image);
    case ImageFormat::Gif:
    case ImageFormat::Svg:
    case ImageFormat::Pdf: break;
    }
    throw std::invalid_argument("a single picture is written as PNG, BMP or PPM only");
}

bool IsRasterFormat(ImageFormat Format)
{
    return Format == ImageFormat::Png || Format == ImageFormat::Bmp || Format == ImageFormat::Ppm;
}

void WriteFileBytes(const std::string& Path,
                    const std::function<std::vector<std::uint8_t>()>& Encode)
{
    const std::vector<std::uint8_t> bytes = EncodeFor(Path, Encode);
    ReplaceWith(CreateTemporaryBeside(Path), Path, bytes);
}

void WriteImageFile(const Picture& Image, const std::string& Path, ImageFormat Format)
{
    WriteFileBytes(Path, [&] { return EncodeImage(Image, Format); });
}
