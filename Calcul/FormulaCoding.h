#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Evaluator;

// The index of the formula's first byte above 127, or npos when it holds
// none. Such formulas are refused: the bytes from 199 to 211 would be read
// as function codes, and no other has a meaning in a formula.
std::size_t ForbiddenCharIndex(const std::string& formula);

// The text with the letters a to z made capitals; all other bytes stay.
std::string UpString(const std::string& text);

// Upper-cases the text, then replaces every function name and every minus
// sign that opens a group by its code. Names are recognised by the patterns
// of Functions (Functions.h): a first letter and at most two letters at
// fixed distances behind it; all the characters a pattern covers are then
// replaced, whatever they are.
std::string CodeFunctions(const std::string& text);

// Where a character of a coded text came from: the indices of the first and
// the last character of the text given to CodeFunctions that it stands for.
// A name's code spans its first letter and every character removed with it.
struct SourceSpan {
    std::size_t First;
    std::size_t Last;
};

// CodeFunctions, also filling Spans with one span per coded character.
std::string CodeFunctions(const std::string& text, std::vector<SourceSpan>& spans);

// True for the characters that begin or continue an operand: the point, the
// digits and the letters C, J, N, P, R, S, T, X, Y, Z.
bool IsOperandChar(unsigned char c);

// One operand mark of a substituted text and what it stands for.
struct Operand {
    std::size_t Index;     // the mark's index in the substituted text
    unsigned char Letter;  // the variable's letter, or 0 for a number or PI
    double Number;         // the value of a number or PI
    // The characters of the given text the mark replaces: Length of them
    // from index Source on.
    std::size_t Source = 0;
    std::size_t Length = 0;
};

// Replaces every number, variable and PI by one operand mark, and lists the
// marks from left to right in Operands. Reading a number beyond the double
// range raises the overflow fault; the numbers are read from left to right.
std::string MarkOperands(const std::string& text, std::vector<Operand>& operands);

// The value the formula letter Letter (X, Y, Z, T, J, R, S, C or N) reads
// from Variables.
double VariableValue(const Evaluator& variables, unsigned char letter);

// The value slots of a marked text of Length characters, one per
// character: 1e-20 except at the marks of Operands, which hold the
// operand's value, a variable's as Variables holds it.
std::vector<double> SlotValues(std::size_t length, const std::vector<Operand>& operands,
                               const Evaluator& variables);
