#include "ShrinkingIndexSet.h"

#include <algorithm>

void TShrinkingIndexSet::Add(int Index)
{
    const int slot = static_cast<int>(members_.size());
    members_.push_back(Index);
    after_.back() = slot;  // the end marker becomes this live slot
    after_.push_back(slot + 1);
    before_.push_back(slot + 1);
}

void TShrinkingIndexSet::Erase(int Index)
{
    const int slot = SlotOf(Index);
    if (slot == static_cast<int>(members_.size()) || members_[slot] != Index)
        return;
    after_[slot] = slot + 1;
    before_[slot + 1] = slot;
}

int TShrinkingIndexSet::FirstAfter(int Index)
{
    const auto above = std::upper_bound(members_.begin(), members_.end(), Index);
    const int slot = LiveAtOrAfter(static_cast<int>(above - members_.begin()));
    return slot == static_cast<int>(members_.size()) ? -1 : members_[slot];
}

int TShrinkingIndexSet::LastBefore(int Index)
{
    const int shifted = LiveBefore(SlotOf(Index));
    return shifted == 0 ? -1 : members_[shifted - 1];
}

// The first slot whose member is Index or above.
int TShrinkingIndexSet::SlotOf(int Index) const
{
    return static_cast<int>(std::lower_bound(members_.begin(), members_.end(), Index) -
                            members_.begin());
}

int TShrinkingIndexSet::LiveAtOrAfter(int slot)
{
    while (after_[slot] != slot) {
        after_[slot] = after_[after_[slot]];
        slot = after_[slot];
    }
    return slot;
}

// The live slot before slot, plus one; 0 when there is none.
int TShrinkingIndexSet::LiveBefore(int slot)
{
    int shifted = slot;
    while (before_[shifted] != shifted) {
        before_[shifted] = before_[before_[shifted]];
        shifted = before_[shifted];
    }
    return shifted;
}
