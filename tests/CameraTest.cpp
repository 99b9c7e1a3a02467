#include "Scene.h"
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

void ExpectFrame(const Scene& view, const Frame& f, double tolerance)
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
    Scene view;
    view.SetViewPoint(view.Eye, 30, 25, 40);
    EXPECT_EQ(view.Projection, 2);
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
        Scene view;
        view.SetViewPoint(view.Eye, c.alfa, 25, 40);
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
            Scene view;
            view.SetViewPoint(view.Eye, alfa, beta, 40);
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
        Scene view;
        view.SetViewPoint(view.Eye, c.angle, c.angle, 40);
        ExpectFrame(view, c.frame, 1e-6);
        EXPECT_NEAR(view.VZ, c.vz, 1e-6);
    }
}

TEST(CameraTest, AxisInterceptFaultKeepsWhatWasStoredBefore)
{
    // At alfa = 0 the y component of the working direction is exactly 0, so
    // the y-axis intercept divides by zero after the eye and Normal are set.
    Scene view;
    view.UX = 7;
    EXPECT_EQ(FaultText([&] { view.SetViewPoint(view.Eye, 0, 25, 40); }), DivisionByZero);
    EXPECT_EQ(view.Projection, 2);
    ExpectNear(view.Eye, 40 * std::cos(Rad(25)), 0, 40 * std::sin(Rad(25)), 1e-12);
    ExpectNear(view.Normal, std::cos(Rad(25)), 0, std::sin(Rad(25)), 1e-15);
    EXPECT_EQ(view.UX, 7);
}

TEST(CameraTest, LightDirection)
{
    Scene view;
    Point3D light{0, 0, 0, 5};
    view.SetLight(light, 60, 30);
    ExpectNear(light, 0.433013, 0.75, 0.5, 1e-6);
    EXPECT_EQ(light.Reserved, 5) << "the fourth member is never written";
    EXPECT_EQ(view.Projection, 0) << "SetLight writes nothing but the light";
}

}  // namespace
