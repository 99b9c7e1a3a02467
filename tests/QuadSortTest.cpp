#include "SurfacePass.h"

#include "QuadStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Each record carries its original index in Corner[0].X, so the test can
// follow the whole records as the sort exchanges them.
void Fill(const std::vector<double>& depths)
{
    for (std::size_t k = 0; k < depths.size(); ++k) {
        Quads[k] = Quad{};
        Quads[k].Depth = depths[k];
        Quads[k].Corner[0].X = static_cast<double>(k);
        Quads[k].Corner[3].Z = 100.0 + k;
    }
}

std::vector<int> OriginalOrder(int count)
{
    std::vector<int> order;
    for (int k = 0; k < count; ++k)
        order.push_back(static_cast<int>(Quads[k].Corner[0].X));
    return order;
}

struct SortCase {
    const char* reason;
    std::vector<double> depths;
};

TEST(QuadSortTest, SortsAscendingAndMovesWholeRecords)
{
    std::vector<double> scrambled;
    for (int k = 0; k < 997; ++k)
        scrambled.push_back((k * 7919) % 997 * 0.5);
    const SortCase cases[] = {
        {"one record", {4}},
        {"two records in order", {1, 2}},
        {"two records reversed", {2, 1}},
        {"already ascending", {1, 2, 3, 4, 5, 6, 7}},
        {"descending", {7, 6, 5, 4, 3, 2, 1}},
        {"all equal", std::vector<double>(50, 3.0)},
        {"many equal among others", {5, 1, 5, 5, 0, 5, 9, 5, 5, 1e40}},
        {"a scrambled thousand", scrambled},
    };
    for (const SortCase& row : cases) {
        SCOPED_TRACE(row.reason);
        Fill(row.depths);
        const int count = static_cast<int>(row.depths.size());
        SortQuads(0, count - 1);
        std::vector<double> sorted = row.depths;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> order = OriginalOrder(count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(Quads[k].Depth, sorted[k]) << "at " << k;
            // The record's other fields came along with its depth.
            EXPECT_EQ(Quads[k].Depth, row.depths[order[k]]);
            EXPECT_EQ(Quads[k].Corner[3].Z, 100.0 + order[k]);
        }
        std::sort(order.begin(), order.end());
        for (int k = 0; k < count; ++k)
            EXPECT_EQ(order[k], k) << "every record is kept once";
    }
}

// Records with equal depths end in the order the exchanges leave them: the
// quicksort exchanges a record with itself-equal partners too.
TEST(QuadSortTest, EqualDepthsEndWhereTheExchangesLeaveThem)
{
    Fill({1, 1});
    SortQuads(0, 1);
    EXPECT_EQ(OriginalOrder(2), (std::vector<int>{1, 0}));

    Fill({2, 1, 2});
    SortQuads(0, 2);
    EXPECT_EQ(OriginalOrder(3), (std::vector<int>{1, 2, 0}));
}

TEST(QuadSortTest, SortsOnlyTheGivenRange)
{
    Fill({9, 8, 7, 6, 5, 4});
    SortQuads(1, 4);
    EXPECT_EQ(OriginalOrder(6), (std::vector<int>{0, 4, 3, 2, 1, 5}));
}

// The quicksort exchanging whole records, as first written.
void RecordQuicksort(std::vector<Quad>& records, int first, int last)
{
    int i = first;
    int j = last;
    const double pivot = records[(first + last) / 2].Depth;
    do {
        while (records[i].Depth < pivot)
            ++i;
        while (pivot < records[j].Depth)
            --j;
        if (i <= j) {
            std::swap(records[i], records[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (first < j)
        RecordQuicksort(records, first, j);
    if (i < last)
        RecordQuicksort(records, i, last);
}

// Ties decide which of two overlapping faces is painted last, so the sort
// must leave equal depths exactly where exchanging the records would.
TEST(QuadSortTest, LeavesEveryRecordWhereExchangingRecordsWould)
{
    std::mt19937 random(4242);
    for (int round = 0; round < 200; ++round) {
        const int count = 1 + static_cast<int>(random() % 300);
        const int distinct = 1 + static_cast<int>(random() % 12);  // many ties
        std::vector<double> depths;
        for (int k = 0; k < count; ++k)
            depths.push_back(static_cast<double>(random() % distinct));
        Fill(depths);
        std::vector<Quad> expected(Quads.begin(), Quads.begin() + count);
        RecordQuicksort(expected, 0, count - 1);
        SortQuads(0, count - 1);
        for (int k = 0; k < count; ++k)
            ASSERT_EQ(Quads[k].Corner[0].X, expected[k].Corner[0].X)
                << "round " << round << ", place " << k;
    }
}

}  // namespace
