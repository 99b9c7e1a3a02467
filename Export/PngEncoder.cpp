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

PngOutput& OutputOf(png_structp Png)
{
    return *static_cast<PngOutput*>(png_get_error_ptr(Png));
}

void KeepError(png_structp Png, png_const_charp Message)
{
    PngOutput& output = OutputOf(Png);
    std::snprintf(output.Error, sizeof output.Error, "%s", Message);
    png_longjmp(Png, 1);
}

void IgnoreWarning(png_structp, png_const_charp)
{
}

void AppendBytes(png_structp Png, png_bytep Data, png_size_t Length)
{
    bool appended = true;
    try {
        auto& bytes = *OutputOf(Png).Bytes;
        bytes.insert(bytes.end(), Data, Data + Length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    if (!appended)
        png_error(Png, "out of memory");
}

void FlushNothing(png_structp)
{
}

// Writes the whole picture; false when libpng gave up.
bool WriteRows(png_structp Png, png_infop Info, const Picture& Image, const PngSettings& Settings)
{
    if (setjmp(png_jmpbuf(Png)))
        return false;
    png_set_write_fn(Png, nullptr, AppendBytes, FlushNothing);
    png_set_IHDR(Png, Info, static_cast<png_uint_32>(Image.Width()),
                 static_cast<png_uint_32>(Image.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(Png, Settings.Level);
    png_set_filter(Png, PNG_FILTER_TYPE_BASE, Settings.Filters);
    png_write_info(Png, Info);
    // The picture's pixels are blue, green, red.
    png_set_bgr(Png);
    for (int y = 0; y < Image.Height(); ++y)
        png_write_row(Png, Image.Row(y));
    png_write_end(Png, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Picture& Image, const PngSettings& Settings)
{
    std::vector<std::uint8_t> bytes;
    PngOutput output{&bytes, "libpng could not start"};
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, KeepError, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool written = info && WriteRows(png, info, Image, Settings);
    png_destroy_write_struct(&png, &info);
    if (!written)
        throw std::runtime_error(std::string("PNG encoding failed: ") + output.Error);
    return bytes;
}
