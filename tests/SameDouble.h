#pragma once

// Comparing doubles bit for bit, so that -0 and 0, and NaNs, are told apart.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

inline void ExpectSameDouble(double expected, double actual)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual))
        << "expected " << expected << ", got " << actual;
}
