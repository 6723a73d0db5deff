// Plays the person at the screen, on a headless engine whose application has been started. Time passes only
// in Frames(), and nothing sleeps.
//
// A path is "Name" or "Ancestor/Name", at any depth. It matches only nodes that are shown; of several, the
// topmost counts. Points are design points from the bottom-left corner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace drive {

struct FoundNode {
    bool enabled = true;
    platform::Vec2 center;
    // A label's text, a field's text as it is shown, or a button's title or else its first label's text.
    std::string text;
};

class Driver {
public:
    explicit Driver(platform::Engine& engine) : engine_(engine) {}

    // Runs one line of the text protocol and answers with one line of JSON.
    std::string Execute(std::string_view line);

    void Frames(int count);

    // A real touch at the node's centre, which goes to whatever is on top there. False when nothing matches.
    bool Tap(std::string_view path);
    void TouchDown(platform::Vec2 point);
    void TouchMove(platform::Vec2 point);
    void TouchUp(platform::Vec2 point);
    // Replaces the focused field's text, as keystrokes would. False when no field has the focus.
    bool Type(std::string_view text);
    void PressBack();

    // Everything that is shown, back to front.
    std::vector<const platform::Node*> Nodes() const;
    std::optional<FoundNode> Find(std::string_view path) const;
    // What the labels, buttons and fields show, back to front. Passwords are masked.
    std::vector<std::string> Texts() const;
    // The files played, and the links, calls and SMS opened, since last asked.
    std::vector<std::string> Sounds();
    std::vector<std::string> Intents();
    // The resources and required widgets that were asked for and not found.
    std::vector<std::string> Missing() const;
    // Writes the frame as a PNG. False when it cannot.
    bool Shot(const std::string& file);

private:
    platform::Engine& engine_;
};

}  // namespace drive
