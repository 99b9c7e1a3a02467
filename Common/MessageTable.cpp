/*
 * Holds every message text in English and Czech in one constant array, indexed by a MessageKind's
 * value. MessageText reads the row at that index with no search. That works only because a
 * compile-time check proves the array has exactly one row per kind, in the enum's order. A new
 * kind therefore needs its row at the same place in the array, or the build stops. The texts are
 * returned as pointers into the array, which lives as long as the program.
 */
#include "MessageTable.h"

#include <iterator>

namespace {

// One row of the table: the kind it stands for, kept so the compile-time check can match rows
// against the enum, and its text in each language.
struct MessageRow {
    // Read only by RowsInKindOrder; lookups go by position, not by this field.
    MessageKind Kind;
    // Pattern texts keep their %1, %2 ... placeholders; filling them is left to the caller.
    const char* English;
    // Carries the same placeholders as the English text, though not always at the same place in
    // the sentence, as in the MoreWarnings row.
    const char* Czech;
};

// In the order of MessageKind, one row a kind.
constexpr MessageRow MessageRows[] = {
    {MessageKind::DomainLogarithm, "Logarithm of an argument that is not positive",
     "Záporný argument logaritmu"},
    {MessageKind::DomainTangent, "Undefined tangent", "Nedefinovaný tangens"},
    {MessageKind::DomainSquareRoot, "Square root of a negative argument",
     "Záporný argument odmocniny"},
    {MessageKind::DomainArcSin, "Argument of arcsin outside -1 to 1",
     "Nepřípustný argument arcsin"},
    {MessageKind::DomainArcCos, "Argument of arccos outside -1 to 1",
     "Nepřípustný argument arccos"},
    {MessageKind::DomainFactorial, "Factorial of an argument that is not a positive whole number",
     "Nepřípustný argument faktoriálu"},
    {MessageKind::DomainDivision, "Division by zero", "Dělení nulou"},
    {MessageKind::RefusedMalformed, "Malformed formula", "Chybný zápis vzorce"},
    {MessageKind::RefusedCharacter, "Character not allowed in a formula",
     "Nepřípustný znak ve vzorci"},

    {MessageKind::FaultDivisionByZero, "Floating point division by zero",
     "Dělení nulou v pohyblivé řádové čárce"},
    {MessageKind::FaultOverflow, "Floating point overflow", "Přetečení v pohyblivé řádové čárce"},
    {MessageKind::FaultInvalidOperation, "Invalid floating point operation",
     "Neplatná operace v pohyblivé řádové čárce"},

    {MessageKind::OutcomeMessage, "%1: %2 of %3 points", "%1: %2 z %3 bodů"},
    {MessageKind::OutcomeFault, "%1 at r = %2, s = %3: the drawing stopped there",
     "%1 v bodě r = %2, s = %3: kreslení tam skončilo"},

    {MessageKind::ReadingAs, "read as: %1", "čte se jako: %1"},
    {MessageKind::ReadingAsWritten, "read as written", "čte se tak, jak je napsán"},
    {MessageKind::ReadingCannotBeRead, "cannot be read: %1", "nelze přečíst: %1"},
    {MessageKind::ReadingMalformedAt, "malformed at position %1", "chybný zápis na pozici %1"},
    {MessageKind::ReadingMalformedAtEnd, "malformed at the end", "chybný zápis na konci"},
    {MessageKind::ReadingMalformedAtItsEnd, "malformed at its end", "chybný zápis na konci"},
    {MessageKind::ReadingRefused, "refused: the character at position %1 is not ASCII",
     "odmítnut: znak na pozici %1 není ASCII"},
    {MessageKind::ReadingRefusedInPanel, "refused: the character at position %1 is not ASCII",
     "odmítnuto: znak na pozici %1 není ASCII"},
    {MessageKind::ReadingNumberFault, "faults as it is read: %1", "chyba už při čtení: %1"},

    {MessageKind::PlaceAtEnd, "at the end", "na konci"},
    {MessageKind::PlaceAtPosition, "at position %1", "na pozici %1"},
    {MessageKind::PlaceAtPositions, "at positions %1", "na pozicích %1"},
    {MessageKind::InsteadOne, "; write %1", "; pište %1"},
    {MessageKind::InsteadTwo, "; write %1 or %2", "; pište %1 nebo %2"},

    {MessageKind::TrapRefused, "the character %1 is not ASCII: the formula is refused",
     "znak %1 není ASCII: vzorec je odmítnut"},
    {MessageKind::TrapNumberTooLarge, "a number is too large to be read: every point faults",
     "číslo je příliš velké, než aby se dalo přečíst: každý bod skončí chybou"},
    {MessageKind::TrapMalformedAtEnd,
     "the formula cannot be read past its end: every point gets 1e20",
     "vzorec nelze přečíst až do konce: každý bod dostane 1e20"},
    {MessageKind::TrapMalformedAt,
     "the formula cannot be read past position %1: every point gets 1e20",
     "vzorec nelze přečíst za pozici %1: každý bod dostane 1e20"},
    {MessageKind::TrapLetterReadAsZero, "%1 is read as 0: only r and s have values",
     "%1 se čte jako 0: hodnotu mají jen r a s"},
    {MessageKind::TrapDigitsBeforeName, "%1 is read as the number %2", "%1 se čte jako číslo %2"},
    {MessageKind::TrapFunctionPower, "%1 is read as %2: the power goes to the argument",
     "%1 se čte jako %2: mocnina patří argumentu"},
    {MessageKind::TrapPowerOfArgument, "a power of the argument", "mocnina argumentu"},
    {MessageKind::TrapNameByPosition,
     "%1 is read as the name %2: names are known by the places of their letters",
     "%1 se čte jako název %2: názvy se poznávají podle poloh svých písmen"},
    {MessageKind::TrapFactorial,
     "%1 is read as the factorial: f and whatever character follows it",
     "%1 se čte jako faktoriál: f a jakýkoli znak za ním"},
    {MessageKind::TrapSpace, "a space %1: spaces are not skipped", "mezera %1: mezery se nepřeskakují"},
    {MessageKind::TrapSpaces, "spaces %1: spaces are not skipped",
     "mezery %1: mezery se nepřeskakují"},
    {MessageKind::TrapExponentForm, "%1: exponents are not read", "%1: exponenty se nečtou"},
    {MessageKind::TrapUnmatched, "unmatched %1", "nepárová závorka %1"},
    {MessageKind::TrapUnknownCharacter, "%1 is no part of a formula", "%1 do vzorce nepatří"},
    {MessageKind::TrapNoOperandAtEnd, "an operand is missing at the end: 1e-20 is used",
     "na konci chybí operand: použije se 1e-20"},
    {MessageKind::TrapNoOperand, "%1 stands for an operand: 1e-20 is used",
     "%1 stojí na místě operandu: použije se 1e-20"},

    {MessageKind::FieldNotANumber, "is not a number; read as %1", "není číslo; čte se jako %1"},
    {MessageKind::FieldNotANumberComma,
     "is not a number; read as %1: a decimal comma ends the number, write a point",
     "není číslo; čte se jako %1: desetinná čárka číslo ukončí, pište tečku"},
    {MessageKind::FieldDigitsOverflow, "is not a number, and its digits overflow",
     "není číslo a jeho číslice přetékají"},
    {MessageKind::FieldNotAnInteger, "is not an integer; read as %1",
     "není celé číslo; čte se jako %1"},
    {MessageKind::FieldAngleOutsideRange,
     "%1 lies outside 0 to 90: the picture is drawn with %1, and leaving the field sets %2",
     "%1 leží mimo rozsah 0 až 90: obrázek se nakreslí s %1 a po opuštění pole se nastaví %2"},

    {MessageKind::MoreWarnings, "and %1 more", "další varování: %1"},
};

// Compares each row's kind with the enum value of its index, so a row out of place, a missing one
// or an extra one gives false. For example, a new kind inserted after DomainDivision without a row
// takes the value 7. Row 7 still holds RefusedMalformed, now 8, and the check fails there.
constexpr bool RowsInKindOrder()
{
    // Index k must hold the kind whose value is k, since MessageText uses the value as the index.
    for (std::size_t k = 0; k < std::size(MessageRows); ++k)
        if (MessageRows[k].Kind != static_cast<MessageKind>(k))
            return false;
    // The loop alone passes a table cut short at its end, with the last kinds missing; comparing
    // the count catches that.
    return std::size(MessageRows) == MessageKindCount;
}

// A kind is looked up by its value, so every kind must have its row, in order.
static_assert(RowsInKindOrder(), "one row for each MessageKind, in the enum's order");

}  // namespace

// Finds the text in constant time by using the kind's value as an index into the rows, so the kind
// must be one of the enum's named values.
const char* MessageText(MessageKind kind, MessageLanguage language)
{
    // The static_assert above proves that the row at this index is the kind's own.
    const MessageRow& row = MessageRows[static_cast<std::size_t>(kind)];
    // Every language but Czech gets the English text, which with the two values of MessageLanguage
    // means English.
    return language == MessageLanguage::Czech ? row.Czech : row.English;
}
