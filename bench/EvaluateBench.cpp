#include "CalculForm.h"
#include "PanelTexts.h"

#include <benchmark/benchmark.h>

#include <string>

// The three start-up formulas at one grid point, as a pass evaluates them
// at every corner.
static void BM_EvaluateDefaultFormulas(benchmark::State& state)
{
    const TPanelTexts panel;
    TCalculForm calculForm;
    calculForm.R = -1.225;
    calculForm.S = 3.14;
    double x = 0, y = 0, z = 0;
    std::string errorText;
    for (auto _ : state) {
        calculForm.Evaluate(panel.EditRovX, x, errorText);
        calculForm.Evaluate(panel.EditRovY, y, errorText);
        calculForm.Evaluate(panel.EditRovZ, z, errorText);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(z);
    }
}
BENCHMARK(BM_EvaluateDefaultFormulas);
