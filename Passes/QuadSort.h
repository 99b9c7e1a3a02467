#pragma once

class QuadStore;

// Sorts the records first to last (inclusive) of the store by ascending
// depth, with a quicksort whose order of equal depths is part of the
// picture: every pass and the tests rely on this exact order. Where no two
// records of equal depth differ, a faster sort gives the same order.
void SortQuads(QuadStore& quads, int first, int last);
