// The engine owns the stage, the input, the services and the window, and runs the frames.
//
// There is one at a time, and it must exist while nodes are made or used. Main thread only, but for Post().
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/stage.h"

namespace platform {

class DrawList;
class Input;
class ResourceCache;
class Services;

inline constexpr float kFrameSeconds = 1.0F / 60;

struct EngineOptions {
    std::string title;
    // No window, silent sound and recorded intents. Frames run by Step() and are drawn only for screenshots.
    bool headless = false;
    // The folder that holds res/. Empty means the program's own.
    std::string resourcePath;
    // Empty means the user's: TAMBERIN_HOME, or else the XDG data folder.
    std::string writablePath;
    // Headless, but the remembered password goes to the desktop's keyring all the same.
    bool keyring = false;
};

class Engine {
public:
    // Throws std::runtime_error when the window cannot be opened.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Get();

    Stage& GetStage();
    Input& GetInput();
    Services& GetServices();
    ResourceCache& Resources();

    // The application's share of each frame. A handler may replace itself.
    void SetFrameHandler(std::function<void(float dt)> handler);
    void SetBackKeyHandler(std::function<void()> handler);
    // Releases the back key, as Escape does.
    void PressBackKey();

    // Runs `task` on the main thread at the start of the next frame. Safe on any thread.
    void Post(std::function<void()> task);

    // One frame, without drawing: posted tasks, then actions, then the frame handler.
    void Step(float dt = kFrameSeconds);
    // What drawing the stage takes, in order.
    const DrawList& BuildFrame();
    // Shows the stage in the window, if there is one and anything has changed.
    void Draw();
    // Runs and draws frames in real time until the window is closed, SIGINT or SIGTERM arrives, or Quit().
    void Run();
    void Quit();

    // Writes the stage as a PNG of the design size. False, with a log line, when it cannot.
    bool SaveScreenshot(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
