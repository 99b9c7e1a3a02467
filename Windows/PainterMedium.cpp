/*
 * Draws a picture's faces, lines and labels through a QPainter, cutting each shape against a box
 * made from the picture's size before it is painted. PaintPictureDrawing prepares the painter with
 * the background, a clip and a half-pixel shift, makes a PainterMedium, and lets the drawing call
 * FillFace, DrawLines and DrawLabel on it. A save and a restore bracket the whole pass.
 */
#include "PainterMedium.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

QColor ColorOf(Colour c)
{
    // Only the three channels are set, so every colour is opaque.
    return {c.Red, c.Green, c.Blue};
}

PainterMedium::PainterMedium(QPainter& painter, int width, int height)
    : painter_(painter), cut_(CutBox(width, height))
{
}

void PainterMedium::FillFace(std::span<const PictureTriangle> triangles, Colour c)
{
    QPainterPath path;
    // With winding fill and each triangle turned one way, triangles of one face that overlap add
    // up instead of cancelling.
    path.setFillRule(Qt::WindingFill);
    for (const PictureTriangle& triangle : triangles) {
        const std::array<PixelSpot, 3> spots = TurningOneWay(triangle);
        // A triangle wholly inside the box goes into the path as it is; only one that reaches
        // outside is cut into a polygon.
        if (cut_.Holds(spots[0]) && cut_.Holds(spots[1]) && cut_.Holds(spots[2])) {
            path.moveTo(spots[0].X, spots[0].Y);
            path.lineTo(spots[1].X, spots[1].Y);
            path.lineTo(spots[2].X, spots[2].Y);
            path.closeSubpath();
            continue;
        }
        const SpotPolygon polygon = CutTriangle(spots, cut_);
        for (int i = 0; i < polygon.Count; ++i) {
            const PixelSpot& p = polygon.Corner[static_cast<std::size_t>(i)];
            if (i == 0)
                path.moveTo(p.X, p.Y);
            else
                path.lineTo(p.X, p.Y);
        }
        // A triangle cut away entirely has no corners and adds no subpath.
        if (polygon.Count > 0)
            path.closeSubpath();
    }
    const QColor color = ColorOf(c);
    painter_.setBrush(color);
    // The pen strokes the same path one unit wide, so each face's colour reaches half a pixel
    // beyond its fill.
    painter_.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPath(path);
}

void PainterMedium::DrawLines(std::span<const PictureSegment> lines, Colour c)
{
    QPainterPath path;
    for (const PictureSegment& line : lines) {
        const std::optional<std::array<PixelSpot, 2>> cut = CutSegment(line.Spot, cut_);
        // A segment lying wholly outside the box is skipped.
        if (!cut)
            continue;
        path.moveTo((*cut)[0].X, (*cut)[0].Y);
        path.lineTo((*cut)[1].X, (*cut)[1].Y);
    }
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(ColorOf(c), LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPath(path);
}

void PainterMedium::DrawLabel(const PictureLabel& label, Colour c)
{
    // Only the anchor spot is tested, so a label whose spot lies inside is drawn whole, even where
    // its text runs past the box.
    if (!cut_.Holds(label.Spot))
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixels of the painter's coordinates, which are the picture's.
    font.setPixelSize(static_cast<int>(LabelSize));
    painter_.setFont(font);
    painter_.setPen(ColorOf(c));
    // Against the painter's half-pixel shift, a spot (10, 20) sets the text's baseline origin at
    // (10, 21) in unshifted coordinates.
    painter_.drawText(QPointF(label.Spot.X - 0.5, label.Spot.Y + 0.5),
                      QString::fromUtf8(label.Text.c_str()));
}

void PaintPictureDrawing(QPainter& painter, const PictureDrawing& drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is filled before the shift, over exactly the picture's Width x Height pixels.
    painter.fillRect(QRectF(0, 0, drawing.Width, drawing.Height), ColorOf(drawing.Background));
    painter.setClipRect(QRectF(0, 0, drawing.Width, drawing.Height), Qt::IntersectClip);
    // The shift comes after the clip, so the clip stays on whole-pixel edges.
    painter.translate(0.5, 0.5);
    PainterMedium medium(painter, drawing.Width, drawing.Height);
    drawing.Draw(medium);
    painter.restore();
}
