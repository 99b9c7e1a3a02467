#pragma once

#include "Picture.h"

#include <cstdint>

// The pixels one side of a filled triangle sets in a single row, computed
// straight from the row's number rather than by walking the side from its
// end. The triangle fill walks a side pixel by pixel, which needs both ends
// inside the picture; a side whose ends lie anywhere in the 32-bit pixel
// range (a face crossing the picture's border) is read here row by row,
// only for the rows the picture shows, with the very pixels the walk would
// set on a picture large enough to hold it.

// A row's pixels of a side, from Left to Right (both included); empty when
// Left > Right.
struct RowRun {
    std::int64_t Left = 1;
    std::int64_t Right = 0;

    bool Empty() const { return Left > Right; }
};

// The run of the line from a to b in row y, as the fill's walk sets it:
// vertical, horizontal and 45-degree lines exactly, a steep line one pixel a
// row, a shallow line a run a row, both walked from the left end.
RowRun SideRunInRow(PixelPoint a, PixelPoint b, std::int64_t y);
