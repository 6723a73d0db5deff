#include "platform/widgets/line_editor.h"

#include <algorithm>
#include <array>
#include <bit>

namespace platform {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// The bytes of the first character; 0 when it is malformed or a control character.
std::size_t PrintableSize(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t size = std::countl_one(lead);
    if (size == 0) return lead >= ' ' && lead != 0x7F ? 1 : 0;
    if (size == 1 || size > 4 || size > text.size()) return 0;

    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if (!IsContinuation(byte)) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 3> kLowestBySize{0xA0, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLowestBySize[size - 2] && code <= 0x10FFFF && !surrogate ? size : 0;
}

}  // namespace

void LineEditor::SetText(std::string_view text) {
    const std::string copy(text);  // `text` may be a view of our own
    Erase(0, text_.size());
    Insert(copy);
}

void LineEditor::Insert(std::string_view text) {
    std::size_t length = CountCharacters(text_);
    while (!text.empty() && length < maxLength_) {
        const std::size_t size = PrintableSize(text);
        if (size == 0) {
            text.remove_prefix(1);
            continue;
        }
        if (text_.size() + size > maxBytes_) return;
        text_.insert(caret_, text.substr(0, size));
        caret_ += size;
        ++length;
        text.remove_prefix(size);
    }
}

void LineEditor::Press(EditKey key) {
    switch (key) {
        case EditKey::Backspace: Erase(PreviousGap(), caret_); break;
        case EditKey::Delete: Erase(caret_, NextGap()); break;
        case EditKey::Left: caret_ = PreviousGap(); break;
        case EditKey::Right: caret_ = NextGap(); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = text_.size(); break;
        case EditKey::Enter: break;
    }
}

void LineEditor::SetMaxLength(std::size_t characters) {
    maxLength_ = characters;
    SetText(text_);
}

void LineEditor::SetMaxBytes(std::size_t bytes) {
    maxBytes_ = bytes;
    SetText(text_);
}

std::size_t LineEditor::PreviousGap() const {
    if (caret_ == 0) return 0;
    std::size_t gap = caret_ - 1;
    while (IsContinuation(text_[gap])) --gap;
    return gap;
}

std::size_t LineEditor::NextGap() const {
    return caret_ == text_.size() ? caret_ : caret_ + PrintableSize(AfterCaret());
}

void LineEditor::Erase(std::size_t from, std::size_t to) {
    text_.erase(from, to - from);
    caret_ = from;
}

std::size_t CountCharacters(std::string_view text) {
    return text.size() - std::ranges::count_if(text, IsContinuation);
}

}  // namespace platform
