#include "ProgramBuilder.h"

int TProgramBuilder::Emit(TOperation Operation, unsigned char Code, int Left, int Right)
{
    const int target = static_cast<int>(program_.Registers.size());
    program_.Registers.push_back(0);
    program_.Instructions.push_back({Operation, Code, target, Left, Right});
    return target;
}
