#include "ImageEncoders.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

// PNG through libpng's write API, into memory. libpng reports errors by
// longjmp, so the function that calls setjmp holds nothing that needs a
// destructor; the error text is kept in a plain buffer and turned into an
// exception only after libpng's structures are gone.

namespace {

struct PngOutput {
    std::vector<std::uint8_t>* Bytes;
    char Error[200];
};

PngOutput& OutputOf(png_structp png)
{
    return *static_cast<PngOutput*>(png_get_error_ptr(png));
}

void KeepError(png_structp png, png_const_charp message)
{
    PngOutput& output = OutputOf(png);
    std::snprintf(output.Error, sizeof output.Error, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp)
{
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
    bool appended = true;
    try {
        auto& bytes = *OutputOf(png).Bytes;
        bytes.insert(bytes.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    if (!appended)
        png_error(png, "out of memory");
}

void FlushNothing(png_structp)
{
}

// Writes the whole picture; false when libpng gave up.
bool WriteRows(png_structp png, png_infop info, const Picture& image, const PngSettings& settings)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, nullptr, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()),
                 static_cast<png_uint_32>(image.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, settings.Level);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, settings.Filters);
    png_write_info(png, info);
    // The picture's pixels are blue, green, red.
    png_set_bgr(png);
    for (int y = 0; y < image.Height(); ++y)
        png_write_row(png, image.Row(y));
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Picture& image, const PngSettings& settings)
{
    std::vector<std::uint8_t> bytes;
    PngOutput output{&bytes, "libpng could not start"};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, KeepError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(png, info, image, settings);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error(std::string("PNG encoding failed: ") + output.Error);
    return bytes;
}
