#include "VectorPicture.h"

#include "MediaModule.h"

std::vector<std::uint8_t> EncodeSvg(const PictureDrawing& drawing)
{
    return LoadExportMedia().EncodeSvg(drawing);
}

std::vector<std::uint8_t> EncodePdf(const PictureDrawing& drawing)
{
    return LoadExportMedia().EncodePdf(drawing);
}

Picture RenderDrawing(const PictureDrawing& drawing, int scale)
{
    return LoadExportMedia().RenderDrawing(drawing, scale);
}
