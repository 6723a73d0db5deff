/*
 * Runs tasks in order on one thread, which the first post starts. The mutex guards the queue and
 * is released while a task runs, so tasks can post more.
 */
#include "platform/services/worker.h"

namespace platform {

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Worker::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread(&Worker::Run, this);
    changed_.notify_all();
}

bool Worker::WaitUntilIdle(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, patience, [this] { return tasks_.empty(); });
}

void Worker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Stopping ends the loop only once the queue is empty, so the destructor waits for the
        // remaining tasks.
        if (tasks_.empty()) return;
        const std::function<void()> task = std::move(tasks_.front());
        lock.unlock();
        task();
        lock.lock();
        // The task leaves the queue only after it has run, so an empty queue means idle.
        tasks_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace platform
