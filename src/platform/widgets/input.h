// Where the window and the driver hand in touches and typing. Points are in world space.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/geometry.h"

namespace platform {

class Node;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

class Input {
public:
    explicit Input(Node& stage);
    ~Input();

    void TouchBegan(Vec2 point);
    void TouchMoved(Vec2 point);
    void TouchEnded(Vec2 point);
    // Does nothing when no touch is down.
    void TouchCancelled();
    // `notches` is positive away from the user (y) and to the right (x).
    void Wheel(Vec2 point, Vec2 notches);

    // Typed or pasted UTF-8, for the focused field.
    void TextTyped(std::string_view text);
    // What an input method is still composing; empty when it is done.
    void TextComposing(std::string_view text);
    void KeyPressed(EditKey key);
    // The box of the focused field, if there is one. The window takes text input only then.
    std::optional<Rect> FocusedBox() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
