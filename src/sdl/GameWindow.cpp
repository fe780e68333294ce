#include "sdl/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

#include "sdl/FramePacer.h"
#include "sdl/FrameTimer.h"
#include "sdl/Heap.h"

namespace sdl {

namespace {

WindowPtr OpenWindow(const GameWindow::Settings& settings) {
    WindowPtr window(SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
        settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) {
        throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    }
    return window;
}

// An OpenGL renderer whose driver draws on the processor (Mesa's llvmpipe or softpipe, a virtual
// machine's fallback): every frame then goes through a GL texture drawn in software, which costs
// several times what SDL's own software renderer costs blitting straight into the window.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    if (!SDL_GL_GetCurrentContext()) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) {
        return false;
    }
    const std::string_view driver(reinterpret_cast<const char*>(name));
    for (const std::string_view soft :
         {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (driver.find(soft) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

RendererPtr OpenRenderer(SDL_Window* window) {
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // A renderer the player chose (SDL_RENDER_DRIVER) is kept whatever it costs.
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && DrawsOnTheProcessor(renderer.get())) {
        renderer.reset();
        // Without a GPU, the window's own pixels (shared memory on X11) are the cheapest way out.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        // The graphics driver's tens of megabytes are free again, but held inside the heap.
        heap::GiveBackFreePages();
    }
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
    return renderer;
}

}  // namespace

GameWindow::GameWindow(const Settings& settings, const std::filesystem::path& dataFolder,
                       Fonts& fonts)
    : window(OpenWindow(settings)),
      renderer(OpenRenderer(window.get())),
      drawer(renderer.get(), dataFolder, fonts) {
    if (const char* file = SDL_getenv("TORCHDEEP_MEMORY_LOG"); file && *file) {
        memoryLog.reset(std::fopen(file, "a"));
    }
}

void GameWindow::GiveBackWhatWasDropped(bool loading) {
    const std::size_t released = drawer.ReleasedBytes();
    const bool loaded = wasLoading && !loading;
    wasLoading = loading;
    if (loaded || released - releasedAtLastGiveBack >= kGiveBackAfterBytes) {
        heap::GiveBackFreePages();
        releasedAtLastGiveBack = released;
    }
}

void GameWindow::LogMemory(std::uint64_t now) {
    if (!memoryLog || now < memoryLogNext) {
        return;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    if (memoryLogNext == 0) {
        memoryLogStart = now;
    }
    memoryLogNext = now + 60 * frequency;
    const auto mib = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
    std::fprintf(
        memoryLog.get(),
        "%.0f s, %llu frames presented: pictures and texts %zu + %zu, %.1f MiB of %.1f MiB "
        "(%.1f MiB let go); heap %s\n",
        static_cast<double>(now - memoryLogStart) / static_cast<double>(frequency),
        static_cast<unsigned long long>(presented), drawer.CachedPictures(), drawer.CachedTexts(),
        mib(drawer.CachedBytes()), mib(drawer.CacheBudget()), mib(drawer.ReleasedBytes()),
        heap::Describe(heap::Now()).c_str());
    std::fflush(memoryLog.get());
}

const char* GameWindow::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "unknown";
}

void GameWindow::UpdateMapping(FrameHost& host) {
    int pointsW = 1;
    int pointsH = 1;
    SDL_GetWindowSize(window.get(), &pointsW, &pointsH);
    int pixelsW = 1;
    int pixelsH = 1;
    SDL_GetRendererOutputSize(renderer.get(), &pixelsW, &pixelsH);
    mapping = {Letterbox(pixelsW, pixelsH, Letterbox::CanvasSizeFor(pixelsW, pixelsH)),
               static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1)),
               static_cast<float>(pixelsH) / static_cast<float>(std::max(pointsH, 1)), pixelsW,
               pixelsH};
    host.ScreenChanged(pixelsW, pixelsH);
}

void GameWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

double GameWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        // Zero stands for unknown, which FramePacer turns into 60 Hz.
        return 0;
    }
    return mode.refresh_rate;
}

bool GameWindow::Handle(const SDL_Event& event, FrameHost& host) {
    // Whatever arrives may change what the game shows next.
    inputArrived = true;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised = false;
                    mustPresent = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    mustPresent = true;  // the system dropped what the window showed
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Done at once, so pointer events later in the queue are already converted
                    // with the new size.
                    UpdateMapping(host);
                    mustPresent = true;
                    break;
                default:
                    break;
            }
            return true;
        case SDL_KEYDOWN:
            // Ignoring repeats keeps a held F11 from switching back and forth.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0) {
                ToggleFullscreen();
                return true;
            }
            break;
        default:
            break;
    }
    input.Route(event, mapping, host);
    return true;
}

bool GameWindow::WaitForNextFrame(double seconds, bool still, FrameHost& host) {
    if (!(seconds < kLongestTimedSleep)) {
        // Nothing is due: only an event can change what the screen shows.
        SDL_Event event;
        if (!SDL_WaitEvent(&event)) {
            return true;
        }
        return Handle(event, host);
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 end = SDL_GetPerformanceCounter() + static_cast<Uint64>(seconds * frequency);
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= end) {
            return true;
        }
        const int ms = static_cast<int>((end - now) * 1000 / frequency);
        if (ms <= 0) {
            return true;  // less than a millisecond: not worth a sleep
        }
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, ms)) {
            return true;
        }
        if (!Handle(event, host)) {
            return false;
        }
        if (still) {
            return true;
        }
    }
}

void GameWindow::Run(FrameHost& host, const std::function<void(bool)>& onSuspend, int frameLimit,
                     const std::function<bool()>& stopWhen, const std::function<void()>& onShown) {
    int frames = 0;
    double sleptStill = 0;
    FrameTimer timer(SDL_GetPerformanceFrequency());
    FramePacer pacer(RefreshRate());
    Uint64 lastPresent = 0;  // when the last present returned; 0 before the first
    UpdateMapping(host);
    timer.Restart(SDL_GetPerformanceCounter());
    bool running = true;
    while (running) {
        SDL_Event event;
        while (running && SDL_PollEvent(&event)) {
            running = Handle(event, host);
        }
        if (running && (minimised || !focused)) {
            // Sleep on the event queue: no frames, no game time, until the player is back.
            if (onSuspend) {
                onSuspend(true);
            }
            while (running && (minimised || !focused) && SDL_WaitEvent(&event)) {
                running = Handle(event, host);
            }
            if (onSuspend) {
                onSuspend(false);
            }
            timer.Restart(SDL_GetPerformanceCounter());
            mustPresent = true;
            continue;
        }
        if (!running || host.QuitRequested()) {
            break;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        const bool input = inputArrived;
        inputArrived = false;
        // After a still screen's sleep the frame may be as long as the sleep (see FrameTimer).
        host.Step(timer.Next(frameStart, sleptStill));
        sleptStill = 0;
        if (host.QuitRequested()) {
            break;
        }
        host.Build(list);
        const bool newPicture = list != shown;
        const bool changed = mustPresent || newPicture;
        // A present sooner than the display's next refresh would wait for it (vsync, or SDL's
        // stand-in for it). Behind the loading screen the bar waits and the load goes on, and a
        // picture shown again only because the window may have lost it waits too; either is
        // presented by a later frame (the loop keeps frames coming while one is owed).
        const bool refreshed =
            lastPresent == 0 ||
            static_cast<double>(frameStart - lastPresent) >=
                pacer.Period() * static_cast<double>(SDL_GetPerformanceFrequency());
        const bool presentNow = changed && (refreshed || (newPicture && !host.Loading()));
        if (presentNow) {
            drawer.Draw(list);
            SDL_RenderPresent(renderer.get());
            lastPresent = SDL_GetPerformanceCounter();
            lastPresentedAt =
                std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
            std::swap(list, shown);
            mustPresent = false;
            ++presented;
            GiveBackWhatWasDropped(host.Loading());
            LogMemory(SDL_GetPerformanceCounter());
            if (!visible) {
                // The window comes up with its first picture, never black; shown, it is drawn
                // again in case the system dropped what was presented while hidden.
                SDL_ShowWindow(window.get());
                visible = true;
                mustPresent = true;
            }
        }
        // A frame that showed the same picture again still counts as shown.
        if (frameLimit > 0 && ++frames >= frameLimit) {
            break;
        }
        if (presentNow && onShown && !host.Loading()) {
            onShown();
        }
        if (presentNow && stopWhen && stopWhen()) {
            break;
        }
        pacer.Frame(changed, input, host.SecondsUntilDue());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        const bool still = pacer.Still();
        const Uint64 sleepStart = SDL_GetPerformanceCounter();
        // A run that counts its frames keeps them coming, still or not; a scene load goes on
        // at once, the loading screen showing its bar as it can.
        double wait = frameLimit > 0 || stopWhen ? std::min(pacer.WaitBefore(spent), pacer.Period())
                                                 : pacer.WaitBefore(spent);
        if (host.Loading()) {
            wait = 0;
        }
        running = WaitForNextFrame(wait, still, host);
        if (still) {
            sleptStill = static_cast<double>(SDL_GetPerformanceCounter() - sleepStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
        }
    }
}

}  // namespace sdl
