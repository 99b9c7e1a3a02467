#pragma once

#include "FloatChecks.h"
#include "Point3D.h"

#include <cmath>

// How a model-space point reaches the picture plane.
enum class Projection {
    Parallel,  // the point as it is: PlaneCoords alone gives a parallel view
    Central,   // along the line from the eye, onto the picture plane
    Sphere,    // along the line from the eye, onto a sphere about it
};

// One picture-plane point: u to the right, v upwards, in model-space units.
struct PlanePoint {
    double U = 0;
    double V = 0;
};

// The view frame: the eye, the picture plane through the origin with normal
// Normal, and its coordinate basis, u = UX x + UY y + UZ z and
// v = VX x + VY y + VZ z. A plain value: SetViewPoint fills it, the
// projections read it.
struct Camera {
    Projection Kind = Projection::Parallel;
    Point3D Eye;     // centre of projection, model space
    Point3D Normal;  // unit normal of the picture plane
    double UX = 0, VX = 0, UY = 0, VY = 0, UZ = 0, VZ = 0;

    // Central projection from the eye at distance d in the direction of
    // horizontal angle alpha and vertical angle beta (degrees), with the
    // picture plane facing it. Throws FloatFault.
    void SetViewPoint(double alpha, double beta, double d);

    // The projections run for every corner of every face, so they are
    // inline. Each throws FloatFault on a division by zero or an overflow.

    // Where the line of sight through p meets the picture plane.
    void CentralProject(Point3D p, Point3D& q) const
    {
        const Extended normalDotEye = static_cast<Extended>(Normal.X) * Eye.X +
                                      static_cast<Extended>(Normal.Y) * Eye.Y +
                                      static_cast<Extended>(Normal.Z) * Eye.Z;
        const Extended normalDotRay = Normal.X * (static_cast<Extended>(p.X) - Eye.X) +
                                      Normal.Y * (static_cast<Extended>(p.Y) - Eye.Y) +
                                      Normal.Z * (static_cast<Extended>(p.Z) - Eye.Z);
        const double t = StoreDouble(CheckedDivide(-normalDotEye, normalDotRay));
        PointOnRay(p, t, q);
    }
    // Where the ray from the eye to p meets the sphere about the eye of
    // radius |Eye| - 1.
    void SphereProject(Point3D p, Point3D& q) const
    {
        const double s = StoreDouble(std::sqrt(SquaredDistance(Eye, Point3D{})) - 1);
        const double t = StoreDouble(CheckedDivide(s, std::sqrt(SquaredDistance(Eye, p))));
        PointOnRay(p, t, q);
    }
    // The picture-plane coordinates of a point of the plane.
    void PlaneCoords(Point3D p, PlanePoint& uv) const
    {
        uv.U = StoreDouble(static_cast<Extended>(UX) * p.X + static_cast<Extended>(UY) * p.Y +
                           static_cast<Extended>(UZ) * p.Z);
        uv.V = StoreDouble(static_cast<Extended>(VX) * p.X + static_cast<Extended>(VY) * p.Y +
                           static_cast<Extended>(VZ) * p.Z);
    }

private:
    // Eye + t (p - Eye), each component rounded once where it is stored.
    void PointOnRay(Point3D p, double t, Point3D& q) const
    {
        q.X = StoreDouble(Eye.X + t * (static_cast<Extended>(p.X) - Eye.X));
        q.Y = StoreDouble(Eye.Y + t * (static_cast<Extended>(p.Y) - Eye.Y));
        q.Z = StoreDouble(Eye.Z + t * (static_cast<Extended>(p.Z) - Eye.Z));
    }

    static Extended SquaredDistance(Point3D a, Point3D b)
    {
        const Extended dx = static_cast<Extended>(a.X) - b.X;
        const Extended dy = static_cast<Extended>(a.Y) - b.Y;
        const Extended dz = static_cast<Extended>(a.Z) - b.Z;
        return dx * dx + dy * dy + dz * dz;
    }
};

// The unit vector toward a parallel light of horizontal angle alpha and
// vertical angle beta (degrees).
void SetLight(Point3D& light, double alpha, double beta);
