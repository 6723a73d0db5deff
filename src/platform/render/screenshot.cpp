/*
 * Renders a draw list into a surface in memory, then writes that surface out as a PNG, reusing one
 * canvas for each save.
 */
#include "platform/render/screenshot.h"

#include <optional>

#include <SDL_image.h>

#include "platform/log.h"
#include "platform/render/renderer.h"

namespace platform {

// The order of the members matters: the renderer draws through the target into the surface, and
// destruction runs backwards, so none outlives what it uses.
struct ScreenshotWriter::Canvas {
    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kDesignSize.width),
                                                               static_cast<int>(kDesignSize.height), 32,
                                                               SDL_PIXELFORMAT_XRGB8888)};
    SdlPtr<SDL_Renderer> target{SDL_CreateSoftwareRenderer(surface.get())};
    std::optional<Renderer> renderer;
};

ScreenshotWriter::ScreenshotWriter(ResourceCache& resources) : canvas_(std::make_unique<Canvas>()) {
    if (canvas_->target) canvas_->renderer.emplace(*canvas_->target, resources);
}

ScreenshotWriter::~ScreenshotWriter() = default;

bool ScreenshotWriter::Save(const DrawList& list, const std::string& path) {
    // Empty when SDL gave no software renderer; only the log line is reached then.
    if (canvas_->renderer) {
        canvas_->renderer->Render(list, Renderer::Quality::Final);
        if (IMG_SavePNG(canvas_->surface.get(), path.c_str()) == 0) return true;
    }
    Log("Cannot write the screenshot {}: {}", path, SDL_GetError());
    return false;
}

}  // namespace platform
