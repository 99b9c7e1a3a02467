/*
 * Turns mouse positions during a drag into view angles held between min and max, each axis
 * counting whole degrees from an anchor.
 */
#include "DragTurn.h"

#include <algorithm>

DragTurn::DragTurn(int pressX, int pressY, ViewAngles angles, int min, int max)
    : horizontal_{pressX, angles.Alpha, -1}, vertical_{pressY, angles.Beta, +1}, min_(min),
      max_(max)
{
}

ViewAngles DragTurn::AnglesAt(int x, int y)
{
    return {horizontal_.At(x, min_, max_), vertical_.At(y, min_, max_)};
}

int DragTurn::Axis::At(int pixel, int min, int max)
{
    // Integer division counts toward zero.
    const long long degrees = (static_cast<long long>(pixel) - AnchorPixel) / PixelsPerDegree;
    const long long wanted = AnchorAngle + Direction * degrees;
    const int angle = static_cast<int>(std::clamp<long long>(wanted, min, max));
    // For the vertical axis with min 0 and anchor angle 0 at pixel 100, pixel 60 clamps to 0 and
    // re-anchors, so pixel 64 then gives 1.
    if (angle != wanted) {
        AnchorPixel = pixel;
        AnchorAngle = angle;
    }
    return angle;
}
