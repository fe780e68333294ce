/*
 * Words a failure in Russian or English, prints its reason to stderr and passes the text to a
 * replaceable function that shows it. SetFailureBox swaps that function for the whole process.
 */
#include "sdl/StartupFailure.h"

#include <SDL.h>

#include <cstdio>

namespace sdl {

namespace {
void ShowSdlBox(const FailureText& text) {
    // Works before and without SDL_Init; fails quietly when there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, text.title.c_str(), text.body.c_str(), nullptr);
}
FailureBox failureBox = ShowSdlBox;
}  // namespace

FailureBox SetFailureBox(FailureBox box) {
    const FailureBox previous = failureBox;
    // Null brings SDL's box back, so the pointer can be called without a check.
    failureBox = box != nullptr ? box : ShowSdlBox;
    return previous;
}

FailureText StartupFailureText(std::string_view language, const std::string& reason, bool started) {
    // The prefix matches both "ru" and "ru_RU".
    if (language.starts_with("ru")) {
        return {"Torchdeep", std::string(started ? "Игре пришлось остановиться."
                                                 : "Игра не может запуститься.") +
                                 "\n\n" + reason};
    }
    return {"Torchdeep", std::string(started ? "The game had to stop." : "The game cannot start.") +
                             "\n\n" + reason};
}

void ReportStartupFailure(std::string_view language, const std::string& reason, bool started,
                          bool showBox) {
    // Printed first, because the box holds the caller until it is closed.
    std::fprintf(stderr, "torchdeep: %s\n", reason.c_str());
    if (!showBox) {
        return;
    }
    failureBox(StartupFailureText(language, reason, started));
}

}  // namespace sdl
