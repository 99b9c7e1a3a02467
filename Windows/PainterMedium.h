#pragma once

#include "SpotPolygon.h"
#include "TriangleMedium.h"

#include <QColor>

class QPainter;

// The colour as Qt takes it.
QColor ColorOf(Colour c);

// The faces through a QPainter, for the printer: each face filled in its
// colour with the nonzero winding rule and outlined in the same colour with
// a pen one pixel of the picture wide, round at the joins, exactly as the
// cairo medium of the SVG and PDF draws it. The painter's coordinates are
// the picture's pixels; pixel space is moved by half a pixel, as the cairo
// medium moves it, so that pixel (c, r) is the square [c, c + 1] x [r, r + 1].
class PainterMedium : public TriangleMedium {
public:
    // A face that crosses the border of the picture, width x height
    // pixels, is cut a little beyond it, as the cairo medium cuts it.
    PainterMedium(QPainter& painter, int width, int height);

    void FillFace(std::span<const PictureTriangle> triangles, Colour c) override;
    // Strokes LineWidth wide, round at the ends, as the cairo medium does.
    void DrawLines(std::span<const PictureSegment> lines, Colour c) override;
    // Sets the text in DejaVu Sans of LabelSize pixels, from the baseline
    // the cairo medium sets it from.
    void DrawLabel(const PictureLabel& label, Colour c) override;

private:
    QPainter& painter_;
    SpotBox cut_;
};

// The drawing's background and faces, one unit of the painter's coordinates
// a pixel of the picture, its top left corner at the origin, clipped to the
// picture as the handout's PDF clips it. Leaves the painter as it found it.
void PaintPictureDrawing(QPainter& painter, const PictureDrawing& drawing);
