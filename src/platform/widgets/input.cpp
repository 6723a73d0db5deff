/*
 * Routes touches, the wheel and typing to widgets in the stage's tree. A touch belongs to the
 * widget found where it began until it ends, is cancelled, or is taken over by a scroll view once
 * the drag is long enough. A tap that ends on a text field gives it the focus, and typing goes
 * there. Widgets are held weakly between events, so one that is destroyed simply stops receiving
 * them.
 */
#include "platform/widgets/input.h"

#include <cmath>
#include <utility>

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_field.h"

namespace platform {
namespace {

// A touch that strays no further than this is still a tap.
constexpr float kTapSlop = 10;
constexpr float kPointsPerNotch = 60;

Widget* WidgetAt(Node& node, Vec2 point) {
    auto* widget = dynamic_cast<Widget*>(&node);
    // A hidden node or disabled widget takes its whole subtree out of the search.
    if (!node.IsVisible() || (widget && !widget->IsEnabled())) return nullptr;
    const std::optional<Vec2> local = node.ToLocal(point);
    if (!local) return nullptr;

    Widget* self = widget && widget->IsTouchable() && widget->HitTest(*local) ? widget : nullptr;
    // The clip limits the children only, so the node itself can still be hit outside it.
    if (const std::optional<Rect> clip = node.ChildClip(); clip && !clip->Contains(*local)) return self;

    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        // Children are tried from last to first. Those with a negative order come after their
        // parent, so a touchable parent wins over them. Stopping here relies on the children being
        // sorted by order.
        if (self && (*child)->ZOrder() < 0) break;
        if (Widget* found = WidgetAt(**child, point)) return found;
    }
    return self;
}

// Of the scroll views at or above `node` that have room to scroll, the nearest that `wanted` accepts.
template <typename Predicate>
ScrollView* ScrollViewAround(Node* node, Predicate wanted) {
    // The search starts at the node itself, and a null node yields null, as when the wheel turns
    // over no widget.
    for (; node; node = node->Parent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->IsTouchable() && view->CanScroll() && wanted(*view)) return view;
    }
    return nullptr;
}

bool IsInReach(const Widget& widget) {
    return widget.IsShown() && widget.IsTouchable() && IsEnabledInTree(widget);
}

std::shared_ptr<Widget> Hold(Widget& widget) {
    return std::static_pointer_cast<Widget>(widget.Shared());
}

}  // namespace

void Input::TouchBegan(Vec2 point) {
    TouchCancelled();
    start_ = position_ = point;
    scrolling_ = false;

    Widget* found = WidgetAt(stage_, point);
    // Touching anything but the focused field, empty space included, ends the editing.
    if (found != focused_.lock().get()) DropFocus();
    if (!found) return;
    // The shared pointer keeps the widget alive while its handlers run, even if they remove it
    // from the tree.
    const std::shared_ptr<Widget> widget = Hold(*found);
    touched_ = widget;
    widget->Deliver(TouchPhase::Began, start_, position_);
}

void Input::TouchMoved(Vec2 point) {
    position_ = point;
    std::shared_ptr<Widget> widget = touched_.lock();
    if (!widget) return;
    // A widget that was hidden or disabled during the touch gets a cancel, not a move.
    if (!IsInReach(*widget)) return TouchCancelled();

    if (!scrolling_) {
        const auto isDragged = [this](const ScrollView& view) {
            // A distance of exactly 10 is still a tap. Once scrolling has begun, the view is not
            // chosen again.
            return std::abs(view.DragDistance(start_, position_)) > kTapSlop;
        };
        if (ScrollView* view = ScrollViewAround(widget.get(), isDragged)) {
            widget = Hold(*view);
            StartScrolling(widget);
        }
    }
    widget->Deliver(TouchPhase::Moved, start_, position_);
}

void Input::TouchEnded(Vec2 point) {
    position_ = point;
    const std::shared_ptr<Widget> widget = touched_.lock();
    if (!widget || !IsInReach(*widget)) return TouchCancelled();

    // The touch is forgotten before the handlers run, so a handler that cancels touches cannot
    // cancel the one that has just ended.
    touched_.reset();
    if (const auto field = std::dynamic_pointer_cast<TextField>(widget)) {
        field->Focus(point);
        focused_ = field;
    }
    widget->Deliver(TouchPhase::Ended, start_, position_);
}

void Input::TouchCancelled() {
    if (const std::shared_ptr<Widget> widget = std::exchange(touched_, {}).lock()) {
        widget->Deliver(TouchPhase::Cancelled, start_, position_);
    }
}

void Input::StartScrolling(const std::shared_ptr<Widget>& view) {
    scrolling_ = true;
    // A view that was touched directly has had its Began already. Otherwise the old widget is
    // cancelled and the view begins at the original start.
    if (view == touched_.lock()) return;
    TouchCancelled();
    touched_ = view;
    view->Deliver(TouchPhase::Began, start_, start_);
}

void Input::Wheel(Vec2 point, Vec2 notches) {
    ScrollView* view = ScrollViewAround(WidgetAt(stage_, point), [](const ScrollView&) { return true; });
    if (!view) return;
    // Most mice have one wheel, so it moves a horizontal view too.
    const float forward = view->GetDirection() == Direction::Vertical ? -notches.y : notches.x - notches.y;
    // One notch away from the user makes `forward` -1 for either direction, so the view goes back
    // 60 points.
    view->ScrollTo(view->Scrolled() + forward * kPointsPerNotch);
}

void Input::TextTyped(std::string_view text) {
    if (TextField* field = FocusedField()) field->Type(text);
}

void Input::TextComposing(std::string_view text) {
    if (TextField* field = FocusedField()) field->Compose(text);
}

void Input::KeyPressed(EditKey key) {
    if (key == EditKey::Enter) return DropFocus();
    if (TextField* field = FocusedField()) field->Press(key);
}

std::optional<Rect> Input::FocusedBox() const {
    const TextField* field = FocusedField();
    if (!field) return std::nullopt;
    return field->WorldBox();
}

TextField* Input::FocusedField() const {
    const std::shared_ptr<TextField> field = focused_.lock();
    return field && field->focused_ && IsInReach(*field) ? field.get() : nullptr;
}

void Input::DropFocus() {
    // The focus is cleared before the blur, so code that runs during it finds no focused field.
    if (const std::shared_ptr<TextField> field = std::exchange(focused_, {}).lock()) field->Blur();
}

}  // namespace platform
