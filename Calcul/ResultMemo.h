#pragma once

#include <bit>
#include <cstdint>

// The last two results of one operation of a compiled formula, keyed on the
// bits of its operands. The operations are pure, so an operation whose
// operands have the same bits as before gives the same result; two entries
// serve the corners of a grid cell, which visit two values of R in turn.
// Only results are kept: an operation that fails or faults is computed
// again, and fails or faults again at the same step.
class TResultMemo {
public:
    // The remembered result for these operands, or null.
    const double* Find(double Left, double Right) const
    {
        const TKey key = KeyOf(Left, Right);
        for (int i = 0; i < filled_; ++i) {
            if (keys_[i] == key)
                return &results_[i];
        }
        return nullptr;
    }

    // Keeps the result in place of the older of the two entries.
    void Remember(double Left, double Right, double Result)
    {
        keys_[older_] = KeyOf(Left, Right);
        results_[older_] = Result;
        older_ = 1 - older_;
        if (filled_ < 2)
            ++filled_;
    }

private:
    struct TKey {
        std::uint64_t Left;
        std::uint64_t Right;
        bool operator==(const TKey&) const = default;
    };

    static TKey KeyOf(double left, double right)
    {
        return {std::bit_cast<std::uint64_t>(left), std::bit_cast<std::uint64_t>(right)};
    }

    TKey keys_[2] = {};
    double results_[2] = {};
    int filled_ = 0;
    int older_ = 0;
};
