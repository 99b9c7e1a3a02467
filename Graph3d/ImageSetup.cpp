#include "Draw3DCore.h"

// The picture the view window shows: its size and its background.

void TDraw3DCore::SetImageSize(std::int32_t Width, std::int32_t Height)
{
    // A fresh 24-bit picture; the core has no panel or image control to
    // resize, so the picture's size is the one W x H every operation uses.
    Image = Picture(Width, Height);
}

void TDraw3DCore::ClearImage(Colour C)
{
    for (int y = 0; y < Image.Height(); ++y)
        for (int x = 0; x < Image.Width(); ++x)
            Image.SetPixel(x, y, C);
}
