#include "QuadSort.h"

#include "QuadStore.h"

#include <utility>
#include <vector>

namespace {

// A record's sort key and where the record stood before the sort.
struct SortEntry {
    double Depth;
    int Index;
};

// Quicksort on Depth, ascending. The pivot's depth is copied before anything
// moves; entries are exchanged whole, in place.
void Quicksort(std::vector<SortEntry>& entries, int first, int last)
{
    int i = first;
    int j = last;
    const double pivot = entries[(first + last) / 2].Depth;
    do {
        while (entries[i].Depth < pivot)
            ++i;
        while (pivot < entries[j].Depth)
            --j;
        if (i <= j) {
            std::swap(entries[i], entries[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (first < j)
        Quicksort(entries, first, j);
    if (i < last)
        Quicksort(entries, i, last);
}

}  // namespace

// The quicksort looks only at the depths, so running it on the depths with
// the records' places beside them makes exactly the exchanges it would make
// on the records; the records, far larger, are then moved once each.
void SortQuads(QuadStore& quads, int first, int last)
{
    if (first > last)
        return;
    std::vector<SortEntry> entries;
    entries.reserve(static_cast<std::size_t>(last - first + 1));
    for (int k = first; k <= last; ++k)
        entries.push_back({quads[k].Depth, k});
    Quicksort(entries, 0, last - first);
    std::vector<Quad> before;
    before.reserve(entries.size());
    for (int k = first; k <= last; ++k)
        before.push_back(quads[k]);
    for (int k = first; k <= last; ++k)
        quads[k] = before[static_cast<std::size_t>(entries[k - first].Index - first)];
}
