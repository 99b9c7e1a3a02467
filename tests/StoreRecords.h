#pragma once

// Records made by hand for the tests of the store, the sorts and the
// painter: each with four points of its own.

#include "QuadStore.h"

#include <array>
#include <cstring>

// Adds a record whose corners are four new points of the store, the rest
// as a pass leaves a new record: not painted, the front view, row and cell
// 0, and the depth given. Returns the record.
inline Quad& AddRecord(QuadStore& store, const std::array<Point3D, 4>& corners, double depth = 0)
{
    Quad quad{};
    for (std::size_t i = 0; i < 4; ++i)
        quad.Corner[i] = store.AddPoint(corners[i]);
    quad.Depth = depth;
    store.Next() = quad;
    store.Commit();
    return store.Built(store.Count() - 1);
}

// The corners of a record, in the space of its view.
inline std::array<Point3D, 4> CornersOf(const QuadStore& store, const Quad& quad)
{
    return {store.CornerOf(quad, 0), store.CornerOf(quad, 1), store.CornerOf(quad, 2),
            store.CornerOf(quad, 3)};
}

// Whether two records, each of its own store, have the same corners in
// every bit.
inline bool SameCorners(const QuadStore& storeA, const Quad& a, const QuadStore& storeB,
                        const Quad& b)
{
    const std::array<Point3D, 4> cornersA = CornersOf(storeA, a);
    const std::array<Point3D, 4> cornersB = CornersOf(storeB, b);
    return std::memcmp(cornersA.data(), cornersB.data(), sizeof cornersA) == 0;
}
