/*
 * Folds a run of working-text characters into one operand mark, keeping Work and Values aligned.
 */
#include "Evaluation.h"

#include <algorithm>

void Evaluation::Collapse(int p, int n)
{
    const int removed = std::min(n - 1, Length() - p);
    Work.erase(p, removed);  // index p is position p + 1
    Values.erase(Values.begin() + p, Values.begin() + p + removed);
    Work[p - 1] = static_cast<char>(OperandMark);
}
