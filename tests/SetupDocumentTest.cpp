/*
 * Tests SetupDocument, which tracks whether the panel differs from the setup last saved or started
 * with, and MayReplace, which decides whether an action that would replace the current setup may
 * go on. The first test walks one document from untitled to saved and back, comparing setups that
 * differ in panel text, view options or preset. The second runs a table of answers and save
 * outcomes through MayReplace, using callbacks that record whether they were called.
 */
#include "SetupDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

PictureSetup WithFormulaZ(const std::string& formula)
{
    PictureSetup setup;
    setup.Panel.FormulaZ = formula;
    return setup;
}

TEST(SetupDocumentTest, ModifiedIsADifferenceFromWhatTheFileHolds)
{
    SetupDocument document;
    EXPECT_FALSE(document.HasFile());
    // A document with no file compares against the default PictureSetup, so only a setup differing
    // from it counts as modified.
    EXPECT_FALSE(document.IsModified(PictureSetup{})) << "the start-up panel is unmodified";
    EXPECT_TRUE(document.IsModified(WithFormulaZ("r+s")));

    // MarkSaved makes the given setup the reference, so the default setup, unmodified before, now
    // counts as modified.
    document.MarkSaved("lesson.helicoid", WithFormulaZ("r+s"));
    EXPECT_EQ(document.FileName(), "lesson.helicoid");
    EXPECT_FALSE(document.IsModified(WithFormulaZ("r+s")));
    EXPECT_TRUE(document.IsModified(PictureSetup{}));

    PictureSetup otherView = WithFormulaZ("r+s");
    otherView.View.StepsR = 40;
    EXPECT_TRUE(document.IsModified(otherView)) << "the view options count too";
    PictureSetup noPreset = WithFormulaZ("r+s");
    noPreset.ChosenPreset = nullptr;
    EXPECT_TRUE(document.IsModified(noPreset)) << "and so does the preset";

    // MarkUntitled drops the file name and makes the given setup the reference again.
    document.MarkUntitled(PictureSetup{});
    EXPECT_FALSE(document.HasFile());
    EXPECT_FALSE(document.IsModified(PictureSetup{}));
}

// New, Open, Exit and closing the window go on or stop by the answer, and
// ask only when something would be lost.
TEST(SetupDocumentTest, MayReplaceAsksOnlyForUnsavedChanges)
{
    // Inputs first (whether the panel differs, the answer the question returns, whether the save
    // succeeds), then the expected outcome: whether each callback ran and whether MayReplace
    // returns true.
    const struct {
        bool modified;
        UnsavedAnswer answer;
        bool saveSucceeds;
        bool asked, saved, goesOn;
        const char* reason;
    } cases[] = {
        {false, UnsavedAnswer::Cancel, false, false, false, true, "nothing to lose: no question"},
        {true, UnsavedAnswer::Save, true, true, true, true, "saved, then on"},
        {true, UnsavedAnswer::Save, false, true, true, false,
         "a cancelled or failed save stops it"},
        {true, UnsavedAnswer::Discard, false, true, false, true, "discarded on request"},
        {true, UnsavedAnswer::Cancel, true, true, false, false, "cancel stops it"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reason);
        // A fresh document compares with the default setup, so row.modified alone decides whether
        // anything would be lost.
        const SetupDocument document;
        const PictureSetup current = row.modified ? WithFormulaZ("r+s") : PictureSetup{};
        bool asked = false, saved = false;
        // The first callback stands for the question and the second for the save; the flags record
        // whether MayReplace called them.
        const bool goesOn = MayReplace(
            document, current,
            [&] {
                asked = true;
                return row.answer;
            },
            [&] {
                saved = true;
                return row.saveSucceeds;
            });
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(saved, row.saved);
        EXPECT_EQ(goesOn, row.goesOn);
    }
}

}  // namespace
