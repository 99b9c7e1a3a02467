#pragma once

#include "Colour.h"
#include "Picture.h"
#include "Point3D.h"

#include <array>
#include <vector>

// What painting a quad computes from its corners and the pass's fixed view:
// its face colour and the pixels of its four corners. The view does not
// change during a pass, so a quad painted again (the animation repaints the
// whole store for every row) reuses these exact values instead of
// projecting again.
struct QuadPaint {
    bool Ready = false;  // false until the quad has been painted once
    Colour Face;
    std::array<PixelPoint, 4> Pixel;
};

// One quadrilateral of the surface or of the axis strip. A plain record.
struct Quad {
    std::array<Point3D, 4> Corner;  // model space, in cyclic order
    double Depth = 0;               // the sort key (see QuadBuild.h)
    QuadPaint Paint;                // reset whenever the corners are written
};

// The quads of one scene, in the order the last sort left them. It grows as
// a pass builds it, up to Capacity records: building stops there instead of
// writing past it. Records from Count() on are never read.
class QuadStore {
public:
    static constexpr int Capacity = 50001;

    int Count() const { return count_; }
    bool Full() const { return count_ >= Capacity; }
    void Clear() { count_ = 0; }

    // The record past the last one, to be written; Commit makes it part of
    // the store. Only while not Full.
    Quad& Next()
    {
        if (quads_.size() == static_cast<std::size_t>(count_))
            quads_.emplace_back();
        return quads_[static_cast<std::size_t>(count_)];
    }
    void Commit() { ++count_; }

    Quad& operator[](int k) { return quads_[static_cast<std::size_t>(k)]; }
    const Quad& operator[](int k) const { return quads_[static_cast<std::size_t>(k)]; }

private:
    std::vector<Quad> quads_;
    int count_ = 0;
};
