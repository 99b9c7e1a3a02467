#include "Draw3DCore.h"

#include "FloatChecks.h"

// Picture plane (u to the right, v upwards) to pixels (column from the
// left, row from the top). The plane rectangle [left, right] x [bottom, top]
// covers the picture: u = left on column 0, u = right on column W (one past
// the last column), v = top on row 0, v = bottom on row H.

void TDraw3DCore::SetWindow(double Left, double Right, double Bottom, double Top)
{
    // Each field is stored as soon as it is computed, so a zero-width window
    // faults before anything changes and a zero-height one after ScaleX.
    ScaleX = StoreDouble(CheckedDivide(Image.Width(), static_cast<Extended>(Right) - Left));
    ScaleY = StoreDouble(CheckedDivide(Image.Height(), static_cast<Extended>(Top) - Bottom));
    OffsetX = StoreDouble(-static_cast<Extended>(Left) * ScaleX);
    OffsetY = StoreDouble(static_cast<Extended>(Top) * ScaleY);
}

std::int32_t TDraw3DCore::ScreenX(double U) const
{
    // One rounding, ties to even, straight from the extended sum.
    return RoundToInt32(static_cast<Extended>(ScaleX) * U + OffsetX);
}

std::int32_t TDraw3DCore::ScreenY(double V) const
{
    // Rows grow downwards while v grows upwards.
    return RoundToInt32(static_cast<Extended>(OffsetY) - static_cast<Extended>(ScaleY) * V);
}
