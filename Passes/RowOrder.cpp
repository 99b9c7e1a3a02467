#include "RowOrder.h"

#include "QuadSort.h"
#include "QuadStore.h"

#include <algorithm>

namespace {

// Whether the sorted store holds two records of equal depth that differ.
bool HoldsMixedTies(const QuadStore& quads)
{
    for (int k = 1; k < quads.Count(); ++k)
        if (quads[k].Depth == quads[k - 1].Depth && !SameCorners(quads, quads[k], quads[k - 1]))
            return true;
    return false;
}

}  // namespace

void RowOrder::Add(QuadStore& quads, int sorted)
{
    merged_ = sorted > 0 && !mixedTies_ && Merge(quads, sorted);
    if (merged_)
        return;
    SortQuads(quads, 0, quads.Count() - 1);
    mixedTies_ = mixedTies_ || HoldsMixedTies(quads);
    depths_.clear();
    for (int k = 0; k < quads.Count(); ++k)
        depths_.push_back(quads[k].Depth);
}

// Checks every tie a new record takes part in, then merges from the back.
// Ties among the earlier records are identical (no mixed ties so far), so
// one earlier record of a new record's depth stands for all of them.
bool RowOrder::Merge(QuadStore& quads, int sorted)
{
    const int count = quads.Count();
    fresh_.clear();
    for (int place = sorted; place < count; ++place)
        fresh_.push_back({quads.Built(place).Depth, place});
    std::sort(fresh_.begin(), fresh_.end(),
              [](const Entry& a, const Entry& b) { return a.Depth < b.Depth; });

    const std::span<int> order = quads.Order();
    twins_.assign(fresh_.size(), 0);
    for (std::size_t i = 0; i < fresh_.size(); ++i) {
        const Quad& quad = quads.Built(fresh_[i].Place);
        if (i > 0 && fresh_[i - 1].Depth == fresh_[i].Depth &&
            !SameCorners(quads, quad, quads.Built(fresh_[i - 1].Place)))
            return false;
        // The first earlier record not nearer than this one.
        const auto earlier = depths_.begin() + sorted;
        const int low = static_cast<int>(
            std::lower_bound(depths_.begin(), earlier, fresh_[i].Depth) - depths_.begin());
        if (low < sorted && depths_[static_cast<std::size_t>(low)] == fresh_[i].Depth) {
            if (!SameCorners(quads, quad, quads[low]))
                return false;
            twins_[i] = 1;
        }
    }

    // From the back: each new record goes after the earlier ones not
    // farther than it, listed highest place first.
    newPlaces_.clear();
    std::vector<char> twinsByPlace;
    twinsByPlace.reserve(fresh_.size());
    depths_.resize(static_cast<std::size_t>(count));
    int from = sorted - 1;
    int to = count - 1;
    const auto at = [](int k) { return static_cast<std::size_t>(k); };
    for (int i = static_cast<int>(fresh_.size()) - 1; i >= 0; --i, --to) {
        const Entry& entry = fresh_[static_cast<std::size_t>(i)];
        while (from >= 0 && depths_[at(from)] > entry.Depth) {
            depths_[at(to)] = depths_[at(from)];
            order[at(to--)] = order[at(from--)];
        }
        depths_[at(to)] = entry.Depth;
        order[at(to)] = entry.Place;
        newPlaces_.push_back(to);
        twinsByPlace.push_back(twins_[static_cast<std::size_t>(i)]);
    }
    twins_ = std::move(twinsByPlace);
    return true;
}
