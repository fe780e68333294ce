#include "sdl/GameWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "sdl/FrameTimer.h"

namespace sdl {

namespace {

WindowPtr OpenWindow(const GameWindow::Settings& settings) {
    WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw std::runtime_error(std::string("Cannot open the window: ") + SDL_GetError());
    }
    return window;
}

RendererPtr OpenRenderer(SDL_Window* window) {
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
    return renderer;
}

constexpr double kShortestFrame = 1.0 / 240;

}  // namespace

GameWindow::GameWindow(const Settings& settings, const std::filesystem::path& dataFolder,
                       Fonts& fonts)
    : window(OpenWindow(settings)),
      renderer(OpenRenderer(window.get())),
      drawer(renderer.get(), dataFolder, fonts) {}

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
    const float canvasHeight = Letterbox::CanvasHeightFor(pixelsW, pixelsH);
    mapping = {Letterbox(pixelsW, pixelsH, canvasHeight),
               static_cast<float>(pixelsW) / static_cast<float>(std::max(pointsW, 1)),
               static_cast<float>(pixelsH) / static_cast<float>(std::max(pointsH, 1)), pixelsW,
               pixelsH};
    host.ScreenChanged(pixelsW, pixelsH);
}

void GameWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GameWindow::Handle(const SDL_Event& event, FrameHost& host) {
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
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateMapping(host);
                    break;
                default:
                    break;
            }
            return true;
        case SDL_KEYDOWN:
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

void GameWindow::Run(FrameHost& host, const std::function<void(bool)>& onSuspend, int frameLimit) {
    int presented = 0;
    FrameTimer timer(SDL_GetPerformanceFrequency());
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
            continue;
        }
        if (!running || host.QuitRequested()) {
            break;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        host.Step(timer.Next(frameStart));
        if (host.QuitRequested()) {
            break;
        }
        host.Build(list);
        drawer.Draw(list);
        SDL_RenderPresent(renderer.get());
        if (frameLimit > 0 && ++presented >= frameLimit) {
            break;
        }
        // Without a working vsync (some drivers, virtual displays) the loop would spin as fast
        // as it can and queue frames nobody sees; no screen needs more than this many.
        const double frameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                                    static_cast<double>(SDL_GetPerformanceFrequency());
        if (frameSeconds < kShortestFrame) {
            SDL_Delay(static_cast<Uint32>((kShortestFrame - frameSeconds) * 1000) + 1);
        }
    }
}

}  // namespace sdl
