/*
 * Turns one FormulaWarning into a sentence in the chosen language. FormulaWarningText builds a
 * short-lived WarningWording that refers to the warning. Text picks the message for the warning's
 * trap and fills the message's slots with pieces made from the warning's fields: the quoted typed
 * text and its place, what it is read as, and up to two texts to type instead. Text from the
 * formula goes through QuotedText or ShownText before it enters a message.
 */
#include "FormulaWarningText.h"

#include "FillPattern.h"
#include "ShownText.h"

#include <initializer_list>
#include <string_view>

namespace {

// Words one warning in one language: the table's texts, filled in.
class WarningWording {
public:
    WarningWording(const FormulaWarning& warning, MessageLanguage language, SpanDash dash)
        : w_(warning), language_(language), dash_(dash)
    {
    }

    std::string Text() const
    {
        // Each trap has its own message. The message's slots are filled in order from the pieces
        // given in braces.
        switch (w_.Trap) {
        case FormulaTrap::Refused: return Fill(MessageKind::TrapRefused, {Place()});
        case FormulaTrap::NumberTooLarge: return Words(MessageKind::TrapNumberTooLarge);
        case FormulaTrap::Malformed:
            // An empty Typed means the warning's span starts past the last typed character, at the
            // ")" added behind the formula. Such a warning gets an "at end" message with no
            // position.
            if (w_.Typed.empty())
                return Words(MessageKind::TrapMalformedAtEnd);
            return Fill(MessageKind::TrapMalformedAt, {std::to_string(w_.First)});
        case FormulaTrap::LetterReadAsZero:
            return Fill(MessageKind::TrapLetterReadAsZero, {Typed()});
        case FormulaTrap::DigitsBeforeName:
            // These traps append the suggestion from Instead. Instead adds nothing when the
            // warning has no suggestion.
            return Fill(MessageKind::TrapDigitsBeforeName, {Typed(), ReadAs()}) + Instead();
        case FormulaTrap::FunctionPower:
            return Fill(MessageKind::TrapFunctionPower, {Typed(), PowerReading()}) + Instead();
        case FormulaTrap::NameByPosition:
            return Fill(MessageKind::TrapNameByPosition, {Typed(), ReadAs()});
        case FormulaTrap::Factorial: return Fill(MessageKind::TrapFactorial, {Typed()});
        case FormulaTrap::Space:
            // A run of one space takes the singular message. A longer run, such as positions 2-3,
            // takes the plural one.
            return Fill(w_.First == w_.Last ? MessageKind::TrapSpace : MessageKind::TrapSpaces,
                        {Place()});
        case FormulaTrap::ExponentForm:
            return Fill(MessageKind::TrapExponentForm, {Typed()}) + Instead();
        case FormulaTrap::UnmatchedParenthesis: return Fill(MessageKind::TrapUnmatched, {Typed()});
        case FormulaTrap::UnknownCharacter:
            return Fill(MessageKind::TrapUnknownCharacter, {Typed()});
        case FormulaTrap::NoOperand:
            if (w_.Typed.empty())
                return Words(MessageKind::TrapNoOperandAtEnd);
            return Fill(MessageKind::TrapNoOperand, {Typed()});
        }
        // Reached only for a value outside the traps listed above, and gives an empty text.
        return {};
    }

private:
    const char* Words(MessageKind kind) const { return MessageText(kind, language_); }

    std::string Fill(MessageKind kind, std::initializer_list<std::string_view> texts) const
    {
        return FillPattern(Words(kind), texts);
    }

    // What was typed, quoted, and where: "'s*r' at positions 1-3". The
    // formula's own bytes, and what is made of them, are shown safely
    // (ShownText.h): a formula may hold any byte.
    std::string Typed() const { return QuotedText(w_.Typed) + " " + Place(); }
    // ReadAs is made from the formula's bytes, so it too is shown through ShownText.
    std::string ReadAs() const { return Shown(w_.ReadAs); }

    std::string Place() const
    {
        if (w_.Typed.empty())
            return Words(MessageKind::PlaceAtEnd);
        // A single position is written as one number. A span is written as "1-3", or with the en
        // dash when the caller asks for typeset text.
        if (w_.First == w_.Last)
            return Fill(MessageKind::PlaceAtPosition, {std::to_string(w_.First)});
        const char* between = dash_ == SpanDash::EnDash ? "\xE2\x80\x93" : "-";  // U+2013
        return Fill(MessageKind::PlaceAtPositions,
                    {std::to_string(w_.First) + between + std::to_string(w_.Last)});
    }

    // What a function's power is read as, when the formula has a reading.
    std::string PowerReading() const
    {
        // ReadAs stays empty when the formula has no tree, or when its function node has no text.
        // A general phrase for the power of the argument stands in for it then.
        return w_.ReadAs.empty() ? Words(MessageKind::TrapPowerOfArgument) : ReadAs();
    }

    // What to type instead: the warnings suggest one text or two.
    std::string Instead() const
    {
        // Only the first two suggestions are ever shown. Any further entries are ignored.
        switch (w_.Instead.size()) {
        case 0: return {};
        case 1: return Fill(MessageKind::InsteadOne, {Shown(w_.Instead[0])});
        default:
            return Fill(MessageKind::InsteadTwo, {Shown(w_.Instead[0]), Shown(w_.Instead[1])});
        }
    }

    static std::string Shown(const std::string& text) { return ShownText(text, EchoedCharacters); }

    // Only a reference is held. FormulaWarningText uses the wording within one expression, so the
    // warning outlives it.
    const FormulaWarning& w_;
    MessageLanguage language_;
    SpanDash dash_;
};

}  // namespace

std::string FormulaWarningText(const FormulaWarning& warning, MessageLanguage language,
                               SpanDash dash)
{
    return WarningWording(warning, language, dash).Text();
}
