#pragma once

#include <cstddef>

// Every message the core has for the user, by kind. The program finds a
// message by its kind, never by its text; the texts are looked up in one
// table per language (MessageTable.h), and the evaluator's own texts of its
// messages by EvaluatorText (EvaluatorMessages.h).
//
// Where a text is a pattern, %1, %2 ... stand for what the comment names.
// Texts that go on after something else ("is not a number ...") start in
// lower case; the window starts its lines with a capital.
enum class MessageKind {
    // The evaluator's failed domain tests: the point gets 1e20.
    DomainLogarithm,   // ln of an argument of 1e-10 or less
    DomainTangent,     // tan where the extended cosine is exactly 0
    DomainSquareRoot,  // sqrt of a negative argument
    DomainArcSin,      // arcsin outside -1 to 1
    DomainArcCos,      // arccos outside -1 to 1
    DomainFactorial,   // fa of an argument that is not a positive whole number
    DomainDivision,    // a divisor of magnitude 1e-12 or less
    // The evaluator's refusals of a formula it cannot read: every point gets 1e20.
    RefusedMalformed,  // parentheses that do not pair up, a group too short for its operators
    RefusedCharacter,  // a byte above 127, which could be taken for a function code

    // The floating-point faults, one for each FloatFault::Kind.
    FaultDivisionByZero,
    FaultOverflow,
    FaultInvalidOperation,

    // A formula's line after a pass (FormulaReport.h).
    OutcomeMessage,  // %1 a message, met at %2 of %3 points
    OutcomeFault,    // %1 a fault, met at r = %2, s = %3

    // How a formula is read (FormulaReading.h). The panel's reading line and
    // "eval --explain" word the end of a malformed formula and a refused one
    // each in their own way, so those have a kind for each.
    ReadingAs,                 // the panel: %1 the reading
    ReadingAsWritten,          // no reading was found
    ReadingCannotBeRead,       // the panel: %1 where it is malformed
    ReadingMalformedAt,        // %1 the position
    ReadingMalformedAtEnd,     // eval --explain
    ReadingMalformedAtItsEnd,  // the panel, after ReadingCannotBeRead
    ReadingRefused,            // eval --explain: %1 the position of the byte
    ReadingRefusedInPanel,     // the panel: %1 the position of the byte
    ReadingNumberFault,        // %1 the fault

    // Where a formula warning points, and what to type instead.
    PlaceAtEnd,
    PlaceAtPosition,   // %1 the position
    PlaceAtPositions,  // %1 the first and last position, as "3-5"
    InsteadOne,        // %1 what to type
    InsteadTwo,        // %1 or %2

    // The formula warnings (FormulaWarnings.h). %1 is what was typed,
    // quoted, with its place; %2 what it is read as.
    TrapRefused,           // %1 the place of the byte
    TrapNumberTooLarge,
    TrapMalformedAtEnd,
    TrapMalformedAt,       // %1 the position
    TrapLetterReadAsZero,
    TrapDigitsBeforeName,
    TrapFunctionPower,
    TrapPowerOfArgument,   // TrapFunctionPower's %2 when the formula has no reading
    TrapNameByPosition,
    TrapFactorial,
    TrapSpace,             // %1 the place
    TrapSpaces,            // %1 the place
    TrapExponentForm,
    TrapUnmatched,
    TrapUnknownCharacter,
    TrapNoOperandAtEnd,
    TrapNoOperand,

    // The numeric-field warnings (FieldWarnings.h), said after the field's
    // text; %1 what the field is read as.
    FieldNotANumber,
    FieldNotANumberComma,    // the same, with a comma in the text
    FieldDigitsOverflow,
    FieldNotAnInteger,
    FieldAngleOutsideRange,  // a whole line: %1 the angle, %2 where leaving the field sets it

    // The line that ends a list of warnings cut short (WarningsShown in
    // MessageTable.h): %1 how many more there are.
    MoreWarnings,
};

// How many kinds there are: every kind's value lies below it.
inline constexpr std::size_t MessageKindCount =
    static_cast<std::size_t>(MessageKind::MoreWarnings) + 1;
