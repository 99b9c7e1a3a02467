#pragma once

// A point or vector of model space.
struct Point3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
};
