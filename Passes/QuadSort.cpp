#include "QuadSort.h"

#include "BitCast.h"
#include "QuadStore.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace {

// A record's sort key and its place in the store.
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

// A depth's bits turned so that comparing them as unsigned integers orders
// the depths (negative ones too).
std::uint64_t RadixKey(double depth)
{
    const auto bits = BitCast<std::uint64_t>(depth);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Sorts the entries by depth with a radix sort on their bits: eight passes
// of a byte each, less those bytes every depth shares.
std::vector<SortEntry> RadixSorted(std::vector<SortEntry> from)
{
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const SortEntry& entry : from) {
        const std::uint64_t key = RadixKey(entry.Depth);
        for (std::size_t digit = 0; digit < 8; ++digit)
            ++counts[digit][(key >> (8 * digit)) & 0xFF];
    }
    const std::uint64_t sample = RadixKey(from.front().Depth);
    std::vector<SortEntry> to(from.size());
    for (std::size_t digit = 0; digit < 8; ++digit) {
        auto& count = counts[digit];
        if (count[(sample >> (8 * digit)) & 0xFF] == from.size())
            continue;  // every depth has this byte
        std::uint32_t start = 0;
        for (std::uint32_t& bucket : count)
            start += std::exchange(bucket, start);
        for (const SortEntry& entry : from)
            to[count[(RadixKey(entry.Depth) >> (8 * digit)) & 0xFF]++] = entry;
        std::swap(from, to);
    }
    return from;
}

// The entries sorted by a radix sort when that is the quicksort's result
// too: no depth is NaN, and records of equal depth are identical, so that
// the order the quicksort would leave among them shows nowhere. Otherwise
// false, with the entries in an order of their own.
bool SortWithoutTies(std::vector<SortEntry>& entries, const QuadStore& quads)
{
    for (const SortEntry& entry : entries)
        if (std::isnan(entry.Depth))
            return false;
    entries = RadixSorted(std::move(entries));
    for (std::size_t k = 1; k < entries.size(); ++k)
        if (entries[k].Depth == entries[k - 1].Depth &&
            !SameCorners(quads, quads.Built(entries[k].Index), quads.Built(entries[k - 1].Index)))
            return false;
    return true;
}

// The depths and places of the records first to last, in the store's order.
void ListEntries(const QuadStore& quads, int first, int last, std::vector<SortEntry>& entries)
{
    const std::span<const int> order = quads.Order();
    entries.clear();
    for (int k = first; k <= last; ++k)
        entries.push_back({quads[k].Depth, order[static_cast<std::size_t>(k)]});
}

}  // namespace

// The quicksort looks only at the depths, so running it on the depths with
// the records' places beside them makes exactly the exchanges it would make
// on the records; the store's order then takes the places as they ended.
// Where no two records tie but identical ones, any sort gives that order,
// and a radix sort, which never mispredicts a comparison, gives it sooner.
void SortQuads(QuadStore& quads, int first, int last)
{
    if (first > last)
        return;
    quads.KeepShownOrder();
    std::vector<SortEntry> entries;
    entries.reserve(static_cast<std::size_t>(last - first + 1));
    ListEntries(quads, first, last, entries);
    // The quicksort starts from the store's order, which the radix sort
    // has not touched.
    if (!SortWithoutTies(entries, quads)) {
        ListEntries(quads, first, last, entries);
        Quicksort(entries, 0, last - first);
    }
    const std::span<int> order = quads.Order();
    for (int k = first; k <= last; ++k)
        order[static_cast<std::size_t>(k)] = entries[static_cast<std::size_t>(k - first)].Index;
}
