// One line of text that the player can edit, anchored at its centre. A tap gives it the focus; Enter or a
// touch elsewhere takes it away.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/text_block.h"
#include "platform/widgets/image.h"
#include "platform/widgets/line_editor.h"

namespace platform {

class TextField : public Image {
public:
    // The background, if there is one, is stretched as a nine-slice.
    explicit TextField(Size size = {}, std::string_view background = {});

    // Always valid UTF-8 without control characters, and within the limits.
    const std::string& Text() const { return editor_.Text(); }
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
    std::optional<std::string> VisibleText() const override { return shown_.Text(); }

protected:
    void Tick(float dt) override;
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    friend class Input;

    // The caret goes to the gap nearest to `point`, which is in world space.
    void Focus(Vec2 point);
    void Blur();
    void Type(std::string_view text);
    void Compose(std::string_view text);
    void Press(EditKey key);

    void Refresh();
    bool ShowsPlaceholder() const { return Text().empty() && composing_.empty(); }
    std::string Displayed(std::string_view text) const;
    float Measure(std::string_view text) const;
    Rect TextArea() const;
    float TextLeft() const;

    LineEditor editor_;
    std::string composing_;
    std::string placeholder_;
    bool masked_ = false;

    TextBlock shown_;
    Color textColor_;
    std::optional<Color> placeholderColor_;

    bool focused_ = false;
    float caretX_ = 0;  // from the left end of the text
    bool caretLit_ = false;
    float blinkSeconds_ = 0;
};

}  // namespace platform
