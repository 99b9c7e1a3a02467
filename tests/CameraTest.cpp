#include "Camera.h"
#include "RendererTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using renderer_test::DivisionByZero;
using renderer_test::FaultText;

// The frame coefficients UX, VX, UY, VY in their field order.
struct Frame {
    double ux, vx, uy, vy;
};

void ExpectFrame(const Camera& view, const Frame& f, double tolerance)
{
    EXPECT_NEAR(view.UX, f.ux, tolerance);
    EXPECT_NEAR(view.VX, f.vx, tolerance);
    EXPECT_NEAR(view.UY, f.uy, tolerance);
    EXPECT_NEAR(view.VY, f.vy, tolerance);
}

void ExpectNear(const Point3D& p, double x, double y, double z, double tolerance)
{
    EXPECT_NEAR(p.X, x, tolerance);
    EXPECT_NEAR(p.Y, y, tolerance);
    EXPECT_NEAR(p.Z, z, tolerance);
}

double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

TEST(CameraTest, DefaultView)
{
    Camera view;
    view.SetViewPoint(30, 25, 40);
    EXPECT_EQ(view.Kind, Projection::Central);
    ExpectNear(view.Eye, 31.395423, 18.126156, 16.904730, 1e-6);
    ExpectNear(view.Normal, 0.784886, 0.453154, 0.422618, 1e-6);
    ExpectFrame(view, {-0.5, -0.365998, 0.866025, -0.211309}, 1e-6);
    EXPECT_EQ(view.UZ, 0);
    EXPECT_NEAR(view.VZ, 0.906308, 1e-6);
}

TEST(CameraTest, AnglesAboveNinetyTurnTheFrame)
{
    struct Case {
        double alfa;
        Frame frame;
    };
    const Case cases[] = {
        {120, {-0.866025, 0.211309, -0.5, -0.365998}},     // one quarter turn
        {200, {0.342020, 0.397131, -0.939693, 0.144544}},  // two quarter turns
        {300, {0.866025, -0.211309, 0.5, 0.365998}},       // the half turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alfa);
        Camera view;
        view.SetViewPoint(c.alfa, 25, 40);
        ExpectFrame(view, c.frame, 1e-6);
        EXPECT_EQ(view.UZ, 0);
        EXPECT_NEAR(view.VZ, 0.906308, 1e-6);
        ExpectNear(view.Normal, std::cos(Rad(c.alfa)) * std::cos(Rad(25)),
                   std::sin(Rad(c.alfa)) * std::cos(Rad(25)), std::sin(Rad(25)), 1e-15);
    }
}

TEST(CameraTest, FrameFollowsTheClosedFormInEveryQuadrant)
{
    // e_u = (-sin a, cos a, 0) and e_v = (-sin b cos a, -sin b sin a, cos b),
    // and the eye lies at distance D along Normal.
    for (const double alfa :
         {1.0, 30.0, 89.0, 91.0, 150.0, 179.0, 181.0, 230.0, 269.0, 271.0, 330.0, 359.0}) {
        for (const double beta : {1.0, 25.0, 60.0, 89.0}) {
            SCOPED_TRACE(::testing::Message() << "alfa " << alfa << ", beta " << beta);
            Camera view;
            view.SetViewPoint(alfa, beta, 40);
            const double a = Rad(alfa), b = Rad(beta);
            ExpectFrame(
                view,
                {-std::sin(a), -std::sin(b) * std::cos(a), std::cos(a), -std::sin(b) * std::sin(a)},
                1e-9);
            EXPECT_NEAR(view.VZ, std::cos(b), 1e-15);
            ExpectNear(view.Eye, 40 * view.Normal.X, 40 * view.Normal.Y, 40 * view.Normal.Z, 1e-12);
        }
    }
}

TEST(CameraTest, PanelSubstitutesForZeroAndNinetyGiveFiniteFrames)
{
    struct Case {
        double angle;
        Frame frame;
        double vz;
    };
    const Case cases[] = {
        {0.05, {-0.000873, -0.000873, 1.0, -0.000001}, 1.0},
        {89.95, {-1.0, -0.000873, 0.000873, -0.999999}, 0.000873},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Camera view;
        view.SetViewPoint(c.angle, c.angle, 40);
        ExpectFrame(view, c.frame, 1e-6);
        EXPECT_NEAR(view.VZ, c.vz, 1e-6);
    }
}

TEST(CameraTest, AxisInterceptFaultKeepsWhatWasStoredBefore)
{
    // At alfa = 0 the y component of the working direction is exactly 0, so
    // the y-axis intercept divides by zero after the eye and Normal are set.
    Camera view;
    view.UX = 7;
    EXPECT_EQ(FaultText([&] { view.SetViewPoint(0, 25, 40); }), DivisionByZero);
    EXPECT_EQ(view.Kind, Projection::Central);
    ExpectNear(view.Eye, 40 * std::cos(Rad(25)), 0, 40 * std::sin(Rad(25)), 1e-12);
    ExpectNear(view.Normal, std::cos(Rad(25)), 0, std::sin(Rad(25)), 1e-15);
    EXPECT_EQ(view.UX, 7);
}

TEST(CameraTest, LightDirection)
{
    Point3D light{0, 0, 0};
    SetLight(light, 60, 30);
    ExpectNear(light, 0.433013, 0.75, 0.5, 1e-6);
}

// --- Projections of the default view ------------------------------------

// The default view: eye at distance 40 with angles 30 and 25.
class CameraProjectionTest : public ::testing::Test {
protected:
    CameraProjectionTest() { view.SetViewPoint(30, 25, 40); }

    PlanePoint CentralUV(Point3D p) const
    {
        Point3D q;
        view.CentralProject(p, q);
        PlanePoint uv;
        view.PlaneCoords(q, uv);
        return uv;
    }

    // s * e_u + t * e_v: a point of the picture plane with coordinates (s, t).
    Point3D InPlane(double s, double t) const
    {
        return {s * view.UX + t * view.VX, s * view.UY + t * view.VY, s * view.UZ + t * view.VZ};
    }

    static double Distance(Point3D a, Point3D b)
    {
        return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
    }

    Camera view;
};

TEST_F(CameraProjectionTest, CentralProjectionOfTheDefaultView)
{
    struct Case {
        Point3D p;
        double u, v;
    };
    const Case cases[] = {
        {{10, 0, 0}, -6.220618, -4.553470},  // x axis to the lower left
        {{0, 10, 0}, 9.766710, -2.383065},   // y axis to the right, slightly down
        {{0, 0, 10}, 0, 10.133755},          // z axis straight up
        {{5, 5, 5}, 2.309548, 2.075928},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.X << ", " << c.p.Y << ", " << c.p.Z);
        const PlanePoint uv = CentralUV(c.p);
        EXPECT_NEAR(uv.U, c.u, 1e-6);
        EXPECT_NEAR(uv.V, c.v, 1e-6);
    }
}

TEST_F(CameraProjectionTest, PointsOfThePictureStayAndTheSightLineMeetsTheOrigin)
{
    const Point3D planePoint = InPlane(3, -2);
    Point3D q;
    view.CentralProject(planePoint, q);
    EXPECT_LT(Distance(q, planePoint), 1e-14);

    for (const double k : {-5.0, 10.0, 39.0}) {
        SCOPED_TRACE(k);
        view.CentralProject({k * view.Normal.X, k * view.Normal.Y, k * view.Normal.Z}, q);
        EXPECT_LT(Distance(q, {}), 1e-13);
    }
}

TEST_F(CameraProjectionTest, ResultMayOverwriteTheInput)
{
    Point3D p{5, 5, 5};
    view.CentralProject(p, p);
    PlanePoint uv;
    view.PlaneCoords(p, uv);
    EXPECT_NEAR(uv.U, 2.309548, 1e-6);
    EXPECT_NEAR(uv.V, 2.075928, 1e-6);
}

TEST_F(CameraProjectionTest, PlaneCoordsOfTheNormalAndTheEyeVanish)
{
    PlanePoint uv;
    view.PlaneCoords(view.Normal, uv);
    EXPECT_NEAR(uv.U, 0, 1e-15);
    EXPECT_NEAR(uv.V, 0, 1e-15);
    view.PlaneCoords(view.Eye, uv);
    EXPECT_NEAR(uv.U, 0, 1e-13);
    EXPECT_NEAR(uv.V, 0, 1e-13);
}

TEST_F(CameraProjectionTest, PlaneCoordsAreTheOrthogonalProjection)
{
    // Moving a point along Normal does not change its coordinates.
    Point3D p = InPlane(1.5, 4);
    p.X += 7 * view.Normal.X;
    p.Y += 7 * view.Normal.Y;
    p.Z += 7 * view.Normal.Z;
    PlanePoint uv;
    view.PlaneCoords(p, uv);
    EXPECT_NEAR(uv.U, 1.5, 1e-13);
    EXPECT_NEAR(uv.V, 4, 1e-13);
}

TEST_F(CameraProjectionTest, SphereProjectionKeepsRadiusAboutTheEye)
{
    const double radius = 39;  // |Eye| - 1
    for (const Point3D p : {Point3D{10, 0, 0}, Point3D{0, -3, 8}, Point3D{50, 50, 50}}) {
        SCOPED_TRACE(::testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        Point3D q;
        view.SphereProject(p, q);
        EXPECT_NEAR(Distance(q, view.Eye), radius, 1e-12);
        // q lies on the ray from the eye towards p.
        const double along = Distance(p, view.Eye);
        EXPECT_NEAR(Distance(q, p), std::abs(along - radius), 1e-12);
    }
    Point3D q;
    view.SphereProject({0, 0, 0}, q);
    EXPECT_LT(Distance(q, view.Normal), 1e-14);
}

}  // namespace
