// What the game asks of the page it runs in: the browser's language, opening a link, how the
// saves reach the browser's storage, the page's size and safe area. Full screen is the page's
// own (F11, or the installed game), since browsers grant it only inside a key press or a tap.
// The page side lives in page/game.js.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace web {

// The language the page address asks for (?lang=ru), else the first one the browser asks for
// ("ru-RU"), or empty.
std::string BrowserLanguage();

// Opens the address in a new tab; false when the page refused (a pop-up blocker).
bool OpenInNewTab(const std::string& address);

// Why the browser's storage could not be opened at start-up (private browsing, storage turned
// off), or nothing when the saves folder is backed by it.
std::optional<std::string> StorageProblem();

// Copies the saves folder to the browser's storage: one copy at a time, another one queued when
// asked during a copy, a failed copy retried. Returns at once.
void SyncSaves();

// Why copies to the storage keep failing (a full disk, storage cleared under the page), once
// they have failed several times in a row; nothing while they succeed.
std::optional<std::string> SyncProblem();

// The safe area's insets from the page's CSS (env(safe-area-inset-*)), in CSS pixels.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};
Insets SafeAreaInsets();

// The page's size in CSS pixels and the device's pixels per CSS pixel.
struct PageSize {
    int width = 1;
    int height = 1;
    float pixelRatio = 1;
};
PageSize CurrentPageSize();

// Notes in the page when the first frame was shown (milliseconds since navigation), for the
// start-up figures.
void MarkFirstFrame();

// Tells the page the game has ended (the menu's exit): it shows so in place of the game.
void ShowEnded();

}  // namespace web
