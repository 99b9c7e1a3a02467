#pragma once

#include <cstddef>
#include <cstdint>

// The place of a key among 2^bits places (1 to 63 bits): the high bits of
// its product with 2^64 divided by the golden ratio. They depend on every
// bit of the key, which matters for keys made of doubles: many share their
// low bits (0.5, 0.05, whole numbers, steps of a grid).
inline std::size_t HashPlace(std::uint64_t key, int bits)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - bits));
}
