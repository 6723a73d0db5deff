/*
 * Passes each touch first to the widget's own OnTouch() and then to its handler. A release off the
 * widget reaches both as a cancel, unless the widget accepts releases outside.
 */
#include "platform/widgets/widget.h"

namespace platform {

Widget::Widget(Size size) {
    Node::SetSize(size);
}

void Widget::SetTouchHandler(TouchHandler handler) {
    handler_ = std::move(handler);
    touchable_ = true;
}

void Widget::SetAvailable(bool available) {
    SetEnabled(available);
    SetBright(available);
}

bool Widget::Covers(Vec2 point) const {
    // A point that has no local counterpart counts as a miss.
    const std::optional<Vec2> local = ToLocal(point);
    return local && HitTest(*local);
}

NodePtr Widget::CloneSelf() const {
    return std::make_shared<Widget>(*this);
}

// The handler's call has to stay last: it may drop this widget, and no member can be read after
// that.
void Widget::Deliver(TouchPhase phase, Vec2 start, Vec2 position) {
    if (phase == TouchPhase::Ended && !endsOutside_ && !Covers(position)) phase = TouchPhase::Cancelled;
    const Touch touch{*this, phase, start, position};
    OnTouch(touch);
    // A copy, because the handler may replace itself.
    if (const TouchHandler handler = handler_) handler(touch);
}

bool IsEnabledInTree(const Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (widget && !widget->IsEnabled()) return false;
    // Nodes that are not widgets just pass the question up; the root ends it.
    return !node.Parent() || IsEnabledInTree(*node.Parent());
}

}  // namespace platform
