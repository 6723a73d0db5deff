// A text with its style: what a label, a button's title or a field draws. It is measured when first asked.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/geometry.h"

namespace platform {

struct TextLayout;

inline constexpr std::string_view kDefaultFont = "res/quorvel/Font/UTM Avo.ttf";

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font{kDefaultFont};
    float size = 20;
    Align align = Align::Left;  // of the lines among themselves, and within the wrap width
    float wrapWidth = 0;        // longer lines break between words; 0 for none
    float maxWidth = 0;         // a wider text shrinks to fit; 0 for none
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset;  // (0, 0) for none
    Color shadowColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

class TextBlock {
public:
    TextBlock() = default;
    // UTF-8, with "\n" between lines. Invalid bytes show as a replacement sign.
    TextBlock(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

    const std::string& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }
    // Both tell whether anything changed.
    bool SetText(std::string text);
    bool SetStyle(TextStyle style);

    // As wide as the wrap width, or else the widest line. An empty text is one line high.
    Size GetSize() const;
    const TextLayout& Layout() const;

private:
    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace platform
