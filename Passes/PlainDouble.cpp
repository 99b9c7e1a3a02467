#include "PlainDouble.h"

#include <cmath>
#include <cstdint>

namespace {

// Operands beyond this, in magnitude, go the extended way: below it no
// product or sum of the few terms here comes near overflow.
constexpr double Largest = 0x1p200;
// A double's unit roundoff, and the bound's factor over the magnitudes:
// 2^-46 is 128 units, against the dozen roundings of either computation.
constexpr double Unit = 0x1p-53;
constexpr double Gamma = 0x1p-46;
// What results below the normal range may have lost, whatever they are
// multiplied by afterwards here.
constexpr double Tiny = 0x1p-700;
// The painter takes a vector shorter than 1e-25 to have no direction; a
// length this far above it is above it in both computations.
constexpr double SureLength = 0x1p-70;

bool Moderate(const Point3D& p)
{
    return std::fabs(p.X) <= Largest && std::fabs(p.Y) <= Largest && std::fabs(p.Z) <= Largest;
}

Point3D Difference(const Point3D& a, const Point3D& b)
{
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

double DotOf(const Point3D& a, const Point3D& b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

Point3D Magnitudes(const Point3D& a)
{
    return {std::fabs(a.X), std::fabs(a.Y), std::fabs(a.Z)};
}

// One colour byte scaled by the cosine c, truncated, when the truncation is
// certain: error bounds how far either computation of |c| v may lie from
// the exact one.
std::optional<std::uint8_t> Scaled(std::uint8_t value, double c, double error)
{
    const double x = std::fabs(c) * value;
    const double slack = error * value + Unit * x;
    // x lies from 0 to 255: truncating is rounding down.
    const double whole = static_cast<double>(static_cast<int>(x));
    if (!(x - whole > slack && whole + 1 - x > slack))
        return std::nullopt;
    return static_cast<std::uint8_t>(whole);
}

// x rounded to the nearest integer, ties to even, in one rounding (|x| below
// 2^51).
double Nearest(double x)
{
    constexpr double Shift = 0x1.8p52;
    return (x + Shift) - Shift;
}

// The pixel coordinate of the value x when its rounding is certain: error
// bounds how far either computation may lie from the exact value.
std::optional<std::int32_t> SurePixel(double x, double error)
{
    if (!(std::fabs(x) < 0x1p30))
        return std::nullopt;
    const double nearest = Nearest(x);
    if (!(0.5 - std::fabs(x - nearest) > 2 * error))
        return std::nullopt;
    return static_cast<std::int32_t>(nearest);
}

}  // namespace

std::optional<Colour> ShadeInPlainDouble(const Point3D& c0, const Point3D& c1, const Point3D& c2,
                                         const ShadingView& view)
{
    if (!Moderate(c0) || !Moderate(c1) || !Moderate(c2) ||
        (view.Eye && !Moderate(*view.Eye)) || !Moderate(view.Light))
        return std::nullopt;
    // The normal N = (C2 - C1) x (C0 - C1), and the magnitudes its
    // components stand on before they cancel.
    const Point3D a = Difference(c2, c1);
    const Point3D b = Difference(c0, c1);
    const Point3D normal{a.Y * b.Z - b.Y * a.Z, a.Z * b.X - a.X * b.Z, a.X * b.Y - b.X * a.Y};
    const Point3D size{std::fabs(a.Y * b.Z) + std::fabs(b.Y * a.Z),
                       std::fabs(a.Z * b.X) + std::fabs(a.X * b.Z),
                       std::fabs(a.X * b.Y) + std::fabs(b.X * a.Y)};
    const double normalLength = std::sqrt(DotOf(normal, normal));
    const double lengthError = Gamma * std::sqrt(DotOf(size, size)) + Tiny;
    if (!(normalLength - 2 * lengthError > SureLength))
        return std::nullopt;
    const Point3D toEye = view.Eye ? Difference(*view.Eye, c1) : view.Normal;
    const double eyeLength = std::sqrt(DotOf(toEye, toEye));
    if (!(eyeLength * (1 - Gamma) > SureLength))
        return std::nullopt;

    // The side the eye sees: the sign of the dot product, and a cosine that
    // cannot round to zero.
    const double seen = DotOf(toEye, normal);
    const double seenError = Gamma * DotOf(Magnitudes(toEye), size) + Tiny;
    if (!(std::fabs(seen) > 2 * seenError && std::fabs(seen) > 0x1p-900 * eyeLength * normalLength))
        return std::nullopt;
    const bool front = seen > 0;

    // The light: the seen side is lit when the light's cosine has its sign.
    const double lit = DotOf(view.Light, normal);
    const double litError = Gamma * DotOf(Magnitudes(view.Light), size) + Tiny;
    if (!(std::fabs(lit) > 2 * litError))
        return std::nullopt;
    if (front ? !(lit > 0) : !(lit < 0))
        return Colour{0, 0, 0};
    const double c = lit / view.LightLength / normalLength;
    if (!(std::fabs(c) > 0x1p-900))
        return std::nullopt;
    // How far either computation of c may lie from the exact quotient.
    const double cError =
        2 * std::fabs(c) * (litError / std::fabs(lit) + lengthError / normalLength + 8 * Unit);
    const Colour base = front ? view.Front : view.Back;
    const std::optional<std::uint8_t> red = Scaled(base.Red, c, cError);
    const std::optional<std::uint8_t> green = Scaled(base.Green, c, cError);
    const std::optional<std::uint8_t> blue = Scaled(base.Blue, c, cError);
    if (!red || !green || !blue)
        return std::nullopt;
    return Colour{*red, *green, *blue};
}

std::optional<PixelPoint> ProjectInPlainDouble(const Camera& camera, const PixelMapping& mapping,
                                               const Point3D& point)
{
    if (camera.Kind == Projection::Sphere || !Moderate(point))
        return std::nullopt;
    Point3D q = point;
    Point3D qError{};  // how far each coordinate of q may lie from the exact one
    if (camera.Kind == Projection::Central) {
        const Point3D& eye = camera.Eye;
        const Point3D& normal = camera.Normal;
        if (!Moderate(eye) || !Moderate(normal))
            return std::nullopt;
        const Point3D ray = Difference(point, eye);
        const double normalDotRay = DotOf(normal, ray);
        const double normalDotEye = DotOf(normal, eye);
        const double rayError = Gamma * DotOf(Magnitudes(normal), Magnitudes(ray)) + Tiny;
        const double eyeError = Gamma * DotOf(Magnitudes(normal), Magnitudes(eye)) + Tiny;
        if (!(std::fabs(normalDotRay) > 4 * rayError && std::fabs(normalDotEye) > 4 * eyeError))
            return std::nullopt;
        const double t = -normalDotEye / normalDotRay;
        if (!(std::fabs(t) < 0x1p200))
            return std::nullopt;
        // t's relative error, then each coordinate's.
        const double tError =
            eyeError / std::fabs(normalDotEye) + rayError / std::fabs(normalDotRay) + 8 * Unit;
        q = {eye.X + t * ray.X, eye.Y + t * ray.Y, eye.Z + t * ray.Z};
        const auto along = [&](double e, double r) {
            const double step = std::fabs(t * r);
            return step * (tError + 4 * Unit) + 4 * Unit * (std::fabs(e) + step) + Tiny;
        };
        qError = {along(eye.X, ray.X), along(eye.Y, ray.Y), along(eye.Z, ray.Z)};
    }
    // The picture-plane coordinates, then the pixel mapping.
    const Point3D uAxis{camera.UX, camera.UY, camera.UZ};
    const Point3D vAxis{camera.VX, camera.VY, camera.VZ};
    const double u = DotOf(uAxis, q);
    const double v = DotOf(vAxis, q);
    const double uError = DotOf(Magnitudes(uAxis), qError) + Gamma * DotOf(Magnitudes(uAxis), Magnitudes(q)) + Tiny;
    const double vError = DotOf(Magnitudes(vAxis), qError) + Gamma * DotOf(Magnitudes(vAxis), Magnitudes(q)) + Tiny;
    const double x = mapping.ScaleX * u + mapping.OffsetX;
    const double y = mapping.OffsetY - mapping.ScaleY * v;
    const double xError = std::fabs(mapping.ScaleX) * uError +
                          Gamma * (std::fabs(mapping.ScaleX * u) + std::fabs(mapping.OffsetX));
    const double yError = std::fabs(mapping.ScaleY) * vError +
                          Gamma * (std::fabs(mapping.ScaleY * v) + std::fabs(mapping.OffsetY));
    const std::optional<std::int32_t> column = SurePixel(x, xError);
    const std::optional<std::int32_t> row = SurePixel(y, yError);
    if (!column || !row)
        return std::nullopt;
    return PixelPoint{*column, *row};
}
