// SDL, and owners for its objects. Only the sources of this folder include it.
#pragma once

#include <memory>

#include <SDL.h>

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace platform
