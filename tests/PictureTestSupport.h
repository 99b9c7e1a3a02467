#pragma once

// Shared by every test that looks at pictures: readable colours in failure
// messages, and counting pixels.

#include "Colour.h"
#include "Picture.h"

#include <ostream>

inline void PrintTo(const Colour& c, std::ostream* out)
{
    *out << "(" << int{c.Red} << ", " << int{c.Green} << ", " << int{c.Blue} << ")";
}

inline int CountPixels(const Picture& image, Colour c)
{
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            count += image.Pixel(x, y) == c;
    return count;
}

// Pixels where two pictures of the same size differ.
inline int CountDifferentPixels(const Picture& a, const Picture& b)
{
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
}
