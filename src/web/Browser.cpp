/*
 * Lets the C++ side talk to the web page through small JavaScript functions made with EM_JS. Text
 * comes back as a malloc'd copy that Take or Optional frees, and numbers are written straight into
 * the caller's memory. Saves, insets and the end screen go through hooks on Module, and a hook the
 * page has not set is skipped or replaced by a default.
 */
#include "web/Browser.h"

#include <emscripten.h>

#include <cstdlib>

namespace web {

namespace {

// A string made by the page with malloc, taken over and freed here.
std::string Take(char* text) {
    if (!text) {
        return {};
    }
    std::string copy(text);
    std::free(text);
    return copy;
}

// Null from the page means there is no problem to tell of, which stays distinct from an empty
// text.
std::optional<std::string> Optional(char* text) {
    if (!text) {
        return std::nullopt;
    }
    return Take(text);
}

// clang-format off
EM_JS(char*, PageLanguage, (), {
    // The address's lang parameter ("?lang=ru") wins over the browser's languages.
    const language = new URLSearchParams(location.search).get("lang") ||
                     (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return allocateUTF8(language);
});

EM_JS(int, PageOpen, (const char* address), {
    const opened = window.open(UTF8ToString(address), "_blank", "noopener");
    return opened === null ? 0 : 1;
});

// An unset or empty problem becomes 0, which Optional turns into nothing.
EM_JS(char*, PageStorageProblem, (), {
    const problem = Module.torchdeepStorageProblem;
    return problem ? allocateUTF8(String(problem)) : 0;
});

EM_JS(char*, PageSyncProblem, (), {
    const problem = Module.torchdeepSyncProblem;
    return problem ? allocateUTF8(String(problem)) : 0;
});

EM_JS(void, PageSync, (), {
    if (Module.torchdeepSync) {
        Module.torchdeepSync();
    }
});

// Without the hook all four insets are 0. The heap view is indexed by floats, so the byte address
// is divided by four: 4096 becomes index 1024.
EM_JS(void, PageInsets, (float* out), {
    const insets = Module.torchdeepInsets ? Module.torchdeepInsets() : [0, 0, 0, 0];
    for (let i = 0; i < 4; ++i) {
        HEAPF32[(out >> 2) + i] = insets[i];
    }
});

// A page reporting no size still gives 1 x 1.
EM_JS(void, PageMeasure, (int* out, float* ratio), {
    HEAP32[out >> 2] = Math.max(1, Math.round(window.innerWidth));
    HEAP32[(out >> 2) + 1] = Math.max(1, Math.round(window.innerHeight));
    HEAPF32[ratio >> 2] = window.devicePixelRatio || 1;
});

// Only the first call notes the time; later ones leave it as it is.
EM_JS(void, PageFirstFrame, (), {
    if (Module.torchdeepFirstFrame === undefined) {
        Module.torchdeepFirstFrame = performance.now();
    }
});

EM_JS(void, PageEnded, (), {
    if (Module.torchdeepEnded) {
        Module.torchdeepEnded();
    }
});
// clang-format on

}  // namespace

std::string BrowserLanguage() {
    return Take(PageLanguage());
}

bool OpenInNewTab(const std::string& address) {
    return PageOpen(address.c_str()) != 0;
}

std::optional<std::string> StorageProblem() {
    return Optional(PageStorageProblem());
}

void SyncSaves() {
    PageSync();
}

std::optional<std::string> SyncProblem() {
    return Optional(PageSyncProblem());
}

Insets SafeAreaInsets() {
    float values[4] = {0, 0, 0, 0};
    PageInsets(values);
    return {values[0], values[1], values[2], values[3]};
}

PageSize CurrentPageSize() {
    int size[2] = {1, 1};
    float ratio = 1;
    PageMeasure(size, &ratio);
    return {size[0], size[1], ratio > 0 ? ratio : 1};
}

void MarkFirstFrame() {
    PageFirstFrame();
}

void ShowEnded() {
    PageEnded();
}

}  // namespace web
