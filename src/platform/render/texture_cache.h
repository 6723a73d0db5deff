// Textures of pictures and texts, made on first draw at the size that they have on screen.
//
// A texture of exactly that size is what makes small cards smooth and text sharp with any renderer. While a
// size is changing, a nearby one serves as a draft; once it has held for a few frames it gets its own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/render/bitmap.h"
#include "platform/render/sdl.h"

namespace platform {

// Everything but the size that tells one texture from another.
struct TextureLook {
    std::uint64_t content = 0;
    std::uint32_t color = 0;
    bool bordered = false;
    std::array<int, 4> ellipse{};

    auto operator<=>(const TextureLook&) const = default;
};

struct Texture {
    SdlPtr<SDL_Texture> handle;  // null when there is nothing to draw
    std::uint64_t serial = 0;    // which no other texture has had
    PixelSize pixels;
    PixelSize size;  // what it was made for
    bool opaque = false;
};

class TextureCache {
public:
    using MakeBitmap = std::function<Bitmap(PixelSize size)>;

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    // Without `allowDrafts` every texture of the frame has exactly the wanted size.
    void BeginFrame(bool allowDrafts);
    // `natural` is the size at a scale of 1, where a growing thing is likely to end up.
    const Texture& Get(const TextureLook& look, PixelSize wanted, PixelSize natural, const MakeBitmap& make);
    // Drops what has long been unused, and more when the textures outgrow what an output of that size needs.
    void EndFrame(PixelSize output);

    // Whether the last frame used a draft, and so would look better if drawn again.
    bool UsedDrafts() const { return draftsUsed_ > 0; }
    // How many times this frame has used a draft so far.
    int DraftsUsed() const { return draftsUsed_; }
    void Clear();

private:
    using Key = std::pair<TextureLook, PixelSize>;

    struct Entry {
        Texture texture;
        bool made = false;
        int framesWanted = 0;  // in a row
        std::uint64_t lastFrame = 0;
    };

    Entry& Touch(const Key& key);
    const Texture& Make(const Key& key, const MakeBitmap& make);
    const Texture* FindDraft(const TextureLook& look, PixelSize wanted);
    void DropUnusedFor(std::uint64_t frames);

    SDL_Renderer& renderer_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::size_t bytesSinceTrim_ = 0;
    std::uint64_t frame_ = 0;
    bool allowDrafts_ = true;
    int draftsUsed_ = 0;
};

}  // namespace platform
