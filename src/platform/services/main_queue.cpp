/*
 * Tasks are appended under the lock but swapped out before they run, so a running task can post
 * without deadlock.
 */
#include "platform/services/main_queue.h"

namespace platform {

void MainQueue::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainQueue::Run() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(tasks_);
    }
    for (const auto& task : due) task();
}

}  // namespace platform
