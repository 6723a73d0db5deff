/*
 * Keeps time as whole microseconds beside a map of tasks sorted by due time, which Timers fills
 * and Advance empties.
 */
#include "standin/clock.h"

#include <fmt/core.h>

namespace standin {
namespace {

using Seconds = std::chrono::duration<double>;

// Rounding keeps sums exact: 0.1 and 0.2 become 100000 and 200000, which together equal
// Ticks(0.3).
std::chrono::microseconds Ticks(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(Seconds(seconds));
}

}  // namespace

double Clock::Now() const {
    return Seconds(now_).count();
}

std::string Clock::TimeText(double secondsAgo) const {
    const std::time_t moment = started_ + static_cast<std::time_t>(Now() - secondsAgo);
    std::tm at{};
    localtime_r(&moment, &at);
    // On the 12-hour clock, hour 0 gives 12 and hour 15 gives 3.
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", at.tm_mon + 1, at.tm_mday, at.tm_year + 1900,
                       (at.tm_hour + 11) % 12 + 1, at.tm_min, at.tm_sec, at.tm_hour < 12 ? "AM" : "PM");
}

void Clock::Advance(double seconds) {
    const auto end = now_ + Ticks(seconds);
    while (!tasks_.empty() && tasks_.begin()->first <= end) {
        // Taken out before it runs, so the task may itself call Cancel or After. What it adds up
        // to `end` still runs in this loop.
        const auto due = tasks_.extract(tasks_.begin());
        now_ = due.key();
        due.mapped().run();
    }
    now_ = end;
}

void Timers::After(double seconds, std::function<void()> task) {
    // Tasks with the same due time run in the order they were added.
    clock_.tasks_.emplace(clock_.now_ + Ticks(seconds), Clock::Task{this, std::move(task)});
}

void Timers::Cancel() {
    std::erase_if(clock_.tasks_, [this](const auto& task) { return task.second.owner == this; });
}

}  // namespace standin
