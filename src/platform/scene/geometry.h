// Points, sizes, rectangles, colours and transforms. Lengths are design points and y grows upwards.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
    float Length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 Center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Of(Size size) { return {0, 0, size.width, size.height}; }
    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

// The area that the game lays itself out in, whatever the window's size.
inline constexpr Size kDesignSize{1136, 640};

// An affine map: a point (x, y) goes to origin + xAxis * x + yAxis * y.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform Translation(Vec2 offset) { return {.origin = offset}; }
    // Scales, then turns clockwise, both about `pivot`, and puts the pivot at `position`.
    static Transform Placement(Vec2 pivot, Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 Apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    // Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> Inverse() const;
    // The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
};

}  // namespace platform
