// Marks a test that starts processes, talks over pipes or sets resource limits: the browser
// build's runtime, where the engine and game tests also run (under node), has none of them.
#pragma once

#include <gtest/gtest.h>

#if defined(__EMSCRIPTEN__)
#define TORCHDEEP_NEEDS_PROCESSES() \
    GTEST_SKIP() << "no processes, pipes or resource limits in the browser build's runtime"
#else
#define TORCHDEEP_NEEDS_PROCESSES() static_cast<void>(0)
#endif
