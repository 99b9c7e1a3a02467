/*
 * Tracks the file name and last saved setup; MayReplace compares the current setup with it and
 * asks only on a difference.
 */
#include "SetupDocument.h"

#include <utility>

SetupDocument::SetupDocument(PictureSetup saved) : saved_(std::move(saved))
{
}

void SetupDocument::MarkSaved(std::string fileName, const PictureSetup& setup)
{
    fileName_ = std::move(fileName);
    saved_ = setup;
}

void SetupDocument::MarkUntitled(const PictureSetup& setup)
{
    fileName_.clear();
    saved_ = setup;
}

bool MayReplace(const SetupDocument& document, const PictureSetup& current,
                const std::function<UnsavedAnswer()>& ask, const std::function<bool()>& save)
{
    if (!document.IsModified(current))
        return true;
    switch (ask()) {
    // The action goes on only when save() returns true.
    case UnsavedAnswer::Save: return save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    }
    // Reached only for a value the switch does not name, which stops the action like Cancel.
    return false;
}
