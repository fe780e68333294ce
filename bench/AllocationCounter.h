// Counts every allocation the benchmark program makes, so a benchmark can show that a steady
// frame makes none.
#pragma once

// Allocations through operator new since the program started.
long long AllocationCount();
