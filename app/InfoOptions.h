#pragma once

#include <optional>
#include <ostream>

// The options helicoid answers itself, before the application object or any
// window exists, so they work without a display: --version and --help print
// to Output and give the exit status, 0, or 1 when Output could not be
// written (a full disk; the reason goes to Errors). Without them the result
// is empty and the arguments are Qt's (-platform NAME and the like).
std::optional<int> HandleInfoOption(int argc, const char* const* argv, std::ostream& output,
                                    std::ostream& errors);
