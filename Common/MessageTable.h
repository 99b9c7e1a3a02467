#pragma once

#include "MessageKind.h"

// The languages the program speaks to its users in.
enum class MessageLanguage { English, Czech };

// The text of a message kind in a language: UTF-8, never empty. Both the
// window and helicoid-cli take their messages from this one table.
const char* MessageText(MessageKind kind, MessageLanguage language);
