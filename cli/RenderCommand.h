#pragma once

// helicoid-cli render and animate: each takes the arguments after its name
// and returns the process exit code.
#include "CliTexts.h"

#include <chrono>

// Texts gives the messages about formulas, numbers and faults in the
// language chosen; Started is when the program started, from which
// --timeout counts.
int RunRender(int argc, char** argv, const CliTexts& texts,
              std::chrono::steady_clock::time_point started);
int RunAnimate(int argc, char** argv, const CliTexts& texts,
               std::chrono::steady_clock::time_point started);
