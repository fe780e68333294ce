/*
 * Wraps glibc's mallopt, malloc_trim and mallinfo2. Without glibc the two setters compile to
 * nothing, and where mallinfo2 is not available the figures keep their defaults, which Describe
 * reports as unknown.
 */
#include "sdl/Heap.h"

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sdl::heap {

void MapLargeBlocksApart(std::size_t bytes) {
#if defined(__GLIBC__)
    // Setting the threshold also stops glibc from raising it on its own.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#else
    (void)bytes;
#endif
}

void GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

Figures Now() {
    Figures figures;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    figures.known = true;
    // uordblks counts only what is handed out inside the heaps, so the mapped bytes in hblkhd are
    // added.
    figures.inUse = info.uordblks + info.hblkhd;
    figures.free = info.fordblks;
    figures.mapped = info.hblkhd;
#endif
    return figures;
}

std::string Describe(const Figures& figures) {
    if (!figures.known) {
        return "unknown";
    }
    // 1 << 20 is 1048576, so 1572864 bytes print as 1.5.
    const auto mib = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    char text[96];
    std::snprintf(text, sizeof text, "in use %.1f MiB, free inside %.1f MiB, mapped %.1f MiB",
                  mib(figures.inUse), mib(figures.free), mib(figures.mapped));
    return text;
}

}  // namespace sdl::heap
