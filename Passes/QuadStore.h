#pragma once

#include "Colour.h"
#include "Picture.h"
#include "Point3D.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

// The views of a Monge sheet: the front view, the plan and, when chosen,
// the side view. Every other picture has one view, and its records count
// as Front.
enum class MongeView : std::uint8_t { Front, Plan, Side };

// One quadrilateral of the surface or of the axis strip: its four corners,
// as places among the store's points, and what is its own. A plain record
// of 40 bytes, written field by field by the builders and never zeroed
// first; Face and Lines hold something only once Painted.
struct Quad {
    std::array<std::uint32_t, 4> Corner;  // points of the store, in cyclic order
    double Depth;                         // the sort key (see QuadBuild.h)
    // The cell's place in the parameter grid: its row along r and its
    // place in the row along s, counted from R1 and S1; the mesh lines of a
    // line style follow them. Row is -1 for the quads of the axis strip.
    std::int32_t Row;
    std::int32_t Cell;
    // What the first paint of the quad computed under the pass's view,
    // which does not change during a pass, so that a quad painted again
    // (the animation repaints the store for every frame) reuses it: its
    // face colour and the sides drawn as mesh lines (a bit for each of
    // C0-C1, C1-C2, C2-C3 and C3-C0, from the lowest; none in the shaded
    // style). The far edges of the grid are not among them: painting a
    // store adds them, knowing which row and cell are the last.
    Colour Face;
    std::uint8_t Lines;
    bool Painted;  // false until the quad has been painted once
    // On a Monge sheet, which view the record belongs to: its corners are
    // read in that view's space.
    MongeView View;
};
static_assert(sizeof(Quad) == 40, "a quad record is meant to take 40 bytes");

// An allocator whose elements made without a value are left as they come
// (default-initialised), so that growing a vector of plain records writes
// nothing the builder is about to write anyway.
template <class T>
struct UnzeroedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnzeroedAllocator<U>;
    };
    UnzeroedAllocator() = default;
    template <class U>
    UnzeroedAllocator(const UnzeroedAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* place) noexcept
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// The quads of one scene, the points their corners are, and what painting
// found out about both, in the order the last sort left the quads. It grows
// as a pass builds it, up to Capacity() records: building stops there
// instead of writing past it. Records from Count() on are never read.
//
// The records stay where they were built; the store's order is a list of
// their places, so a sort or a merge moves small indices instead of whole
// records. store[k] is the k-th record in that order.
//
// The points are model space, each evaluated once and shared by the quads
// that meet there. On a Monge sheet each point also has its place in the
// space of each view (the front view's, the plan's and the side view's),
// which the records of that view read; the model-space points stay as they were evaluated, so that a
// later pass can take them again (EvaluatedGrid.h).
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
    // surface pass builds (stepsR + 1) x (stepsS + 1) of at most, when the
    // limits' rounding adds a row and a cell: never less than LeastCapacity.
    static int CapacityFor(int stepsR, int stepsS)
    {
        return AtLeastLeast(GridRecords(stepsR, stepsS));
    }
    // The records a pass builds at most on a grid of stepsR x stepsS cells
    // (1 to 1000 each): (stepsR + 1) x (stepsS + 1) and the axis strip's 21.
    static int GridRecords(int stepsR, int stepsS) { return (stepsR + 1) * (stepsS + 1) + 21; }
    // The records the screw animation builds at most: the grid, and again
    // the row before its own for each frame after the first (at most
    // stepsR of them, stepsS + 1 cells each).
    static int AnimationRecords(int stepsR, int stepsS)
    {
        return GridRecords(stepsR, stepsS) + stepsR * (stepsS + 1);
    }
    // Room for what the animation builds: never less than LeastCapacity.
    static int AnimationCapacityFor(int stepsR, int stepsS)
    {
        return AtLeastLeast(AnimationRecords(stepsR, stepsS));
    }
    // The points a grid of stepsR x stepsS cells and the axis strip have
    // when neighbouring cells share every corner they meet at. (Where
    // rounding moves a step, a row takes points of its own: some 1 % more
    // on the finest grid.)
    static int GridPoints(int stepsR, int stepsS) { return (stepsR + 2) * (stepsS + 2) + 44; }

    int Capacity() const { return capacity_; }
    // Sets how many records the store takes; records already built beyond
    // it stay until the store is cleared.
    void SetCapacity(int capacity) { capacity_ = capacity; }
    // Takes room at once for the first records places (no more than the
    // capacity) and for points places, which a pass is about to build.
    // Growing by doubling would write every record again at each step, and
    // hold the old records and the new room together.
    void PrepareFor(int records, int points);

    int Count() const { return count_; }
    bool Full() const { return count_ >= capacity_; }
    // Empties the store: no record, no point, no Monge sheet.
    void Clear();
    // Keeps only the records built first, count of them, in the order they
    // were built, and drops a Monge sheet's views of the points.
    void KeepFirst(int count);

    // The record past the last one, to be written; Commit makes it part of
    // the store, last in its order. Only while not Full.
    Quad& Next()
    {
        if (records_.size() == static_cast<std::size_t>(count_))
            Grow();
        return records_[static_cast<std::size_t>(count_)];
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
    std::span<const int> Order() const { return {order_.data(), static_cast<std::size_t>(count_)}; }

    // The record built place-th since the store was last cleared, wherever
    // the order has put it.
    Quad& Built(int place) { return records_[static_cast<std::size_t>(place)]; }
    const Quad& Built(int place) const { return records_[static_cast<std::size_t>(place)]; }

    // --- Points ------------------------------------------------------------
    // Adds a model-space point; returns its place.
    std::uint32_t AddPoint(const Point3D& point)
    {
        if (points_.size() == points_.capacity())
            GrowPoints();
        points_.push_back(point);
        return static_cast<std::uint32_t>(points_.size() - 1);
    }
    int PointCount() const { return static_cast<int>(points_.size()); }
    // A point as evaluated, model space.
    const Point3D& ModelPoint(std::uint32_t point) const { return points_[point]; }
    // Corner i of a record, in the space of the record's view: model space,
    // or on a Monge sheet the space of its view.
    const Point3D& CornerOf(const Quad& quad, std::size_t i) const
    {
        const std::uint32_t point = quad.Corner[i];
        return sheet_ ? views_[Index(quad.View)][point] : points_[point];
    }

    // --- Building ------------------------------------------------------------
    // A corner as a row was built: the exact bits of the r and s it was
    // evaluated at, its point, and whether the evaluation gave no message,
    // so that another corner at the same r and s may take the point.
    struct BuiltCorner {
        std::uint64_t R = 0;
        std::uint64_t S = 0;
        std::uint32_t Point = 0;
        bool Plain = false;
    };
    using BuiltCell = std::array<BuiltCorner, 4>;
    // The cells of the row built last and of the row being built, in the
    // order built: a cell finds the corners it shares with its neighbour in
    // the row and with the cell below it there, without a table of every
    // point. Emptied with the store.
    struct BuiltRows {
        std::vector<BuiltCell> Last;
        std::vector<BuiltCell> Current;
    };
    BuiltRows& Rows() { return rows_; }

    // --- A Monge sheet ---------------------------------------------------------
    bool IsSheet() const { return sheet_; }
    // Makes the store a Monge sheet of two views (front view and plan) or
    // three (and the side view), whose points from SheetPoints() on have
    // no view yet; AddViews gives them theirs, in order.
    void BeginSheet(int views = 2)
    {
        if (!sheet_)
            ForgetPixels();
        sheet_ = true;
        sheetViews_ = views;
    }
    int SheetPoints() const { return static_cast<int>(views_[0].size()); }
    void AddViews(const Point3D& front, const Point3D& plan)
    {
        views_[0].push_back(front);
        views_[1].push_back(plan);
    }
    void AddViews(const Point3D& front, const Point3D& plan, const Point3D& side)
    {
        AddViews(front, plan);
        views_[2].push_back(side);
    }

    // --- Pixels ------------------------------------------------------------------
    // The pixel of each point under the scene's present view, once it is
    // projected (on a Monge sheet, one for each view): a point shared by
    // several quads is projected once. Only projections that succeeded are
    // kept, so that a point whose projection faults is projected again, and
    // faults again, at the same point of the paint order.
    bool PixelKnown(MongeView view, std::uint32_t point) const
    {
        return known_[Index(view)][point] != 0;
    }
    const PixelPoint& PixelOf(MongeView view, std::uint32_t point) const
    {
        return pixels_[Index(view)][point];
    }
    void KeepPixel(MongeView view, std::uint32_t point, const PixelPoint& pixel)
    {
        pixels_[Index(view)][point] = pixel;
        known_[Index(view)][point] = 1;
    }
    // Room for the pixels of every point, those not known before unknown.
    void MakeRoomForPixels();
    // Every pixel unknown: the view changed.
    void ForgetPixels();

    // --- The frame shown last ------------------------------------------------
    // The animation marks the store as each frame shows it; a stop then
    // takes the store back to that frame: the records and points built
    // since go, and the rest stand in that frame's order. A merge keeps the
    // earlier records' order among themselves, so the order is copied only
    // when a whole sort is about to change it (KeepShownOrder).
    void MarkShown();
    void KeepShownOrder();
    bool HasShown() const { return shown_.Marked; }
    void BackToShown();

    // The bytes the store holds for its records, points and pixels.
    std::size_t BytesHeld() const;

private:
    static int AtLeastLeast(int records) { return records > LeastCapacity ? records : LeastCapacity; }
    static std::size_t Index(MongeView view) { return static_cast<std::size_t>(view); }

    std::size_t Place(int k) const
    {
        return static_cast<std::size_t>(order_[static_cast<std::size_t>(k)]);
    }
    void Grow();
    void GrowPoints();

    // Records whose pages have been mapped for writing (see PageFaults.h).
    std::size_t mapped_ = 0;
    std::vector<Quad, UnzeroedAllocator<Quad>> records_;  // in the order they were built
    std::vector<int, UnzeroedAllocator<int>> order_;      // places in records_, in the store's order
    int count_ = 0;
    int capacity_ = LeastCapacity;

    std::vector<Point3D> points_;
    BuiltRows rows_;
    bool sheet_ = false;
    int sheetViews_ = 2;
    // A Monge sheet's points in the space of each view, by MongeView.
    static constexpr std::size_t MostViews = 3;
    std::array<std::vector<Point3D>, MostViews> views_;
    std::array<std::vector<PixelPoint>, MostViews> pixels_;
    std::array<std::vector<std::uint8_t>, MostViews> known_;

    struct Shown {
        bool Marked = false;
        int Count = 0;
        int Points = 0;
        bool OrderKept = false;
        std::vector<int> Order;
    };
    Shown shown_;
};

// Whether two records have the same corners in every bit, in the space of
// their views, and so the same depth, colour and pixels: which of them
// stands first in an order shows nowhere.
inline bool SameCorners(const QuadStore& store, const Quad& a, const Quad& b)
{
    if (a.Corner == b.Corner && a.View == b.View)
        return true;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point3D& p = store.CornerOf(a, i);
        const Point3D& q = store.CornerOf(b, i);
        if (std::memcmp(&p, &q, sizeof p) != 0)
            return false;
    }
    return true;
}
