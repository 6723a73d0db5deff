#include "platform/engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <thread>

#include <malloc.h>

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/resource_cache.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "platform/services/services.h"
#include "platform/widgets/input.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr auto kFrameInterval = std::chrono::duration_cast<Clock::duration>(Seconds(kFrameSeconds));
// After a longer stall, such as a suspended machine, the game goes on from where it was.
constexpr float kLongestFrameSeconds = 1;

// Once the game runs, blocks this large are mapped apart, so that freeing a picture's pixels gives them back.
// Left to itself the allocator raises this bound to the largest block freed so far, and the pixels of the
// pictures met at a table then fragment the heap. Start-up, which decodes many, is quicker without the bound.
constexpr int kLargeBlockBytes = 256 * 1024;

Engine* current = nullptr;
std::atomic<bool> quitAsked = false;

// While it lives, the signal ends the loop in place of the process.
class QuitOnSignal {
public:
    explicit QuitOnSignal(int signal)
        : signal_(signal), before_(std::signal(signal, [](int) { quitAsked = true; })) {}
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;
    ~QuitOnSignal() { std::signal(signal_, before_); }

private:
    int signal_;
    void (*before_)(int);
};

// Holds a handler so that it survives being replaced while it runs.
template <typename... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;

    void Set(Function function) {
        function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
    }
    void operator()(Args... args) const {
        if (const std::shared_ptr<Function> function = function_) (*function)(args...);
    }

private:
    std::shared_ptr<Function> function_;
};

}  // namespace

struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : services({.packagedRoot = options.resourcePath,
                    .writablePath = options.writablePath,
                    .headless = options.headless,
                    .keyring = options.keyring}) {}

    Services services;
    ResourceCache resources{services.files};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Input input{*stage};
    DrawList drawList;
    std::optional<Window> window;
    std::optional<ScreenshotWriter> screenshots;
    Handler<float> onFrame;
    Handler<> onBackKey;
    bool hasDrawn = false;
};

Engine::Engine(const EngineOptions& options) {
    if (current) throw std::logic_error("There is an engine already");
    parts_ = std::make_unique<Parts>(options);
    if (!options.headless) {
        parts_->window.emplace(
            options.title, parts_->resources, parts_->input,
            Window::Handlers{.backKey = [this] { PressBackKey(); }, .close = [this] { Quit(); }});
    }
    quitAsked = false;
    current = this;
}

// What the application left behind goes first, while the engine is still whole.
Engine::~Engine() {
    SetFrameHandler(nullptr);
    SetBackKeyHandler(nullptr);
    parts_->stage->DetachChildren();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("There is no engine");
    return *current;
}

Stage& Engine::GetStage() {
    return *parts_->stage;
}

Input& Engine::GetInput() {
    return parts_->input;
}

Services& Engine::GetServices() {
    return parts_->services;
}

ResourceCache& Engine::Resources() {
    return parts_->resources;
}

void Engine::SetFrameHandler(std::function<void(float)> handler) {
    parts_->onFrame.Set(std::move(handler));
}

void Engine::SetBackKeyHandler(std::function<void()> handler) {
    parts_->onBackKey.Set(std::move(handler));
}

void Engine::PressBackKey() {
    parts_->onBackKey();
}

void Engine::Post(std::function<void()> task) {
    parts_->services.mainQueue.Post(std::move(task));
}

void Engine::Step(float dt) {
    parts_->services.Poll();
    parts_->stage->AdvanceNodes(dt);
    parts_->onFrame(dt);
}

const DrawList& Engine::BuildFrame() {
    parts_->drawList.Clear();
    parts_->stage->DrawTree(parts_->drawList);
    return parts_->drawList;
}

void Engine::Draw() {
    std::optional<Window>& window = parts_->window;
    if (!window || !(parts_->stage->IsDirty() || window->NeedsFrame())) return;
    window->Show(BuildFrame());
    parts_->stage->MarkDrawn();
    if (!std::exchange(parts_->hasDrawn, true)) {
        Log("The first frame is up");
        mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    }
}

void Engine::Run() {
    const QuitOnSignal interrupt(SIGINT);
    const QuitOnSignal terminate(SIGTERM);
    std::optional<Window>& window = parts_->window;
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    while (!quitAsked) {
        const Clock::time_point now = Clock::now();
        const float dt = Seconds(now - std::exchange(last, now)).count();
        if (window) window->PollEvents();
        if (!window || !window->IsMinimized()) {
            Step(std::min(dt, kLongestFrameSeconds));
            Draw();
        }
        // A late frame is not made up for.
        next = std::max(next + kFrameInterval, Clock::now());
        std::this_thread::sleep_until(next);
    }
    quitAsked = false;
}

void Engine::Quit() {
    quitAsked = true;
}

bool Engine::SaveScreenshot(const std::string& path) {
    if (!parts_->screenshots) parts_->screenshots.emplace(parts_->resources);
    return parts_->screenshots->Save(BuildFrame(), path);
}

}  // namespace platform
