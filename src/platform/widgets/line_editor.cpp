/*
 * Edits a single line as code points, so that the caret moves by whole characters, and keeps a
 * UTF-8 copy in step. Changes to the text go through inserting and erasing, which rebuild that
 * copy; the length and byte limits are applied on insertion.
 */
#include "platform/widgets/line_editor.h"

#include <algorithm>

#include "platform/utf8.h"

namespace platform {
namespace {

bool IsPrintable(char32_t character) {
    // Line breaks and tabs count as control characters, so pasted text stays on one line.
    const bool control = character < U' ' || (character >= 0x7F && character < 0xA0);
    return !control && character != kReplacementCharacter;
}

}  // namespace

std::string LineEditor::BeforeCaret() const {
    return EncodeUtf8(characters_.substr(0, caret_));
}

std::string LineEditor::AfterCaret() const {
    return EncodeUtf8(characters_.substr(caret_));
}

void LineEditor::SetText(std::string_view text) {
    const std::string copy(text);  // `text` may be a view of our own
    Erase(0, characters_.size());
    Insert(copy);
}

void LineEditor::Insert(std::string_view text) {
    std::size_t bytes = text_.size();
    for (const char32_t character : DecodeUtf8(text)) {
        if (!IsPrintable(character)) continue;
        bytes += EncodeUtf8({&character, 1}).size();
        // With a limit of 4 bytes, inserting "a€b" into an empty line keeps "a€" (1 + 3 bytes) and
        // stops at "b".
        if (characters_.size() >= maxLength_ || bytes > maxBytes_) break;
        characters_.insert(caret_++, 1, character);
    }
    text_ = EncodeUtf8(characters_);
}

void LineEditor::Press(EditKey key) {
    // At either end the range is empty, so erasing there changes nothing.
    const std::size_t previous = caret_ > 0 ? caret_ - 1 : 0;
    const std::size_t next = std::min(caret_ + 1, characters_.size());
    switch (key) {
        case EditKey::Backspace: Erase(previous, caret_); break;
        case EditKey::Delete: Erase(caret_, next); break;
        case EditKey::Left: caret_ = previous; break;
        case EditKey::Right: caret_ = next; break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = characters_.size(); break;
        case EditKey::Enter: break;
    }
}

void LineEditor::SetMaxLength(std::size_t characters) {
    maxLength_ = characters;
    // Inserting the text again applies the new limit: the excess is cut from the end and the caret
    // lands after the last character.
    SetText(text_);
}

void LineEditor::SetMaxBytes(std::size_t bytes) {
    maxBytes_ = bytes;
    SetText(text_);
}

void LineEditor::Erase(std::size_t from, std::size_t to) {
    characters_.erase(from, to - from);
    caret_ = from;
    text_ = EncodeUtf8(characters_);
}

}  // namespace platform
