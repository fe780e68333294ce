// The game's canvas in the page and its frame loop, handed to the browser: each frame runs from
// the browser's animation frame and returns to it. Once the picture has stood still with nothing
// running, the loop stops asking for frames and is woken by input, the game's next timer or the
// page coming back; nothing runs while the page is hidden.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/render/DrawList.h"
#include "sdl/DrawListRenderer.h"
#include "sdl/FrameHost.h"
#include "sdl/FramePacer.h"
#include "sdl/FrameTimer.h"
#include "sdl/InputRouter.h"
#include "sdl/SdlHandles.h"
#include "web/Browser.h"

namespace web {

class WebWindow {
public:
    // Opens the canvas at the page's size. Throws std::runtime_error with SDL's reason.
    WebWindow(const std::filesystem::path& dataFolder, sdl::Fonts& fonts);
    ~WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    // Starts the frames and returns; the browser runs them from here on. `onSuspend` hears
    // true when the page is hidden and false when it is back; `onEnd` once the game asked to end
    // and the loop has stopped.
    void Start(sdl::FrameHost& host, std::function<void(bool)> onSuspend,
               std::function<void()> onEnd);

    // From the page: its back gesture (kept in the page) and its visibility.
    void BackKey();
    void PageHidden(bool hidden);

    // A point of the game's canvas on the page, in CSS pixels from its top-left corner.
    engine::Vec2 ToPage(engine::Vec2 canvasPoint) const;

    // The window the page's calls go to; null before one is started.
    static WebWindow* Current() { return current; }

private:
    static void Tick(void* self) { static_cast<WebWindow*>(self)->Frame(); }
    static int WatchEvent(void* self, SDL_Event* event);
    static void StillTimer(void* self);

    void Frame();
    void Handle(const SDL_Event& event);
    // Sizes the canvas to the page and the device's pixel ratio; true when they had changed.
    bool FollowPage();
    void UpdateMapping();
    // Stops asking for frames until Wake, for `seconds` at most (forever when negative).
    void Sleep(double seconds);
    void Wake();

    sdl::WindowPtr window;
    sdl::RendererPtr renderer;
    sdl::DrawListRenderer drawer;
    sdl::InputRouter input;
    sdl::InputRouter::Mapping mapping{sdl::Letterbox(1, 1, sdl::Letterbox::CanvasSizeFor(1, 1))};
    sdl::FrameTimer timer;
    sdl::FramePacer pacer{0};
    engine::DrawList list;
    engine::DrawList shown;
    PageSize pageSize{0, 0, 0};
    sdl::FrameHost* host = nullptr;
    std::function<void(bool)> onSuspend;
    std::function<void()> onEnd;
    bool mustPresent = true;
    bool presented = false;
    bool inputArrived = false;
    bool hidden = false;
    bool sleeping = false;
    bool ended = false;
    long stillTimer = 0;
    // When the loop went to sleep on a still screen, or 0: the next frame may be as long as the
    // sleep, so the game's timers find the time they waited for has come.
    std::uint64_t sleptAt = 0;

    static WebWindow* current;
};

}  // namespace web
