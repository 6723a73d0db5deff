// The one way to bind a control: the handler runs when a touch ends on it.
#pragma once

#include <functional>

namespace platform {
class Widget;
}

// Plays the click, then runs the handler.
void OnTap(platform::Widget& widget, std::function<void()> handler);
void OnSilentTap(platform::Widget& widget, std::function<void()> handler);
// For a choice that should follow the finger at once: clicks and runs the handler when the touch begins.
void OnPress(platform::Widget& widget, std::function<void()> handler);
