/*
 * Does the arithmetic for placing boxes: Placement makes a map, operator* chains two, Inverse
 * leads points back and Bounds boxes the result.
 */
#include "platform/scene/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

float Vec2::Length() const {
    return std::hypot(x, y);
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that do not meet would give a negative extent, which becomes 0, so IsEmpty()
    // holds.
    return {left, bottom, std::max(0.0F, std::min(Right(), other.Right()) - left),
            std::max(0.0F, std::min(Top(), other.Top()) - bottom)};
}

Transform Transform::Placement(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
    const float radians = std::fmod(degrees, 360.0F) * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    Transform result{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y};
    // The origin is still zero here, so Apply gives the scaled and turned pivot alone.
    result.origin = position - result.Apply(pivot);
    return result;
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // A box 4 wide and 2 high, turned by 90 degrees, gets 0 * 4 + 1 * 2 = 2 as its width.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

std::optional<Transform> Transform::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // This also turns away subnormal, infinite and NaN determinants, so the division below stays
    // finite.
    if (!std::isnormal(determinant)) return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                     Vec2{-yAxis.x, xAxis.x} * (1 / determinant)};
    result.origin = result.Apply(origin) * -1;
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            Apply(inner.origin)};
}

}  // namespace platform
