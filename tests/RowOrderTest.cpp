// The animation's order of the store, kept by merging each row in: after
// every row the store must hold, place by place, what sorting the whole
// store with SortQuads gives.

#include "RowOrder.h"

#include "QuadSort.h"
#include "QuadStore.h"
#include "StoreRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

// A record as the test makes it: its depth and its corners.
struct Record {
    double Depth = 0;
    std::array<Point3D, 4> Corners{};
};

// A row of count records, some of them identical twins of earlier records
// (as the animation's rebuilt rows are), some with a depth an earlier,
// different record has when mixedTies is set.
std::vector<Record> Row(std::mt19937& random, const std::vector<Record>& earlier, int count,
                        bool mixedTies, std::set<double>& depths)
{
    std::vector<Record> row;
    for (int k = 0; k < count; ++k) {
        Record record;
        if (!earlier.empty() && random() % 3 == 0) {
            record = earlier[random() % earlier.size()];
        } else {
            do
                record.Depth = std::ldexp(static_cast<double>(random() % 50000), -5);
            while (!depths.insert(record.Depth).second);
            record.Corners[0].X = record.Depth;
            record.Corners[2].Z = static_cast<double>(random());
            if (mixedTies && !earlier.empty() && random() % 10 == 0)
                record.Depth = earlier[random() % earlier.size()].Depth;
        }
        row.push_back(record);
    }
    return row;
}

void Append(QuadStore& quads, const std::vector<Record>& row)
{
    for (const Record& record : row)
        AddRecord(quads, record.Corners, record.Depth);
}

TEST(RowOrderTest, EveryRowLeavesTheOrderOfAWholeSort)
{
    std::mt19937 random(99);
    for (int round = 0; round < 40; ++round) {
        const bool mixedTies = round % 4 == 3;
        QuadStore merged;
        QuadStore sorted;
        RowOrder order;
        std::vector<Record> built;
        std::set<double> depths;
        bool mergedEveryRow = true;
        for (int row = 0; row < 12; ++row) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", row " << row);
            const std::vector<Record> added =
                Row(random, built, 1 + static_cast<int>(random() % 30), mixedTies, depths);
            built.insert(built.end(), added.begin(), added.end());
            const int before = merged.Count();
            Append(merged, added);
            Append(sorted, added);
            order.Add(merged, before);
            SortQuads(sorted, 0, sorted.Count() - 1);
            mergedEveryRow = mergedEveryRow && (row == 0 || order.Merged());
            ASSERT_EQ(merged.Count(), sorted.Count());
            for (int k = 0; k < merged.Count(); ++k) {
                ASSERT_EQ(merged[k].Depth, sorted[k].Depth) << "place " << k;
                ASSERT_TRUE(SameCorners(merged, merged[k], sorted, sorted[k])) << "place " << k;
            }
            if (order.Merged()) {
                // The new records, highest place first, each once.
                const auto places = order.NewPlaces();
                ASSERT_EQ(places.size(), added.size());
                for (std::size_t i = 0; i < places.size(); ++i) {
                    if (i > 0) {
                        ASSERT_GT(places[i - 1], places[i]);
                    }
                    ASSERT_GE(merged.Order()[static_cast<std::size_t>(places[i])], before);
                }
            }
        }
        if (!mixedTies) {
            EXPECT_TRUE(mergedEveryRow) << "identical ties alone never need a whole sort";
        }
    }
}

// A new record that ties with an earlier identical one is its twin: it
// paints nothing new. A record of a new depth is not.
TEST(RowOrderTest, TwinsOfEarlierRecordsAreMarked)
{
    QuadStore quads;
    RowOrder order;
    const Record a{1, {Point3D{1, 0, 0}}};
    const Record b{2, {Point3D{2, 0, 0}}};
    Append(quads, {a, b});
    order.Add(quads, 0);
    const Record c{3, {Point3D{3, 0, 0}}};
    Append(quads, {b, c});
    order.Add(quads, 2);
    ASSERT_TRUE(order.Merged());
    ASSERT_EQ(order.NewPlaces().size(), 2u);
    // Highest place first: c (depth 3) at place 3, then b's twin.
    EXPECT_EQ(order.NewPlaces()[0], 3);
    EXPECT_FALSE(order.Twin(0));
    EXPECT_TRUE(order.Twin(1));
}

}  // namespace
