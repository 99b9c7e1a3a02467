#pragma once

#include "MessageKind.h"

// The value a failed evaluation yields with its message, exactly 10^20.
inline constexpr double FailureValue = 1e20;

// The evaluator's own text of one of its nine messages (the Domain and
// Refused kinds of MessageKind), exactly as it has always written it:
// Czech, "Děleni nulou" included. Null for any other kind.
const char* EvaluatorText(MessageKind kind);

// The text of a kind before a language is chosen: the evaluator's own text
// for its messages, the English one for every other kind. The core's plain
// report lines and a window without a translation show these.
const char* UntranslatedText(MessageKind kind);
