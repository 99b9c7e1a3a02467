#include "PictureImage.h"

QImage PictureImage(const Picture& Image)
{
    // Format_BGR888 keeps the bytes of a pixel in the picture's order,
    // blue, green, red; the stride carries the rows' padding to 4 bytes.
    return QImage(Image.Bytes(), Image.Width(), Image.Height(),
                  static_cast<qsizetype>(Image.Stride()), QImage::Format_BGR888);
}
