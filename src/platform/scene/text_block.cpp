/*
 * Keeps a text and its style, and lays them out only when a size or layout is asked for. A real
 * change drops the stored layout.
 */
#include "platform/scene/text_block.h"

#include "platform/engine.h"
#include "platform/render/resource_cache.h"
#include "platform/render/text_layout.h"

namespace platform {

bool TextBlock::SetText(std::string text) {
    if (text == text_) return false;
    text_ = std::move(text);
    layout_.reset();
    return true;
}

bool TextBlock::SetStyle(TextStyle style) {
    if (style == style_) return false;
    style_ = std::move(style);
    layout_.reset();
    return true;
}

Size TextBlock::GetSize() const {
    return Layout().size;
}

const TextLayout& TextBlock::Layout() const {
    if (!layout_) {
        const Typeface& typeface = Engine::Get().Resources().GetTypeface(style_.font);
        // Copies of a block may share this layout; a change resets only the changed block's own
        // pointer.
        layout_ = std::make_shared<TextLayout>(LayOutText(text_, style_, typeface));
    }
    return *layout_;
}

}  // namespace platform
