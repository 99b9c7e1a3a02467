#pragma once

#include "MessageTable.h"
#include "PanelField.h"

#include <string>
#include <vector>

// How the panel words what a field's text is read as, in a language, from
// the message table: the same lines as the desktop's panel shows below the
// formulas (its reading aid) and beside a field (its warning marks).
struct FieldReading {
    // A formula's reading ("Read as: sin(r^2)", or what stops it); empty for
    // a numeric field, which the page words itself ("a number, read as
    // typed" when it has no warning).
    std::string Reading;
    // One line each, the most serious first.
    std::vector<std::string> Warnings;
};

FieldReading ReadField(PanelField field, const std::string& text, MessageLanguage language);

// Text with its first letter a capital, as a line of the panel begins:
// ASCII, and the accented letters of Czech and the other Latin alphabets of
// Latin-1 and Latin Extended-A ("čte se" becomes "Čte se").
std::string Capitalized(std::string text);
