/*
 * Runs the game's frames inside the browser's main loop and pauses that loop while the picture
 * stands still. Start hooks up SDL's events and the page's resizes, then each Tick runs Frame:
 * read events, follow the page's size, step the host, build a draw list and present it only when
 * it differs from the last one shown. Sleep and Wake are the pair that pauses and resumes the
 * loop, and the flags hidden and ended keep Wake from resuming it.
 */
#include "web/WebWindow.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"
#include "web/Browser.h"

namespace web {

WebWindow* WebWindow::current = nullptr;

namespace {

sdl::WindowPtr OpenCanvas() {
    const PageSize page = CurrentPageSize();
    sdl::WindowPtr window(SDL_CreateWindow("Torchdeep", SDL_WINDOWPOS_UNDEFINED,
                                           SDL_WINDOWPOS_UNDEFINED, page.width, page.height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw std::runtime_error(std::string("Cannot open the canvas: ") + SDL_GetError());
    }
    return window;
}

// Tries an accelerated renderer first and falls back to software; the error thrown is that of the
// second attempt.
sdl::RendererPtr OpenRenderer(SDL_Window* window) {
    sdl::RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("Cannot draw into the canvas: ") + SDL_GetError());
    }
    return renderer;
}

// Microseconds from the page's monotonic clock.
std::uint64_t Now() {
    // The clock gives milliseconds with a fraction: 16.7 becomes 16700.
    return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0);
}

}  // namespace

// The renderer needs the window and the drawer needs the renderer, so the members must stay
// declared in this order.
WebWindow::WebWindow(const std::filesystem::path& dataFolder, sdl::Fonts& fonts)
    : window(OpenCanvas()),
      renderer(OpenRenderer(window.get())),
      drawer(renderer.get(), dataFolder, fonts),
      timer(1000000) {}

WebWindow::~WebWindow() {
    // SDL finds the watch by the same function and pointer that Start added.
    SDL_DelEventWatch(&WebWindow::WatchEvent, this);
    if (stillTimer != 0) {
        emscripten_clear_timeout(stillTimer);
    }
    if (current == this) {
        current = nullptr;
    }
}

// The host is kept by pointer and must outlive the frames. It is set before UpdateMapping, which
// calls it, and FollowPage comes first so that the mapping is measured on the resized canvas.
void WebWindow::Start(sdl::FrameHost& host_, std::function<void(bool)> onSuspend_,
                      std::function<void()> onEnd_) {
    host = &host_;
    onSuspend = std::move(onSuspend_);
    onEnd = std::move(onEnd_);
    current = this;
    SDL_AddEventWatch(&WebWindow::WatchEvent, this);
    // A turned phone, a resized window or a zoom (a new pixel ratio) wakes the loop, whose next
    // frame takes the page's new size.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                   [](int, const EmscriptenUiEvent*, void* self) -> EM_BOOL {
                                       static_cast<WebWindow*>(self)->Wake();
                                       return false;
                                   });
    FollowPage();
    UpdateMapping();
    timer.Restart(Now());
    // The first 0 leaves the pace to the browser's animation frames; the second makes the call
    // return instead of holding the caller.
    emscripten_set_main_loop_arg(&WebWindow::Tick, this, 0, 0);
}

int WebWindow::WatchEvent(void* self, SDL_Event*) {
    // Called as SDL queues the event, from the page's own event handler: the sleeping loop
    // is asked for a frame, which reads the event.
    static_cast<WebWindow*>(self)->Wake();
    return 0;
}

void WebWindow::StillTimer(void* self) {
    auto& me = *static_cast<WebWindow*>(self);
    // The timeout has fired, so its id is dropped before Wake would try to clear it.
    me.stillTimer = 0;
    me.Wake();
}

// A second call while asleep keeps the first sleptAt, so the whole sleep is counted. A timeout
// already pending is kept too, and a negative time sets none.
void WebWindow::Sleep(double seconds) {
    if (!sleeping) {
        sleeping = true;
        sleptAt = Now();
        emscripten_pause_main_loop();
    }
    if (seconds >= 0 && stillTimer == 0) {
        stillTimer = emscripten_set_timeout(&WebWindow::StillTimer, seconds * 1000.0, this);
    }
}

void WebWindow::Wake() {
    if (stillTimer != 0) {
        emscripten_clear_timeout(stillTimer);
        stillTimer = 0;
    }
    // The timeout is dropped in any case, but a hidden or ended game stays paused.
    if (sleeping && !hidden && !ended) {
        sleeping = false;
        emscripten_resume_main_loop();
    }
}

void WebWindow::BackKey() {
    if (host && !ended) {
        host->BackKey();
        // This key does not come through SDL's queue, so the input is noted here for the pacer.
        inputArrived = true;
        Wake();
    }
}

void WebWindow::PageHidden(bool nowHidden) {
    // A repeated report would otherwise suspend or resume the game twice.
    if (nowHidden == hidden || ended) {
        return;
    }
    hidden = nowHidden;
    if (hidden) {
        // No frames and no game time until the page is back.
        Sleep(-1);
        if (stillTimer != 0) {
            emscripten_clear_timeout(stillTimer);
            stillTimer = 0;
        }
    }
    if (onSuspend) {
        onSuspend(hidden);
    }
    if (!hidden) {
        // The time away is not the game's.
        timer.Restart(Now());
        // Clearing this keeps the next frame from counting the hidden time as a sleep.
        sleptAt = 0;
        mustPresent = true;
        Wake();
    }
}

bool WebWindow::FollowPage() {
    const PageSize page = CurrentPageSize();
    // pageSize starts as zeros, so the first call takes the page's real size.
    if (page.width == pageSize.width && page.height == pageSize.height &&
        page.pixelRatio == pageSize.pixelRatio) {
        return false;
    }
    pageSize = page;
    // SDL sizes the canvas's pixels by the pixel ratio it reads here; its CSS size is the page's.
    SDL_SetWindowSize(window.get(), page.width, page.height);
    emscripten_set_element_css_size("#canvas", page.width, page.height);
    return true;
}

void WebWindow::UpdateMapping() {
    int pointsW = 1;
    int pointsH = 1;
    SDL_GetWindowSize(window.get(), &pointsW, &pointsH);
    int pixelsW = 1;
    int pixelsH = 1;
    SDL_GetRendererOutputSize(renderer.get(), &pixelsW, &pixelsH);
    // Drawable pixels per window point: 1600 pixels across 800 points give 2, and an inset of 44
    // then becomes 88 pixels. The max keeps a zero size from dividing.
    const float perPointX = static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1));
    const float perPointY = static_cast<float>(pixelsH) / static_cast<float>(std::max(pointsH, 1));
    mapping = {sdl::Letterbox(pixelsW, pixelsH, sdl::Letterbox::CanvasSizeFor(pixelsW, pixelsH)),
               perPointX, perPointY, pixelsW, pixelsH};
    host->ScreenChanged(pixelsW, pixelsH);
    // The notch and rounded corners, as the page's CSS reports them, in drawable pixels.
    const Insets insets = SafeAreaInsets();
    const float left = insets.left * perPointX;
    const float top = insets.top * perPointY;
    const float right = insets.right * perPointX;
    const float bottom = insets.bottom * perPointY;
    const float w = static_cast<float>(pixelsW);
    const float h = static_cast<float>(pixelsH);
    // Insets that would leave no room between them are not applied.
    if (left + right < w && top + bottom < h) {
        engine::Screen::Set(w, h, engine::SafeInsets{left, top, right, bottom});
    }
}

// The way back through UpdateMapping's figures: canvas to drawable pixels, then at 2 pixels per
// point, pixel 300 is 150 on the page.
engine::Vec2 WebWindow::ToPage(engine::Vec2 canvasPoint) const {
    const engine::Vec2 pixels = mapping.letterbox.ToPixels(canvasPoint);
    return {pixels.x / mapping.pixelsPerPointX, pixels.y / mapping.pixelsPerPointY};
}

void WebWindow::Handle(const SDL_Event& event) {
    // Window events count as input for the pacer as well.
    inputArrived = true;
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESIZED) {
            UpdateMapping();
            mustPresent = true;
        } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            mustPresent = true;
        }
        return;
    }
    input.Route(event, mapping, *host);
}

void WebWindow::Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
    if (hidden) {
        Sleep(-1);
        return;
    }
    if (FollowPage()) {
        UpdateMapping();
        mustPresent = true;
        inputArrived = true;
    }
    if (host->QuitRequested()) {
        // Set before the loop is cancelled, so a later event or page call cannot resume it; onEnd
        // runs last, with no frame to follow.
        ended = true;
        emscripten_cancel_main_loop();
        if (onEnd) {
            onEnd();
        }
        return;
    }
    const std::uint64_t frameStart = Now();
    const bool input = inputArrived;
    inputArrived = false;
    // Microseconds to seconds: asleep at 2000000 and drawn at 5500000 gives 3.5. Zero means the
    // loop did not sleep.
    const double slept = sleptAt != 0 ? static_cast<double>(frameStart - sleptAt) / 1e6 : 0;
    sleptAt = 0;
    host->Step(timer.Next(frameStart, slept));
    host->Build(list);
    const bool changed = mustPresent || list != shown;
    if (changed) {
        drawer.Draw(list);
        SDL_RenderPresent(renderer.get());
        if (!presented) {
            presented = true;
            MarkFirstFrame();
        }
        // shown now holds the picture on the screen, for the next frame to compare with.
        std::swap(list, shown);
        mustPresent = false;
    }
    // The pacer learns whether the picture changed, whether input came and when the host is next
    // due, and decides from these if the loop may rest.
    pacer.Frame(changed, input, host->SecondsUntilDue());
    if (pacer.Still()) {
        // Until input comes or the game's next timer is due; nothing is due: until input.
        const double wait = pacer.WaitBefore(static_cast<double>(Now() - frameStart) / 1e6);
        // An infinite wait becomes -1, which sleeps without a timeout.
        Sleep(std::isinf(wait) ? -1 : wait);
    }
}

}  // namespace web

extern "C" {

// Called by the page (page/game.js).
EMSCRIPTEN_KEEPALIVE void torchdeep_back_key() {
    // The page may call before Start has set a window; the call is then dropped.
    if (web::WebWindow* window = web::WebWindow::Current()) {
        window->BackKey();
    }
}

EMSCRIPTEN_KEEPALIVE void torchdeep_page_hidden(int hidden) {
    if (web::WebWindow* window = web::WebWindow::Current()) {
        window->PageHidden(hidden != 0);
    }
}
}
