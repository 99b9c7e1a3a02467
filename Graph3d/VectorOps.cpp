/*
 * Model-space vector arithmetic for the painter. Each sum or product is formed in extended
 * precision and rounded once, by StoreDouble, where it is stored. CosAngle builds on VecLength and
 * Dot.
 */
#include "VectorOps.h"

#include "FloatChecks.h"

#include <cmath>

void VectorFrom(Point3D a, Point3D b, Point3D& result)
{
    // a and b are copies, so result may be a or b itself without spoiling the later components.
    result.X = StoreDouble(static_cast<Extended>(b.X) - a.X);
    result.Y = StoreDouble(static_cast<Extended>(b.Y) - a.Y);
    result.Z = StoreDouble(static_cast<Extended>(b.Z) - a.Z);
}

double Dot(Point3D a, Point3D b)
{
    return StoreDouble(static_cast<Extended>(a.X) * b.X + static_cast<Extended>(a.Y) * b.Y +
                       static_cast<Extended>(a.Z) * b.Z);
}

void Cross(Point3D a, Point3D b, Point3D& result)
{
    // Each component is one rounding of the exact extended difference, not a difference of two
    // rounded products.
    result.X = StoreDouble(static_cast<Extended>(a.Y) * b.Z - static_cast<Extended>(b.Y) * a.Z);
    result.Y = StoreDouble(static_cast<Extended>(a.Z) * b.X - static_cast<Extended>(a.X) * b.Z);
    result.Z = StoreDouble(static_cast<Extended>(a.X) * b.Y - static_cast<Extended>(b.X) * a.Y);
}

double VecLength(Point3D a)
{
    const Extended x = a.X;
    const Extended y = a.Y;
    const Extended z = a.Z;
    // The squares are summed in extended precision before the root is taken. For (3, 4, 0) this
    // gives 5.
    return StoreDouble(std::sqrt(x * x + y * y + z * z));
}

double CosAngle(Point3D a, Point3D b)
{
    // Vectors this short have no usable direction: their cosine counts as 0.
    // Each length is computed once; computing it again gives the same bits.
    constexpr Extended Shortest = 1e-25L;
    const double lengthA = VecLength(a);
    if (lengthA < Shortest)
        return 0;
    // b's length is computed only when a is long enough.
    const double lengthB = VecLength(b);
    if (lengthB < Shortest)
        return 0;
    return StoreDouble(CheckedDivide(CheckedDivide(Dot(a, b), lengthA), lengthB));
}
