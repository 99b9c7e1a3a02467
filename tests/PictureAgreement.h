#pragma once

// How far two pictures of the same size agree, for tests that compare a
// drawing rasterised by another program with the raster picture.

#include "Picture.h"

#include <algorithm>
#include <cstdlib>

struct PictureAgreement {
    double Agreeing = 0;  // the fraction of pixels that agree
    int OffEdges = 0;     // disagreeing pixels with no edge of the reference near them
};

// A pixel agrees when none of its channels differs by more than Tolerance.
// An edge of Reference is where a pixel differs from one of its eight
// neighbours; a disagreement counts as on an edge when some pixel within
// Reach of it (a square of side 2 Reach + 1) is on one.
inline PictureAgreement ComparePictures(const Picture& Reference, const Picture& Other,
                                        int Tolerance, int Reach)
{
    const int width = Reference.Width();
    const int height = Reference.Height();
    auto onEdge = [&](int X, int Y) {
        for (int y = std::max(Y - 1, 0); y <= std::min(Y + 1, height - 1); ++y)
            for (int x = std::max(X - 1, 0); x <= std::min(X + 1, width - 1); ++x)
                if (Reference.Pixel(x, y) != Reference.Pixel(X, Y))
                    return true;
        return false;
    };
    auto nearEdge = [&](int X, int Y) {
        for (int y = std::max(Y - Reach, 0); y <= std::min(Y + Reach, height - 1); ++y)
            for (int x = std::max(X - Reach, 0); x <= std::min(X + Reach, width - 1); ++x)
                if (onEdge(x, y))
                    return true;
        return false;
    };
    int agreeing = 0;
    PictureAgreement result;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour a = Reference.Pixel(x, y);
            const Colour b = Other.Pixel(x, y);
            const int difference = std::max(
                {std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
            if (difference <= Tolerance)
                ++agreeing;
            else if (!nearEdge(x, y))
                ++result.OffEdges;
        }
    result.Agreeing = static_cast<double>(agreeing) / (static_cast<double>(width) * height);
    return result;
}
