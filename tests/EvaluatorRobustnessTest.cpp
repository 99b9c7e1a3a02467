#include "CalculForm.h"

#include "EvaluatorMessages.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Feeds generated formulas to Evaluate and checks that each call ends in one
// of the three allowed ways: a finite value without message, 1e20 with one
// of the program's messages, or a floating-point fault.
class EvaluatorRobustnessTest : public ::testing::Test {
protected:
    void Run(const std::string& formula, double r, double s)
    {
        TCalculForm form;
        form.R = r;
        form.S = s;
        double value = 0;
        std::string errorText;
        try {
            form.Evaluate(formula, value, errorText);
        } catch (const FloatFault&) {
            ++faults_;
            return;
        }
        if (errorText.empty()) {
            EXPECT_TRUE(std::isfinite(value)) << "formula: " << formula;
            ++values_;
        } else {
            EXPECT_TRUE(messages_.count(errorText))
                << "formula: " << formula << " -> " << errorText;
            EXPECT_EQ(1e20, value) << "formula: " << formula;
            ++failures_;
        }
    }

    double RandomVariable() { return std::uniform_real_distribution<double>(-7, 7)(random_); }

    std::mt19937 random_{20240611};
    int values_ = 0;
    int failures_ = 0;
    int faults_ = 0;
    const std::set<std::string> messages_ = {
        LogarithmMessage, TangentMessage,  SquareRootMessage, ArcSinMessage,       ArcCosMessage,
        FactorialMessage, DivisionMessage, MalformedMessage,  ForbiddenCharMessage};
};

const std::vector<std::string> Tokens = {
    "r",      "s",      "x",      "n",   "2",   "0.5", "1.5", "3",  ".",   "10",   "99999",
    "0",      "pi",     "p",      "sin", "cos", "tan", "exp", "ln", "sqr", "sqrt", "abs",
    "arcsin", "arccos", "arctan", "fa",  "f",   "l",   "a",   "(",  "(",   ")",    ")",
    "^",      "*",      "/",      "+",   "-",   "-",   " ",   "e",  "q",   "h"};

TEST_F(EvaluatorRobustnessTest, TokenSoup)
{
    std::uniform_int_distribution<std::size_t> pick(0, Tokens.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 3000; ++i) {
        std::string formula;
        for (int n = length(random_); n > 0; --n)
            formula += Tokens[pick(random_)];
        Run(formula, RandomVariable(), RandomVariable());
    }
    EXPECT_GT(values_, 100);
    EXPECT_GT(failures_, 100);
    EXPECT_GT(faults_, 0);
}

TEST_F(EvaluatorRobustnessTest, RandomBytes)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> ascii(0, 127);
    std::uniform_int_distribution<int> length(0, 30);
    for (int i = 0; i < 2000; ++i) {
        std::string formula;
        const bool plain = i % 2 == 0;  // half stay ASCII so that they reach the coding
        for (int n = length(random_); n > 0; --n)
            formula.push_back(static_cast<char>(plain ? ascii(random_) : byte(random_)));
        Run(formula, RandomVariable(), RandomVariable());
    }
    EXPECT_GT(values_ + failures_, 1000);
}

// Small edits of well-formed formulas: deleted, inserted, replaced and
// repeated characters.
TEST_F(EvaluatorRobustnessTest, MutatedFormulas)
{
    const std::vector<std::string> seeds = {"s*sin(r)",
                                            "s*cos(r)",
                                            "0.75*r",
                                            "r*cos(s)",
                                            "2*pi*r/3",
                                            "sqrt(r^2+s^2)",
                                            "arctan(r/s)",
                                            "-r+fa(3)*ln(abs(s))",
                                            "exp(-r)*abs(s)",
                                            "arccos(r/7)^2-(-s)",
                                            "(r+s)*(r-s)/(1+sqr(s))",
                                            "tan(s)+arcsin(r/8)"};
    const std::string alphabet = "rsxpP()^*/+-.0123456789 sincoexplnqtarf\xC8\xFF";
    std::uniform_int_distribution<std::size_t> pickSeed(0, seeds.size() - 1);
    std::uniform_int_distribution<std::size_t> pickChar(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> edits(1, 4);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int i = 0; i < 3000; ++i) {
        std::string formula = seeds[pickSeed(random_)];
        for (int n = edits(random_); n > 0; --n) {
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, formula.size())(random_);
            switch (kind(random_)) {
            case 0:
                if (at < formula.size())
                    formula.erase(at, 1);
                break;
            case 1: formula.insert(at, 1, alphabet[pickChar(random_)]); break;
            case 2:
                if (at < formula.size())
                    formula[at] = alphabet[pickChar(random_)];
                break;
            default: formula.insert(at, formula.substr(at, 3)); break;
            }
        }
        Run(formula, RandomVariable(), RandomVariable());
    }
    EXPECT_GT(values_, 100);
    EXPECT_GT(failures_, 100);
}

}  // namespace
