#pragma once

#include <cstring>
#include <type_traits>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

// The bits of From read as a To of the same size: std::bit_cast where the
// standard library has it, a copy of the bytes where it does not (the
// WebAssembly build's library). The compilers turn both into the same move
// of a register; only std::bit_cast also works in a constant expression,
// which no caller needs.
template <class To, class From>
To BitCast(const From& from) noexcept
{
    static_assert(sizeof(To) == sizeof(From), "BitCast keeps the size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}
