/*
 * Copies the pattern one character at a time, putting the given texts in place of %1 to %9.
 */
#include "FillPattern.h"

#include <vector>

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> texts)
{
    const std::vector<std::string_view> values(texts);
    std::string filled;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[at + 1] - '1');
            // A number with no text, as %4 among three texts, is copied as it stands.
            if (index < values.size()) {
                filled += values[index];
                ++at;
                continue;
            }
        }
        filled += pattern[at];
    }
    return filled;
}
