#include "PictureTriangle.h"
#include "TrianglePipeline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The camera, the pixel mapping and the picture a triangle is drawn with.
struct View {
    Camera Frame;
    PixelMapping Mapping;
    Picture Image;

    PictureTriangle ToPicture(Point3D p1, Point3D p2, Point3D p3) const
    {
        return ::ToPicture(Frame, Mapping, p1, p2, p3);
    }
    bool MeetsPicture(const PictureTriangle& triangle) const
    {
        return ::MeetsPicture(triangle, Image.Width(), Image.Height());
    }
};

// A view without projection in which the model point (x, y, 0) lands on
// pixel space (x, y): u = x and v = y, column u and row 0 - (-1) v.
View IdentityView(int width, int height)
{
    View view;
    view.Image = Picture(width, height);
    view.Frame.Kind = Projection::Parallel;
    view.Frame.UX = 1;
    view.Frame.VY = 1;
    view.Mapping.ScaleX = 1;
    view.Mapping.ScaleY = -1;
    return view;
}

bool Painted(const Picture& image)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != Colour{})
                return true;
    return false;
}

TEST(PictureTriangleTest, CornersAreThePipelinesPixelsBeforeAndAfterRounding)
{
    // The default view, 25 pixels per plane unit, u = 0 on column 250 and
    // v = 0 on row 250: the origin lands on (250, 250) and (0, 0, 10) at
    // row 250 - 25 * 10.133755 = -3.34, which rounds to -3.
    View view;
    view.Image = Picture(500, 600);
    view.Frame.SetViewPoint(30, 25, 40);
    view.Mapping.ScaleX = view.Mapping.ScaleY = 25;
    view.Mapping.OffsetX = view.Mapping.OffsetY = 250;
    const PictureTriangle triangle = view.ToPicture({0, 0, 0}, {0, 0, 10}, {10, 0, 0});

    EXPECT_NEAR(triangle.Spot[0].X, 250, 1e-9);
    EXPECT_NEAR(triangle.Spot[0].Y, 250, 1e-9);
    EXPECT_NEAR(triangle.Spot[1].X, 250, 1e-9);
    EXPECT_NEAR(triangle.Spot[1].Y, -3.34388, 1e-5);
    EXPECT_EQ(triangle.Pixel[1].X, 250);
    EXPECT_EQ(triangle.Pixel[1].Y, -3);
    // (10, 0, 0) lands on the plane at about (-6.220618, -4.553470).
    EXPECT_NEAR(triangle.Spot[2].X, 250 - 25 * 6.220618, 1e-4);
    EXPECT_NEAR(triangle.Spot[2].Y, 250 + 25 * 4.553470, 1e-4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(triangle.Pixel[i].X, std::nearbyint(triangle.Spot[i].X)) << i;
        EXPECT_EQ(triangle.Pixel[i].Y, std::nearbyint(triangle.Spot[i].Y)) << i;
    }
    EXPECT_TRUE(view.MeetsPicture(triangle)) << "a corner above row 0, the rest inside";
}

// Every other medium is handed what the raster paints: a triangle reaches
// the picture exactly when FillTriangle paints some of it, also when a
// corner lies outside.
TEST(PictureTriangleTest, MeetsPictureWhenTheRasterPaintsIt)
{
    struct Case {
        const char* reason;
        Point3D a, b, c;
        bool meets;
    };
    const Case cases[] = {
        {"well inside", {2, 2, 0}, {8, 3, 0}, {4, 7, 0}, true},
        {"on the first and last column and row", {0, 0, 0}, {9, 0, 0}, {9, 7, 0}, true},
        {"-0.4 rounds to column 0", {-0.4, 2, 0}, {5, 2, 0}, {5, 6, 0}, true},
        {"-0.6 rounds to column -1, crossing the border", {-0.6, 2, 0}, {5, 2, 0}, {5, 6, 0}, true},
        {"9.5 rounds to the even 10, past the last column",
         {9.5, 2, 0},
         {5, 2, 0},
         {5, 6, 0},
         true},
        {"7.5 rounds to row 8, past the last row", {2, 7.5, 0}, {5, 2, 0}, {5, 6, 0}, true},
        {"the third corner alone outside", {2, 2, 0}, {5, 2, 0}, {5, -1, 0}, true},
        {"all three left of the picture", {-5, -5, 0}, {-2, -5, 0}, {-2, -1, 0}, false},
        {"-0.6 rounds to column -1: wholly left of column 0",
         {-0.6, 2, 0},
         {-3, 2, 0},
         {-1, 6, 0},
         false},
        {"9.5 rounds to column 10: wholly right of the last",
         {9.5, 2, 0},
         {12, 2, 0},
         {11, 6, 0},
         false},
        {"corners around the picture, its box over it",
         {-20, -20, 0},
         {30, -20, 0},
         {5, 40, 0},
         true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.reason);
        View view = IdentityView(10, 8);
        DrawTriangle(view.Frame, view.Mapping, view.Image, row.a, row.b, row.c, {9, 9, 9});
        const PictureTriangle triangle = view.ToPicture(row.a, row.b, row.c);
        EXPECT_EQ(Painted(view.Image), row.meets);
        EXPECT_EQ(view.MeetsPicture(triangle), row.meets);
        EXPECT_EQ(triangle.Spot[0].X, row.a.X) << "unrounded";
    }
}

}  // namespace
