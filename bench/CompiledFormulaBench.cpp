#include "CompiledFormula.h"
#include "Evaluator.h"
#include "EvaluatorMessages.h"
#include "FunctionValues.h"
#include "PanelTexts.h"
#include "WholePower.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

struct DefaultFormulas {
    DefaultFormulas()
        : X(Compile(Panel.FormulaX)), Y(Compile(Panel.FormulaY)), Z(Compile(Panel.FormulaZ))
    {
    }

    void Run(const Evaluator& variables, double& x, double& y, double& z,
             std::optional<MessageKind>& message) const
    {
        X.Run(variables, x, message);
        Y.Run(variables, y, message);
        Z.Run(variables, z, message);
    }

    const PanelTexts Panel;
    const CompiledFormula X;
    const CompiledFormula Y;
    const CompiledFormula Z;
};

// ~1,000 characters of whole powers that each take nearly every step
// allowed, all of them products.
std::string SlowPowersFormula()
{
    std::string formula = "r^1024";
    for (int exponent = 1023; formula.size() < 1000; --exponent)
        formula += "*r^" + std::to_string(exponent);
    return formula;
}

// The same with quotients, which cost more than twice as much, at S = 1024:
// r^(-s)*r^(1-s)*r^(2-s)... The slowest formula of that length we know.
std::string SlowQuotientsFormula()
{
    std::string formula = "r^(-s)";
    for (int k = 1; formula.size() < 1000; ++k)
        formula += "*r^(" + std::to_string(k) + "-s)";
    return formula;
}

// ~1,000 characters of whole powers of Base, each of an exponent of its
// own: Base^s-Base^(s-1)+Base^(s-2)-... At S = 1023 they take some
// 100,000 steps.
std::string AlternatingPowersFormula(const std::string& base)
{
    std::string formula = base + "^s";
    for (int k = 1; formula.size() < 1000; ++k)
        formula += (k % 2 == 1 ? "-" : "+") + base + "^(s-" + std::to_string(k) + ")";
    return formula;
}

// ~1,000 characters of the costlier functions, nested in short groups.
std::string LongFunctionsFormula()
{
    std::string formula = "0";
    while (formula.size() < 1000)
        formula += "+arccos(sin(r)/2)*exp(-s)-arctan(r*s)";
    return formula;
}

// A 128 KB formula of the presets' kind.
std::string LongFormula()
{
    std::string formula = "s*sin(r)";
    while (formula.size() < 128 * 1024)
        formula += "+s*cos(r)-0.75*r/(1+sqr(s))";
    return formula;
}

}  // namespace

// The three start-up formulas, compiled, at a point that Move changes
// before each run (R = -1.225, S = 3.14 to start with).
template <class Move>
void RunDefaultFormulas(benchmark::State& state, Move move)
{
    const DefaultFormulas formulas;
    Evaluator variables;
    variables.R = -1.225;
    variables.S = 3.14;
    double x = 0, y = 0, z = 0;
    std::optional<MessageKind> message;
    for (auto _ : state) {
        move(variables);
        formulas.Run(variables, x, y, z, message);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
    }
}

// At one grid point: compare BM_EvaluateDefaultFormulas, the rewriting.
// Runs at the same point reuse the sine and cosine, as the corners of a
// pass that share an R do.
static void BM_CompiledDefaultFormulas(benchmark::State& state)
{
    RunDefaultFormulas(state, [](Evaluator&) {});
}
BENCHMARK(BM_CompiledDefaultFormulas);

// Along a row of a pass: R stays while S steps, so the sine and cosine of R
// are reused and only the products are computed.
static void BM_CompiledDefaultFormulasAlongARow(benchmark::State& state)
{
    RunDefaultFormulas(state, [](Evaluator& variables) {
        variables.S = variables.S < 1 ? variables.S + 0.1 : -1;
    });
}
BENCHMARK(BM_CompiledDefaultFormulasAlongARow);

// With a new R at every point, so nothing is reused: the sine and cosine
// of an extended argument cost most of it.
static void BM_CompiledDefaultFormulasNewR(benchmark::State& state)
{
    RunDefaultFormulas(state, [](Evaluator& variables) {
        variables.R = variables.R < 7 ? variables.R + 0.175 : -7;
    });
}
BENCHMARK(BM_CompiledDefaultFormulasNewR);

static void BM_CompileLongFormula(benchmark::State& state)
{
    const std::string formula = LongFormula();
    for (auto _ : state)
        benchmark::DoNotOptimize(Compile(formula));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * formula.size()));
}
BENCHMARK(BM_CompileLongFormula)->Unit(benchmark::kMillisecond);

// One evaluation of a ~1,000-character formula per run, with variables that
// Move changes before each run so that no result is reused. The formula
// must keep its value: a failed test or a fault would cut the run short.
template <class Move>
void RunSlowFormula(benchmark::State& state, const std::string& formula, Move move)
{
    const CompiledFormula compiled = Compile(formula);
    Evaluator variables;
    variables.R = 1.0000001;
    variables.S = 0.5;
    double value = 0;
    std::optional<MessageKind> message;
    for (auto _ : state) {
        move(variables);
        compiled.Run(variables, value, message);
        benchmark::DoNotOptimize(value);
    }
    if (message)
        state.SkipWithError(UntranslatedText(*message));
}

// An R never used before.
static void NextR(Evaluator& variables)
{
    variables.R = std::nextafter(variables.R, 2.0);
}

// S at 1023, 1022 and 1021 in turn: one value more than a result memo
// keeps, so every run computes every power.
static void NearTopS(Evaluator& variables)
{
    variables.S = variables.S > 1021 ? variables.S - 1 : 1023;
}

static void BM_CompiledSlowPowers(benchmark::State& state)
{
    RunSlowFormula(state, SlowPowersFormula(), NextR);
}
BENCHMARK(BM_CompiledSlowPowers)->Unit(benchmark::kMicrosecond);

static void BM_CompiledSlowQuotients(benchmark::State& state)
{
    RunSlowFormula(state, SlowQuotientsFormula(), [](Evaluator& variables) {
        NextR(variables);
        variables.S = 1024;
    });
}
BENCHMARK(BM_CompiledSlowQuotients)->Unit(benchmark::kMicrosecond);

// Every step exact, and beyond 2^900 from the 901st on.
static void BM_CompiledPowersOfTwo(benchmark::State& state)
{
    RunSlowFormula(state, AlternatingPowersFormula("2"), NearTopS);
}
BENCHMARK(BM_CompiledPowersOfTwo)->Unit(benchmark::kMicrosecond);

// Results beyond 2^900 from about the 906th step on, short of overflow.
static void BM_CompiledHugePowers(benchmark::State& state)
{
    RunSlowFormula(state, AlternatingPowersFormula("1.99"), NearTopS);
}
BENCHMARK(BM_CompiledHugePowers)->Unit(benchmark::kMicrosecond);

static void BM_CompiledLongFunctions(benchmark::State& state)
{
    RunSlowFormula(state, LongFunctionsFormula(), NextR);
}
BENCHMARK(BM_CompiledLongFunctions)->Unit(benchmark::kMicrosecond);

// Whole powers at the bound: the longest run of exact steps, and a power
// that once took 30 s and now takes the closed form.
static void BM_WholePowerAtTheBound(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Power(1.0000001, static_cast<double>(WholePowerSteps)));
}
BENCHMARK(BM_WholePowerAtTheBound)->Unit(benchmark::kMicrosecond);

static void BM_WholePowerClosedForm(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Power(1.0000001, 2000000000));
}
BENCHMARK(BM_WholePowerClosedForm)->Unit(benchmark::kMicrosecond);
