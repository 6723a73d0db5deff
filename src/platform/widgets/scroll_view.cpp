/*
 * Keeps the distance scrolled from the start and turns it into one offset for all children.
 * Resizing, setting the inner size and dragging all go through ScrollTo(), which clamps the
 * distance to the current range.
 */
#include "platform/widgets/scroll_view.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace platform {
namespace {

constexpr float kIndicatorThickness = 4;
constexpr float kIndicatorMargin = 2;
constexpr float kMinIndicatorLength = 24;
constexpr Color kIndicatorColor{255, 255, 255, 90};

}  // namespace

ScrollView::ScrollView(Size size, Direction direction) : Widget(size), direction_(direction) {
    SetTouchable(true);
}

void ScrollView::SetSize(Size size) {
    Widget::SetSize(size);
    // A new size changes both the range and the offset, so the old distance is clamped and applied
    // again.
    ScrollTo(scrolled_);
}

Size ScrollView::InnerSize() const {
    // Raising the inner size to the view's keeps Range() from going negative, which std::clamp in
    // ScrollTo() relies on.
    return {std::max(innerSize_.width, Width()), std::max(innerSize_.height, Height())};
}

void ScrollView::SetInnerSize(Size size) {
    Change(innerSize_, size);
    ScrollTo(0);
}

void ScrollView::ScrollTo(float distance) {
    scrolled_ = std::clamp(distance, 0.0F, Range());
    const float top = Height() - InnerSize().height;
    // With a height of 100 and an inner height of 300, top is -200: that shows the upper end, and
    // scrolling by 50 lifts the children to -150.
    SetChildOffset(direction_ == Direction::Vertical ? Vec2{0, top + scrolled_} : Vec2{-scrolled_, top});
}

float ScrollView::DragDistance(Vec2 from, Vec2 to) const {
    const Vec2 drag = ToLocal(to).value_or(Vec2{}) - ToLocal(from).value_or(Vec2{});
    return direction_ == Direction::Vertical ? drag.y : -drag.x;
}

float ScrollView::Range() const {
    return direction_ == Direction::Vertical ? InnerSize().height - Height() : InnerSize().width - Width();
}

std::optional<Rect> ScrollView::ChildClip() const {
    return Rect::Of(GetSize());
}

void ScrollView::OnTouch(const Touch& touch) {
    // Moves are measured from the distance at the grab, not from the previous move, so clamping at
    // an end adds up no error.
    if (touch.phase == TouchPhase::Began) scrolledAtGrab_ = scrolled_;
    if (touch.phase == TouchPhase::Moved)
        ScrollTo(scrolledAtGrab_ + DragDistance(touch.start, touch.position));
}

void ScrollView::DrawOverChildren(DrawList& list) const {
    // Range() is a divisor below, so it must be above zero.
    if (!CanScroll()) return;
    const bool vertical = direction_ == Direction::Vertical;
    const float track = vertical ? Height() : Width();
    // The sum is the inner length: a view of 100 on an inner length of 400 gives 100 * 100 / 400 =
    // 25.
    const float length = std::max(track * track / (track + Range()), kMinIndicatorLength);
    const float offset = (track - length) * scrolled_ / Range();
    const float right = Width() - kIndicatorMargin;
    list.AddFill(vertical
                     ? Rect{right - kIndicatorThickness, track - offset - length, kIndicatorThickness, length}
                     : Rect{offset, kIndicatorMargin, length, kIndicatorThickness},
                 kIndicatorColor);
}

NodePtr ScrollView::CloneSelf() const {
    return std::make_shared<ScrollView>(*this);
}

}  // namespace platform
