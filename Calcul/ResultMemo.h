#pragma once

#include <bit>
#include <cstdint>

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
        return {std::bit_cast<std::uint64_t>(left), std::bit_cast<std::uint64_t>(right)};
    }

    Key keys_[2] = {};
    double results_[2] = {};
    int filled_ = 0;
    int older_ = 0;
};
