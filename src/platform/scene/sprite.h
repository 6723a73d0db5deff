// The nodes that show a picture: whole, stretched as a nine-slice, or swept like a clock's face.
#pragma once

#include <string_view>

#include "platform/scene/node.h"
#include "platform/scene/picture.h"

namespace platform {

// A picture that fills the node's box. It is anchored at its centre.
class Sprite : public Node {
public:
    Sprite() : Sprite(Picture()) {}
    explicit Sprite(std::string_view image) : Sprite(Picture(image)) {}
    explicit Sprite(Picture picture);

    const Picture& GetPicture() const { return picture_; }
    // Both give the node the picture's size.
    void SetPicture(Picture picture);
    void SetImage(std::string_view image) { SetPicture(Picture(image)); }

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    Picture picture_;
};

// A picture whose corners keep their size while its middle stretches to fill the box.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    // `middle` is the part that stretches: x, y, width and height in points from the picture's top-left
    // corner. An empty one means the middle third.
    NineSlice(std::string_view image, Size size, Rect middle = {});

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    Rect middle_;
};

// A sector of a picture that starts at twelve o'clock.
class RadialTimer : public Sprite {
public:
    using Sprite::Sprite;

    // How much of the picture shows, 0 to 100. It starts at 100.
    float Percent() const { return percent_; }
    void SetPercent(float percent);
    // The sector opens clockwise; reversed it opens the other way, so that it drains clockwise.
    void SetReversed(bool reversed) { Change(reversed_, reversed); }

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    float percent_ = 100;
    bool reversed_ = false;
};

}  // namespace platform
