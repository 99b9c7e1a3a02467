#pragma once

// The sub-commands of helicoid-cli. Each takes the arguments after its own
// name and returns the process exit code.
int RunEval(int argc, char** argv);
int RunRender(int argc, char** argv);
int RunAnimate(int argc, char** argv);
