// What the C library's allocator holds for the process, and handing back what it keeps free.
// Pictures come and go in blocks of hundreds of kilobytes; left to itself, glibc's allocator
// raises the size from which it maps blocks apart after the first such block is freed, and from
// then on keeps freed pictures inside its heaps, where they hold memory after the picture is gone.
// Elsewhere (another C library, the browser) these do nothing and report nothing.
#pragma once

#include <cstddef>
#include <string>

namespace sdl::heap {

inline constexpr std::size_t kLargeBlock = 128 * 1024;
// From now on, blocks of `bytes` and more are mapped on their own and unmapped when freed.
void MapLargeBlocksApart(std::size_t bytes = kLargeBlock);

// Hands the free pages inside the allocator's heaps back to the system.
void GiveBackFreePages();

struct Figures {
    bool known = false;
    std::size_t inUse = 0;   // bytes handed out, heaps and mapped blocks together
    std::size_t free = 0;    // bytes free inside the heaps, their pages given back or not
    std::size_t mapped = 0;  // bytes in blocks mapped on their own
};
Figures Now();

// "in use 20.1 MiB, free inside 3.2 MiB, mapped 10.0 MiB", or "unknown".
std::string Describe(const Figures& figures);

}  // namespace sdl::heap
