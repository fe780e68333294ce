// What a player who started the game from the desktop sees when it cannot start or has to stop:
// the reason on stderr and, in window mode, in a message box, worded in the player's language.
#pragma once

#include <string>
#include <string_view>

namespace sdl {

struct FailureText {
    std::string title;
    std::string body;
};

// `language` is a code such as "ru" or "en_US"; anything but Russian is told in English. The
// reason itself is the game's own message (which names files and folders) and stays as it is.
FailureText StartupFailureText(std::string_view language, const std::string& reason, bool started);

// Prints the reason to stderr and, with `showBox`, shows it in a message box until the player
// closes it (nothing more when there is no display to show it on).
void ReportStartupFailure(std::string_view language, const std::string& reason, bool started,
                          bool showBox);

// What shows the box: SDL's simple message box unless a test puts its own in place. Returns the
// one it replaces.
using FailureBox = void (*)(const FailureText& text);
FailureBox SetFailureBox(FailureBox box);

}  // namespace sdl
