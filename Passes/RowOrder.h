#pragma once

#include <span>
#include <vector>

class QuadStore;

// The animation's order of the store as rows come: after each row the
// store must be in the order SortQuads(0, Count() - 1) gives it. Instead of
// sorting the whole store again, the row's records (sorted among
// themselves) are merged into the order the earlier records already have.
// The quicksort keeps no order among equal depths, so the merge gives its
// result only when every two records of equal depth are identical, which
// Add checks: the animation builds each frame's first row a second time,
// and those records tie with their identical twins. When two records of
// equal depth differ, Add sorts the whole store, then and for every row
// after (the quicksort may move such ties anywhere).
class RowOrder {
public:
    // Orders the store after a row: the records from place sorted on are
    // new, those before it in the order of the last Add (none the first
    // time).
    void Add(QuadStore& quads, int sorted);

    // Whether the last Add merged, keeping the earlier records in their
    // order; false when it sorted the whole store.
    bool Merged() const { return merged_; }
    // After a merge: the places in the order of the new records, highest
    // first, and for each whether it is identical to an earlier record
    // (and so paints nothing new).
    std::span<const int> NewPlaces() const { return newPlaces_; }
    bool Twin(std::size_t i) const { return twins_[i] != 0; }

private:
    struct Entry {
        double Depth;
        int Place;  // in the store's records
    };

    bool Merge(QuadStore& quads, int sorted);

    bool mixedTies_ = false;  // the store holds two records of equal depth that differ
    bool merged_ = false;
    std::vector<double> depths_;  // the depths of the records in the store's order
    std::vector<Entry> fresh_;
    std::vector<int> newPlaces_;
    std::vector<char> twins_;
};
