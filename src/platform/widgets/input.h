// Where the window and the driver hand in touches and typing. Points are in world space.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/scene/geometry.h"
#include "platform/widgets/line_editor.h"

namespace platform {

class Node;
class TextField;
class Widget;

class Input {
public:
    explicit Input(Node& stage) : stage_(stage) {}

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
    // Null when there is none. A field loses the focus when it is hidden or disabled.
    TextField* FocusedField() const;

private:
    void StartScrolling(const std::shared_ptr<Widget>& view);
    void DropFocus();

    Node& stage_;
    std::weak_ptr<Widget> touched_;
    Vec2 start_;
    Vec2 position_;
    bool scrolling_ = false;
    std::weak_ptr<TextField> focused_;
};

}  // namespace platform
