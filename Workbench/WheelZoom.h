#pragma once

#include "DragTurn.h"
#include "PixelMapping.h"

#include <optional>
#include <string>

// The narrowest and the widest window the wheel goes to, in plane units.
// The pass reads y2 back from its two-decimal text, so a narrower window
// would be drawn out of proportion.
inline constexpr double NarrowestZoomWidth = 1;
inline constexpr double WidestZoomWidth = 10000;

// The window after a zoom by Factor (the new width over the old) about the
// picture point At, in a picture Width by Height pixels. The point of the plane
// under At stays under it. The height is the one SetY2 gives the new width
// (in the picture's proportion), and Y2 is what SetY2 will compute; Y1 is
// chosen so that At's row keeps its point. The width is held between the
// narrowest and the widest; nothing when it is already there, or when the
// window cannot be zoomed (an empty picture, limits that are not finite).
std::optional<PlaneWindow> ZoomedWindow(const PlaneWindow& window, PicturePoint at, int width,
                                        int height, double factor);

// A window limit as the text the panel shows: with as many decimals as keep
// it within a tenth of a pixel for a window Width units wide, without
// trailing zeros ("-8.533", "10").
std::string WindowLimitText(double value, double width);
