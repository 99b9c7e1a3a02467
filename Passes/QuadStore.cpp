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
    points_.reserve(static_cast<std::size_t>(points));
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
    count_ = 0;
    records_.clear();
    order_.clear();
    points_.clear();
    rows_.Last.clear();
    rows_.Current.clear();
    sheet_ = false;
    for (std::size_t view = 0; view < 2; ++view) {
        views_[view].clear();
        pixels_[view].clear();
        known_[view].clear();
    }
}

void QuadStore::KeepFirst(int count)
{
    const auto kept = static_cast<std::size_t>(count);
    records_.resize(kept);
    order_.resize(kept);
    count_ = count;
    for (int k = 0; k < count; ++k)
        order_[static_cast<std::size_t>(k)] = k;
    sheet_ = false;
    for (std::size_t view = 0; view < 2; ++view) {
        views_[view].clear();
        pixels_[view].clear();
        known_[view].clear();
    }
}

void QuadStore::MakeRoomForPixels()
{
    const std::size_t views = sheet_ ? 2 : 1;
    for (std::size_t view = 0; view < views; ++view) {
        pixels_[view].resize(points_.size());
        known_[view].resize(points_.size(), 0);
    }
}

void QuadStore::ForgetPixels()
{
    for (std::size_t view = 0; view < 2; ++view)
        std::fill(known_[view].begin(), known_[view].end(), 0);
}

std::size_t QuadStore::BytesHeld() const
{
    std::size_t bytes = records_.capacity() * sizeof(Quad) + order_.capacity() * sizeof(int) +
                        points_.capacity() * sizeof(Point3D);
    for (std::size_t view = 0; view < 2; ++view)
        bytes += views_[view].capacity() * sizeof(Point3D) +
                 pixels_[view].capacity() * sizeof(PixelPoint) + known_[view].capacity();
    return bytes;
}
