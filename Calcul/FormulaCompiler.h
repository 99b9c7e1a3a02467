#pragma once

#include "FormulaProgram.h"

#include <string>

// Codes, substitutes and reduces the formula once, as Evaluate does on
// every call, and records what the reduction does to the value slots. The
// numbers are read here; the variables stay registers that each run fills.
FormulaProgram CompileProgram(const std::string& formula);
