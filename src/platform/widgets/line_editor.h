// One line of text with a caret: the editing behind a text field, without its looks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

class LineEditor {
public:
    // Always valid UTF-8 without control characters, and within the limits.
    const std::string& Text() const { return text_; }
    std::string_view BeforeCaret() const { return std::string_view(text_).substr(0, caret_); }
    std::string_view AfterCaret() const { return std::string_view(text_).substr(caret_); }

    // Both drop what does not belong in the text, and stop at the first character that does not fit.
    void SetText(std::string_view text);
    void Insert(std::string_view text);
    void Press(EditKey key);

    void SetMaxLength(std::size_t characters);
    void SetMaxBytes(std::size_t bytes);

private:
    std::size_t PreviousGap() const;
    std::size_t NextGap() const;
    void Erase(std::size_t from, std::size_t to);

    std::string text_;
    std::size_t caret_ = 0;  // in bytes
    std::size_t maxLength_ = std::string::npos;
    std::size_t maxBytes_ = std::string::npos;
};

// The number of characters in valid UTF-8.
std::size_t CountCharacters(std::string_view text);

}  // namespace platform
