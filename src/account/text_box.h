// The light input box of the account's forms.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {
class Node;
class TextField;
}  // namespace platform

struct TextBoxLook {
    std::string placeholder;
    std::size_t maxLength;        // in characters
    std::optional<int> maxBytes;  // the width of its field on the wire, which must not cut a letter in two
    float width = 450;
    float x = width / 2;
};

platform::TextField& AddTextBox(platform::Node& holder, const TextBoxLook& look);
