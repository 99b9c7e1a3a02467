#pragma once

#include "CliTexts.h"
#include "PanelTexts.h"

#include <string>
#include <vector>

// One warning for each numeric field whose text is not wholly a number. The
// pass still reads such a text as the panel does: a view angle that is not
// an integer as 0, any other field as the digits before the first unusable
// character. The warning names the option, the text and that value, as in
// "--distance '4O' is not a number; read as 4". In the panel's reading order.
std::vector<std::string> NumberWarnings(const PanelTexts& panel,
                                        const CliTexts& texts = CliTexts());

// One warning for each place where a formula is read otherwise than it may
// seem (FormulaWarnings.h), naming the option: "--x: 'sin(r)^2' at
// positions 1-8 is read as sin(r^2): ...". Formulas x, y, z in turn, each
// with at most WarningsShown warnings and then one line "--x: and 980 more".
std::vector<std::string> FormulaTextWarnings(const PanelTexts& panel,
                                             const CliTexts& texts = CliTexts());
