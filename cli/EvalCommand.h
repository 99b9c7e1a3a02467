#pragma once

// helicoid-cli eval: takes the arguments after its name and returns the
// process exit code.
int RunEval(int argc, char** argv);
