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
    std::string BeforeCaret() const;
    std::string AfterCaret() const;

    // Both drop what does not belong in the text, and stop at the first character that does not fit.
    void SetText(std::string_view text);
    void Insert(std::string_view text);
    void Press(EditKey key);

    void SetMaxLength(std::size_t characters);
    void SetMaxBytes(std::size_t bytes);

private:
    void Erase(std::size_t from, std::size_t to);

    std::u32string characters_;
    std::string text_;  // the same, as UTF-8
    std::size_t caret_ = 0;
    std::size_t maxLength_ = std::string::npos;
    std::size_t maxBytes_ = std::string::npos;
};

}  // namespace platform
