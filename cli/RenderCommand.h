#pragma once

// helicoid-cli render and animate: each takes the arguments after its name
// and returns the process exit code.
#include "CliTexts.h"

// Texts gives the messages about formulas, numbers and faults in the
// language chosen.
int RunRender(int argc, char** argv, const CliTexts& texts);
int RunAnimate(int argc, char** argv, const CliTexts& texts);
