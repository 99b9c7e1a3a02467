#pragma once

// Generated formula texts for the evaluator's robustness and differential
// tests. Each generator draws from the engine it is given, so a fixed seed
// gives a fixed corpus.

#include <random>
#include <string>
#include <vector>

// Pieces of the syntax and a few pieces outside it, for token soup.
inline const std::vector<std::string> FormulaTokens = {
    "r",      "s",      "x",      "n",   "2",   "0.5", "1.5", "3",  ".",   "10",   "99999",
    "0",      "pi",     "p",      "sin", "cos", "tan", "exp", "ln", "sqr", "sqrt", "abs",
    "arcsin", "arccos", "arctan", "fa",  "f",   "l",   "a",   "(",  "(",   ")",    ")",
    "^",      "*",      "/",      "+",   "-",   "-",   " ",   "e",  "q",   "h"};

// Up to 40 tokens in any order.
inline std::string TokenSoup(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> pick(0, FormulaTokens.size() - 1);
    std::string formula;
    for (int n = std::uniform_int_distribution<int>(0, 40)(random); n > 0; --n)
        formula += FormulaTokens[pick(random)];
    return formula;
}

// Up to 30 bytes; plain ones are ASCII, so that they reach the coding.
inline std::string RandomBytes(std::mt19937& random, bool plain)
{
    std::uniform_int_distribution<int> byte(0, plain ? 127 : 255);
    std::string formula;
    for (int n = std::uniform_int_distribution<int>(0, 30)(random); n > 0; --n)
        formula.push_back(static_cast<char>(byte(random)));
    return formula;
}

// A well-formed formula with one to four small edits: deleted, inserted,
// replaced and repeated characters.
inline std::string MutatedFormula(std::mt19937& random)
{
    static const std::vector<std::string> seeds = {"s*sin(r)",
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
    static const std::string alphabet = "rsxpP()^*/+-.0123456789 sincoexplnqtarf\xC8\xFF";
    std::uniform_int_distribution<std::size_t> pickChar(0, alphabet.size() - 1);
    std::string formula =
        seeds[std::uniform_int_distribution<std::size_t>(0, seeds.size() - 1)(random)];
    for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n) {
        const std::size_t at =
            std::uniform_int_distribution<std::size_t>(0, formula.size())(random);
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0:
            if (at < formula.size())
                formula.erase(at, 1);
            break;
        case 1: formula.insert(at, 1, alphabet[pickChar(random)]); break;
        case 2:
            if (at < formula.size())
                formula[at] = alphabet[pickChar(random)];
            break;
        default: formula.insert(at, formula.substr(at, 3)); break;
        }
    }
    return formula;
}

// A well-formed formula of every operator, function and operand, nested up
// to depth groups deep. Functions are written with their parentheses and
// products with the variable first, so that no name swallows its neighbour.
inline std::string WellFormedFormula(std::mt19937& random, int depth)
{
    static const std::vector<std::string> operands = {"r", "s", "2", "0.5", "pi", "3.25", "x", "n"};
    static const std::vector<std::string> functions = {
        "sin", "cos", "tan", "exp", "ln", "sqr", "sqrt", "abs", "arcsin", "arccos", "arctan", "fa"};
    static const std::string operators = "^*/+-";
    const int choice = std::uniform_int_distribution<int>(0, depth <= 0 ? 0 : 4)(random);
    const auto pick = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    switch (choice) {
    case 0: return operands[pick(operands.size())];
    case 1:
        return functions[pick(functions.size())] + "(" + WellFormedFormula(random, depth - 1) + ")";
    case 2: return "(-" + WellFormedFormula(random, depth - 1) + ")";
    default:
        return "(" + WellFormedFormula(random, depth - 1) + operators[pick(operators.size())] +
               WellFormedFormula(random, depth - 1) + ")";
    }
}
