// Counts every allocation the benchmark program makes, so a benchmark can show that a steady
// frame makes none.
#pragma once

// Allocations through operator new since the program started (always 0 in a build with
// AddressSanitizer, which keeps its own operator new).
long long AllocationCount();
// Whether this build counts them at all.
bool AllocationsCounted();
