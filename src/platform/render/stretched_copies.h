// Textures stretched to the size at which they are drawn, for the software renderer.
//
// Stretching in software picks other source pixels when the clip cuts the copy, so that a frame drawn in
// parts would differ from the same frame drawn whole. Stretched away from any clip first, the copy is then
// drawn pixel for pixel. A still frame draws the same ones again, so they are kept while they are used.
#pragma once

#include <cstdint>
#include <map>

#include "platform/render/texture_cache.h"

namespace platform {

class StretchedCopies {
public:
    explicit StretchedCopies(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The part of the texture at that size, with no blending or tint of its own; null when it cannot be made.
    // It leaves the renderer without a clip.
    SDL_Texture* Get(const Texture& texture, const SDL_Rect& part, PixelSize size);
    // Drops those long unused, and the oldest while they outgrow what an output of that size needs.
    void EndFrame(PixelSize output);

private:
    struct Key {
        std::uint64_t serial = 0;
        std::array<int, 6> place{};  // the part, and the size

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        SdlPtr<SDL_Texture> copy;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };

    SDL_Renderer& renderer_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
