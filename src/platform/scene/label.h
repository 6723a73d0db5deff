// A text in a TrueType font, anchored at its centre. SetColor() gives the text's colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/scene/text_block.h"

namespace platform {

class Label : public Node {
public:
    Label() : Label("", TextStyle()) {}
    Label(std::string text, float fontSize) : Label(std::move(text), kDefaultFont, fontSize) {}
    Label(std::string text, std::string_view font, float fontSize);
    Label(std::string text, TextStyle style);

    const std::string& Text() const { return block_.Text(); }
    void SetText(std::string text);

    const TextStyle& Style() const { return block_.Style(); }
    void SetStyle(TextStyle style);
    void SetFont(std::string_view font);
    void SetFontSize(float size);
    void SetAlign(Align align);
    // Where the text sits in a box of fixed height. It starts at the top.
    void SetVerticalAlign(VerticalAlign align) { Change(verticalAlign_, align); }
    void SetShadow(Color color, Vec2 offset = {2, -2});
    void SetOutline(Color color, float width);
    // Shrinks a wider text to fit, as names and amounts need.
    void SetMaxWidth(float width);

    // The box follows the text, except in a dimension that was set to more than 0. Lines wrap at a set width.
    Size GetSize() const override;
    void SetSize(Size size) override;

    std::optional<std::string> VisibleText() const override { return Text(); }

protected:
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    template <typename T>
    void Restyle(T TextStyle::*field, T value) {
        TextStyle style = Style();
        style.*field = std::move(value);
        SetStyle(std::move(style));
    }

    TextBlock block_;
    float fixedHeight_ = 0;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
};

}  // namespace platform
