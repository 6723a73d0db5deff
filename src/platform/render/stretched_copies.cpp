/*
 * Makes a stretched texture on first request and keeps it for later ones. Get stamps the entry
 * with the current frame; EndFrame advances that count and evicts by age and memory. The cache
 * owns the returned texture, which may be gone after EndFrame.
 */
#include "platform/render/stretched_copies.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::uint64_t kFramesKeptUnused = 60;
constexpr std::size_t kBudgetInOutputs = 1;

}  // namespace

SDL_Texture* StretchedCopies::Get(const Texture& texture, const SDL_Rect& part, PixelSize size) {
    const Key key{texture.serial, {part.x, part.y, part.w, part.h, size.width, size.height}};
    Entry& entry = entries_[key];
    entry.lastFrame = frame_;
    if (entry.copy) return entry.copy.get();

    entry.copy.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET,
                                       size.width, size.height));
    if (!entry.copy) return nullptr;
    entry.bytes = sizeof(Color) * size.width * size.height;
    bytes_ += entry.bytes;
    SDL_Texture* handle = texture.handle.get();
    // With blending off, alpha is copied as it is over the new texture's undefined pixels. These
    // settings stay on the source texture afterwards.
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(handle, kOpaque, kOpaque, kOpaque);
    SDL_SetTextureAlphaMod(handle, kOpaque);
    const SDL_Rect whole{0, 0, size.width, size.height};
    SDL_SetRenderTarget(&renderer_, entry.copy.get());
    SDL_RenderCopy(&renderer_, handle, &part, &whole);
    SDL_SetRenderTarget(&renderer_, nullptr);
    return entry.copy.get();
}

void StretchedCopies::EndFrame(PixelSize output) {
    ++frame_;
    const std::size_t budget =
        kBudgetInOutputs * sizeof(Color) * static_cast<std::size_t>(output.width) * output.height;
    // The age limit goes 60, 30, 15, 7, 3, 1 until the copies fit the budget. One used in the
    // frame just ended has age 1, so it survives even the last pass.
    for (std::uint64_t unused = kFramesKeptUnused; unused > 0; unused /= 2) {
        std::erase_if(entries_, [&](const auto& item) {
            const Entry& entry = item.second;
            if (frame_ - entry.lastFrame <= unused) return false;
            bytes_ -= entry.bytes;
            return true;
        });
        if (bytes_ <= budget) return;
    }
}

}  // namespace platform
