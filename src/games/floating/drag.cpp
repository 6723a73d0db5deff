/*
 * Turns touches on a handle into movement of a node. Each OnDrag call has one Grip, which the
 * start of a touch resets and its later steps read.
 */
#include "games/floating/drag.h"

#include <algorithm>
#include <cmath>
#include <memory>

using platform::TouchPhase;
using platform::Vec2;

namespace {

// Measured on each axis by itself: a way of {5, 5} is still a tap, {6, 0} is not.
constexpr float kTapSlop = 5;

struct Grip {
    Vec2 origin;
    bool isTap = true;
};

}  // namespace

void OnDrag(platform::Widget& handle, platform::Node& carried, DragHandler handler) {
    const auto grip = std::make_shared<Grip>();
    handle.SetTouchHandler([&carried, grip, handler = std::move(handler)](const platform::Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            carried.StopActions();
            *grip = {.origin = carried.Position()};
        }
        const Vec2 way = touch.position - touch.start;
        if (std::abs(way.x) > kTapSlop || std::abs(way.y) > kTapSlop) grip->isTap = false;
        // What has been hidden meanwhile may have been put back in its place, too.
        if (carried.IsShown()) carried.SetPosition(grip->origin + way);
        // Runs after the move, so the handler may correct the position.
        handler(touch.phase, grip->isTap);
    });
}

Vec2 NearestPointIn(const platform::Rect& area, Vec2 point) {
    return {std::clamp(point.x, area.x, area.Right()), std::clamp(point.y, area.y, area.Top())};
}
