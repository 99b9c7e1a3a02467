#include "SetupHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A setup that differs from the defaults by its horizontal angle only.
PictureSetup At(int alpha)
{
    PictureSetup setup;
    setup.Panel.Alpha = std::to_string(alpha);
    return setup;
}

// The angles Undo brings back, one call after another, until it gives none.
std::vector<std::string> UndoAll(SetupHistory& history)
{
    std::vector<std::string> angles;
    PictureSetup now = history.Current();
    while (const std::optional<PictureSetup> earlier = history.Undo(now)) {
        now = *earlier;
        angles.push_back(now.Panel.Alpha);
    }
    return angles;
}

TEST(SetupHistoryTest, UndoAndRedoStepThroughTheRecordedStates)
{
    SetupHistory history(At(30));
    EXPECT_FALSE(history.CanUndo(At(30))) << "nothing to undo at the start";
    for (int alpha : {35, 40, 45})
        history.Record(At(alpha));
    history.Record(At(45));
    EXPECT_EQ(history.Size(), 4u) << "a state equal to the current one is no step";

    EXPECT_EQ(history.Undo(At(45)), At(40));
    EXPECT_EQ(history.Undo(At(40)), At(35));
    EXPECT_TRUE(history.CanRedo(At(35)));
    EXPECT_EQ(history.Redo(At(35)), At(40));
    EXPECT_EQ(history.Redo(At(40)), At(45));
    EXPECT_EQ(history.Redo(At(45)), std::nullopt) << "nothing ahead";
    EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"40", "35", "30"}));
    EXPECT_FALSE(history.CanUndo(At(30)));
}

TEST(SetupHistoryTest, ANewStateAfterUndoDropsTheStatesAhead)
{
    SetupHistory history(At(30));
    history.Record(At(35));
    history.Record(At(40));
    history.Undo(At(40));
    history.Record(At(60));
    EXPECT_FALSE(history.CanRedo(At(60)));
    EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"35", "30"}));
}

// Typing that no pass has drawn yet is not lost by Undo: it becomes a step
// that Redo brings back, and it blocks a Redo that would overwrite it.
TEST(SetupHistoryTest, TypedButUndrawnTextIsAStepOfItsOwn)
{
    SetupHistory history(At(30));
    history.Record(At(35));
    PictureSetup typed = At(35);
    typed.Panel.FormulaZ = "r+s";

    EXPECT_TRUE(history.CanUndo(typed));
    EXPECT_EQ(history.Undo(typed), At(35)) << "back to the state last drawn";
    EXPECT_EQ(history.Redo(At(35)), typed);

    history.Undo(typed);
    EXPECT_EQ(history.Undo(At(35)), At(30));
    PictureSetup typedAgain = At(30);
    typedAgain.Panel.X1 = "-8";
    EXPECT_FALSE(history.CanRedo(typedAgain));
    EXPECT_EQ(history.Redo(typedAgain), std::nullopt);
    EXPECT_EQ(history.Current(), At(30)) << "a refused Redo changes nothing";
}

// A drag or a run of wheel notches draws many states and is one step.
TEST(SetupHistoryTest, AGestureIsOneStep)
{
    const struct {
        std::vector<int> drawn;  // the states the gesture's passes draw
        std::vector<std::string> undone;
        const char* reason;
    } cases[] = {
        {{31, 32, 33, 34}, {"30", "20"}, "the gesture's last state replaces the others"},
        {{31}, {"30", "20"}, "a gesture of one state"},
        {{31, 32, 30}, {"20"}, "back where it started: no step"},
        {{31, 30, 29}, {"30", "20"}, "through the start and beyond"},
        {{}, {"20"}, "a gesture that draws nothing"},
    };
    for (const auto& gesture : cases) {
        SCOPED_TRACE(gesture.reason);
        SetupHistory history(At(20));
        history.Record(At(30));
        history.BeginGesture();
        for (int alpha : gesture.drawn)
            history.Record(At(alpha));
        history.EndGesture();
        EXPECT_EQ(UndoAll(history), gesture.undone);
    }
}

TEST(SetupHistoryTest, StatesAfterAGestureAreStepsAgain)
{
    SetupHistory history(At(20));
    history.BeginGesture();
    history.Record(At(21));
    history.Record(At(22));
    history.EndGesture();
    history.Record(At(50));
    history.BeginGesture();
    history.Record(At(51));
    // Undo in the middle of a gesture (a wheel run whose pause has not
    // come yet) ends it: the next state is a step of its own.
    EXPECT_EQ(history.Undo(At(51)), At(50));
    EXPECT_FALSE(history.InGesture());
    history.Record(At(60));
    EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"50", "22", "20"}));
}

TEST(SetupHistoryTest, TheOldestStatesGoBeyondTheLimit)
{
    SetupHistory history(At(0), 3);
    for (int alpha = 1; alpha <= 5; ++alpha)
        history.Record(At(alpha));
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_EQ(UndoAll(history), (std::vector<std::string>{"4", "3"}));
}

}  // namespace
