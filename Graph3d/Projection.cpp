#include "Draw3DCore.h"

#include "FloatChecks.h"

#include <cmath>

// Model space to the picture plane (the plane through the origin with
// normal Normal) and to its coordinates (u, v).

namespace {

// eye + t * (p - eye), each component rounded once where it is stored.
void PointOnRay(TPoint3D eye, TPoint3D p, double t, TPoint3D& q)
{
    q.X = StoreDouble(eye.X + t * (static_cast<Extended>(p.X) - eye.X));
    q.Y = StoreDouble(eye.Y + t * (static_cast<Extended>(p.Y) - eye.Y));
    q.Z = StoreDouble(eye.Z + t * (static_cast<Extended>(p.Z) - eye.Z));
}

Extended SquaredDistance(TPoint3D a, TPoint3D b)
{
    const Extended dx = static_cast<Extended>(a.X) - b.X;
    const Extended dy = static_cast<Extended>(a.Y) - b.Y;
    const Extended dz = static_cast<Extended>(a.Z) - b.Z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void TDraw3DCore::CentralProject(TPoint3D P, TPoint3D& Q) const
{
    // Where the line of sight through P meets the picture plane.
    const Extended normalDotEye = static_cast<Extended>(Normal.X) * Eye.X +
                                  static_cast<Extended>(Normal.Y) * Eye.Y +
                                  static_cast<Extended>(Normal.Z) * Eye.Z;
    const Extended normalDotRay = Normal.X * (static_cast<Extended>(P.X) - Eye.X) +
                                  Normal.Y * (static_cast<Extended>(P.Y) - Eye.Y) +
                                  Normal.Z * (static_cast<Extended>(P.Z) - Eye.Z);
    const double t = StoreDouble(CheckedDivide(-normalDotEye, normalDotRay));
    PointOnRay(Eye, P, t, Q);
}

void TDraw3DCore::SphereProject(TPoint3D P, TPoint3D& Q) const
{
    // Onto the sphere about the eye with radius |Eye| - 1, along the ray to P.
    const double s = StoreDouble(std::sqrt(SquaredDistance(Eye, TPoint3D{})) - 1);
    const double t = StoreDouble(CheckedDivide(s, std::sqrt(SquaredDistance(Eye, P))));
    PointOnRay(Eye, P, t, Q);
}

void TDraw3DCore::PlaneCoords(TPoint3D P, TPlanePoint& UV) const
{
    UV.U = StoreDouble(static_cast<Extended>(UX) * P.X + static_cast<Extended>(UY) * P.Y +
                       static_cast<Extended>(UZ) * P.Z);
    UV.V = StoreDouble(static_cast<Extended>(VX) * P.X + static_cast<Extended>(VY) * P.Y +
                       static_cast<Extended>(VZ) * P.Z);
}
