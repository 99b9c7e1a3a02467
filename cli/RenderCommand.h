#pragma once

// helicoid-cli render and animate: each takes the arguments after its name
// and returns the process exit code.
int RunRender(int argc, char** argv);
int RunAnimate(int argc, char** argv);
