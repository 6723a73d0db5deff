// A widget that shows a picture, anchored at its centre. The other widgets with a picture build on it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/picture.h"
#include "platform/widgets/widget.h"

namespace platform {

class Image : public Widget {
public:
    explicit Image(std::string_view image = {});

    const Picture& GetPicture() const { return picture_; }
    // Both give the widget the picture's size, unless it was given one of its own.
    void SetPicture(Picture picture);
    void SetImage(std::string_view image) { SetPicture(Picture(image)); }

    void SetSize(Size size) override;
    // Stretches only the middle of the picture. See NineSlice for `middle`.
    void SetSliced(Rect middle = {}) { Change(middle_, std::optional(middle)); }

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

    // Fills the box with a picture, sliced if the widget is.
    void DrawPicture(DrawList& list, const Picture& picture, Color tint) const;
    // The node's colour, dimmed unless the widget is bright.
    Color Tint() const;
    static Color Darkened(Color color, float brightness);

private:
    Picture picture_;
    std::optional<Rect> middle_;
    bool hasOwnSize_ = false;
};

}  // namespace platform
