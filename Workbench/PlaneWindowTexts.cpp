/*
 * Converts between the panel's window-limit texts and numbers: it formats y2 for display and reads
 * the four limits into a plane window.
 */
#include "PlaneWindowTexts.h"

#include "FloatFault.h"
#include "ReadNumber.h"

#include <cstdio>

std::string Y2Text(double y2)
{
    // The largest double has 309 digits before the point.
    char text[320];
    const int length = std::snprintf(text, sizeof text, "%4.2f", y2);
    return std::string(text, static_cast<std::size_t>(length));
}

std::optional<PlaneWindow> WindowOfTexts(const PanelTexts& panel)
{
    try {
        return PlaneWindow{ReadNumber(panel.X1), ReadNumber(panel.X2), ReadNumber(panel.Y1),
                           ReadNumber(panel.Y2)};
    } catch (const FloatFault&) {
        // A FloatFault from any of the four reads yields no window.
        return std::nullopt;
    }
}
