// The desktop window. It shows frames, and turns the mouse into touches and the keyboard into typing.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class DrawList;
class Input;
class ResourceCache;

class Window {
public:
    struct Handlers {
        std::function<void()> backKey;
        std::function<void()> close;
    };

    // Throws std::runtime_error when it cannot be opened.
    Window(const std::string& title, ResourceCache& resources, Input& input, Handlers handlers);
    ~Window();

    // Hands on the events that have arrived.
    void PollEvents();
    bool IsMinimized() const;
    // Whether it wants a frame even though the stage has not changed, as after a resize.
    bool NeedsFrame() const;
    // Costs next to nothing when the window shows that very frame already.
    void Show(const DrawList& list);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
