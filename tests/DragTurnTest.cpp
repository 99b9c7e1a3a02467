/*
 * Checks how DragTurn turns mouse positions during a drag into view angles, measured from the
 * press point and the starting angles and kept between the bounds 0 and 90. Each table replays one
 * drag; Drag builds the turn and compares AnglesAt for each step in order, since a step's result
 * depends on the steps before it.
 */
#include "DragTurn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Step {
    struct {
        int x;
        int y;
    } at;
    ViewAngles angles;
    const char* reason;
};

// Each table is one drag, pressed at (100, 100) with the angles given, then
// moved through the steps in order.
void Drag(ViewAngles start, const std::vector<Step>& steps)
{
    DragTurn drag(100, 100, start, 0, 90);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.reason);
        const ViewAngles angles = drag.AnglesAt(step.at.x, step.at.y);
        EXPECT_EQ(angles, step.angles) << "got " << angles.Alpha << ", " << angles.Beta;
    }
}

TEST(DragTurnTest, FourPixelsAreADegreeAndTheTurnFollowsTheHand)
{
    // Four pixels make one degree: 104 is 4 right, giving alpha 29. At (60, 140), 40 left and 40
    // down add 10 degrees to each angle.
    Drag({30, 25}, {
                       {{100, 100}, {30, 25}, "the press itself turns nothing"},
                       {{103, 97}, {30, 25}, "three pixels either way are no degree"},
                       {{104, 100}, {29, 25}, "right: the eye goes round to the left"},
                       {{96, 100}, {31, 25}, "left"},
                       {{100, 108}, {30, 27}, "down: the eye rises"},
                       {{100, 92}, {30, 23}, "up"},
                       {{60, 140}, {40, 35}, "both at once, ten degrees each"},
                       {{100, 100}, {30, 25}, "back at the press"},
                   });
}

TEST(DragTurnTest, TheAnglesStayWithinTheRangeAndTurnBackAtOnce)
{
    // At 200, 100 pixels right ask for 2 - 25, which stops at 0. Only 4 pixels back then give 1,
    // so the count restarts where the stop was reached. Likewise beta stops at 90 and 4 pixels up
    // give 89.
    Drag({2, 88}, {
                      {{200, 100}, {0, 88}, "far right stops at 0"},
                      {{196, 100}, {1, 88}, "four pixels back are a degree back"},
                      {{100, 300}, {25, 90}, "far down stops at 90"},
                      {{100, 296}, {25, 89}, "and turns back at once"},
                  });
}

TEST(DragTurnTest, AnAngleTypedOutsideTheRangeIsPulledIn)
{
    // As the spin arrows do: a value of 120 steps to 90, one of -5 to 0.
    Drag({120, -5}, {{{100, 100}, {90, 0}, "at the press"}, {{96, 100}, {90, 0}, "left"}});
}

}  // namespace
