#pragma once

#include "FormulaWarnings.h"
#include "MessageTable.h"

#include <string>

// How a span of positions is written between its first and last: "1-3" on
// a terminal, "1–3" with the en dash of typeset text.
enum class SpanDash { Hyphen, EnDash };

// One formula warning in Language, from the message table, as "'s*r' at
// positions 1-3 is read as the name sqr: ...". It starts in lower case, as
// it goes on after a label; the window starts its lines with a capital.
std::string FormulaWarningText(const FormulaWarning& warning,
                               MessageLanguage language = MessageLanguage::English,
                               SpanDash dash = SpanDash::Hyphen);
