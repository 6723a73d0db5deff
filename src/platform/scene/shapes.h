// Nodes made of plain geometry: two that clip their children, and one that draws lines.
#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace platform {

// Shows only what of its children lies inside its box.
class RectClip : public Node {
public:
    explicit RectClip(Size size = {});

    std::optional<Rect> ChildClip() const override;

protected:
    NodePtr CloneSelf() const override;
};

// Shows only what of the sprites below it lies inside a circle about its position. It has no size, so a child
// at (0, 0) is in the middle. Anything but a sprite is cut to the square around the circle.
class CircleClip : public Node {
public:
    explicit CircleClip(float radius = 0) : radius_(radius) {}

    std::optional<Rect> ChildClip() const override;

protected:
    void ClipChildren(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    float radius_;
};

// Straight coloured lines in local space.
class Lines : public Node {
public:
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    void Clear();

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    std::vector<Line> lines_;
};

}  // namespace platform
