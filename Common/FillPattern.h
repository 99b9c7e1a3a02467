#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Pattern with %1, %2, ... replaced by the texts in one pass (a text that
// holds %2 itself stays as it is).
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> texts);
