#include "Draw3DCore.h"

// The picture the view window shows: its size and its background.

void TDraw3DCore::SetImageSize(std::int32_t Width, std::int32_t Height)
{
    // A fresh 24-bit picture; the core has no panel or image control to
    // resize, so the picture's size is the one W x H every operation uses.
    Image = Picture(Width, Height);
}

void TDraw3DCore::ClearImage(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    for (int y = 0; y < Image.Height(); ++y) {
        std::uint8_t* pixel = Image.Row(y);
        for (int x = 0; x < Image.Width(); ++x, pixel += 3) {
            pixel[0] = Blue;
            pixel[1] = Green;
            pixel[2] = Red;
        }
    }
}
