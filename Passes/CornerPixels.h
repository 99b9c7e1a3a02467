#pragma once

#include "Picture.h"
#include "Point3D.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The pixels of the corners projected so far under one view: while the
// painter prepares a store, or through a whole animation. Neighbouring
// quads share their corners (about 1 890 distinct corners among the 6 888
// of the default surface), so each distinct corner is projected once. A
// corner is known by its exact bits: only a corner equal in every bit has
// the same pixel for certain.
//
// Only projections that succeeded are kept: a corner whose projection
// faults is never found, so it is projected again, and faults again, at the
// same point of the paint order as without the table.
class CornerPixels {
public:
    // Room for the corners of about quadCount quads; the table grows when
    // it needs more.
    explicit CornerPixels(int quadCount);

    CornerPixels(const CornerPixels&) = delete;
    CornerPixels& operator=(const CornerPixels&) = delete;

    // The pixel kept for corner, if one is.
    bool Find(const Point3D& corner, PixelPoint& pixel) const;
    // Keeps the pixel of a corner (keeping one twice only wastes room).
    void Keep(const Point3D& corner, const PixelPoint& pixel);

private:
    struct Entry {
        std::uint64_t X, Y, Z;
        PixelPoint Pixel;
    };

    std::size_t Slot(const Entry& entry) const;
    void Make(std::size_t size);
    void Insert(const Entry& entry);

    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    int bits_ = 0;  // size_ is 2^bits_
    std::size_t room_ = 0;  // entries that may still be kept before the table grows
    std::unique_ptr<Entry[]> entries_;
    std::unique_ptr<bool[]> used_;
};
