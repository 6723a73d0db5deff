/*
 * Draws a button as a face with a title on top and turns touches into a pressed state. That state
 * picks the face and the zoom, while brightness picks the disabled picture and how far the title
 * and children fade. Title setters invalidate only when the text block's own setter returns true.
 */
#include "platform/widgets/button.h"

#include <algorithm>

#include "platform/render/draw_list.h"

namespace platform {
namespace {

// A press enlarges a button by a share of its size, but a long one, such as a row, by a few points only.
constexpr float kZoomShare = 0.08F;
constexpr float kMaxZoomPoints = 14;
constexpr float kPressedBrightness = 0.85F;

constexpr float kDimmedOpacity = 0.55F;
constexpr float kOpacityOnDisabledPicture = 0.9F;

constexpr float kTitleShare = 0.86F;  // of the button's width

}  // namespace

Button::Button(std::string_view image, std::string_view pressed, std::string_view disabled)
    : Image(image), pressedPicture_(pressed), disabledPicture_(disabled) {
    SetTouchable(true);
    // Even the default style goes through the setter, which is what centres the title.
    SetTitleStyle({});
}

void Button::SetTitle(std::string title) {
    if (title_.SetText(std::move(title))) Invalidate();
}

void Button::SetTitleStyle(TextStyle style) {
    style.align = Align::Center;
    if (title_.SetStyle(std::move(style))) Invalidate();
}

void Button::SetTitleSize(float size) {
    TextStyle style = title_.Style();
    style.size = size;
    SetTitleStyle(std::move(style));
}

void Button::OnTouch(const Touch& touch) {
    // Sliding off the button releases the look and sliding back restores it. The end of the touch
    // clears it wherever the finger is.
    SetPressed(!touch.IsOver() && Covers(touch.position));
}

void Button::SetPressed(bool pressed) {
    Change(pressed_, pressed);
    // A button 100 points long grows by 8%. One of 600 points grows by 14 / 600, about 2.3%, which
    // is 14 points. The limits meet at 175 points, and the 1.0F keeps an empty button from
    // dividing by zero.
    const float growth = std::min(kZoomShare, kMaxZoomPoints / std::max({Width(), Height(), 1.0F}));
    SetZoom(pressed && zooms_ ? 1 + growth : 1);
}

void Button::Draw(DrawList& list) const {
    DrawFace(list);
    if (!Title().empty()) DrawTitle(list);
}

void Button::DrawFace(DrawList& list) const {
    if (ShowsDisabledPicture()) {
        // This picture is the dimmed look already, so it takes the plain colour and not the tint.
        DrawPicture(list, disabledPicture_, GetColor());
    } else if (pressed_ && pressedPicture_) {
        DrawPicture(list, pressedPicture_, Tint());
    } else {
        DrawPicture(list, GetPicture(), pressed_ ? Darkened(Tint(), kPressedBrightness) : Tint());
    }
}

void Button::DrawTitle(DrawList& list) const {
    const Size text = title_.GetSize();
    const float room = Width() * kTitleShare;
    // A 200 point button leaves 172 for the title, so a title of 215 is scaled by 0.8. Shorter
    // titles are never enlarged.
    const float scale = room > 0 && text.width > room ? room / text.width : 1;

    const DrawList::Scope scope(list);
    list.Concat(Transform::Placement(text.Center(), GetSize().Center(), {scale, scale}, 0));
    list.Fade(CaptionOpacity());
    list.AddText(title_, {}, ShowsDisabledPicture() ? kWhite : titleColor_);
}

// The children are captions and icons, so they dim along with the title.
void Button::ClipChildren(DrawList& list) const {
    list.Fade(CaptionOpacity());
}

float Button::CaptionOpacity() const {
    if (IsBright()) return 1;
    return disabledPicture_ ? kOpacityOnDisabledPicture : kDimmedOpacity;
}

NodePtr Button::CloneSelf() const {
    auto clone = std::make_shared<Button>(*this);
    // The touch stays with the original, so the copy starts unpressed.
    clone->pressed_ = false;
    return clone;
}

}  // namespace platform
