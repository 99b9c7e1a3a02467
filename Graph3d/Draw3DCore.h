#pragma once

#include "Picture.h"
#include "Point3D.h"

#include <cstdint>

// One picture-plane point: u to the right, v upwards, in model-space units.
struct TPlanePoint {
    double U = 0;
    double V = 0;
};

// One pixel: column X from the left, row Y from the top.
struct TPixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The view state, the picture and the renderer's operations, without any
// window. The view window TDraw3D derives from this class, so the passes,
// the command-line tool and the tests drive exactly the same code, and the
// window only shows Picture.
//
// All fields are public and zero at creation; the passes read and write
// them directly.
class TDraw3DCore {
public:
    // Current face colour, set for each quadrilateral by the passes.
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    // Below 2: corners used unprojected; 2: central; 3: spherical.
    std::uint8_t Projection = 0;

    double AlfaLight = 0;   // degrees
    double BetaLight = 0;   // degrees
    TPoint3D Light;         // unit vector toward the light
    double CenterDist = 0;  // distance of the eye from the origin
    TPoint3D Eye;           // centre of projection, model space
    TPoint3D Normal;        // unit normal of the picture plane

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

    virtual ~TDraw3DCore() = default;

    // --- Picture and pixel mapping ---------------------------------------
    void SetImageSize(std::int32_t Width, std::int32_t Height);
    void ClearImage(Colour C);
    void SetWindow(double X1, double X2, double Y1, double Y2);
    std::int32_t ScreenX(double U) const;
    std::int32_t ScreenY(double V) const;

    // --- Raster primitives (pixels) ---------------------------------------
    void DrawLine(const TPixelPoint& A, const TPixelPoint& B, Colour C);
    void FillTriangle(const TPixelPoint& P1, const TPixelPoint& P2, const TPixelPoint& P3,
                      Colour C);

    // --- Camera, light and projection (model space) ----------------------
    void SetViewPoint(TPoint3D& Eye, double Alfa, double Beta, double D);
    static void SetLight(TPoint3D& Light, double Alfa, double Beta);
    static void VectorFrom(TPoint3D A, TPoint3D B, TPoint3D& Result);
    static double Dot(TPoint3D A, TPoint3D B);
    static void Cross(TPoint3D A, TPoint3D B, TPoint3D& Result);
    static double VecLength(TPoint3D A);
    static double CosAngle(TPoint3D A, TPoint3D B);
    void CentralProject(TPoint3D P, TPoint3D& Q) const;
    void SphereProject(TPoint3D P, TPoint3D& Q) const;
    void PlaneCoords(TPoint3D P, TPlanePoint& UV) const;

    // --- Triangle pipeline -------------------------------------------------
    void DrawTriangle(TPoint3D P1, TPoint3D P2, TPoint3D P3, Colour C);
    // The picture-plane points of Count (at most 3) model-space corners,
    // projected by the projection kind: every corner through one stage
    // before the next, so the first fault is that of the earliest stage.
    void PlaneCorners(const TPoint3D* Corners, TPlanePoint* Plane, int Count) const;
    // The same corners through the pixel mapping: the pixels DrawTriangle
    // fills between.
    void ProjectToPixels(const TPoint3D* Corners, TPixelPoint* Pixels, int Count) const;
};
