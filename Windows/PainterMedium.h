#pragma once

#include "TriangleMedium.h"

class QPainter;

// The faces through a QPainter, for the printer: each face filled in its
// colour with the nonzero winding rule and outlined in the same colour with
// a pen one pixel of the picture wide, round at the joins, exactly as the
// cairo medium of the SVG and PDF draws it. The painter's coordinates are
// the picture's pixels; pixel space is moved by half a pixel, as the cairo
// medium moves it, so that pixel (c, r) is the square [c, c + 1] x [r, r + 1].
class PainterMedium : public TriangleMedium {
public:
    explicit PainterMedium(QPainter& painter) : painter_(painter) {}

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override;
    // Strokes LineWidth wide, round at the ends, as the cairo medium does.
    void DrawLines(std::span<const PictureSegment> lines, Colour c) override;

private:
    QPainter& painter_;
};

// The drawing's background and faces, one unit of the painter's coordinates
// a pixel of the picture, its top left corner at the origin. Leaves the
// painter as it found it.
void PaintPictureDrawing(QPainter& painter, const PictureDrawing& drawing);
