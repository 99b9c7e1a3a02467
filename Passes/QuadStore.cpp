#include "QuadStore.h"

std::array<TQuad, QuadCapacity> Quads{};
int QuadCount = 0;
