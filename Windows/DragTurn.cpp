#include "DragTurn.h"

#include <algorithm>

TDragTurn::TDragTurn(QPoint Press, TViewAngles Angles, int Min, int Max)
    : Horizontal_{Press.x(), Angles.Alfa, -1}, Vertical_{Press.y(), Angles.Beta, +1}, Min_(Min),
      Max_(Max)
{
}

TViewAngles TDragTurn::AnglesAt(QPoint At)
{
    return {Horizontal_.At(At.x(), Min_, Max_), Vertical_.At(At.y(), Min_, Max_)};
}

int TDragTurn::TAxis::At(int Pixel, int Min, int Max)
{
    // Integer division counts toward zero.
    const long long degrees = (static_cast<long long>(Pixel) - AnchorPixel) / PixelsPerDegree;
    const long long wanted = AnchorAngle + Direction * degrees;
    const int angle = static_cast<int>(std::clamp<long long>(wanted, Min, Max));
    if (angle != wanted) {
        AnchorPixel = Pixel;
        AnchorAngle = angle;
    }
    return angle;
}
