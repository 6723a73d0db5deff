#include "standin/clock.h"

namespace standin {
namespace {

using Seconds = std::chrono::duration<double>;

std::chrono::microseconds Ticks(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(Seconds(seconds));
}

}  // namespace

double Clock::Now() const {
    return Seconds(now_).count();
}

void Clock::Advance(double seconds) {
    const auto end = now_ + Ticks(seconds);
    while (!tasks_.empty() && tasks_.begin()->first <= end) {
        const auto due = tasks_.extract(tasks_.begin());
        now_ = due.key();
        due.mapped().run();
    }
    now_ = end;
}

void Timers::After(double seconds, std::function<void()> task) {
    clock_.tasks_.emplace(clock_.now_ + Ticks(seconds), Clock::Task{this, std::move(task)});
}

void Timers::Cancel() {
    std::erase_if(clock_.tasks_, [this](const auto& task) { return task.second.owner == this; });
}

}  // namespace standin
