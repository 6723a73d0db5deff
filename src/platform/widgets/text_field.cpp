/*
 * Joins a line editor to a drawn field. Calls that change the text, the style or the focus finish
 * in Refresh(), which rebuilds the shown text, measures the caret's place and restarts the
 * blinking; Draw() only reads the outcome. Text still being composed stays out of the editor and
 * is shown at the caret until it is typed, replaced or dropped. The field ticks only while
 * focused, and gives up the focus itself once it is hidden or disabled.
 */
#include "platform/widgets/text_field.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr char32_t kMaskSign = U'•';
constexpr float kDefaultFontSize = 24;
constexpr float kBackgroundPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.55F;
constexpr std::uint8_t kPlaceholderAlpha = 120;

}  // namespace

TextField::TextField(Size size, std::string_view background) : Image(background) {
    Image::SetSize(size);
    SetSliced();
    SetTouchable(true);
    SetFontSize(kDefaultFontSize);
}

void TextField::SetText(std::string_view text) {
    editor_.SetText(text);
    Refresh();
}

void TextField::SetPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    Refresh();
}

void TextField::SetMasked(bool masked) {
    masked_ = masked;
    Refresh();
}

void TextField::SetMaxLength(std::size_t characters) {
    editor_.SetMaxLength(characters);
    Refresh();
}

void TextField::SetMaxBytes(std::size_t bytes) {
    editor_.SetMaxBytes(bytes);
    Refresh();
}

void TextField::SetStyle(TextStyle style) {
    // The rest of the style stays at its defaults; the colour comes from textColor_ when drawing.
    shown_.SetStyle({.font = std::move(style.font), .size = style.size, .align = style.align});
    Refresh();
}

void TextField::SetFontSize(float size) {
    TextStyle style = shown_.Style();
    style.size = size;
    SetStyle(std::move(style));
}

void TextField::Focus(Vec2 point) {
    // TextLeft() uses the caret's place from the last Refresh(), so the point is matched to the
    // text as it was shown, before the caret moves.
    const float x = ToLocal(point).value_or(Vec2{}).x - TextLeft();
    editor_.Press(EditKey::Home);
    // Steps right until the point lies before the middle of the character just passed, then goes
    // back one. With characters ending at 10 and 20, x = 13 is past the first middle, 5, but
    // before the second, 15, so the caret ends up at 10. A point beyond the last middle leaves it
    // at the end.
    for (float left = 0; !editor_.AfterCaret().empty();) {
        editor_.Press(EditKey::Right);
        const float right = Measure(editor_.BeforeCaret());
        if (x < (left + right) / 2) {
            editor_.Press(EditKey::Left);
            break;
        }
        left = right;
    }
    focused_ = true;
    Refresh();
}

void TextField::Blur() {
    focused_ = false;
    composing_.clear();
    Refresh();
}

void TextField::Type(std::string_view text) {
    // The typed text takes the composition's place; keeping both would show it twice.
    composing_.clear();
    editor_.Insert(text);
    Refresh();
}

void TextField::Compose(std::string_view text) {
    composing_ = text;
    Refresh();
}

void TextField::Press(EditKey key) {
    // Until it is done composing, the keys are the input method's.
    if (!composing_.empty()) return;
    editor_.Press(key);
    Refresh();
}

void TextField::Refresh() {
    // The composition belongs to the head, so the caret is drawn behind it.
    const std::string head = editor_.BeforeCaret() + composing_;
    shown_.SetText(ShowsPlaceholder() ? placeholder_ : Displayed(head + editor_.AfterCaret()));
    caretX_ = focused_ ? Measure(head) : 0;
    // Each change lights the caret and restarts its period, so it stays visible during steady
    // typing.
    caretLit_ = focused_;
    blinkSeconds_ = 0;
    SetTicking(focused_);
    Invalidate();
}

std::string TextField::Displayed(std::string_view text) const {
    if (!masked_) return std::string(text);
    // One sign per decoded character, not per byte. Measure() comes through here too, so the caret
    // lines up with the dots.
    return EncodeUtf8(std::u32string(DecodeUtf8(text).size(), kMaskSign));
}

float TextField::Measure(std::string_view text) const {
    return TextBlock(Displayed(text), shown_.Style()).GetSize().width;
}

Rect TextField::TextArea() const {
    const float padding = GetPicture() ? kBackgroundPadding : 0;
    return {padding, 0, Width() - 2 * padding, Height()};
}

// A text that is too long slides left just enough to keep the caret in sight.
float TextField::TextLeft() const {
    const Rect area = TextArea();
    const float room = area.width - kCaretWidth;
    const float spare = room - shown_.GetSize().width;
    // Alignment counts only for a text that fits. With room for 100 and a text of 150, a caret at
    // 120 shifts the text left by 20, and one at 80 not at all.
    if (spare < 0) return area.x - std::max(caretX_ - room, 0.0F);
    switch (shown_.Style().align) {
        case Align::Center: return area.x + spare / 2;
        case Align::Right: return area.x + spare;
        default: return area.x;
    }
}

void TextField::Tick(float dt) {
    // Blur() also stops the ticking, through Refresh().
    if (!IsShown() || !IsEnabledInTree(*this)) return Blur();
    blinkSeconds_ += dt;
    if (blinkSeconds_ < kBlinkSeconds) return;
    blinkSeconds_ = 0;
    Change(caretLit_, !caretLit_);
}

void TextField::Draw(DrawList& list) const {
    Image::Draw(list);

    const DrawList::Scope scope(list);
    list.Clip(TextArea());
    const float lineHeight = shown_.GetSize().height;
    const Vec2 corner{TextLeft(), (Height() - lineHeight) / 2};
    const Color faded{textColor_.r, textColor_.g, textColor_.b, kPlaceholderAlpha};
    list.AddText(shown_, corner, ShowsPlaceholder() ? placeholderColor_.value_or(faded) : textColor_);
    if (caretLit_) list.AddFill({corner.x + caretX_, corner.y, kCaretWidth, lineHeight}, textColor_);
}

NodePtr TextField::CloneSelf() const {
    auto clone = std::make_shared<TextField>(*this);
    // The copy takes over the focus and any composition, and would otherwise show a second caret.
    clone->Blur();
    return clone;
}

}  // namespace platform
