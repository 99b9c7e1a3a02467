#pragma once

// helicoid-cli eval: takes the arguments after its name and returns the
// process exit code.
#include "CliTexts.h"

// Texts gives the messages about the formula in the language chosen.
int RunEval(int argc, char** argv, const CliTexts& texts);
