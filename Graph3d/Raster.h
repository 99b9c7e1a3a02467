#pragma once

#include "Colour.h"
#include "Picture.h"

#include <array>

// Raster primitives in pixel coordinates (column from the left, row from the
// top). A line with an end outside the picture is skipped whole. A triangle
// with a corner outside it paints the pixels inside the picture that it
// would paint on a picture large enough to hold it; no write leaves the
// picture's memory.

// The colour the triangle fill was first defined with: the outline drawn in
// it, then each row painted between its outermost pixels of that colour.
// No pass paints it (see FillTriangle).
inline constexpr Colour FillMarker{254, 254, 254};

// Every pixel of the picture in one colour.
void ClearPicture(Picture& image, Colour c);

// The line from a to b, both ends included: the pixels the triangle fill
// sets for a side from a to b, so that a line along a side of a filled
// triangle lies wholly on it. The first form skips a line with an end
// outside the picture. The second form, the one the media draw mesh lines
// with, sets the pixels inside the picture and clip that the line sets on a
// picture large enough to hold it, so that a line along a face crossing the
// border is cut where the face is.
void DrawLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c);
void DrawLine(Picture& image, const PixelPoint& a, const PixelPoint& b, Colour c,
              const PixelBox& clip);

// The flat triangle p1 p2 p3, its outline included: each row from the
// leftmost to the rightmost pixel that DrawLine sets for its three sides.
// The second form paints only the pixels inside clip, the same pixels the
// first form paints there. A triangle with corners outside the picture (up
// to the whole 32-bit range) is cut at the picture's border: each row the
// picture shows gets the pixels of the same row on a canvas that holds the
// whole triangle, its sides' runs computed for that row alone (SideRun.h)
// instead of walked from the corners. A triangle wholly outside paints
// nothing.
//
// The fill reads nothing from the picture. The triangle fill was defined
// with the marker colour FillMarker: its outline drawn in that colour, then
// each row of the bounding box filled from its leftmost to its rightmost
// marker pixel. The two paint the same pixels as long as the picture holds
// no pixel of the marker colour, and no picture the passes paint does: the
// background is (255, 255, 230), front faces have red at most 143, back
// faces green at most 188, unlit faces are black, and no outline is drawn
// into the picture (the colours are checked where they are defined; the
// fill's differential test and the surface-pass fuzzer check the pictures).
//
// The line styles keep the invariant too: their faces are shaded or white
// (255, 255, 255) and their lines black, the ground line of a Monge sheet
// included (checked where the painter defines them). A later writer of
// arbitrary colours may write the marker colour as well: this fill does not
// depend on the invariant, and the marker fill's only difference,
// stretching a row out to a stray marker pixel, is a fault nobody wants
// kept. Such a writer uses this fill as it is; only the equality with the
// marker fill, which the tests check for the faces alone, no longer holds
// for its pictures.
void FillTriangle(Picture& image, const PixelPoint& p1, const PixelPoint& p2, const PixelPoint& p3,
                  Colour c);
void FillTriangle(Picture& image, const PixelPoint& p1, const PixelPoint& p2, const PixelPoint& p3,
                  Colour c, const PixelBox& clip);

// The two triangles of one face in one colour: exactly the pixels
// FillTriangle paints for first and then for second (within clip), each
// written once: a row gets the union of the two triangles' spans, one run
// where they meet (as they do through a side the two share) and two where
// they do not. A side both have is walked once.
void FillTrianglePair(Picture& image, const std::array<PixelPoint, 3>& first,
                      const std::array<PixelPoint, 3>& second, Colour c, const PixelBox& clip);
