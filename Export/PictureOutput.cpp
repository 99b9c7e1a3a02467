/*
 * Chooses how one picture output is encoded and writes it. A raster at scale 1 takes the painted
 * Image as it is, larger raster scales and SVG or PDF go through the drawing, and GIF is refused.
 */
#include "PictureOutput.h"

#include "VectorPicture.h"

#include <stdexcept>

void WritePictureOutput(const Picture& image, const PictureDrawing& drawing,
                        const PictureOutput& output)
{
    WriteFileBytes(output.Path, [&] { return EncodePictureOutput(image, drawing, output); });
}

std::vector<std::uint8_t> EncodePictureOutput(const Picture& image, const PictureDrawing& drawing,
                                              const PictureOutput& output)
{
    // This path needs no cairo module, so plain PNG, BMP and PPM work even when it is missing.
    if (IsRasterFormat(output.Format) && output.Scale == 1)
        return EncodeImage(image, output.Format);
    switch (output.Format) {
    case ImageFormat::Svg: return EncodeSvg(drawing);
    case ImageFormat::Pdf: return EncodePdf(drawing);
    case ImageFormat::Gif: break;
    case ImageFormat::Png:
    case ImageFormat::Bmp:
    case ImageFormat::Ppm: return EncodeImage(RenderDrawing(drawing, output.Scale), output.Format);
    }
    // Reached only for GIF, since every other format returns above.
    throw std::invalid_argument("a GIF holds an animation, not a single picture");
}
