// The desktop window: a resizable portrait window with the canvas letterboxed into it, and the
// frame loop that feeds input to the game, steps it, draws and presents at the display's pace.
// A frame that shows what is already shown is not presented, a still screen sleeps on the event
// queue, and nothing runs while the window is minimised or in the background.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/FrameHost.h"
#include "sdl/InputRouter.h"
#include "sdl/SdlHandles.h"

namespace sdl {

class GameWindow {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        std::string title = "Torchdeep";
    };

    // Opens the window with an accelerated, vsynced renderer, or a software one when there is
    // none. Throws std::runtime_error with SDL's reason when no window can be made.
    GameWindow(const Settings& settings, const std::filesystem::path& dataFolder, Fonts& fonts);

    // Keeps large rasterised pictures in `folder` between runs, for a quicker start.
    void UseRasterCache(std::filesystem::path folder) { drawer.UseRasterCache(std::move(folder)); }

    // Runs frames until the window is closed or the game asks to end, or after `frameLimit`
    // presented frames when it is above 0. `onSuspend` hears true when play stops for the
    // background and false when it resumes (to pause the sound).
    // `stopWhen`, when given, ends the run after the first presented frame for which it holds.
    // `onShown`, when given, hears of every presented frame that no scene load is behind.
    void Run(FrameHost& host, const std::function<void(bool)>& onSuspend, int frameLimit = 0,
             const std::function<bool()>& stopWhen = {}, const std::function<void()>& onShown = {});

    const char* RendererName() const;

    // When the last frame was presented, in seconds of the system clock since 1970 (for timing
    // start-up from outside); 0 before the first.
    double LastPresentedAt() const { return lastPresentedAt; }

private:
    // Handles one event; false once the loop should end.
    bool Handle(const SDL_Event& event, FrameHost& host);
    // Waits up to `seconds` on the event queue, handling what comes; a still screen's wait
    // ends at the first event. False once the loop should end.
    bool WaitForNextFrame(double seconds, bool still, FrameHost& host);
    // Longer than this a timed wait is no different from waiting for an event (a day).
    static constexpr double kLongestTimedSleep = 86400;
    double RefreshRate() const;
    void UpdateMapping(FrameHost& host);
    void ToggleFullscreen();
    // Once a scene has loaded (its loading let go of what it read), and after the pictures and
    // texts dropped since the last time add up to a few megabytes, the allocator's free pages go
    // back to the system. `loading`: whether a scene is being loaded now.
    void GiveBackWhatWasDropped(bool loading);
    static constexpr std::size_t kGiveBackAfterBytes = 4u << 20;
    // With TORCHDEEP_MEMORY_LOG naming a file, a line a minute of what the window holds.
    void LogMemory(std::uint64_t now);

    WindowPtr window;
    RendererPtr renderer;
    DrawListRenderer drawer;
    InputRouter input;
    InputRouter::Mapping mapping{Letterbox(1, 1, {})};
    engine::DrawList list;
    engine::DrawList shown;   // what the window shows now
    bool mustPresent = true;  // the window lost its picture (exposed, resized) or shows none
    bool visible = false;     // opened hidden, shown with its first picture
    bool inputArrived = false;
    bool minimised = false;
    bool focused = true;
    std::size_t releasedAtLastGiveBack = 0;
    bool wasLoading = false;
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> memoryLog;
    std::uint64_t memoryLogStart = 0;
    std::uint64_t memoryLogNext = 0;
    std::uint64_t presented = 0;
    double lastPresentedAt = 0;
};

}  // namespace sdl
