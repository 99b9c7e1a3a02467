// The quad store: records that name their corners among shared points,
// the points' pixels under the present view, and the room it takes.

#include "QuadStore.h"

#include "QuadSort.h"
#include "StoreRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A pixel is known only once kept, for the view it was kept in; forgetting
// the view forgets every pixel, and room for new points leaves the pixels
// known as they were.
TEST(QuadStoreTest, APixelIsKnownOnlyOnceKeptUnderThePresentView)
{
    QuadStore store;
    const std::uint32_t a = store.AddPoint({1, 2, 3});
    const std::uint32_t b = store.AddPoint({0.0, 0.5, 0.05});
    store.BeginSheet();
    store.AddViews({}, {});
    store.AddViews({}, {});
    store.MakeRoomForPixels();
    EXPECT_FALSE(store.PixelKnown(MongeView::Front, a));
    store.KeepPixel(MongeView::Front, a, {40, 50});
    store.KeepPixel(MongeView::Plan, b, {7, 8});
    ASSERT_TRUE(store.PixelKnown(MongeView::Front, a));
    EXPECT_EQ(store.PixelOf(MongeView::Front, a).X, 40);
    EXPECT_EQ(store.PixelOf(MongeView::Front, a).Y, 50);
    EXPECT_FALSE(store.PixelKnown(MongeView::Plan, a)) << "each view has its own pixels";
    EXPECT_FALSE(store.PixelKnown(MongeView::Front, b));
    ASSERT_TRUE(store.PixelKnown(MongeView::Plan, b));

    const std::uint32_t c = store.AddPoint({3, 2, 1});
    store.AddViews({}, {});
    store.MakeRoomForPixels();
    EXPECT_TRUE(store.PixelKnown(MongeView::Front, a)) << "room for a new point keeps the rest";
    EXPECT_FALSE(store.PixelKnown(MongeView::Front, c));

    store.ForgetPixels();
    EXPECT_FALSE(store.PixelKnown(MongeView::Front, a));
    EXPECT_FALSE(store.PixelKnown(MongeView::Plan, b));
}

// Identical records are those whose corners are equal in every bit, in
// the space of their views: the same points, or other points alike.
TEST(QuadStoreTest, SameCornersAreEqualInEveryBit)
{
    QuadStore store;
    const Point3D p{1, 2, 3}, q{0.0, 0.5, 0.05};
    const Quad first = AddRecord(store, {p, q, p, q});
    const Quad alike = AddRecord(store, {p, q, p, q});
    const Quad minusZero = AddRecord(store, {p, Point3D{-0.0, 0.5, 0.05}, p, q});
    const Quad nextDouble = AddRecord(store, {p, q, Point3D{1, 2, 3.0000000000000004}, q});
    const Quad turned = AddRecord(store, {q, p, q, p});
    EXPECT_TRUE(SameCorners(store, first, first));
    EXPECT_TRUE(SameCorners(store, first, alike)) << "other points, the same bits";
    EXPECT_FALSE(SameCorners(store, first, minusZero)) << "-0 projects like 0, but only equal bits are certain to";
    EXPECT_FALSE(SameCorners(store, first, nextDouble));
    EXPECT_FALSE(SameCorners(store, first, turned));

    // On a Monge sheet the records are compared in their views' space.
    store.BeginSheet();
    for (int point = 0; point < store.PointCount(); ++point)
        store.AddViews({}, {static_cast<double>(point), 0, 0});
    Quad plan = first;
    plan.View = MongeView::Plan;
    EXPECT_TRUE(SameCorners(store, first, minusZero)) << "their front points are all the origin";
    EXPECT_FALSE(SameCorners(store, first, plan));
}

// A store prepared for a few records takes every record it is given, up
// to its capacity, each as it was written.
TEST(QuadStoreTest, KeepsEveryRecordWhateverItWasPreparedFor)
{
    QuadStore store;
    store.SetCapacity(5000);
    store.PrepareFor(10, 4);
    for (int k = 0; k < 5000; ++k) {
        ASSERT_FALSE(store.Full());
        const auto place = static_cast<double>(k);
        AddRecord(store, {Point3D{place, 0.5, -0.05}, Point3D{}, Point3D{}, Point3D{}}, -place);
    }
    EXPECT_TRUE(store.Full());
    ASSERT_EQ(store.Count(), 5000);
    ASSERT_EQ(store.PointCount(), 20000);
    for (int k = 0; k < 5000; ++k) {
        ASSERT_EQ(store[k].Depth, -k);
        ASSERT_EQ(store.CornerOf(store[k], 0).X, k);
    }
}

// What a pass takes again keeps the records built first, in the order
// they were built, and reads them in model space.
TEST(QuadStoreTest, KeepingTheFirstRecordsUndoesTheOrderAndTheSheet)
{
    QuadStore store;
    for (int k = 0; k < 6; ++k)
        AddRecord(store, {Point3D{static_cast<double>(k), 0, 0}}, k);
    store.BeginSheet();
    for (int point = 0; point < store.PointCount(); ++point)
        store.AddViews({-1, -1, -1}, {-2, -2, -2});
    std::reverse(store.Order().begin(), store.Order().end());
    store.KeepFirst(4);
    EXPECT_EQ(store.Count(), 4);
    EXPECT_FALSE(store.IsSheet());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(store.Order()[static_cast<std::size_t>(k)], k);
        EXPECT_EQ(store.CornerOf(store[k], 0).X, k);
    }
}

struct RoomCase {
    const char* reason;
    int stepsR;
    int stepsS;
    int pass;
    int animation;
};

// The room a pass and an animation take: what they build, and never less
// than the least capacity, which limits whose rows never end fill.
TEST(QuadStoreTest, TheRoomIsWhatThePassOrTheAnimationBuilds)
{
    const RoomCase cases[] = {
        {"the default grid", 80, 20, 50001, 50001},
        {"a grid whose animation passes the least capacity", 200, 200, 50001, 80622},
        {"a grid that passes it", 300, 200, 60522, 120822},
        {"the finest grid", 1000, 1000, 1002022, 2003022},
    };
    for (const RoomCase& row : cases) {
        SCOPED_TRACE(row.reason);
        EXPECT_EQ(QuadStore::CapacityFor(row.stepsR, row.stepsS), row.pass);
        EXPECT_EQ(QuadStore::AnimationCapacityFor(row.stepsR, row.stepsS), row.animation);
    }
}

// A copy holds the same records, points and pixels, and changes apart.
TEST(QuadStoreTest, ACopyIsAStoreOfItsOwn)
{
    QuadStore store;
    AddRecord(store, {Point3D{1, 2, 3}, Point3D{4, 5, 6}}, 7);
    store.MakeRoomForPixels();
    store.KeepPixel(MongeView::Front, 1, {8, 9});
    QuadStore copy = store;
    AddRecord(store, {}, 10);
    store.ForgetPixels();
    ASSERT_EQ(copy.Count(), 1);
    EXPECT_EQ(copy[0].Depth, 7);
    EXPECT_EQ(copy.CornerOf(copy[0], 1).Y, 5);
    EXPECT_TRUE(copy.PixelKnown(MongeView::Front, 1));
    EXPECT_EQ(copy.PixelOf(MongeView::Front, 1).Y, 9);
}

}  // namespace

namespace {

std::vector<int> OrderOf(const QuadStore& store)
{
    return {store.Order().begin(), store.Order().end()};
}

// A stop takes the animation's store back to the frame it showed last: the
// records and points built since go, and the rest stand in the frame's
// order, also when a whole sort has moved records of equal depth since.
TEST(QuadStoreTest, BackToTheFrameShownInItsOrder)
{
    for (const bool wholeSort : {false, true}) {
        SCOPED_TRACE(wholeSort ? "after a whole sort" : "after a merge");
        QuadStore store;
        AddRecord(store, {Point3D{1, 0, 0}}, 1);
        AddRecord(store, {Point3D{2, 0, 0}}, 1);
        AddRecord(store, {Point3D{3, 0, 0}}, 0);
        std::reverse(store.Order().begin(), store.Order().end());
        const std::vector<int> shown = OrderOf(store);
        store.MarkShown();
        AddRecord(store, {Point3D{4, 0, 0}}, 0.5);
        if (wholeSort) {
            SortQuads(store, 0, store.Count() - 1);
            ASSERT_NE(OrderOf(store), (std::vector<int>{2, 3, 1, 0})) << "the ties moved";
        } else {
            // A merge puts the new record among the others, keeping theirs.
            store.Order()[3] = 0;
            store.Order()[0] = 2;
            store.Order()[1] = 3;
            store.Order()[2] = 1;
        }
        store.BackToShown();
        EXPECT_EQ(store.Count(), 3);
        EXPECT_EQ(store.PointCount(), 12);
        EXPECT_EQ(OrderOf(store), shown);
    }
}

}  // namespace
