#include "SurfacePass.h"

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
void Quicksort(std::vector<SortEntry>& Entries, int First, int Last)
{
    int i = First;
    int j = Last;
    const double pivot = Entries[(First + Last) / 2].Depth;
    do {
        while (Entries[i].Depth < pivot)
            ++i;
        while (pivot < Entries[j].Depth)
            --j;
        if (i <= j) {
            std::swap(Entries[i], Entries[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (First < j)
        Quicksort(Entries, First, j);
    if (i < Last)
        Quicksort(Entries, i, Last);
}

}  // namespace

// The quicksort looks only at the depths, so running it on the depths with
// the records' places beside them makes exactly the exchanges it would make
// on the records; the records, far larger, are then moved once each.
void SortQuads(int First, int Last)
{
    if (First > Last)
        return;
    std::vector<SortEntry> entries;
    entries.reserve(static_cast<std::size_t>(Last - First + 1));
    for (int k = First; k <= Last; ++k)
        entries.push_back({Quads[k].Depth, k});
    Quicksort(entries, 0, Last - First);
    const std::vector<TQuad> before(Quads.begin() + First, Quads.begin() + Last + 1);
    for (int k = First; k <= Last; ++k)
        Quads[k] = before[static_cast<std::size_t>(entries[k - First].Index - First)];
}
