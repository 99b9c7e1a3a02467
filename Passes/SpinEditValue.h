#pragma once

#include <string>

// The value a view-angle spin edit hands to a pass, in degrees. The text is
// read by ReadInteger; any other text is not an integer and gives the
// control's minimum, 0. The values
// 0 and 90 are replaced by the doubles nearest 0.05 and 89.95, which keep the
// camera inside its domain; every other value is passed as it is.
double SpinEditValue(const std::string& text);
