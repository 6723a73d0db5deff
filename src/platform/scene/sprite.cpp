/*
 * Draws one picture into the node's box in three ways, each handing the picture, box and colour to
 * the draw list. Setting a picture also resets the box, so a size of one's own must be set
 * afterwards.
 */
#include "platform/scene/sprite.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace platform {

Sprite::Sprite(Picture picture) {
    SetAnchor({0.5F, 0.5F});
    SetPicture(std::move(picture));
}

void Sprite::SetPicture(Picture picture) {
    // Comes first because the next line moves the picture away.
    SetSize(picture.GetSize());
    Change(picture_, std::move(picture));
}

void Sprite::Draw(DrawList& list) const {
    list.AddPicture(picture_, Rect::Of(GetSize()), GetColor());
}

NodePtr Sprite::CloneSelf() const {
    return std::make_shared<Sprite>(*this);
}

NineSlice::NineSlice(std::string_view image, Size size, Rect middle) : Sprite(image), middle_(middle) {
    // Replaces the picture's size, which the Sprite constructor has just set.
    Node::SetSize(size);
}

void NineSlice::Draw(DrawList& list) const {
    list.AddNineSlice(GetPicture(), middle_, Rect::Of(GetSize()), GetColor());
}

NodePtr NineSlice::CloneSelf() const {
    return std::make_shared<NineSlice>(*this);
}

void RadialTimer::SetPercent(float percent) {
    // Not std::clamp: a NaN, as from 0 of 0 seconds, becomes 0.
    Change(percent_, percent > 0 ? std::min(percent, 100.0F) : 0);
}

void RadialTimer::Draw(DrawList& list) const {
    // The sign carries the direction: 25 percent gives 0.25, or -0.25 when reversed.
    list.AddSector(GetPicture(), (reversed_ ? -percent_ : percent_) / 100, Rect::Of(GetSize()), GetColor());
}

NodePtr RadialTimer::CloneSelf() const {
    return std::make_shared<RadialTimer>(*this);
}

}  // namespace platform
