// One frame as a flat list of things to draw, back to front. Nodes fill it and the renderer plays it.
//
// The list points at the pictures and texts that it is given, so they must outlive the frame: draw members,
// not temporaries. Its storage is reused, so filling it allocates nothing once it has grown.
#pragma once

#include <span>
#include <variant>
#include <vector>

#include "platform/scene/geometry.h"

namespace platform {

class Picture;
class TextBlock;
struct PictureSource;
struct TextLayout;

struct Circle {
    Vec2 center;
    float radius = 0;

    bool operator==(const Circle&) const = default;
};

// What the nodes above have established for the thing being drawn. The clips are in world space.
struct DrawState {
    Transform transform;
    float opacity = 1;
    Rect clip = Rect::Of(kDesignSize);
    Circle roundClip;  // a radius of 0 for none
};

struct DrawCommand {
    struct Fill {};
    struct Image {
        const PictureSource* picture;
    };
    struct Sliced {
        const PictureSource* picture;
        Rect middle;
    };
    struct Sector {
        const PictureSource* picture;
        float turns;
    };
    struct Text {
        const TextLayout* layout;
    };
    struct Line {};  // along the middle of the box, from its left to its right
    using Shape = std::variant<Fill, Image, Sliced, Sector, Text, Line>;

    Shape shape;
    Rect box;  // in local space
    Color color;
    DrawState state;
};

// What drawing the command may touch, in world space: its box, with room for a text's margin, within its
// clip. Rounding to pixels may add a pixel or two all round.
Rect Reach(const DrawCommand& command);

class DrawList {
public:
    // Undoes, when it ends, the changes of state made while it lived.
    class Scope {
    public:
        explicit Scope(DrawList& list) : list_(list), saved_(list.state_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { list_.state_ = saved_; }

    private:
        DrawList& list_;
        DrawState saved_;
    };

    void Concat(const Transform& transform) { state_.transform = state_.transform * transform; }
    void Fade(float factor) { state_.opacity *= factor; }
    // A turned rectangle clips to the upright one around it.
    void Clip(const Rect& local);
    void Clip(const Circle& local);

    void AddFill(const Rect& box, Color color);
    void AddPicture(const Picture& picture, const Rect& box, Color tint = kWhite);
    // See NineSlice for `middle`.
    void AddNineSlice(const Picture& picture, const Rect& middle, const Rect& box, Color tint = kWhite);
    // The sector from twelve o'clock through `turns` of a full turn: clockwise, or the other way if negative.
    void AddSector(const Picture& picture, float turns, const Rect& box, Color tint = kWhite);
    void AddText(const TextBlock& text, Vec2 bottomLeft, Color color);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);

    void Clear();
    std::span<const DrawCommand> Commands() const { return commands_; }

private:
    void Add(const DrawCommand::Shape& shape, const Rect& box, Color color);

    DrawState state_;
    std::vector<DrawCommand> commands_;
};

}  // namespace platform
