#include "PainterMedium.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

QColor ColorOf(Colour c)
{
    return {c.Red, c.Green, c.Blue};
}

}  // namespace

void PainterMedium::FillFace(std::span<const PictureTriangle> triangles, Colour c)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const PictureTriangle& triangle : triangles) {
        const std::array<PixelSpot, 3> spots = TurningOneWay(triangle);
        path.moveTo(spots[0].X, spots[0].Y);
        path.lineTo(spots[1].X, spots[1].Y);
        path.lineTo(spots[2].X, spots[2].Y);
        path.closeSubpath();
    }
    const QColor color = ColorOf(c);
    painter_.setBrush(color);
    painter_.setPen(QPen(color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPath(path);
}

void PainterMedium::DrawLines(std::span<const PictureSegment> lines, Colour c)
{
    QPainterPath path;
    for (const PictureSegment& line : lines) {
        path.moveTo(line.Spot[0].X, line.Spot[0].Y);
        path.lineTo(line.Spot[1].X, line.Spot[1].Y);
    }
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(QPen(ColorOf(c), LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPath(path);
}

void PaintPictureDrawing(QPainter& painter, const PictureDrawing& drawing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, drawing.Width, drawing.Height), ColorOf(drawing.Background));
    painter.translate(0.5, 0.5);
    PainterMedium medium(painter);
    drawing.Draw(medium);
    painter.restore();
}
