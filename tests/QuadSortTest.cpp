#include "QuadSort.h"

#include "QuadStore.h"
#include "StoreRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

QuadStore quads;

// Each record carries its original index in the x of corner 0, so the test
// can follow the whole records as the sort exchanges them.
void Fill(const std::vector<double>& depths)
{
    quads.Clear();
    for (std::size_t k = 0; k < depths.size(); ++k) {
        const auto index = static_cast<double>(k);
        AddRecord(quads, {Point3D{index, 0, 0}, Point3D{}, Point3D{}, Point3D{0, 0, 100.0 + index}},
                  depths[k]);
    }
}

const Point3D& Corner(int k, std::size_t i)
{
    return quads.CornerOf(quads[k], i);
}

std::vector<int> OriginalOrder(int count)
{
    std::vector<int> order;
    for (int k = 0; k < count; ++k)
        order.push_back(static_cast<int>(Corner(k, 0).X));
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
        SortQuads(quads, 0, count - 1);
        std::vector<double> sorted = row.depths;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> order = OriginalOrder(count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(quads[k].Depth, sorted[k]) << "at " << k;
            // The record's other fields came along with its depth.
            EXPECT_EQ(quads[k].Depth, row.depths[order[k]]);
            EXPECT_EQ(Corner(k, 3).Z, 100.0 + order[k]);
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
    SortQuads(quads, 0, 1);
    EXPECT_EQ(OriginalOrder(2), (std::vector<int>{1, 0}));

    Fill({2, 1, 2});
    SortQuads(quads, 0, 2);
    EXPECT_EQ(OriginalOrder(3), (std::vector<int>{1, 2, 0}));
}

TEST(QuadSortTest, SortsOnlyTheGivenRange)
{
    Fill({9, 8, 7, 6, 5, 4});
    SortQuads(quads, 1, 4);
    EXPECT_EQ(OriginalOrder(6), (std::vector<int>{0, 4, 3, 2, 1, 5}));
}

struct TieCase {
    const char* reason;
    std::vector<double> depths;
    std::vector<int> order;  // where each record ends, by its first place
};

// Ties decide which of two overlapping faces is painted last, so the order
// of equal depths is part of every picture: these orders are pinned.
TEST(QuadSortTest, EqualDepthsKeepTheirPinnedOrder)
{
    const TieCase cases[] = {
        {"two depths alternating", {3, 1, 3, 1, 3, 1, 3}, {3, 5, 1, 0, 6, 2, 4}},
        {"all equal", {2, 2, 2, 2, 2}, {3, 4, 2, 0, 1}},
        {"ties among others", {5, 1, 5, 5, 0, 5, 9, 5, 5, 1}, {4, 9, 1, 7, 8, 5, 3, 2, 0, 6}},
        {"ties across a long run", {0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3, 2, 1}, {16, 4, 8, 12, 0, 20, 11, 23, 19, 15, 7, 3, 6, 2, 18, 22, 10, 14, 1, 21, 13, 9, 17, 5}},
    };
    for (const TieCase& row : cases) {
        SCOPED_TRACE(row.reason);
        Fill(row.depths);
        const int count = static_cast<int>(row.depths.size());
        SortQuads(quads, 0, count - 1);
        EXPECT_EQ(OriginalOrder(count), row.order);
    }
}

// The quicksort as first written, exchanging whole records: the reference
// for what the store's order must hold, record for record.
void QuicksortRecords(std::vector<Quad>& records, int first, int last)
{
    int i = first;
    int j = last;
    const double pivot = records[static_cast<std::size_t>((first + last) / 2)].Depth;
    do {
        while (records[static_cast<std::size_t>(i)].Depth < pivot)
            ++i;
        while (pivot < records[static_cast<std::size_t>(j)].Depth)
            --j;
        if (i <= j) {
            std::swap(records[static_cast<std::size_t>(i)], records[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (first < j)
        QuicksortRecords(records, first, j);
    if (i < last)
        QuicksortRecords(records, i, last);
}

// Random stores: distinct depths of both signs (and both zeros), ties
// between identical records (as the animation's rebuilt rows make them),
// and, in some stores, ties between records that differ. Whichever way the
// store is sorted, each place must hold the record the quicksort on whole
// records puts there, corners and all.
TEST(QuadSortTest, EveryPlaceHoldsWhatTheQuicksortPutsThere)
{
    std::mt19937 random(4242);
    for (int round = 0; round < 60; ++round) {
        const int count = 1 + static_cast<int>(random() % 400);
        const bool mixedTies = round % 3 == 0;
        std::vector<Quad> records;
        quads.Clear();
        for (int k = 0; k < count; ++k) {
            if (k > 0 && random() % 4 == 0) {
                // Identical, same depth: the very same points.
                const Quad twin = records[random() % records.size()];
                quads.Next() = twin;
                quads.Commit();
                records.push_back(twin);
                continue;
            }
            double depth = std::ldexp(static_cast<double>(random() % 100000), -7) *
                           (random() % 5 == 0 ? -1 : 1);
            if (random() % 50 == 0)
                depth = random() % 2 ? 0.0 : -0.0;
            const Point3D first{depth, 0, 0};
            const Point3D second{0, static_cast<double>(random()), 0};
            if (mixedTies && random() % 8 == 0)
                depth = records.empty() ? 1.0 : records.back().Depth;
            records.push_back(AddRecord(quads, {first, second, Point3D{}, Point3D{}}, depth));
        }
        SortQuads(quads, 0, count - 1);
        QuicksortRecords(records, 0, count - 1);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", place " << k);
            ASSERT_EQ(quads[k].Depth, records[static_cast<std::size_t>(k)].Depth);
            ASSERT_TRUE(SameCorners(quads, quads[k], records[static_cast<std::size_t>(k)]));
        }
    }
}

}  // namespace
