#include "PageFaults.h"

#if defined(__EMSCRIPTEN__)

// WebAssembly's memory is one array that the module owns whole: there are
// no pages for a kernel to map, and nothing to ask for.
void MapPagesForWriting(void*, std::size_t) {}

#else

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

// Linux 5.14 and later; older headers lack the name.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void MapPagesForWriting(void* start, std::size_t bytes)
{
    // Only whole pages inside the range: the pages it shares with memory
    // around it belong to someone else's writing.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (from + page - 1) / page * page;
    const std::uintptr_t end = (from + bytes) / page * page;
    if (start == nullptr || end <= first)
        return;
    // An older kernel refuses the advice; the pages then fault when written.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

#endif
