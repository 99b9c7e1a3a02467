#pragma once

#include "PictureSetup.h"

#include <cstddef>
#include <deque>
#include <optional>

// The states of the panel that Undo and Redo step through: a list of setups
// and the entry the panel shows now. A state is recorded when a pass draws
// it or a file is opened. A gesture (a drag, a run of wheel notches) draws
// many states but is one step: its records replace one another, so Undo
// goes back to the state before the gesture.
class SetupHistory {
public:
    // At most this many entries are kept; beyond it the oldest goes.
    static constexpr std::size_t DefaultLimit = 100;

    // Starts with one entry, Start: what the panel shows at the beginning.
    explicit SetupHistory(PictureSetup start = {}, std::size_t limit = DefaultLimit);

    // State is what the panel shows now. Equal to the current entry, it
    // records nothing. Otherwise the entries after the current one (what
    // Redo would bring back) are dropped and State becomes the newest one;
    // within a gesture it replaces the entry the gesture made.
    void Record(const PictureSetup& state);

    // The records between these form one step. Undo and Redo end a gesture.
    void BeginGesture();
    void EndGesture();
    bool InGesture() const { return inGesture_; }

    // Whether Undo and Redo would bring back a state while the panel shows
    // Now.
    bool CanUndo(const PictureSetup& now) const;
    bool CanRedo(const PictureSetup& now) const;

    // The state before the current one, which becomes current; nothing when
    // there is none. Now, what the panel shows, is recorded first when it
    // differs from the current entry: typing that no pass has drawn yet is
    // a step of its own, and Redo brings it back.
    std::optional<PictureSetup> Undo(const PictureSetup& now);
    // The state after the current one, which becomes current; nothing when
    // there is none, or when Now differs from the current entry (what was
    // typed since is newer than any state ahead).
    std::optional<PictureSetup> Redo(const PictureSetup& now);

    const PictureSetup& Current() const { return entries_[current_]; }
    std::size_t Size() const { return entries_.size(); }

private:
    std::deque<PictureSetup> entries_;
    std::size_t current_ = 0;
    std::size_t limit_;
    bool inGesture_ = false;
    // The current entry was made by the open gesture.
    bool gestureEntry_ = false;
};
