/*
 * Draws a picture stretched over the widget's box, whole or as nine slices. The size follows the
 * picture until someone sets one, and brightness darkens the tint.
 */
#include "platform/widgets/image.h"

#include "platform/render/draw_list.h"

namespace platform {
namespace {

constexpr float kDimmed = 0.55F;

}  // namespace

Image::Image(std::string_view image) {
    SetAnchor({0.5F, 0.5F});
    SetImage(image);
}

void Image::SetPicture(Picture picture) {
    Change(picture_, std::move(picture));
    // This calls the base setter because the override would mark the size as the widget's own, and
    // later pictures would no longer resize it.
    if (!hasOwnSize_) Widget::SetSize(picture_.GetSize());
}

void Image::SetSize(Size size) {
    hasOwnSize_ = true;
    Widget::SetSize(size);
}

void Image::Draw(DrawList& list) const {
    DrawPicture(list, picture_, Tint());
}

NodePtr Image::CloneSelf() const {
    return std::make_shared<Image>(*this);
}

void Image::DrawPicture(DrawList& list, const Picture& picture, Color tint) const {
    if (!picture) return;
    if (middle_) {
        list.AddNineSlice(picture, *middle_, Rect::Of(GetSize()), tint);
    } else {
        list.AddPicture(picture, Rect::Of(GetSize()), tint);
    }
}

Color Image::Tint() const {
    return IsBright() ? GetColor() : Darkened(GetColor(), kDimmed);
}

Color Image::Darkened(Color color, float brightness) {
    const auto scaled = [brightness](float channel) {
        // Fractions are cut off: 255 * 0.55 gives 140. Alpha is left alone, so dimming does not
        // make the picture transparent.
        return static_cast<std::uint8_t>(channel * brightness);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

}  // namespace platform
