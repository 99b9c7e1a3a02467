#pragma once

#include "Camera.h"
#include "Picture.h"
#include "PixelMapping.h"
#include "Point3D.h"

#include <array>
#include <string>

// A point of pixel space before rounding: column X from the left, row Y from
// the top, in pixels. Rounding it to the nearest integers gives the pixel
// that ScreenX and ScreenY give, whose centre it is nearest.
struct PixelSpot {
    double X = 0;
    double Y = 0;
};

// A model-space triangle as it lands on the picture: the corners in pixel
// space both unrounded (for media that draw with fractions of a pixel) and
// rounded (the pixel points the raster fills).
struct PictureTriangle {
    std::array<PixelSpot, 3> Spot;
    std::array<PixelPoint, 3> Pixel;
};

// A line on the picture: its ends both unrounded and rounded, as a
// triangle's corners are.
struct PictureSegment {
    std::array<PixelSpot, 2> Spot;
    std::array<PixelPoint, 2> Pixel;
};

// A text on the picture, such as the label of a point: the start of its
// baseline, unrounded and rounded, and the text in UTF-8.
struct PictureLabel {
    PixelSpot Spot;
    PixelPoint Pixel;
    std::string Text;
};

// Whether both ends of the line lie in a picture of width x height. (The
// media draw the part inside of a line with ends outside, as they do faces.)
bool LiesInPicture(const PictureSegment& line, int width, int height);

// The unrounded pixel-space point of a plane point: the same sums that
// ScreenX and ScreenY round, in extended precision.
PixelSpot SpotOf(const PixelMapping& mapping, const PlanePoint& p);

// The triangle in pixel space: the plane corners, then the pixel mapping of
// each corner, column then row. Throws FloatFault where the projection,
// ScreenX or ScreenY does.
PictureTriangle ToPicture(const Camera& camera, const PixelMapping& mapping, Point3D p1, Point3D p2,
                          Point3D p3);

// Whether the triangle reaches a picture of width x height: the box around
// its rounded corners meets the picture. The raster paints nothing of a
// triangle that fails this, and paints the part inside the picture of one
// that passes, also when corners lie outside; every medium is handed the
// same triangles, so that all of them agree.
bool MeetsPicture(const PictureTriangle& triangle, int width, int height);

// The triangle's unrounded corners, every triangle turning the same way
// (the second and third swapped when it turns the other): a medium that
// fills faces with the nonzero winding rule then fills two halves of a face
// that overlap as their union, not leaving the overlap out. Inline, so that
// the export module, which links none of the renderer, has it too.
inline std::array<PixelSpot, 3> TurningOneWay(const PictureTriangle& triangle)
{
    const PixelSpot& a = triangle.Spot[0];
    const PixelSpot& b = triangle.Spot[1];
    const PixelSpot& c = triangle.Spot[2];
    if ((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X) < 0)
        return {a, c, b};
    return {a, b, c};
}
