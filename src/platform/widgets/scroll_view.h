// A window on a larger inner area, anchored at its bottom-left corner. Children are placed in the inner area,
// from its bottom-left corner. A drag or the wheel scrolls it, and a drag cancels the press of a child.
#pragma once

#include "platform/widgets/widget.h"

namespace platform {

enum class Direction { Vertical, Horizontal };

class ScrollView : public Widget {
public:
    explicit ScrollView(Size size = {}, Direction direction = Direction::Vertical);

    Direction GetDirection() const { return direction_; }
    void SetSize(Size size) override;

    // Never smaller than the view.
    Size InnerSize() const;
    // Both scroll back to the start: the top, or the left.
    void SetInnerSize(Size size);
    void SetInnerHeight(float height) { SetInnerSize({Width(), height}); }

    // How far the view is from the start, in points.
    float Scrolled() const { return scrolled_; }
    // Stops at either end.
    void ScrollTo(float distance);
    bool CanScroll() const { return Range() > 0; }
    // How far a drag between two points in world space would scroll, if the inner area had no ends.
    float DragDistance(Vec2 from, Vec2 to) const;

    std::optional<Rect> ChildClip() const override;

protected:
    void OnTouch(const Touch& touch) override;
    void DrawOverChildren(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    float Range() const;

    Direction direction_;
    Size innerSize_;
    float scrolled_ = 0;
    float scrolledAtGrab_ = 0;
};

}  // namespace platform
