// One line of text that the player can edit, anchored at its centre. A tap gives it the focus; Enter or a
// touch elsewhere takes it away.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/text_block.h"
#include "platform/widgets/image.h"

namespace platform {

class TextField : public Image {
public:
    // The background, if there is one, is stretched as a nine-slice.
    explicit TextField(Size size = {}, std::string_view background = {});

    // Always valid UTF-8 without control characters, and within the limits.
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    // Shown while the text is empty.
    void SetPlaceholder(std::string placeholder);
    // Shows a dot for each character, as a password needs.
    void SetMasked(bool masked);
    // The limits, in characters and in bytes of UTF-8. Neither cuts a character in two.
    void SetMaxLength(std::size_t characters);
    void SetMaxBytes(std::size_t bytes);

    // The style's font, size and alignment count.
    void SetStyle(TextStyle style);
    void SetFontSize(float size);
    // It starts white.
    void SetTextColor(Color color) { Change(textColor_, color); }
    // By default the text's colour, faded.
    void SetPlaceholderColor(Color color) { Change(placeholderColor_, std::optional(color)); }

    // The text, its mask or the placeholder.
    std::optional<std::string> VisibleText() const override;

protected:
    NodePtr CloneSelf() const override;

private:
    std::string text_;
    Color textColor_;
    std::optional<Color> placeholderColor_;
};

}  // namespace platform
