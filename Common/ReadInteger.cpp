/*
 * Parses an optional sign followed by decimal digits into an int32. It refuses empty text, a lone
 * sign, any other character and values outside -2^31 to 2^31 - 1.
 */
#include "ReadInteger.h"

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    std::size_t position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    if (position == text.size())
        return std::nullopt;
    // Accumulate the magnitude in 64 bits; more than 2^31 cannot fit.
    std::int64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const char digit = text[position];
        if (digit < '0' || digit > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (digit - '0');
        // The limit is 2^31, not 2^31 - 1, so "-2147483648" passes, while "2147483648" is refused
        // only after the sign is applied.
        if (magnitude > 2147483648LL)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
