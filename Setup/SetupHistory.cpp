/*
 * Keeps the undo list as a deque of setups with an index to the current entry. Record drops what
 * lies ahead of that index, then appends, or overwrites inside a gesture. Undo first records Now,
 * so typing not yet recorded becomes a step of its own. Both Undo and Redo close any open gesture.
 */
#include "SetupHistory.h"

#include <algorithm>
#include <utility>

// A limit of 0 counts as 1, so trimming never removes the current entry.
SetupHistory::SetupHistory(PictureSetup start, std::size_t limit)
    : entries_{std::move(start)}, limit_(std::max<std::size_t>(limit, 1))
{
}

void SetupHistory::Record(const PictureSetup& state)
{
    if (state == Current())
        return;
    // Drops the states Redo would have brought back.
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, entries_.end());
    if (gestureEntry_) {
        // A gesture that comes back to where it started leaves no step.
        if (current_ > 0 && entries_[current_ - 1] == state) {
            entries_.pop_back();
            --current_;
            gestureEntry_ = false;
            return;
        }
        entries_[current_] = state;
        return;
    }
    entries_.push_back(state);
    ++current_;
    // Only the first record of a gesture pushes; this flag makes its later records overwrite.
    gestureEntry_ = inGesture_;
    // The oldest entry goes, and the index moves down so it still points at the same state.
    if (entries_.size() > limit_) {
        entries_.pop_front();
        --current_;
    }
}

void SetupHistory::BeginGesture()
{
    inGesture_ = true;
    gestureEntry_ = false;
}

void SetupHistory::EndGesture()
{
    inGesture_ = false;
    gestureEntry_ = false;
}

bool SetupHistory::CanUndo(const PictureSetup& now) const
{
    return current_ > 0 || now != Current();
}

bool SetupHistory::CanRedo(const PictureSetup& now) const
{
    return current_ + 1 < entries_.size() && now == Current();
}

std::optional<PictureSetup> SetupHistory::Undo(const PictureSetup& now)
{
    EndGesture();
    Record(now);
    if (current_ == 0)
        return std::nullopt;
    --current_;
    return Current();
}

std::optional<PictureSetup> SetupHistory::Redo(const PictureSetup& now)
{
    EndGesture();
    if (!CanRedo(now))
        return std::nullopt;
    ++current_;
    return Current();
}
