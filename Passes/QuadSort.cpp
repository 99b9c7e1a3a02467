#include "SurfacePass.h"

#include "QuadStore.h"

#include <utility>

// Quicksort on Depth, ascending. The pivot's depth is copied before anything
// moves; records are exchanged whole, in place.
void SortQuads(int First, int Last)
{
    int i = First;
    int j = Last;
    const double pivot = Quads[(First + Last) / 2].Depth;
    do {
        while (Quads[i].Depth < pivot)
            ++i;
        while (pivot < Quads[j].Depth)
            --j;
        if (i <= j) {
            std::swap(Quads[i], Quads[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (First < j)
        SortQuads(First, j);
    if (i < Last)
        SortQuads(i, Last);
}
