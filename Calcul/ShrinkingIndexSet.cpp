/*
 * Keeps the members sorted in one array and marks an erased slot by linking it forward through
 * after_ and backward through before_ to its neighbours. Lookups binary-search a slot, then follow
 * links to a live one, shortening the paths they walk.
 */
#include "ShrinkingIndexSet.h"

#include <algorithm>

void ShrinkingIndexSet::Add(int index)
{
    const int slot = static_cast<int>(members_.size());
    members_.push_back(index);
    after_.back() = slot;  // the end marker becomes this live slot
    after_.push_back(slot + 1);
    before_.push_back(slot + 1);
}

void ShrinkingIndexSet::Erase(int index)
{
    const int slot = SlotOf(index);
    if (slot == static_cast<int>(members_.size()) || members_[slot] != index)
        return;
    // Slot k now leads on to k + 1, and through before_[k + 1] back toward slot k - 1.
    after_[slot] = slot + 1;
    before_[slot + 1] = slot;
}

int ShrinkingIndexSet::FirstAfter(int index)
{
    const auto above = std::upper_bound(members_.begin(), members_.end(), index);
    const int slot = LiveAtOrAfter(static_cast<int>(above - members_.begin()));
    // Slot members_.size() is the end marker, which always points at itself, so the walk stops
    // there when no live slot follows.
    return slot == static_cast<int>(members_.size()) ? -1 : members_[slot];
}

int ShrinkingIndexSet::LastBefore(int index)
{
    const int shifted = LiveBefore(SlotOf(index));
    return shifted == 0 ? -1 : members_[shifted - 1];
}

// The first slot whose member is Index or above.
int ShrinkingIndexSet::SlotOf(int index) const
{
    return static_cast<int>(std::lower_bound(members_.begin(), members_.end(), index) -
                            members_.begin());
}

int ShrinkingIndexSet::LiveAtOrAfter(int slot)
{
    while (after_[slot] != slot) {
        // Each visited slot skips one link ahead, so later walks over the same erased run take
        // fewer steps.
        after_[slot] = after_[after_[slot]];
        slot = after_[slot];
    }
    return slot;
}

// The live slot before slot, plus one; 0 when there is none.
int ShrinkingIndexSet::LiveBefore(int slot)
{
    int shifted = slot;
    while (before_[shifted] != shifted) {
        before_[shifted] = before_[before_[shifted]];
        shifted = before_[shifted];
    }
    return shifted;
}
