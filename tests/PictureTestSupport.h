#pragma once

// Shared by every test that looks at pictures: readable colours in failure
// messages, and counting pixels.

#include "Colour.h"
#include "Picture.h"

#include <ostream>

inline void PrintTo(const Colour& C, std::ostream* Out)
{
    *Out << "(" << int{C.Red} << ", " << int{C.Green} << ", " << int{C.Blue} << ")";
}

inline int CountPixels(const Picture& Image, Colour C)
{
    int count = 0;
    for (int y = 0; y < Image.Height(); ++y)
        for (int x = 0; x < Image.Width(); ++x)
            count += Image.Pixel(x, y) == C;
    return count;
}

// Pixels where two pictures of the same size differ.
inline int CountDifferentPixels(const Picture& A, const Picture& B)
{
    int count = 0;
    for (int y = 0; y < A.Height(); ++y)
        for (int x = 0; x < A.Width(); ++x)
            count += A.Pixel(x, y) != B.Pixel(x, y);
    return count;
}
