/*
 * Maps the evaluator's nine message kinds to fixed texts by a linear search of a constant table.
 * Every other kind falls back to the English text of the general message table.
 */
#include "EvaluatorMessages.h"

#include "MessageTable.h"

namespace {

struct EvaluatorRow {
    MessageKind Kind;
    const char* Text;
};

// The first seven report a failed domain test; the last two refuse a
// formula the evaluator cannot read at all.
constexpr EvaluatorRow EvaluatorRows[] = {
    {MessageKind::DomainLogarithm, "Záporný argument logaritmu"},
    {MessageKind::DomainTangent, "Nedefinovaný tangens"},
    {MessageKind::DomainSquareRoot, "Záporný argument odmocniny"},
    {MessageKind::DomainArcSin, "Nepřípustný argument arcsin"},
    {MessageKind::DomainArcCos, "Nepřípustný argument arccos"},
    {MessageKind::DomainFactorial, "Nepřípustný argument faktoriálu"},
    {MessageKind::DomainDivision, "Děleni nulou"},
    {MessageKind::RefusedMalformed, "Chybný zápis vzorce"},
    {MessageKind::RefusedCharacter, "Nepřípustný znak ve vzorci"},
};

}  // namespace

const char* EvaluatorText(MessageKind kind)
{
    // A kind with no row falls through to null, which is how UntranslatedText decides to use the
    // English text.
    for (const EvaluatorRow& row : EvaluatorRows)
        if (row.Kind == kind)
            return row.Text;
    return nullptr;
}

const char* UntranslatedText(MessageKind kind)
{
    const char* own = EvaluatorText(kind);
    return own != nullptr ? own : MessageText(kind, MessageLanguage::English);
}
