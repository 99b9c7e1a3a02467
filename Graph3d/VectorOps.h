#pragma once

#include "FloatChecks.h"
#include "Point3D.h"

#include <cmath>

// Model-space vector arithmetic. Sums and products are formed in extended
// precision; each result component or double result is rounded once, where
// it is stored. Inputs are copies, so a result may overwrite an input.
// Throws FloatFault on overflow and on a division by zero. Inline: the
// painter runs these for every face.

// b - a.
inline void VectorFrom(Point3D a, Point3D b, Point3D& result)
{
    result.X = StoreDouble(static_cast<Extended>(b.X) - a.X);
    result.Y = StoreDouble(static_cast<Extended>(b.Y) - a.Y);
    result.Z = StoreDouble(static_cast<Extended>(b.Z) - a.Z);
}

inline double Dot(Point3D a, Point3D b)
{
    return StoreDouble(static_cast<Extended>(a.X) * b.X + static_cast<Extended>(a.Y) * b.Y +
                       static_cast<Extended>(a.Z) * b.Z);
}

inline void Cross(Point3D a, Point3D b, Point3D& result)
{
    result.X = StoreDouble(static_cast<Extended>(a.Y) * b.Z - static_cast<Extended>(b.Y) * a.Z);
    result.Y = StoreDouble(static_cast<Extended>(a.Z) * b.X - static_cast<Extended>(a.X) * b.Z);
    result.Z = StoreDouble(static_cast<Extended>(a.X) * b.Y - static_cast<Extended>(b.X) * a.Y);
}

inline double VecLength(Point3D a)
{
    const Extended x = a.X;
    const Extended y = a.Y;
    const Extended z = a.Z;
    return StoreDouble(std::sqrt(x * x + y * y + z * z));
}

// Vectors shorter than this have no usable direction: their cosine with
// anything counts as 0.
inline constexpr Extended ShortestDirection = 1e-25L;

// The cosine of the angle between a and b, given VecLength(a) and a way to
// get VecLength(b), asked for only when a is long enough; 0 when either is
// too short to have a usable direction.
template <class LengthOfB>
double CosAngleOfLengths(Point3D a, double lengthA, Point3D b, LengthOfB&& lengthOfB)
{
    if (lengthA < ShortestDirection)
        return 0;
    const double lengthB = lengthOfB();
    if (lengthB < ShortestDirection)
        return 0;
    return StoreDouble(CheckedDivide(CheckedDivide(Dot(a, b), lengthA), lengthB));
}

// The cosine of the angle between a and b; 0 when either is too short to
// have a usable direction.
inline double CosAngle(Point3D a, Point3D b)
{
    return CosAngleOfLengths(a, VecLength(a), b, [&b] { return VecLength(b); });
}
