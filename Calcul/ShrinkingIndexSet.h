#pragma once

#include <vector>

// A set of indices that only ever loses members, answering "the next member
// after i" and "the last member before i" in nearly constant time however
// many members are gone. The compiler keeps one per kind of character of a
// formula (opening parentheses, operators, ...) so that finding the next
// group or operator does not walk the text again.
class ShrinkingIndexSet {
public:
    // Members are added in increasing order, before the first Erase.
    void Add(int index);

    // Removes Index; nothing happens when it is no member.
    void Erase(int index);

    // The smallest member above Index, or -1.
    int FirstAfter(int index);

    // The largest member below Index, or -1.
    int LastBefore(int index);

private:
    int SlotOf(int index) const;
    int LiveAtOrAfter(int slot);
    int LiveBefore(int slot);

    // members_ holds the indices in order. For each slot k, after_[k] leads
    // to the first live slot at or after k and before_[k + 1] to the last
    // live slot at or before k (shifted by one, so before_[0] stands for
    // "none"); a live slot points at itself. Erasing links a slot to its
    // neighbour, and lookups shorten the chains they walk.
    std::vector<int> members_;
    std::vector<int> after_{0};
    std::vector<int> before_{0};
};
