/*
 * Checks a Scene set to the default view, projecting points centrally onto the picture plane and
 * onto a sphere about the eye. It also checks PlaneCoords, which gives (u, v) along the plane
 * vectors. Results are compared with known values or with geometric facts: plane points stay put,
 * points along Normal meet the origin, and sphere images keep a fixed distance from the eye.
 */
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The default view: eye at distance 40 with angles 30 and 25.
class ProjectionTest : public ::testing::Test {
protected:
    ProjectionTest() { view.SetViewPoint(view.Eye, 30, 25, 40); }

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

    Scene view;
};

TEST_F(ProjectionTest, CentralProjectionOfTheDefaultView)
{
    struct Case {
        Point3D p;
        double u, v;
    };
    // The z axis maps to u = 0, so vertical model lines stay vertical in the picture.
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

TEST_F(ProjectionTest, PointsOfThePictureStayAndTheSightLineMeetsTheOrigin)
{
    const Point3D planePoint = InPlane(3, -2);
    Point3D q;
    view.CentralProject(planePoint, q);
    EXPECT_LT(Distance(q, planePoint), 1e-14);

    for (const double k : {-5.0, 10.0, 39.0}) {
        SCOPED_TRACE(k);
        // Points on both sides of the origin along Normal all meet it; k = 39 lies just short of
        // the eye's distance of 40.
        view.CentralProject({k * view.Normal.X, k * view.Normal.Y, k * view.Normal.Z}, q);
        EXPECT_LT(Distance(q, {}), 1e-13);
    }
}

TEST_F(ProjectionTest, ResultMayOverwriteTheInput)
{
    Point3D p{5, 5, 5};
    // Passing one object as input and output must give the same uv as the table's case for (5, 5,
    // 5).
    view.CentralProject(p, p);
    PlanePoint uv;
    view.PlaneCoords(p, uv);
    EXPECT_NEAR(uv.U, 2.309548, 1e-6);
    EXPECT_NEAR(uv.V, 2.075928, 1e-6);
}

TEST_F(ProjectionTest, PlaneCoordsOfTheNormalAndTheEyeVanish)
{
    PlanePoint uv;
    // Normal is perpendicular to both plane vectors, so its coordinates vanish; the eye, farther
    // out on that line, gets a looser bound.
    view.PlaneCoords(view.Normal, uv);
    EXPECT_NEAR(uv.U, 0, 1e-15);
    EXPECT_NEAR(uv.V, 0, 1e-15);
    view.PlaneCoords(view.Eye, uv);
    EXPECT_NEAR(uv.U, 0, 1e-13);
    EXPECT_NEAR(uv.V, 0, 1e-13);
}

TEST_F(ProjectionTest, PlaneCoordsAreTheOrthogonalProjection)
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

TEST_F(ProjectionTest, SphereProjectionKeepsRadiusAboutTheEye)
{
    const double radius = 39;  // |Eye| - 1
    for (const Point3D p : {Point3D{10, 0, 0}, Point3D{0, -3, 8}, Point3D{50, 50, 50}}) {
        SCOPED_TRACE(::testing::Message() << p.X << ", " << p.Y << ", " << p.Z);
        Point3D q;
        view.SphereProject(p, q);
        EXPECT_NEAR(Distance(q, view.Eye), radius, 1e-12);
        // q lies on the ray from the eye towards p.
        const double along = Distance(p, view.Eye);
        // The image lies on the ray from the eye, so its distance to p is the gap between p's
        // distance and the radius, whichever side of the sphere p lies on.
        EXPECT_NEAR(Distance(q, p), std::abs(along - radius), 1e-12);
    }
    Point3D q;
    // The origin is 40 from the eye, so its image lies 1 from the origin towards the eye, which is
    // Normal.
    view.SphereProject({0, 0, 0}, q);
    EXPECT_LT(Distance(q, view.Normal), 1e-14);
}

}  // namespace
