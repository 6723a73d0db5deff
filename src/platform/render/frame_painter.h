// Draws each frame over the one before, only where the two differ, on a target that keeps its pixels.
#pragma once

#include <span>
#include <vector>

#include "platform/render/frame_record.h"
#include "platform/render/renderer.h"

namespace platform {

class FramePainter {
public:
    enum class Painted { kNothing, kAreas, kWhole };

    FramePainter(SDL_Renderer& target, ResourceCache& resources) : renderer_(target, resources) {}

    // Draws the list if it differs from the last one or the last frame used drafts. Only the areas that
    // changed are drawn when `inParts`, unless `whole` asks otherwise, the output changed size, or most of it
    // changed.
    Painted Paint(const DrawList& list, bool inParts, bool whole);
    // What the last Paint() drew, in output pixels, when it drew areas.
    std::span<const SDL_Rect> Areas() const { return areas_; }
    Renderer& GetRenderer() { return renderer_; }
    const Renderer& GetRenderer() const { return renderer_; }

private:
    void FindAreas(PixelSize output);

    Renderer renderer_;
    FrameRecord record_;
    PixelSize output_;
    std::vector<SDL_Rect> areas_;
};

}  // namespace platform
