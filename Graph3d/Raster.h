#pragma once

#include "Colour.h"
#include "Picture.h"

// Raster primitives in pixel coordinates (column from the left, row from the
// top). Nothing is clipped: a line or triangle with any point outside the
// picture is skipped whole, which also keeps every write inside the
// picture's memory.

// Every pixel of the picture in one colour.
void ClearPicture(Picture& image, Colour c);

// The line from a to b, both ends included.
void DrawLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c);

// The flat triangle p1 p2 p3, its outline included.
//
// The fill finds each row's span from the outline and widens it to the
// outermost pixels of the marker colour (254, 254, 254) it finds in that
// row within the triangle's bounding box. No pass writes the marker colour:
// the background is (255, 255, 230), front faces have red at most 143, back
// faces green at most 188, unlit faces are black, and the outline is never
// drawn into the picture. A writer of other colours must keep that so, or
// use a fill that does not look for the marker.
void FillTriangle(Picture& image, const PixelPoint& p1, const PixelPoint& p2,
                  const PixelPoint& p3, Colour c);
