#pragma once

// A point or vector of model space. The fourth double is room the record
// keeps; nothing reads or writes it.
struct Point3D {
    double X = 0;
    double Y = 0;
    double Z = 0;
    double Reserved = 0;
};
