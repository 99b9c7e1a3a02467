#pragma once

#include "Evaluation.h"

// Evaluates the group of State.Work from OpenPos, a "(", to ClosePos, the
// first ")" after it, with no parenthesis between them, and replaces the whole
// group by one mark at OpenPos whose slot holds the group's value. Inside the
// group five passes run in fixed order, each from left to right: powers,
// functions, products and quotients, the leading minus, sums and differences.
// Operands are the slots directly beside an operator or behind a function
// code, whatever character stands there.
// When a domain test fails, State.Message receives its message and Work is
// left as it stood. An operand or parenthesis that would lie outside Work
// gives the malformed-formula message instead.
void ReduceGroup(Evaluation& state, int openPos, int closePos);
