#pragma once

#include "Camera.h"
#include "DrawingStyle.h"
#include "EvaluatedGrid.h"
#include "MongeSheet.h"
#include "PixelMapping.h"
#include "Point3D.h"
#include "QuadStore.h"

#include <vector>

// The rectangle of parameters a pass samples, and its grid steps: StepsR
// cells along r and StepsS along s, DR and DS wide (set by the pass).
struct ParameterGrid {
    double R1 = 0, R2 = 0, DR = 0;
    double S1 = 0, S2 = 0, DS = 0;
    int StepsR = 80;
    int StepsS = 20;
};

// A parallel light from a horizontal and a vertical angle (degrees).
struct Light {
    double Alpha = 0;
    double Beta = 0;
    Point3D Direction;  // unit vector toward the light
};

// Everything a picture is drawn from, as one value: the view frame, the
// pixel mapping, the window, the parameter grid, the light, and the quads
// built from them with the points they share, which a later pass may take
// again. A plain aggregate: the passes fill it (ReadParameters and
// PreparePass set the view, the builders the store), the painter and the
// media read it. Two scenes are two independent pictures.
struct Scene {
    PlaneWindow Window;
    ParameterGrid Grid;
    Light Lighting;
    double EyeDistance = 0;  // of the eye from the origin, model space
    // The projection and the style the painter draws in: set by whoever
    // starts a pass (the window, the command line), read by the passes.
    DrawingStyle Drawing;
    Camera Frame;
    PixelMapping Mapping;
    QuadStore Quads;
    // The layout of a Monge sheet, set by the pass that lays it out; read
    // only when the projection is Monge.
    MongeLayout Sheet;
    // The drawing's marked points as the pass evaluated them, model space,
    // in the order of Drawing.Marks.
    std::vector<Point3D> Marked;
    // Whether the last pass ended normally, so that painting Quads gives
    // exactly the picture it left; false before any pass and after a fault.
    bool Complete = false;
    // What the last surface pass that finished evaluating found, which the
    // store still holds, for a later pass with the same formulas and grid.
    EvaluatedGrid Evaluated;
};
