#include "QuadStore.h"

#include "PageFaults.h"

#include <algorithm>

namespace {

// The records whose pages are mapped at once when the store takes room:
// 8 MB, some 120 times the default grid. A fine grid's later pages are
// mapped as building reaches them, so that a pass that ends early has not
// taken all of them.
constexpr std::size_t MappedAtOnce = (std::size_t{8} << 20) / sizeof(Quad);

}  // namespace

void QuadStore::PrepareFor(int records, int points)
{
    const auto room = static_cast<std::size_t>(std::min(capacity_, records));
    if (room > records_.capacity()) {
        records_.reserve(room);
        order_.reserve(room);
        mapped_ = 0;
    }
    // Mapping the pages of memory the store held before costs a call and
    // gains nothing.
    const std::size_t mapped = std::min(room, MappedAtOnce);
    if (mapped > mapped_) {
        MapPagesForWriting(records_.data() + mapped_, sizeof(Quad) * (mapped - mapped_));
        mapped_ = mapped;
    }
    // A little more than a grid whose neighbours share every point: rows
    // whose steps rounding moved have points of their own.
    const auto wanted = static_cast<std::size_t>(points);
    points_.reserve(wanted + wanted / 32);
}

// More points than foreseen: an eighth more room at a time, not twice as
// much, which on the finest grid would be 24 MB of room never used.
void QuadStore::GrowPoints()
{
    const std::size_t size = points_.size();
    points_.reserve(size + size / 8 + 1024);
}

// A store fuller than it was prepared for (limits whose rows never end, or
// a grid finer than foreseen) takes room twice as large, up to its
// capacity, and maps the new records' pages as it goes.
void QuadStore::Grow()
{
    const std::size_t size = records_.size();
    if (size == records_.capacity()) {
        const std::size_t wanted = std::max<std::size_t>(2 * size, 1024);
        const auto room = std::max(size + 1, std::min(wanted, static_cast<std::size_t>(capacity_)));
        records_.reserve(room);
        order_.reserve(room);
        mapped_ = size;
    }
    if (size >= mapped_) {
        const std::size_t mapped = std::min(records_.capacity(), size + MappedAtOnce);
        MapPagesForWriting(records_.data() + size, sizeof(Quad) * (mapped - size));
        mapped_ = mapped;
    }
    records_.emplace_back();
    order_.emplace_back();
}

void QuadStore::Clear()
{
    shown_ = {};
    count_ = 0;
    records_.clear();
    order_.clear();
    points_.clear();
    rows_.Last.clear();
    rows_.Current.clear();
    sheet_ = false;
    for (std::size_t view = 0; view < MostViews; ++view) {
        views_[view].clear();
        pixels_[view].clear();
        known_[view].clear();
    }
}

void QuadStore::KeepFirst(int count)
{
    shown_ = {};
    const auto kept = static_cast<std::size_t>(count);
    records_.resize(kept);
    order_.resize(kept);
    count_ = count;
    for (int k = 0; k < count; ++k)
        order_[static_cast<std::size_t>(k)] = k;
    sheet_ = false;
    for (std::size_t view = 0; view < MostViews; ++view) {
        views_[view].clear();
        pixels_[view].clear();
        known_[view].clear();
    }
}

void QuadStore::MakeRoomForPixels()
{
    const std::size_t views = sheet_ ? static_cast<std::size_t>(sheetViews_) : 1;
    for (std::size_t view = 0; view < views; ++view) {
        pixels_[view].resize(points_.size());
        known_[view].resize(points_.size(), 0);
    }
}

void QuadStore::ForgetPixels()
{
    for (std::size_t view = 0; view < MostViews; ++view)
        std::fill(known_[view].begin(), known_[view].end(), 0);
}

std::size_t QuadStore::BytesHeld() const
{
    std::size_t bytes = records_.capacity() * sizeof(Quad) + order_.capacity() * sizeof(int) +
                        points_.capacity() * sizeof(Point3D);
    for (std::size_t view = 0; view < MostViews; ++view)
        bytes += views_[view].capacity() * sizeof(Point3D) +
                 pixels_[view].capacity() * sizeof(PixelPoint) + known_[view].capacity();
    return bytes;
}

void QuadStore::MarkShown()
{
    shown_.Marked = true;
    shown_.Count = count_;
    shown_.Points = PointCount();
    shown_.OrderKept = false;
}

void QuadStore::KeepShownOrder()
{
    if (!shown_.Marked || shown_.OrderKept)
        return;
    shown_.Order.assign(order_.begin(), order_.begin() + shown_.Count);
    shown_.OrderKept = true;
}

void QuadStore::BackToShown()
{
    if (!shown_.Marked)
        return;
    const auto count = static_cast<std::size_t>(shown_.Count);
    if (shown_.OrderKept) {
        std::copy(shown_.Order.begin(), shown_.Order.end(), order_.begin());
    } else {
        // The earlier records, in the order the merges kept among them.
        std::size_t to = 0;
        for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k)
            if (order_[k] < shown_.Count)
                order_[to++] = order_[k];
    }
    count_ = shown_.Count;
    records_.resize(count);
    order_.resize(count);
    const auto points = static_cast<std::size_t>(shown_.Points);
    points_.resize(points);
    for (std::size_t view = 0; view < MostViews; ++view) {
        views_[view].resize(std::min(views_[view].size(), points));
        pixels_[view].resize(std::min(pixels_[view].size(), points));
        known_[view].resize(std::min(known_[view].size(), points));
    }
    rows_.Last.clear();
    rows_.Current.clear();
    shown_ = {};
}
