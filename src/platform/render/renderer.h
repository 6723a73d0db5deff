// Plays a draw list on an SDL renderer, with the design area letterboxed in its output.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/decode_ahead.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_source.h"
#include "platform/render/stretched_copies.h"
#include "platform/render/texture_cache.h"

namespace platform {

class ResourceCache;

// From world space to an output of that size, whose y grows downwards.
Transform Letterbox(PixelSize output);
// The pixels of the output that drawing inside that world area may touch, rounding included.
SDL_Rect PixelsAround(const Rect& world, const Transform& view, PixelSize output);

class Renderer {
public:
    enum class Quality {
        Live,  // may use drafts: see NeedsAnotherFrame()
        Final,
    };

    Renderer(SDL_Renderer& target, ResourceCache& resources);

    void Render(const DrawList& list, Quality quality);
    // Draws only inside those areas of the output, which are then just as a whole frame would leave them. The
    // rest keeps what the target held.
    void Render(const DrawList& list, Quality quality, std::span<const SDL_Rect> areas);
    // Where the last frame drew commands with drafts, which the next one improves.
    std::span<const SDL_Rect> DraftAreas() const { return draftAreas_; }
    // Whether drawing the same list again would give a sharper frame.
    bool NeedsAnotherFrame() const { return textures_.UsedDrafts(); }
    SDL_Renderer& Target() { return target_; }
    // For when the graphics device has lost them.
    void ForgetTextures() { textures_.Clear(); }

private:
    struct Quad;

    void Draw(const DrawCommand::Fill& fill, const DrawCommand& command);
    void Draw(const DrawCommand::Image& image, const DrawCommand& command);
    void Draw(const DrawCommand::Sliced& sliced, const DrawCommand& command);
    void Draw(const DrawCommand::Sector& sector, const DrawCommand& command);
    void Draw(const DrawCommand::Text& text, const DrawCommand& command);
    void Draw(const DrawCommand::Line& line, const DrawCommand& command);

    void Play(const DrawList& list, Quality quality, std::span<const SDL_Rect> areas, bool whole);
    Quad Place(const Rect& box, const DrawCommand& command) const;
    bool SetClip(const Rect& world);
    const Texture& PictureTexture(const PictureSource& picture, Size pixels, TextureLook look = {});
    Bitmap ShrinkPicture(const PictureSource& picture, PixelSize size);
    void DrawTriangles(SDL_Texture* texture, const Rect& part, const Quad& quad, SDL_Color color);
    void Copy(const Texture& texture, const SDL_Rect* part, const Quad& quad, SDL_Color color);
    void CopyStretched(const Texture& texture, const SDL_Rect& part, const SDL_Rect& to, SDL_Color color,
                       bool covers);

    SDL_Renderer& target_;
    ResourceCache& resources_;
    TextureCache textures_;
    DecodeAhead decodeAhead_;
    Transform view_;
    PixelSize output_;
    SDL_Rect area_{};  // the part of the output being drawn
    SDL_Rect clip_{};
    std::vector<SDL_Rect> draftAreas_;
    // Only the software renderer stretches through them.
    bool software_ = false;
    StretchedCopies stretched_;

    // The frames of a sheet come one after another, so the sheet stays decoded for a moment.
    std::shared_ptr<const PictureFile> sheetFile_;
    Bitmap sheet_;
    int sheetIdleFrames_ = 0;
};

}  // namespace platform
