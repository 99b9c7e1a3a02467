/*
 * Exports drawings to SVG, PDF and scaled rasters through the cairo module's entries. The drawing
 * is wrapped in a ModuleDrawing, and the output is gathered by ModuleBytes or written straight
 * into a Picture.
 */
#include "VectorPicture.h"

#include "MediaModule.h"

#include <utility>

namespace {

using Encode = int (*)(const HelicoidDrawing*, const HelicoidSink*, HelicoidMessage*);

std::vector<std::uint8_t> EncodeThrough(Encode encode, const PictureDrawing& drawing)
{
    const ModuleDrawing handed(drawing);
    ModuleBytes bytes;
    HelicoidMessage message{};
    const int status = encode(handed.Get(), bytes.Sink(), &message);
    // Passing the kept failure lets an exception thrown by the drawing itself reach the caller
    // unchanged.
    ThrowOnFailure(status, message, handed.Failure());
    return std::move(bytes.Bytes);
}

}  // namespace

std::vector<std::uint8_t> EncodeSvg(const PictureDrawing& drawing)
{
    return EncodeThrough(LoadCairoMedia().EncodeSvg, drawing);
}

std::vector<std::uint8_t> EncodePdf(const PictureDrawing& drawing)
{
    return EncodeThrough(LoadCairoMedia().EncodePdf, drawing);
}

Picture RenderDrawing(const PictureDrawing& drawing, int scale)
{
    const HelicoidCairoEntries& cairo = LoadCairoMedia();
    // The module is loaded before the scale is checked, so a missing module is reported even for a
    // bad scale.
    if (scale < 1 || scale > 8)
        throw std::invalid_argument("the scale must be from 1 to 8");
    // The picture is scaled in each direction, so 200 x 100 at scale 3 gives a 600 x 300 buffer,
    // which the module fills row by row using Stride.
    Picture picture(drawing.Width * scale, drawing.Height * scale);
    const ModuleDrawing handed(drawing);
    HelicoidMessage message{};
    const int status =
        cairo.RenderDrawing(handed.Get(), scale, picture.Bytes(), picture.Stride(), &message);
    ThrowOnFailure(status, message, handed.Failure());
    return picture;
}
