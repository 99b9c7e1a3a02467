#include "Scene.h"

#include "FloatChecks.h"

// Picture plane (u to the right, v upwards) to pixels (column from the
// left, row from the top). The plane rectangle [left, right] x [bottom, top]
// covers the picture: u = left on column 0, u = right on column W (one past
// the last column), v = top on row 0, v = bottom on row H.

void Scene::SetWindow(double left, double right, double bottom, double top)
{
    // Each field is stored as soon as it is computed, so a zero-width window
    // faults before anything changes and a zero-height one after ScaleX.
    ScaleX = StoreDouble(CheckedDivide(Image.Width(), static_cast<Extended>(right) - left));
    ScaleY = StoreDouble(CheckedDivide(Image.Height(), static_cast<Extended>(top) - bottom));
    OffsetX = StoreDouble(-static_cast<Extended>(left) * ScaleX);
    OffsetY = StoreDouble(static_cast<Extended>(top) * ScaleY);
}

std::int32_t Scene::ScreenX(double u) const
{
    // One rounding, ties to even, straight from the extended sum.
    return RoundToInt32(static_cast<Extended>(ScaleX) * u + OffsetX);
}

std::int32_t Scene::ScreenY(double v) const
{
    // Rows grow downwards while v grows upwards.
    return RoundToInt32(static_cast<Extended>(OffsetY) - static_cast<Extended>(ScaleY) * v);
}
