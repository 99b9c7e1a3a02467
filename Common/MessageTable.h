#pragma once

#include "MessageKind.h"

#include <cstddef>

// The languages the program speaks to its users in.
enum class MessageLanguage { English, Czech };

// The text of a message kind in a language: UTF-8, never empty. Both the
// window and helicoid-cli take their messages from this one table.
const char* MessageText(MessageKind kind, MessageLanguage language);

// How many warnings about one field (or one setup file) are shown at most;
// the rest are counted in one line of MoreWarnings. A formula of a megabyte
// has as many warnings as characters, and listing them all would bury
// everything else, the terminal or the panel with them.
inline constexpr std::size_t WarningsShown = 20;
