#include "Evaluator.h"
#include "PanelTexts.h"

#include <benchmark/benchmark.h>

#include <optional>

// The three start-up formulas at one grid point, as a pass evaluates them
// at every corner.
static void BM_EvaluateDefaultFormulas(benchmark::State& state)
{
    const PanelTexts panel;
    Evaluator evaluator;
    evaluator.R = -1.225;
    evaluator.S = 3.14;
    double x = 0, y = 0, z = 0;
    std::optional<MessageKind> message;
    for (auto _ : state) {
        evaluator.Evaluate(panel.FormulaX, x, message);
        evaluator.Evaluate(panel.FormulaY, y, message);
        evaluator.Evaluate(panel.FormulaZ, z, message);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(BM_EvaluateDefaultFormulas);
