#include "PixelMapping.h"

#include "FloatChecks.h"

void PixelMapping::SetWindow(int width, int height, double left, double right, double bottom,
                             double top)
{
    Width = width;
    Height = height;
    // Each field is stored as soon as it is computed, so a zero-width window
    // faults before anything changes and a zero-height one after ScaleX.
    ScaleX = StoreDouble(CheckedDivide(width, static_cast<Extended>(right) - left));
    ScaleY = StoreDouble(CheckedDivide(height, static_cast<Extended>(top) - bottom));
    OffsetX = StoreDouble(-static_cast<Extended>(left) * ScaleX);
    OffsetY = StoreDouble(static_cast<Extended>(top) * ScaleY);
}

double ProportionalY2(double x1, double x2, double y1, int width, int height)
{
    const Extended span = static_cast<Extended>(x2) - x1;
    return StoreDouble(CheckedDivide(static_cast<Extended>(height) * span, width) + y1);
}
