#include "PictureImage.h"

QImage PictureImage(const Picture& image)
{
    // Format_BGR888 keeps the bytes of a pixel in the picture's order,
    // blue, green, red; the stride carries the rows' padding to 4 bytes.
    return QImage(image.Bytes(), image.Width(), image.Height(),
                  static_cast<qsizetype>(image.Stride()), QImage::Format_BGR888);
}
