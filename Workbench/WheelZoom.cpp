#include "WheelZoom.h"

#include "FloatFault.h"
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Factor held so that the new width stays between the narrowest and the
// widest; 1 when the width is already at the limit it moves toward.
double HeldFactor(double width, double factor)
{
    const double magnitude = std::fabs(width);
    const double wanted = magnitude * factor;
    const double held = std::clamp(wanted, NarrowestZoomWidth, WidestZoomWidth);
    if (held == wanted)
        return factor;
    // Already beyond the limit in the direction of the zoom: stay.
    if ((factor < 1 && magnitude <= held) || (factor > 1 && magnitude >= held))
        return 1;
    return held / magnitude;
}

}  // namespace

std::optional<PlaneWindow> ZoomedWindow(const PlaneWindow& window, PicturePoint at, int width,
                                        int height, double requestedFactor)
{
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const double planeWidth = window.X2 - window.X1;
    if (!(std::fabs(planeWidth) > 0))
        return std::nullopt;  // an empty window, or limits that are not numbers
    const double factor = HeldFactor(planeWidth, requestedFactor);
    if (factor == 1)
        return std::nullopt;
    // The plane point under At: u across the columns, v down the rows.
    const double u = window.X1 + at.X / width * planeWidth;
    const double v = window.Y2 - at.Y / height * (window.Y2 - window.Y1);
    PlaneWindow zoomed;
    zoomed.X1 = u + (window.X1 - u) * factor;
    zoomed.X2 = u + (window.X2 - u) * factor;
    if (!AllFinite({u, v, zoomed.X1, zoomed.X2}))
        return std::nullopt;
    try {
        // The height SetY2 gives the new width, and the y2 it will compute.
        const double planeHeight = ProportionalY2(zoomed.X1, zoomed.X2, 0, width, height);
        zoomed.Y1 = v - (height - at.Y) / height * planeHeight;
        zoomed.Y2 = ProportionalY2(zoomed.X1, zoomed.X2, zoomed.Y1, width, height);
    } catch (const FloatFault&) {
        return std::nullopt;  // a window beyond the doubles
    }
    if (!AllFinite({u, v, zoomed.X1, zoomed.X2, zoomed.Y1, zoomed.Y2}))
        return std::nullopt;
    return zoomed;
}

std::string WindowLimitText(double value, double width)
{
    const double step = std::fabs(width) / (10 * static_cast<double>(PictureWidth));
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step))), 0, 15);
    // The largest double has 309 digits before the point.
    char digits[340];
    const int length = std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    std::string text(digits, static_cast<std::size_t>(length));
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}
