/*
 * Keeps textures in a map under their look and exact size, each made on its first use. A frame
 * runs from BeginFrame, which advances the frame number, through the calls of Get to EndFrame,
 * which drops entries by how long ago they were last touched. While a size has not settled, Get
 * may answer with a texture of another size and count that as a draft. The byte count must follow
 * every texture that enters or leaves the map, since EndFrame compares it with the budget.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>

#include <malloc.h>

#include "platform/log.h"
#include "platform/render/picture_source.h"

namespace platform {
namespace {

constexpr int kFramesToSettle = 3;
constexpr std::uint64_t kFramesBetweenSweeps = 120;
constexpr std::uint64_t kFramesKeptUnused = 3600;
// The textures may hold the pixels of this many outputs; more only while a single frame draws them all.
constexpr std::size_t kBudgetInOutputs = 6;
constexpr std::size_t kBytesBetweenTrims = std::size_t{2} << 20;
// A draft is blown up by at most a third, and is made for at most this much further growth.
constexpr int kLeastDraftPercent = 75;
constexpr int kMostGrowth = 5;

std::size_t BytesOf(const Texture& texture) {
    return sizeof(Color) * texture.pixels.width * texture.pixels.height;
}

std::size_t BudgetBytes(PixelSize output) {
    // An output smaller than the design size still gets the budget of the design size.
    constexpr int kDesignPixels = static_cast<int>(kDesignSize.width * kDesignSize.height);
    return kBudgetInOutputs * sizeof(Color) * std::max(output.width * output.height, kDesignPixels);
}

// Needs a wanted length that is not negative, or the clamp's bounds would cross. For a wanted 100,
// a natural 300 gives 300, a natural 1000 gives 500 and a natural 60 gives 100.
int DraftLength(int wanted, int natural) {
    return std::clamp(natural, wanted, wanted * kMostGrowth);
}

Texture Upload(SDL_Renderer& renderer, Bitmap bitmap, PixelSize size) {
    if (bitmap.IsEmpty()) return {};
    Texture texture{
        .serial = NewContentId(), .pixels = bitmap.GetSize(), .size = size, .opaque = IsOpaque(bitmap)};
    if (!texture.opaque) BleedColors(bitmap);
    // Every renderer has this format of its own, and the software one draws it fastest.
    texture.handle.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.Width(), bitmap.Height()));
    if (!texture.handle) {
        Log("Cannot make a texture: {}", SDL_GetError());
        return {};
    }
    SwapRedAndBlue(bitmap);
    SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.Row(0),
                      bitmap.Width() * static_cast<int>(sizeof(Color)));
    SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

void TextureCache::BeginFrame(bool allowDrafts) {
    ++frame_;
    allowDrafts_ = allowDrafts;
    draftsUsed_ = 0;
}

const Texture& TextureCache::Get(const TextureLook& look, PixelSize wanted, PixelSize natural,
                                 const MakeBitmap& make) {
    // The wanted size is touched even when a draft is served in its place, because that is what
    // counts its frames towards settling.
    const Entry& entry = Touch({look, wanted});
    if (entry.made || !allowDrafts_ || wanted == natural || entry.framesWanted >= kFramesToSettle) {
        return Make({look, wanted}, make);
    }
    ++draftsUsed_;
    if (const Texture* draft = FindDraft(look, wanted)) return *draft;
    return Make(
        {look, {DraftLength(wanted.width, natural.width), DraftLength(wanted.height, natural.height)}}, make);
}

void TextureCache::EndFrame(PixelSize output) {
    if (frame_ % kFramesBetweenSweeps == 0) DropUnusedFor(kFramesKeptUnused);
    // The limit halves from 3600 down to 1 until the rest fits. Even at 1, entries touched in this
    // frame stay.
    for (std::uint64_t frames = kFramesKeptUnused; bytes_ > BudgetBytes(output) && frames > 0; frames /= 2) {
        DropUnusedFor(frames);
    }
    // Decoding leaves holes of megabytes in the heap, which the allocator would otherwise keep resident.
    if (bytesSinceTrim_ > kBytesBetweenTrims) {
        malloc_trim(0);
        bytesSinceTrim_ = 0;
    }
}

void TextureCache::Clear() {
    entries_.clear();
    bytes_ = 0;
}

TextureCache::Entry& TextureCache::Touch(const Key& key) {
    Entry& entry = entries_[key];
    // Several touches in one frame count once. A frame without a touch starts the count again at
    // 1.
    if (!entry.made && entry.lastFrame != frame_) {
        entry.framesWanted = entry.lastFrame + 1 == frame_ ? entry.framesWanted + 1 : 1;
    }
    entry.lastFrame = frame_;
    return entry;
}

const Texture& TextureCache::Make(const Key& key, const MakeBitmap& make) {
    Entry& entry = Touch(key);
    if (!entry.made) {
        // Set even if no texture comes out, so that a failure is remembered and not tried again on
        // each draw while the entry lives.
        entry.made = true;
        entry.texture = Upload(renderer_, make(key.second), key.second);
        bytes_ += BytesOf(entry.texture);
        bytesSinceTrim_ += BytesOf(entry.texture);
    }
    return entry.texture;
}

// The smallest texture of that look that is not much smaller than wanted.
const Texture* TextureCache::FindDraft(const TextureLook& look, PixelSize wanted) {
    // For a wanted 100 by 40 this is 75 by 30. The height is tested separately below, because a
    // key can sort after this one and still be too low.
    const PixelSize least{wanted.width * kLeastDraftPercent / 100, wanted.height * kLeastDraftPercent / 100};
    for (auto it = entries_.lower_bound({look, least}); it != entries_.end() && it->first.first == look;
         ++it) {
        if (it->second.made && it->first.second.height >= least.height) return &Touch(it->first).texture;
    }
    return nullptr;
}

void TextureCache::DropUnusedFor(std::uint64_t frames) {
    std::erase_if(entries_, [&](const auto& item) {
        const Entry& entry = item.second;
        // An entry that was never made only counts frames in a row, so it goes as soon as it
        // misses the current frame.
        if (frame_ - entry.lastFrame < (entry.made ? frames : 1)) return false;
        bytes_ -= BytesOf(entry.texture);
        return true;
    });
}

}  // namespace platform
