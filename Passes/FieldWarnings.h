#pragma once

#include "PanelTexts.h"

#include <optional>
#include <string>
#include <vector>

// Where a numeric field of the panel is read otherwise than it was typed.
// A pass reads the view angles as the spin edits' integers and every other
// numeric field by ReadNumber, which never refuses a text: "4O" is read as
// 4, "6,28" as 6, the angle "30.5" as 0. The command line and the window
// word these warnings from the message table (MessageTable.h), each after
// its own label of the field.

enum class FieldProblem {
    NotANumber,         // read as the digits before the first unusable character
    DigitsOverflow,     // not a number, and its digits overflow: the pass faults
    NotAnInteger,       // a view angle that is no integer, read as 0
    AngleOutsideRange,  // an integer outside 0 to 90 in a spin edit
};

struct FieldWarning {
    std::string PanelTexts::*Field;
    FieldProblem Problem;
    std::string Text;    // as typed
    std::string ReadAs;  // the value a pass reads, as the shortest text that reads back
};

// Whether the field is one of the view angles, which the spin edits hold.
bool IsViewAngle(std::string PanelTexts::*field);

// The numeric fields, in the order a pass reads them.
const std::vector<std::string PanelTexts::*>& NumericFields();

// How a pass reads Text in the numeric field Field; nothing for a text that
// is a number (an integer for the view angles).
std::optional<FieldWarning> NumberFieldWarning(std::string PanelTexts::*field,
                                               const std::string& text);

// An integer outside 0 to 90 typed into a view angle's spin edit: a pass
// takes it as it is, and leaving the field pulls it back into the range.
// The command line has no spin edit and no such warning.
std::optional<FieldWarning> SpinEditWarning(std::string PanelTexts::*field,
                                            const std::string& text);

// NumberFieldWarning for every numeric field, in the order a pass reads them.
std::vector<FieldWarning> FieldWarnings(const PanelTexts& panel);
