#include "HandoutPrint.h"

#include "PainterMedium.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

QFont FontFor(TextStyle style)
{
    const TextFont font = FontOf(style);
    QFont qfont(QString::fromUtf8(font.Family));
    qfont.setBold(font.Bold);
    qfont.setPointSizeF(font.Size);
    // As cairo sets the PDF's text: outlines at their true advances, no
    // hinting and no kerning, so that both media break lines alike.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    qfont.setStyleStrategy(QFont::PreferOutline);
    return qfont;
}

// Device pixels of the printer to a point.
double DotsPerPoint(const QPrinter& printer)
{
    return printer.resolution() / 72.0;
}

// Text as Qt sets it on the printer, in points.
class PrinterMeasure : public TextMeasure {
public:
    explicit PrinterMeasure(const QPrinter& printer) : printer_(printer) {}

    double Width(const std::string& text, TextStyle style) const override
    {
        const QFontMetricsF metrics(FontFor(style), &printer_);
        return metrics.horizontalAdvance(QString::fromStdString(text)) / DotsPerPoint(printer_);
    }

private:
    const QPrinter& printer_;
};

// The picture, in points scaled to device pixels, clipped to its own area.
void PaintPicture(QPainter& painter, double dots, const HandoutLayout& layout,
                  const PictureDrawing& drawing)
{
    painter.save();
    painter.scale(dots, dots);
    painter.translate(layout.PictureLeft, layout.PictureTop);
    painter.scale(layout.PictureScale, layout.PictureScale);
    painter.setClipRect(QRectF(0, 0, drawing.Width, drawing.Height));
    PaintPictureDrawing(painter, drawing);
    painter.restore();
}

// The caption in device pixels: a font's point size already counts the
// printer's resolution.
void PaintCaption(QPainter& painter, double dots, const HandoutLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ColorOf(RuleInk), RuleWidth * dots));
    for (const PlacedRule& rule : layout.Rules)
        painter.drawLine(QPointF(rule.X1 * dots, rule.Y * dots),
                         QPointF(rule.X2 * dots, rule.Y * dots));
    for (const PlacedText& text : layout.Texts) {
        painter.setFont(FontFor(text.Style));
        painter.setPen(ColorOf(FontOf(text.Style).Ink));
        painter.drawText(QPointF(text.X * dots, text.Baseline * dots),
                         QString::fromStdString(text.Text));
    }
    painter.restore();
}

}  // namespace

HandoutLayout PrinterLayout(const QPrinter& printer, const PictureDrawing& drawing,
                            const HandoutCaption& caption)
{
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
    return LayOutHandout({paper.width(), paper.height()}, drawing.Width, drawing.Height, caption,
                         PrinterMeasure(printer));
}

bool PrintHandout(QPrinter& printer, const PictureDrawing& drawing, const HandoutCaption& caption)
{
    printer.setFullPage(true);
    const HandoutLayout layout = PrinterLayout(printer, drawing, caption);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double dots = DotsPerPoint(printer);
    PaintPicture(painter, dots, layout, drawing);
    PaintCaption(painter, dots, layout);
    return painter.end();
}
