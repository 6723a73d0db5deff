// Carries work from any thread to the main thread, which runs it at the start of its next frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainQueue {
public:
    void Post(std::function<void()> task);
    // Runs what was posted so far, in order. What those tasks post waits for the next call.
    void Run();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace platform
