// A thread that runs slow tasks one after the other, so that no frame waits for them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class Worker {
public:
    // Finishes the tasks that are left.
    ~Worker();

    // The first task starts the thread.
    void Post(std::function<void()> task);
    // Whether every task was done in time.
    bool WaitUntilIdle(std::chrono::milliseconds patience);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;  // the running one first
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
