#pragma once

#include "Picture.h"
#include "Point3D.h"

#include <cstdint>

// One picture-plane point: u to the right, v upwards, in model-space units.
struct PlanePoint {
    double U = 0;
    double V = 0;
};

// One pixel: column X from the left, row Y from the top.
struct PixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The view state, the picture and the renderer's operations, without any
// window. The view window ViewWindow derives from this class, so the passes,
// the command-line tool and the tests drive exactly the same code, and the
// window only shows Picture.
//
// All fields are public and zero at creation; the passes read and write
// them directly.
class Scene {
public:
    // Current face colour, set for each quadrilateral by the passes.
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    // Below 2: corners used unprojected; 2: central; 3: spherical.
    std::uint8_t Projection = 0;

    double LightAlpha = 0;   // degrees
    double LightBeta = 0;   // degrees
    Point3D Light;         // unit vector toward the light
    double EyeDistance = 0;  // distance of the eye from the origin
    Point3D Eye;           // centre of projection, model space
    Point3D Normal;        // unit normal of the picture plane

    // Pixel mapping, picture plane to pixels.
    double ScaleX = 0;
    double ScaleY = 0;
    double OffsetX = 0;
    double OffsetY = 0;

    // Picture-plane coordinates: u = UX x + UY y + UZ z, v = VX x + VY y + VZ z.
    double UX = 0, VX = 0, UY = 0, VY = 0, UZ = 0, VZ = 0;

    // Visible window of the picture plane.
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    // Parameter limits and steps.
    double R1 = 0, R2 = 0, DR = 0;
    double S1 = 0, S2 = 0, DS = 0;

    // The 24-bit picture the operations paint into.
    Picture Image;

    virtual ~Scene() = default;

    // --- Picture and pixel mapping ---------------------------------------
    void SetImageSize(std::int32_t width, std::int32_t height);
    void ClearImage(Colour c);
    void SetWindow(double x1, double x2, double y1, double y2);
    std::int32_t ScreenX(double u) const;
    std::int32_t ScreenY(double v) const;

    // --- Raster primitives (pixels) ---------------------------------------
    void DrawLine(const PixelPoint& a, const PixelPoint& b, Colour c);
    void FillTriangle(const PixelPoint& p1, const PixelPoint& p2, const PixelPoint& p3,
                      Colour c);

    // --- Camera, light and projection (model space) ----------------------
    void SetViewPoint(Point3D& eye, double alfa, double beta, double d);
    static void SetLight(Point3D& light, double alfa, double beta);
    static void VectorFrom(Point3D a, Point3D b, Point3D& result);
    static double Dot(Point3D a, Point3D b);
    static void Cross(Point3D a, Point3D b, Point3D& result);
    static double VecLength(Point3D a);
    static double CosAngle(Point3D a, Point3D b);
    void CentralProject(Point3D p, Point3D& q) const;
    void SphereProject(Point3D p, Point3D& q) const;
    void PlaneCoords(Point3D p, PlanePoint& uv) const;

    // --- Triangle pipeline -------------------------------------------------
    void DrawTriangle(Point3D p1, Point3D p2, Point3D p3, Colour c);
    // The picture-plane points of Count (at most 3) model-space corners,
    // projected by the projection kind: every corner through one stage
    // before the next, so the first fault is that of the earliest stage.
    void PlaneCorners(const Point3D* corners, PlanePoint* plane, int count) const;
    // The same corners through the pixel mapping: the pixels DrawTriangle
    // fills between.
    void ProjectToPixels(const Point3D* corners, PixelPoint* pixels, int count) const;
};
