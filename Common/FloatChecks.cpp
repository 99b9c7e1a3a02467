/*
 * Out-of-line throwers for the inline checks, each raising FloatFault with its own kind.
 */
#include "FloatChecks.h"

#include "FloatFault.h"

void RaiseDivisionByZero()
{
    throw FloatFault(FloatFault::Kind::DivisionByZero);
}

void RaiseOverflow()
{
    throw FloatFault(FloatFault::Kind::Overflow);
}

void RaiseInvalidOperation()
{
    throw FloatFault(FloatFault::Kind::InvalidOperation);
}
