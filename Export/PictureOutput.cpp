#include "PictureOutput.h"

#include "VectorPicture.h"

#include <stdexcept>

void WritePictureOutput(const Picture& image, const PictureDrawing& Drawing,
                        const PictureOutput& output)
{
    if (IsRasterFormat(output.Format) && output.Scale == 1) {
        WriteImageFile(image, output.Path, output.Format);
        return;
    }
    WriteFileBytes(output.Path, [&]() -> std::vector<std::uint8_t> {
        switch (output.Format) {
        case ImageFormat::Svg: return EncodeSvg(Drawing);
        case ImageFormat::Pdf: return EncodePdf(Drawing);
        case ImageFormat::Gif: break;
        case ImageFormat::Png:
        case ImageFormat::Bmp:
        case ImageFormat::Ppm:
            return EncodeImage(RenderDrawing(Drawing, output.Scale), output.Format);
        }
        throw std::invalid_argument("a GIF holds an animation, not a single picture");
    });
}
