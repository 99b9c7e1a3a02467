#pragma once

#include "Point3D.h"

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

    // Where the line of sight through p meets the picture plane.
    void CentralProject(Point3D p, Point3D& q) const;
    // Where the ray from the eye to p meets the sphere about the eye of
    // radius |Eye| - 1.
    void SphereProject(Point3D p, Point3D& q) const;
    // The picture-plane coordinates of a point of the plane.
    void PlaneCoords(Point3D p, PlanePoint& uv) const;
};

// The unit vector toward a parallel light of horizontal angle alpha and
// vertical angle beta (degrees).
void SetLight(Point3D& light, double alpha, double beta);
