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
inline PictureAgreement ComparePictures(const Picture& reference, const Picture& other,
                                        int tolerance, int reach)
{
    const int width = reference.Width();
    const int height = reference.Height();
    auto onEdge = [&](int column, int row) {
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, height - 1); ++y)
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, width - 1); ++x)
                if (reference.Pixel(x, y) != reference.Pixel(column, row))
                    return true;
        return false;
    };
    auto nearEdge = [&](int column, int row) {
        for (int y = std::max(row - reach, 0); y <= std::min(row + reach, height - 1); ++y)
            for (int x = std::max(column - reach, 0); x <= std::min(column + reach, width - 1); ++x)
                if (onEdge(x, y))
                    return true;
        return false;
    };
    int agreeing = 0;
    PictureAgreement result;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour a = reference.Pixel(x, y);
            const Colour b = other.Pixel(x, y);
            const int difference = std::max(
                {std::abs(a.Red - b.Red), std::abs(a.Green - b.Green), std::abs(a.Blue - b.Blue)});
            if (difference <= tolerance)
                ++agreeing;
            else if (!nearEdge(x, y))
                ++result.OffEdges;
        }
    result.Agreeing = static_cast<double>(agreeing) / (static_cast<double>(width) * height);
    return result;
}
