#include "Workbench.h"

#include <benchmark/benchmark.h>

#include <string>

// The workbench's drawing commands beside the bare passes of PassBench:
// what a redraw in the window costs with what the workbench does around
// a pass (the record for Undo, what a stop would restore, the views told).

namespace {

// F5 over and over: the view and the formulas stay, as in a repeated
// surface pass.
void BM_WorkbenchRedraw(benchmark::State& state)
{
    Workbench bench;
    for (auto _ : state)
        bench.Draw();
}
BENCHMARK(BM_WorkbenchRedraw)->Unit(benchmark::kMillisecond);

// A drag: each step a new pair of angles, drawn, one undo step in all.
void BM_WorkbenchDragStep(benchmark::State& state)
{
    Workbench bench;
    bench.Draw();
    bench.BeginDrag(0, 0);
    int x = 0;
    for (auto _ : state) {
        x = (x + 4) % 160;  // a degree a step, back and forth over 40
        bench.DragTo(-x, 0);
    }
    bench.EndDrag();
}
BENCHMARK(BM_WorkbenchDragStep)->Unit(benchmark::kMillisecond);

// A keystroke into a formula: a new formula, every corner evaluated.
void BM_WorkbenchTypedFormula(benchmark::State& state)
{
    Workbench bench;
    int key = 0;
    for (auto _ : state) {
        bench.Type(PanelField::FormulaZ, "r+" + std::to_string(key++ % 2));
        bench.Draw();
    }
}
BENCHMARK(BM_WorkbenchTypedFormula)->Unit(benchmark::kMillisecond);

}  // namespace
