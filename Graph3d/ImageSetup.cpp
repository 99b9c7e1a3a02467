#include "Scene.h"

#include <cstring>

// The picture the view window shows: its size and its background.

void Scene::SetImageSize(std::int32_t width, std::int32_t height)
{
    // A fresh 24-bit picture; the core has no panel or image control to
    // resize, so the picture's size is the one W x H every operation uses.
    Image = Picture(width, height);
}

void Scene::ClearImage(Colour c)
{
    if (Image.Height() == 0)
        return;
    // The first row pixel by pixel, then its pixel bytes copied into every
    // other row; the padding at the end of each row is left as it is.
    for (int x = 0; x < Image.Width(); ++x)
        Image.SetPixel(x, 0, c);
    const std::size_t pixelBytes = 3 * static_cast<std::size_t>(Image.Width());
    for (int y = 1; y < Image.Height(); ++y)
        std::memcpy(Image.Row(y), Image.Row(0), pixelBytes);
}
