#include "Camera.h"

#include "VectorOps.h"

#include "FloatChecks.h"

#include <cmath>
#include <numbers>
#include <utility>

// The eye, the picture-plane basis and the light, from angles in degrees.
// A direction with horizontal angle a and vertical angle b is
// (cos a cos b, sin a cos b, sin b) in model space.

namespace {

constexpr Extended PiL = std::numbers::pi_v<long double>;

// Degrees to radians. The radians are never stored: they go on to the
// trigonometry in extended precision.
Extended Radians(double degrees)
{
    return static_cast<Extended>(degrees) * PiL * (1.0L / 180);
}

// scale * direction(a, b), each component rounded once where it is stored.
void StoreDirection(Point3D& result, double alfa, double beta, Extended scale = 1)
{
    const Extended a = Radians(alfa);
    const Extended b = Radians(beta);
    result.X = StoreDouble(scale * (std::cos(a) * std::cos(b)));
    result.Y = StoreDouble(scale * (std::sin(a) * std::cos(b)));
    result.Z = StoreDouble(scale * std::sin(b));
}

// The horizontal angle folded by at most two quarter turns: 0 < w <= 90
// for 0 < alfa <= 270, 90 < w < 180 above that.
double WorkingAngle(double alfa)
{
    double w = alfa;
    if (w > 90)
        w = StoreDouble(static_cast<Extended>(w) - 90);
    if (w > 90)
        w = StoreDouble(static_cast<Extended>(w) - 90);
    return w;
}

// Point on one axis where the plane tangent to the unit sphere at m meets it.
double AxisIntercept(double component)
{
    return StoreDouble(CheckedDivide(1, component));
}

// Cosine of the angle between a and b, with no guard against short vectors.
double UnguardedCos(Point3D a, Point3D b)
{
    return StoreDouble(
        CheckedDivide(CheckedDivide(Dot(a, b), VecLength(a)),
                      VecLength(b)));
}

// Cosine of the angle at `apex` between the directions to p and q.
double CosAt(Point3D apex, Point3D p, Point3D q)
{
    Point3D a, b;
    VectorFrom(apex, p, a);
    VectorFrom(apex, q, b);
    return UnguardedCos(a, b);
}

// sqrt(1 - c^2) in extended precision; negative arguments fault.
Extended Complement(double c)
{
    return CheckedSqrt(1 - static_cast<Extended>(c) * c);
}

// Turns the frame built for the folded angle into the frame of alfa > 90:
// for alfa >= 270 a half turn, otherwise one quarter turn per 90 degrees
// that the folding removed.
void TurnFrame(Camera& view, double alfa, double beta)
{
    StoreDirection(view.Normal, alfa, beta);
    if (alfa >= 270) {
        view.UX = -view.UX;
        view.VY = -view.VY;
        return;
    }
    do {
        alfa = StoreDouble(static_cast<Extended>(alfa) - 90);
        std::swap(view.UX, view.UY);
        std::swap(view.VX, view.VY);
        view.UX = -view.UX;
        view.VX = -view.VX;
    } while (!(alfa < 90));
}

}  // namespace

void Camera::SetViewPoint(double alfa, double beta, double d)
{
    Kind = Projection::Central;
    StoreDirection(Eye, alfa, beta, d);

    // Build the frame for the folded angle w first, with M its direction.
    Point3D m;
    StoreDirection(m, WorkingAngle(alfa), beta);
    Normal = m;
    const Point3D origin{};
    const Point3D ix{AxisIntercept(m.X), 0, 0};
    const Point3D iy{0, AxisIntercept(m.Y), 0};
    const Point3D iz{0, 0, AxisIntercept(m.Z)};
    // c1, c2: cosines of the angles the projected x and y axes make with the
    // projected z axis;
    // c3, c4: lengths of the projected unit vectors of the x and y axes.
    const double c1 = CosAt(m, ix, iz);
    const double c2 = CosAt(m, iy, iz);
    const double c3 = CosAt(ix, origin, m);
    const double c4 = CosAt(iy, origin, m);

    UX = StoreDouble(-static_cast<Extended>(c3) * Complement(c1));
    VX = StoreDouble(static_cast<Extended>(c3) * c1);
    UY = StoreDouble(static_cast<Extended>(c4) * Complement(c2));
    VY = StoreDouble(static_cast<Extended>(c4) * c2);
    UZ = 0;
    VZ = StoreDouble(std::cos(Radians(beta)));

    if (alfa > 90)
        TurnFrame(*this, alfa, beta);
}

void SetLight(Point3D& light, double alfa, double beta)
{
    StoreDirection(light, alfa, beta);
}
