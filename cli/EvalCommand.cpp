#include "Commands.h"

#include <cstdio>

int RunEval(int, char**)
{
    std::fputs("helicoid-cli eval: not built yet\n", stderr);
    return 2;
}
