/*
 * Draws a box picture and, while checked, a mark with the same tint and area. Only the end of a
 * touch flips it; a cancelled one changes nothing.
 */
#include "platform/widgets/check_box.h"

#include "platform/render/draw_list.h"

namespace platform {

CheckBox::CheckBox(std::string_view box, std::string_view mark) : Image(box), mark_(mark) {
    SetTouchable(true);
}

void CheckBox::OnTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) SetChecked(!checked_);
}

void CheckBox::Draw(DrawList& list) const {
    Image::Draw(list);
    if (checked_) DrawPicture(list, mark_, Tint());
}

NodePtr CheckBox::CloneSelf() const {
    return std::make_shared<CheckBox>(*this);
}

}  // namespace platform
