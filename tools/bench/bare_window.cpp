// The yardstick: a window of the client's size and kind that shows one black frame.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return EXIT_FAILURE;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("The first frame is up\n", stderr);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
