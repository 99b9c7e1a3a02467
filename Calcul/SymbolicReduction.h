#pragma once

#include "ProgramBuilder.h"
#include "SymbolicText.h"

#include <optional>

// Reduces the text as Evaluate's groups are reduced, innermost group by
// innermost group, with the same five passes in each and the same choice of
// operands beside each operator; but instead of computing, every operation
// goes to Builder in the order the reduction meets it. Returns the register
// of the formula's value, or nothing when the formula is malformed, at the
// point of the instructions where Evaluate would say so.
std::optional<int> ReduceSymbolically(SymbolicText& text, ProgramBuilder& builder);
