#pragma once

#include "Colour.h"
#include "PageFaults.h"
#include "Picture.h"
#include "Point3D.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

// The two views of a Monge sheet. Every other picture has one view, and
// its records count as Front.
enum class MongeView : std::uint8_t { Front, Plan };

// What painting a quad computes from its corners and the pass's fixed view:
// its face colour and the pixels of its four corners. The view does not
// change during a pass, so a quad painted again (the animation repaints the
// store for every frame) reuses these exact values instead of projecting
// again.
struct QuadPaint {
    bool Ready = false;  // false until the quad has been painted once
    Colour Face;
    // The sides drawn as mesh lines (a bit for each of C0-C1, C1-C2, C2-C3
    // and C3-C0, from the lowest); none in the shaded style. The far edges
    // of the grid are not among them: painting a store adds them, knowing
    // which row and cell are the last.
    std::uint8_t Lines = 0;
    std::array<PixelPoint, 4> Pixel;
    PixelBox Box;  // around the four pixels
};

// One quadrilateral of the surface or of the axis strip. A plain record.
struct Quad {
    std::array<Point3D, 4> Corner;  // model space, in cyclic order
    double Depth = 0;               // the sort key (see QuadBuild.h)
    QuadPaint Paint;                // reset whenever the corners are written
    // The cell's place in the parameter grid: its row along r and its
    // place in the row along s, counted from R1 and S1; the mesh lines of a
    // line style follow them. Row is -1 for the quads of the axis strip.
    std::int32_t Row = 0;
    std::int32_t Cell = 0;
    // On a Monge sheet, which view the record belongs to (its corners are
    // already turned into that view's space): the front view or the plan.
    MongeView View = MongeView::Front;
};

// Whether two records have the same corners in every bit, and so the same
// depth, colour and pixels: which of them stands first in an order shows
// nowhere.
inline bool SameCorners(const Quad& a, const Quad& b)
{
    return std::memcmp(a.Corner.data(), b.Corner.data(), sizeof a.Corner) == 0;
}

// The quads of one scene, in the order the last sort left them. It grows as
// a pass builds it, up to Capacity() records: building stops there instead
// of writing past it. Records from Count() on are never read.
//
// The records stay where they were built; the store's order is a list of
// their places, so a sort or a merge moves small indices instead of whole
// records. store[k] is the k-th record in that order.
class QuadStore {
public:
    // What a store holds at least, whatever the grid: the default grid of
    // 80 x 20 cells and its axis strip need 1722 records. The store has
    // always had room for 50001: where limits that never let a row loop end
    // (equal limits, a step too small to move r or s) fill it, building
    // stops at that many records, and the pictures of such setups, pinned
    // by the golden pictures, are drawn from exactly those.
    static constexpr int LeastCapacity = 50001;

    // Room for the axis strip and a grid of stepsR x stepsS cells, which a
    // pass builds (stepsR + 1) x (stepsS + 1) of at most, when the limits'
    // rounding adds a row and a cell: never less than LeastCapacity.
    static int CapacityFor(int stepsR, int stepsS)
    {
        const int grid = GridRecords(stepsR, stepsS);
        return grid > LeastCapacity ? grid : LeastCapacity;
    }
    // The records a pass builds at most on a grid of stepsR x stepsS cells
    // (1 to 1000 each): (stepsR + 1) x (stepsS + 1) and the axis strip's 21.
    static int GridRecords(int stepsR, int stepsS) { return (stepsR + 1) * (stepsS + 1) + 21; }

    int Capacity() const { return capacity_; }
    // Sets how many records the store takes; records already built beyond
    // it stay until the store is cleared.
    void SetCapacity(int capacity) { capacity_ = capacity; }
    // Takes room at once for the first records places (no more than the
    // capacity), which a pass is about to build, and maps the pages of
    // those the store has not held yet (see PageFaults.h). Growing by
    // doubling would write every record again at each step, and hold the
    // old records and the new room together (half as much again at a
    // million records).
    void PrepareFor(int records)
    {
        const auto room = static_cast<std::size_t>(capacity_ < records ? capacity_ : records);
        records_.reserve(room);
        order_.reserve(room);
        // A fine grid's pages are left to fault as they are written: a
        // pass that ends early then has not taken all of them.
        const std::size_t mapped = room < MappedAtOnce ? room : MappedAtOnce;
        if (mapped > records_.size())
            MapPagesForWriting(records_.data() + records_.size(),
                               sizeof(Quad) * (mapped - records_.size()));
    }

    int Count() const { return count_; }
    bool Full() const { return count_ >= capacity_; }
    void Clear() { count_ = 0; }

    // The record past the last one, to be written; Commit makes it part of
    // the store, last in its order. Only while not Full.
    Quad& Next()
    {
        const auto next = static_cast<std::size_t>(count_);
        if (records_.size() == next) {
            records_.emplace_back();
            order_.push_back(0);
        }
        return records_[next];
    }
    void Commit()
    {
        order_[static_cast<std::size_t>(count_)] = count_;
        ++count_;
    }

    Quad& operator[](int k) { return records_[Place(k)]; }
    const Quad& operator[](int k) const { return records_[Place(k)]; }

    // The place of each record, in the store's order: entry k names the
    // record store[k] is. Every place from 0 to Count() - 1 is named once;
    // a sort rearranges these entries, nothing else.
    std::span<int> Order() { return {order_.data(), static_cast<std::size_t>(count_)}; }

    // The record built place-th since the store was last cleared, wherever
    // the order has put it.
    Quad& Built(int place) { return records_[static_cast<std::size_t>(place)]; }
    const Quad& Built(int place) const { return records_[static_cast<std::size_t>(place)]; }

private:
    // The records whose pages PrepareFor maps at once: 8 MB, some 25 times
    // the default grid.
    static constexpr std::size_t MappedAtOnce = (std::size_t{8} << 20) / sizeof(Quad);

    std::size_t Place(int k) const
    {
        return static_cast<std::size_t>(order_[static_cast<std::size_t>(k)]);
    }

    std::vector<Quad> records_;  // in the order they were built
    std::vector<int> order_;     // places in records_, in the store's order
    int count_ = 0;
    int capacity_ = LeastCapacity;
};
