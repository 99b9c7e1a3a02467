#pragma once

#include "FloatFault.h"
#include "MessageKind.h"
#include "MessageTable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FieldWarning;
struct FormulaOutcome;
struct FormulaReading;
struct FormulaWarning;

// "cs" or "en": the language helicoid-cli writes its messages in; nullopt
// for any other text.
std::optional<MessageLanguage> CliLanguageOfCode(std::string_view code);
// The language the environment's locale asks for: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; Czech for "cs" and
// "cs_*", English for anything else (C, POSIX, unset included).
MessageLanguage CliLanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

// What helicoid-cli tells the user about formulas and numbers, in one
// language: the evaluator's messages, the floating-point faults, the counts
// of the points a message hit, how a formula is read and its warnings, and
// the numeric options that are not wholly numbers. The texts are the
// message table's (MessageTable.h), which the window shows too. Usage,
// help and file errors are English in both languages.
class CliTexts {
public:
    explicit CliTexts(MessageLanguage language = MessageLanguage::English) : language_(language) {}

    MessageLanguage Language() const { return language_; }

    // A message, as in "Division by zero".
    std::string Text(MessageKind kind) const { return MessageText(kind, language_); }
    std::string Fault(FloatFault::Kind kind) const { return Text(FaultMessage(kind)); }
    // A line for each message of the formula and one for a fault, as in
    // "Division by zero: 162 of 6 804 points".
    std::vector<std::string> OutcomeLines(const FormulaOutcome& outcome) const;
    // The reading of a formula of FormulaSize bytes, as "eval --explain"
    // prints it.
    std::string Reading(const FormulaReading& reading, int formulaSize) const;
    // One warning of a formula, as "'s*r' at positions 1-3 is read as the
    // name sqr: ...".
    std::string FormulaWarningText(const FormulaWarning& warning) const;
    // What is wrong with a numeric option's text and what it is read as:
    // "is not a number; read as 6".
    std::string FieldComplaint(const FieldWarning& warning) const;
    // The line after the first WarningsShown warnings of a list: "and 980
    // more".
    std::string MoreWarnings(std::size_t more) const;

private:
    MessageLanguage language_;
};
