#include "QuadStore.h"

std::array<Quad, QuadCapacity> Quads{};
int QuadCount = 0;
