// A node that can be touched. On its own it draws nothing, and serves as an invisible touch area.
//
// A touch goes to the topmost widget under it that is shown, touchable and enabled, and to nothing below.
// That widget keeps the touch wherever it is dragged, unless a scroll view around it takes over.
#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace platform {

class Widget;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Points are in world space.
struct Touch {
    Widget& widget;
    TouchPhase phase;
    Vec2 start;
    Vec2 position;

    // Ended or cancelled: the last that the widget hears of this touch.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

class Widget : public Node {
public:
    using TouchHandler = std::function<void(const Touch&)>;

    explicit Widget(Size size = {});

    // Replaces the handler and makes the widget touchable. The handler may do anything, even drop its own
    // widget. A clone has the same handler.
    void SetTouchHandler(TouchHandler handler);

    // A touchable widget with no handler just swallows touches.
    bool IsTouchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }

    // A release outside the widget counts as cancelled, unless this is set.
    void SetEndsOutside(bool endsOutside) { endsOutside_ = endsOutside; }

    // Touches pass through a disabled widget and all below it. It looks no different: that is SetBright().
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Only the look: a widget that is not bright is dimmed.
    bool IsBright() const { return bright_; }
    void SetBright(bool bright) { Change(bright_, bright); }

    // Enabled and bright, or disabled and dimmed.
    void SetAvailable(bool available);

protected:
    // The widget's own part in a touch, which comes before the handler's.
    virtual void OnTouch(const Touch& /*touch*/) {}
    // Whether a point in world space is on the widget.
    bool Covers(Vec2 point) const;
    NodePtr CloneSelf() const override;

private:
    friend class Input;

    void Deliver(TouchPhase phase, Vec2 start, Vec2 position);

    TouchHandler handler_;
    bool touchable_ = false;
    bool endsOutside_ = false;
    bool enabled_ = true;
    bool bright_ = true;
};

// Whether neither the node nor anything above it is a disabled widget.
bool IsEnabledInTree(const Node& node);

}  // namespace platform
