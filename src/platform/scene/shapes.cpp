/*
 * Supplies the rectangles and the circle that limit what children show, and keeps a list of lines
 * to draw in the order they were added.
 */
#include "platform/scene/shapes.h"

#include "platform/render/draw_list.h"

namespace platform {

RectClip::RectClip(Size size) {
    Node::SetSize(size);
}

std::optional<Rect> RectClip::ChildClip() const {
    return Rect::Of(GetSize());
}

NodePtr RectClip::CloneSelf() const {
    return std::make_shared<RectClip>(*this);
}

std::optional<Rect> CircleClip::ChildClip() const {
    // The square around the circle, in local space: radius 50 gives a corner at (-50, -50) and
    // sides of 100.
    return Rect{-radius_, -radius_, 2 * radius_, 2 * radius_};
}

void CircleClip::ClipChildren(DrawList& list) const {
    // The base class's clipping stays in force, and the circle is added to it.
    Node::ClipChildren(list);
    list.Clip(Circle{.radius = radius_});
}

NodePtr CircleClip::CloneSelf() const {
    return std::make_shared<CircleClip>(*this);
}

void Lines::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    lines_.push_back({from, to, width, color});
    Invalidate();
}

void Lines::Clear() {
    // Clearing an empty list asks for no redraw.
    if (lines_.empty()) return;
    lines_.clear();
    Invalidate();
}

void Lines::Draw(DrawList& list) const {
    for (const Line& line : lines_) list.AddLine(line.from, line.to, line.width, line.color);
}

NodePtr Lines::CloneSelf() const {
    return std::make_shared<Lines>(*this);
}

}  // namespace platform
