#include "WheelZoom.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels across the picture, for the precision of the texts.
constexpr double PictureColumns = 500;

bool AllFinite(std::initializer_list<double> Values)
{
    return std::all_of(Values.begin(), Values.end(), [](double V) { return std::isfinite(V); });
}

// Factor held so that the new width stays between the narrowest and the
// widest; 1 when the width is already at the limit it moves toward.
double HeldFactor(double Width, double Factor)
{
    const double magnitude = std::fabs(Width);
    const double wanted = magnitude * Factor;
    const double held = std::clamp(wanted, NarrowestZoomWidth, WidestZoomWidth);
    if (held == wanted)
        return Factor;
    // Already beyond the limit in the direction of the zoom: stay.
    if ((Factor < 1 && magnitude <= held) || (Factor > 1 && magnitude >= held))
        return 1;
    return held / magnitude;
}

}  // namespace

std::optional<TPlaneWindow> ZoomedWindow(const TPlaneWindow& Window, QPointF At, QSize Picture,
                                         QSize Client, double Factor)
{
    if (Picture.isEmpty() || Client.isEmpty())
        return std::nullopt;
    const double width = Window.X2 - Window.X1;
    if (!(std::fabs(width) > 0))
        return std::nullopt;  // an empty window, or limits that are not numbers
    const double factor = HeldFactor(width, Factor);
    if (factor == 1)
        return std::nullopt;
    // The plane point under At: u across the columns, v down the rows.
    const double u = Window.X1 + At.x() / Picture.width() * width;
    const double v = Window.Y2 - At.y() / Picture.height() * (Window.Y2 - Window.Y1);
    TPlaneWindow zoomed;
    zoomed.X1 = u + (Window.X1 - u) * factor;
    zoomed.X2 = u + (Window.X2 - u) * factor;
    const double height =
        static_cast<double>(Client.height()) * (zoomed.X2 - zoomed.X1) / Client.width();
    zoomed.Y1 = v - (Picture.height() - At.y()) / Picture.height() * height;
    zoomed.Y2 = zoomed.Y1 + height;
    if (!AllFinite({u, v, zoomed.X1, zoomed.X2, zoomed.Y1, zoomed.Y2}))
        return std::nullopt;
    return zoomed;
}

QString WindowLimitText(double Value, double Width)
{
    const double step = std::fabs(Width) / (10 * PictureColumns);
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 15);
    QString text = QString::number(Value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
