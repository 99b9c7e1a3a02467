#include "Commands.h"

#include <cstdio>

int RunRender(int, char**)
{
    std::fputs("helicoid-cli render: not built yet\n", stderr);
    return 2;
}

int RunAnimate(int, char**)
{
    std::fputs("helicoid-cli animate: not built yet\n", stderr);
    return 2;
}
