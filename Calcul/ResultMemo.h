#pragma once

#include "BitCast.h"
#include "HashPlace.h"

#include <bit>
#include <cstdint>
#include <vector>

// The last two results of one operation of a compiled formula, keyed on the
// bits of its operands. The operations are pure, so an operation whose
// operands have the same bits as before gives the same result; two entries
// serve the corners of a grid cell, which visit two values of R in turn.
// Only results are kept: an operation that fails or faults is computed
// again, and fails or faults again at the same step.
class ResultMemo {
public:
    // The remembered result for these operands, or null.
    const double* Find(double left, double right) const
    {
        const Key key = KeyOf(left, right);
        for (int i = 0; i < filled_; ++i) {
            if (keys_[i] == key)
                return &results_[i];
        }
        return nullptr;
    }

    // Keeps the result in place of the older of the two entries.
    void Remember(double left, double right, double result)
    {
        keys_[older_] = KeyOf(left, right);
        results_[older_] = result;
        older_ = 1 - older_;
        if (filled_ < 2)
            ++filled_;
    }

private:
    struct Key {
        std::uint64_t Left;
        std::uint64_t Right;
        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(double left, double right)
    {
        return {BitCast<std::uint64_t>(left), BitCast<std::uint64_t>(right)};
    }

    Key keys_[2] = {};
    double results_[2] = {};
    int filled_ = 0;
    int older_ = 0;
};

// The results of all costly operations of one compiled formula for many
// operands, one to a place, the newest staying. A grid visits the same
// values of S in every row, more than a ResultMemo's two: these find them
// again a row later. Keyed on the operation's memo number and the bits of
// its operands; like a ResultMemo, only results are kept.
class ResultTable {
public:
    // A formula without costly operations needs no places.
    explicit ResultTable(bool needed) : entries_(needed ? Places : 0) {}

    // The remembered result of operation memo for these operands, or null.
    const double* Find(int memo, double left, double right) const
    {
        const Entry& entry = entries_[PlaceOf(memo, left, right)];
        if (entry.Memo == memo && entry.Left == BitCast<std::uint64_t>(left) &&
            entry.Right == BitCast<std::uint64_t>(right))
            return &entry.Result;
        return nullptr;
    }

    void Remember(int memo, double left, double right, double result)
    {
        entries_[PlaceOf(memo, left, right)] = {BitCast<std::uint64_t>(left),
                                                BitCast<std::uint64_t>(right), result, memo};
    }

private:
    // 256 places of 32 bytes: two pages, room for the rows of a few
    // operations of a grid of the default size.
    static constexpr int PlaceBits = 8;
    static constexpr std::size_t Places = std::size_t{1} << PlaceBits;

    struct Entry {
        std::uint64_t Left = 0;
        std::uint64_t Right = 0;
        double Result = 0;
        std::int32_t Memo = -1;  // -1: nothing kept here yet
    };

    static std::size_t PlaceOf(int memo, double left, double right)
    {
        return HashPlace(BitCast<std::uint64_t>(left) ^
                             std::rotl(BitCast<std::uint64_t>(right), 21) ^
                             (static_cast<std::uint64_t>(memo) << 40),
                         PlaceBits);
    }

    std::vector<Entry> entries_;
};
