/*
 * Turns a drag into view angles: each axis adds the whole degrees moved since its anchor, in its
 * own direction, and clamps the result to [min, max].
 */
#include "DragTurn.h"

#include <algorithm>

DragTurn::DragTurn(QPoint press, ViewAngles angles, int min, int max)
    : horizontal_{press.x(), angles.Alfa, -1}, vertical_{press.y(), angles.Beta, +1}, min_(min),
      max_(max)
{
}

ViewAngles DragTurn::AnglesAt(QPoint at)
{
    return {horizontal_.At(at.x(), min_, max_), vertical_.At(at.y(), min_, max_)};
}

int DragTurn::Axis::At(int pixel, int min, int max)
{
    // Integer division counts toward zero.
    const long long degrees = (static_cast<long long>(pixel) - AnchorPixel) / PixelsPerDegree;
    const long long wanted = AnchorAngle + Direction * degrees;
    const int angle = static_cast<int>(std::clamp<long long>(wanted, min, max));
    // Re-anchored when clamped, so dragging back turns the angle at once.
    if (angle != wanted) {
        AnchorPixel = pixel;
        AnchorAngle = angle;
    }
    return angle;
}
