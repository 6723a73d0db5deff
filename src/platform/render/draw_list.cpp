/*
 * Turns the drawing calls of the nodes into commands, each with a copy of the state in force when
 * it was added. Clips narrow that state, a Scope puts it back, and the adding methods all end in
 * Add(), which drops what cannot show. Reach() later works from the stored state alone, so it
 * needs no list.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/text_layout.h"
#include "platform/scene/picture.h"
#include "platform/scene/text_block.h"

namespace platform {
namespace {

// Beyond this nothing is drawn, which keeps every pixel position within an int.
constexpr float kLargestExtent = 1e6F;

}  // namespace

Rect Reach(const DrawCommand& command) {
    Rect box = command.box;
    if (const auto* text = std::get_if<DrawCommand::Text>(&command.shape)) {
        const TextLayout& layout = *text->layout;
        // The margin is in the layout's units, so it grows with the larger of the two ratios: a
        // 100 by 20 layout in a 200 by 20 box doubles it. The 1 guards against dividing by an
        // empty layout's size.
        const float scale = std::max(box.width / std::max(layout.size.width, 1.0F),
                                     box.height / std::max(layout.size.height, 1.0F));
        const float margin = layout.Margin() * scale;
        box = {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    }
    return command.state.transform.Bounds(box).Intersection(command.state.clip);
}

void DrawList::Clip(const Rect& local) {
    state_.clip = state_.clip.Intersection(state_.transform.Bounds(local));
}

void DrawList::Clip(const Circle& local) {
    // Replaces an earlier round clip, where a rectangle narrows the one before.
    state_.roundClip = {state_.transform.Apply(local.center), local.radius * state_.transform.xAxis.Length()};
}

void DrawList::AddFill(const Rect& box, Color color) {
    Add(DrawCommand::Fill{}, box, color);
}

void DrawList::AddPicture(const Picture& picture, const Rect& box, Color tint) {
    if (picture) Add(DrawCommand::Image{picture.Source()}, box, tint);
}

void DrawList::AddNineSlice(const Picture& picture, const Rect& middle, const Rect& box, Color tint) {
    if (!picture) return;
    const Size size = picture.GetSize();
    Rect stretched = middle.Intersection(Rect::Of(size));
    // A middle outside the picture becomes its central third: 30 by 20 for a picture of 90 by 60.
    if (stretched.IsEmpty()) stretched = {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    Add(DrawCommand::Sliced{picture.Source(), stretched}, box, tint);
}

void DrawList::AddSector(const Picture& picture, float turns, const Rect& box, Color tint) {
    if (std::abs(turns) >= 1) {
        AddPicture(picture, box, tint);
    } else if (picture && std::abs(turns) > 0) {
        Add(DrawCommand::Sector{picture.Source(), turns}, box, tint);
    }
}

void DrawList::AddText(const TextBlock& text, Vec2 bottomLeft, Color color) {
    if (text.Text().empty()) return;
    const Size size = text.GetSize();
    Add(DrawCommand::Text{&text.Layout()}, {bottomLeft.x, bottomLeft.y, size.width, size.height}, color);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const float length = (to - from).Length();
    if (!(length > 0)) return;
    const Vec2 along = (to - from) * (1 / length);
    const Scope scope(*this);
    // Local x now runs along the line from its start, so the box below can be upright. The scope
    // above undoes this.
    Concat({along, {-along.y, along.x}, from});
    Add(DrawCommand::Line{}, {0, -width / 2, length, width}, color);
}

void DrawList::Clear() {
    state_ = {};
    commands_.clear();
}

void DrawList::Add(const DrawCommand::Shape& shape, const Rect& box, Color color) {
    if (box.IsEmpty() || color.a == 0 || !(state_.opacity > 0)) return;
    const Rect bounds = state_.transform.Bounds(box);
    // A position that is not a number fails this comparison too, and is dropped.
    const bool sane = std::abs(bounds.x) + std::abs(bounds.y) + bounds.width + bounds.height < kLargestExtent;
    if (sane && !bounds.Intersection(state_.clip).IsEmpty()) commands_.push_back({shape, box, color, state_});
}

}  // namespace platform
