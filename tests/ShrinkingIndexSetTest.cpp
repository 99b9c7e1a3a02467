/*
 * Tests a set of integer indices that is filled with Add and then only shrinks through Erase.
 * FirstAfter(i) gives the smallest member greater than i, and LastBefore(i) the largest member
 * less than i, with -1 when there is none. The first test walks a small set by hand, including
 * erasing a non-member and erasing the same member twice. The last test checks the set against
 * std::set over random queries.
 */
#include "ShrinkingIndexSet.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>
#include <string>

namespace {

TEST(ShrinkingIndexSetTest, NeighboursSkipErasedMembers)
{
    ShrinkingIndexSet set;
    for (int index : {2, 5, 7, 11})
        set.Add(index);
    // An argument of -1 lies before every index, so this reaches the smallest member.
    EXPECT_EQ(2, set.FirstAfter(-1));
    EXPECT_EQ(7, set.FirstAfter(5));
    EXPECT_EQ(7, set.FirstAfter(6));  // between members
    // The neighbour must be strictly greater, so the largest member has none after it.
    EXPECT_EQ(-1, set.FirstAfter(11));
    EXPECT_EQ(5, set.LastBefore(7));
    EXPECT_EQ(-1, set.LastBefore(2));
    // The argument may lie past every member.
    EXPECT_EQ(11, set.LastBefore(100));
    set.Erase(5);
    set.Erase(7);
    set.Erase(6);  // no member: nothing happens
    set.Erase(7);  // twice
    EXPECT_EQ(11, set.FirstAfter(2));
    EXPECT_EQ(2, set.LastBefore(11));
    set.Erase(2);
    set.Erase(11);
    EXPECT_EQ(-1, set.FirstAfter(-1));
    EXPECT_EQ(-1, set.LastBefore(100));
}

TEST(ShrinkingIndexSetTest, EmptySetHasNoNeighbours)
{
    ShrinkingIndexSet set;
    EXPECT_EQ(-1, set.FirstAfter(0));
    EXPECT_EQ(-1, set.LastBefore(0));
}

// Random erasures and queries against std::set, so that the shortened
// chains are exercised in every order.
TEST(ShrinkingIndexSetTest, AgreesWithAnOrderedSet)
{
    std::mt19937 random(5);
    // The range covers -1 and 400, which lie outside the added indices on both sides.
    std::uniform_int_distribution<int> pick(-1, 400);
    ShrinkingIndexSet set;
    std::set<int> expected;
    // Steps of 1 to 3 leave gaps, so many queries fall between members or on erased ones.
    for (int index = 0; index < 400; index += 1 + static_cast<int>(random() % 3)) {
        set.Add(index);
        expected.insert(index);
    }
    for (int step = 0; step < 3000; ++step) {
        const int index = pick(random);
        SCOPED_TRACE("step " + std::to_string(step) + ", index " + std::to_string(index));
        // Every third step erases, so the set thins out while the queries go on.
        if (step % 3 == 0) {
            set.Erase(index);
            expected.erase(index);
        }
        // upper_bound finds the first member greater than index, which is what FirstAfter means.
        const auto after = expected.upper_bound(index);
        EXPECT_EQ(after == expected.end() ? -1 : *after, set.FirstAfter(index));
        // The element just before lower_bound is the last member strictly less than index.
        const auto before = expected.lower_bound(index);
        EXPECT_EQ(before == expected.begin() ? -1 : *std::prev(before), set.LastBefore(index));
    }
}

}  // namespace
