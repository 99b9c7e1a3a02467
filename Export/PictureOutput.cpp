#include "PictureOutput.h"

#include "VectorPicture.h"

#include <stdexcept>

void WritePictureOutput(const Picture& Image, const TPictureDrawing& Drawing,
                        const TPictureOutput& Output)
{
    if (IsRasterFormat(Output.Format) && Output.Scale == 1) {
        WriteImageFile(Image, Output.Path, Output.Format);
        return;
    }
    WriteFileBytes(Output.Path, [&]() -> std::vector<std::uint8_t> {
        switch (Output.Format) {
        case ImageFormat::Svg: return EncodeSvg(Drawing);
        case ImageFormat::Pdf: return EncodePdf(Drawing);
        case ImageFormat::Gif: break;
        case ImageFormat::Png:
        case ImageFormat::Bmp:
        case ImageFormat::Ppm:
            return EncodeImage(RenderDrawing(Drawing, Output.Scale), Output.Format);
        }
        throw std::invalid_argument("a GIF holds an animation, not a single picture");
    });
}
