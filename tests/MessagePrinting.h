#pragma once

// GoogleTest shows a message kind by its untranslated text, so that a
// failing comparison names the messages instead of their numbers.

#include "EvaluatorMessages.h"
#include "MessageKind.h"

#include <ostream>

inline void PrintTo(MessageKind kind, std::ostream* out)
{
    *out << UntranslatedText(kind);
}
