/*
 * Fuzzes Evaluate with formulas from three generators: token soup, random bytes and mutated
 * formulas. Each formula is paired with random values of r and s. Run sorts every call into a
 * value, a message or a floating-point fault and counts each kind in the fixture. Each test then
 * requires that the kinds it cares about actually occurred, so a generator that stopped reaching a
 * kind would fail.
 */
#include "Evaluator.h"

#include "EvaluatorMessages.h"
#include "FloatFault.h"

#include "FormulaCorpus.h"

#include "FaultText.h"
#include "MessagePrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Feeds generated formulas to Evaluate and checks that each call ends in one
// of the three allowed ways: a finite value without message, 1e20 with one
// of the program's messages, or a floating-point fault.
class EvaluatorRobustnessTest : public ::testing::Test {
protected:
    // The fault is checked first: once a FloatFault is thrown, value and message are not examined.
    void Run(const std::string& formula, double r, double s)
    {
        Evaluator evaluator;
        evaluator.R = r;
        evaluator.S = s;
        double value = 0;
        std::optional<MessageKind> message;
        if (!FaultText([&] { evaluator.Evaluate(formula, value, message); }).empty()) {
            ++faults_;
            return;
        }
        if (!message) {
            EXPECT_TRUE(std::isfinite(value)) << "formula: " << formula;
            ++values_;
        } else {
            // Every message must map to one of the evaluator's texts and come with the 1e20
            // result.
            EXPECT_NE(EvaluatorText(*message), nullptr)
                << "formula: " << formula << " -> " << ::testing::PrintToString(*message);
            EXPECT_EQ(1e20, value) << "formula: " << formula;
            ++failures_;
        }
    }

    // r and s are drawn from [-7, 7).
    double RandomVariable() { return std::uniform_real_distribution<double>(-7, 7)(random_); }

    // A fixed seed makes each run draw the same formulas and variables, so any failure can be
    // repeated.
    std::mt19937 random_{20240611};
    int values_ = 0;
    int failures_ = 0;
    int faults_ = 0;
};

TEST_F(EvaluatorRobustnessTest, TokenSoup)
{
    for (int i = 0; i < 3000; ++i)
        Run(TokenSoup(random_), RandomVariable(), RandomVariable());
    EXPECT_GT(values_, 100);
    EXPECT_GT(failures_, 100);
    EXPECT_GT(faults_, 0);
}

TEST_F(EvaluatorRobustnessTest, RandomBytes)
{
    for (int i = 0; i < 2000; ++i)
        Run(RandomBytes(random_, i % 2 == 0), RandomVariable(), RandomVariable());
    // Most byte strings must still end in a value or a message, not a fault.
    EXPECT_GT(values_ + failures_, 1000);
}

TEST_F(EvaluatorRobustnessTest, MutatedFormulas)
{
    for (int i = 0; i < 3000; ++i)
        Run(MutatedFormula(random_), RandomVariable(), RandomVariable());
    EXPECT_GT(values_, 100);
    EXPECT_GT(failures_, 100);
}

}  // namespace
