#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The integer in Text: an optional + or - sign followed by at least one
// digit 0-9 and nothing else, whose value fits a 32-bit signed integer.
// Nothing for any other text. The view-angle spin edits and the passes read
// their fields with it, so both agree on what an angle is.
std::optional<std::int32_t> ReadInteger(std::string_view text);
