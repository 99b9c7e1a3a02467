#pragma once

// Comparing doubles bit for bit, so that -0 and 0, and NaNs, are told apart.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

inline void ExpectSameDouble(double Expected, double Actual)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Expected), std::bit_cast<std::uint64_t>(Actual))
        << "expected " << Expected << ", got " << Actual;
}
