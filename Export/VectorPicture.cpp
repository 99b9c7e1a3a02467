#include "VectorPicture.h"

#include "MediaModule.h"

std::vector<std::uint8_t> EncodeSvg(const PictureDrawing& drawing)
{
    return LoadCairoMedia().EncodeSvg(drawing);
}

std::vector<std::uint8_t> EncodePdf(const PictureDrawing& drawing)
{
    return LoadCairoMedia().EncodePdf(drawing);
}

Picture RenderDrawing(const PictureDrawing& drawing, int scale)
{
    return LoadCairoMedia().RenderDrawing(drawing, scale);
}
