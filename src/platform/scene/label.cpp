/*
 * Shows a text block as a node. The style setters go through Restyle, which changes one field in a
 * copy of the style and passes it to SetStyle; a redraw is asked for only when the block answers
 * true.
 */
#include "platform/scene/label.h"

#include "platform/render/draw_list.h"

namespace platform {

Label::Label(std::string text, std::string_view font, float fontSize)
    : Label(std::move(text), TextStyle{.font = std::string(font), .size = fontSize}) {}

Label::Label(std::string text, TextStyle style) : block_(std::move(text), std::move(style)) {
    SetAnchor({0.5F, 0.5F});
}

void Label::SetText(std::string text) {
    if (block_.SetText(std::move(text))) Invalidate();
}

void Label::SetStyle(TextStyle style) {
    if (block_.SetStyle(std::move(style))) Invalidate();
}

void Label::SetFont(std::string_view font) {
    Restyle(&TextStyle::font, std::string(font));
}

void Label::SetFontSize(float size) {
    Restyle(&TextStyle::size, size);
}

void Label::SetAlign(Align align) {
    Restyle(&TextStyle::align, align);
}

void Label::SetShadow(Color color, Vec2 offset) {
    Restyle(&TextStyle::shadowColor, color);
    Restyle(&TextStyle::shadowOffset, offset);
}

void Label::SetOutline(Color color, float width) {
    Restyle(&TextStyle::outlineColor, color);
    Restyle(&TextStyle::outlineWidth, width);
}

void Label::SetMaxWidth(float width) {
    Restyle(&TextStyle::maxWidth, width);
}

// The width is the block's own, while a fixed height above 0 replaces the text's height.
Size Label::GetSize() const {
    const Size text = block_.GetSize();
    return {text.width, fixedHeight_ > 0 ? fixedHeight_ : text.height};
}

// The width becomes the wrap width of the style, and the height stays in the label. A height of 0
// lets the box follow the text again.
void Label::SetSize(Size size) {
    Restyle(&TextStyle::wrapWidth, size.width);
    Change(fixedHeight_, size.height);
}

void Label::Draw(DrawList& list) const {
    // In a box 100 high, a text of 40 leaves 60 spare: its bottom is at 60 for Top, 30 for Center
    // and 0 otherwise.
    const float spare = Height() - block_.GetSize().height;
    const float bottom = verticalAlign_ == VerticalAlign::Top      ? spare
                         : verticalAlign_ == VerticalAlign::Center ? spare / 2
                                                                   : 0;
    list.AddText(block_, {0, bottom}, GetColor());
}

NodePtr Label::CloneSelf() const {
    return std::make_shared<Label>(*this);
}

}  // namespace platform
