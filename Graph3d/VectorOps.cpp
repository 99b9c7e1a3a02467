#include "Draw3DCore.h"

#include "FloatChecks.h"

#include <cmath>

// Model-space vector arithmetic. Sums and products are formed in extended
// precision; each result component or double result is rounded once, where
// it is stored. Inputs are copies, so a result may overwrite an input.

void TDraw3DCore::VectorFrom(TPoint3D A, TPoint3D B, TPoint3D& Result)
{
    Result.X = StoreDouble(static_cast<Extended>(B.X) - A.X);
    Result.Y = StoreDouble(static_cast<Extended>(B.Y) - A.Y);
    Result.Z = StoreDouble(static_cast<Extended>(B.Z) - A.Z);
}

double TDraw3DCore::Dot(TPoint3D A, TPoint3D B)
{
    return StoreDouble(static_cast<Extended>(A.X) * B.X + static_cast<Extended>(A.Y) * B.Y +
                       static_cast<Extended>(A.Z) * B.Z);
}

void TDraw3DCore::Cross(TPoint3D A, TPoint3D B, TPoint3D& Result)
{
    Result.X = StoreDouble(static_cast<Extended>(A.Y) * B.Z - static_cast<Extended>(B.Y) * A.Z);
    Result.Y = StoreDouble(static_cast<Extended>(A.Z) * B.X - static_cast<Extended>(A.X) * B.Z);
    Result.Z = StoreDouble(static_cast<Extended>(A.X) * B.Y - static_cast<Extended>(B.X) * A.Y);
}

double TDraw3DCore::VecLength(TPoint3D A)
{
    const Extended x = A.X;
    const Extended y = A.Y;
    const Extended z = A.Z;
    return StoreDouble(std::sqrt(x * x + y * y + z * z));
}

double TDraw3DCore::CosAngle(TPoint3D A, TPoint3D B)
{
    // Vectors this short have no usable direction: their cosine counts as 0.
    // Each length is computed once; computing it again gives the same bits.
    constexpr Extended Shortest = 1e-25L;
    const double lengthA = VecLength(A);
    if (lengthA < Shortest)
        return 0;
    const double lengthB = VecLength(B);
    if (lengthB < Shortest)
        return 0;
    return StoreDouble(CheckedDivide(CheckedDivide(Dot(A, B), lengthA), lengthB));
}
