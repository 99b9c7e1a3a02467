#include "Scene.h"

#include "FloatChecks.h"

#include <cmath>

// Model space to the picture plane (the plane through the origin with
// normal Normal) and to its coordinates (u, v).

namespace {

// eye + t * (p - eye), each component rounded once where it is stored.
void PointOnRay(Point3D eye, Point3D p, double t, Point3D& q)
{
    q.X = StoreDouble(eye.X + t * (static_cast<Extended>(p.X) - eye.X));
    q.Y = StoreDouble(eye.Y + t * (static_cast<Extended>(p.Y) - eye.Y));
    q.Z = StoreDouble(eye.Z + t * (static_cast<Extended>(p.Z) - eye.Z));
}

Extended SquaredDistance(Point3D a, Point3D b)
{
    const Extended dx = static_cast<Extended>(a.X) - b.X;
    const Extended dy = static_cast<Extended>(a.Y) - b.Y;
    const Extended dz = static_cast<Extended>(a.Z) - b.Z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

void Scene::CentralProject(Point3D p, Point3D& q) const
{
    // Where the line of sight through P meets the picture plane.
    const Extended normalDotEye = static_cast<Extended>(Normal.X) * Eye.X +
                                  static_cast<Extended>(Normal.Y) * Eye.Y +
                                  static_cast<Extended>(Normal.Z) * Eye.Z;
    const Extended normalDotRay = Normal.X * (static_cast<Extended>(p.X) - Eye.X) +
                                  Normal.Y * (static_cast<Extended>(p.Y) - Eye.Y) +
                                  Normal.Z * (static_cast<Extended>(p.Z) - Eye.Z);
    const double t = StoreDouble(CheckedDivide(-normalDotEye, normalDotRay));
    PointOnRay(Eye, p, t, q);
}

void Scene::SphereProject(Point3D p, Point3D& q) const
{
    // Onto the sphere about the eye with radius |Eye| - 1, along the ray to P.
    const double s = StoreDouble(std::sqrt(SquaredDistance(Eye, Point3D{})) - 1);
    const double t = StoreDouble(CheckedDivide(s, std::sqrt(SquaredDistance(Eye, p))));
    PointOnRay(Eye, p, t, q);
}

void Scene::PlaneCoords(Point3D p, PlanePoint& uv) const
{
    uv.U = StoreDouble(static_cast<Extended>(UX) * p.X + static_cast<Extended>(UY) * p.Y +
                       static_cast<Extended>(UZ) * p.Z);
    uv.V = StoreDouble(static_cast<Extended>(VX) * p.X + static_cast<Extended>(VY) * p.Y +
                       static_cast<Extended>(VZ) * p.Z);
}
