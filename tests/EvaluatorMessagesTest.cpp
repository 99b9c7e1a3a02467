#include "EvaluatorMessages.h"

#include "Evaluator.h"

#include "MessagePrinting.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

// The evaluator gives a message as its kind; the kind gives back the exact
// text the evaluator has always written, which the plain reports and a
// window without a language show. One formula for each message a formula
// can meet (no double makes the extended cosine exactly 0, so none meets
// the tangent's).
TEST(EvaluatorMessagesTest, AKindGivesBackTheEvaluatorsExactText)
{
    const struct {
        const char* Formula;
        const char* Text;
    } cases[] = {
        {"ln(0)", "Záporný argument logaritmu"},
        {"sqrt(-1)", "Záporný argument odmocniny"},
        {"arcsin(2)", "Nepřípustný argument arcsin"},
        {"arccos(2)", "Nepřípustný argument arccos"},
        {"fa(0)", "Nepřípustný argument faktoriálu"},
        {"1/0", "Děleni nulou"},  // its own spelling: the window's Czech writes "Dělení"
        {"(2", "Chybný zápis vzorce"},
        {"r+\xC4\x9B", "Nepřípustný znak ve vzorci"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Formula);
        double value = 0;
        std::optional<MessageKind> message;
        Evaluator().Evaluate(c.Formula, value, message);
        ASSERT_TRUE(message.has_value());
        EXPECT_STREQ(EvaluatorText(*message), c.Text);
    }
}

// A text of the evaluator's stands for one kind only: two rows of one kind
// would leave another kind without its text.
TEST(EvaluatorMessagesTest, NineKindsHaveTextsOfTheirOwn)
{
    std::set<std::string> texts;
    for (std::size_t k = 0; k < MessageKindCount; ++k)
        if (const char* text = EvaluatorText(static_cast<MessageKind>(k)))
            texts.insert(text);
    EXPECT_EQ(texts.size(), 9u);
}

}  // namespace
