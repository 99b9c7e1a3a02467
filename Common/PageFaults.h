#pragma once

#include <cstddef>

// Maps, in one request to the kernel, the pages of memory about to be
// written from start on. Each page first touched one by one costs a fault
// of its own, which on a virtual machine takes microseconds: a picture of
// 500 x 600 pixels spans 220 pages, the store of a default pass 80. Where
// the kernel cannot do it nothing happens, and the pages fault as before.
void MapPagesForWriting(void* start, std::size_t bytes);
