/*
 * Draws an optional fill beneath the inherited picture and, when clipping is on, limits the
 * children to its own box.
 */
#include "platform/widgets/panel.h"

#include "platform/render/draw_list.h"

namespace platform {

Panel::Panel(Size size, Color fill) : fill_(fill) {
    SetAnchor({0, 0});
    // The default size leaves the image's own size untouched.
    if (size != Size{}) Image::SetSize(size);
}

std::optional<Rect> Panel::ChildClip() const {
    if (!clipping_) return std::nullopt;
    return Rect::Of(GetSize());
}

void Panel::Draw(DrawList& list) const {
    if (fill_.a > 0) list.AddFill(Rect::Of(GetSize()), fill_);
    Image::Draw(list);
}

NodePtr Panel::CloneSelf() const {
    return std::make_shared<Panel>(*this);
}

}  // namespace platform
