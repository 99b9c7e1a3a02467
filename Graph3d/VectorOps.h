#pragma once

#include "Point3D.h"

// Model-space vector arithmetic. Sums and products are formed in extended
// precision; each result component or double result is rounded once, where
// it is stored. Inputs are copies, so a result may overwrite an input.
// Throws FloatFault on overflow and on a division by zero.

// b - a.
void VectorFrom(Point3D a, Point3D b, Point3D& result);
double Dot(Point3D a, Point3D b);
void Cross(Point3D a, Point3D b, Point3D& result);
double VecLength(Point3D a);
// The cosine of the angle between a and b; 0 when either is too short to
// have a usable direction.
double CosAngle(Point3D a, Point3D b);
