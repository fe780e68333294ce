// The floor for start-up time and memory: plain SDL2 opening the game's window with the game's
// renderer choice, presenting one cleared frame and leaving. With --idle it stays, sleeping on
// the event queue until the window is closed: the floor for what a still screen costs.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* const window =
        SDL_CreateWindow("Torchdeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    int status = 0;
    if (renderer) {
        SDL_SetRenderDrawColor(renderer, 16, 20, 24, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!idle) {
            // As the game's timing runs print it: when the frame reached the screen.
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("{\"presented_at\":%.6f}\n",
                        static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9);
            std::fflush(stdout);
        }
        SDL_Event event;
        while (idle && SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        }
        SDL_DestroyRenderer(renderer);
    } else {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        status = 1;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}
