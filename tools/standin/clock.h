// The server's time. It passes only when it is told to, so that tests never sleep.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <string>

namespace standin {

class Timers;

class Clock {
public:
    // Seconds since the server started.
    double Now() const;
    // The date and time as the server writes them, "7/25/2016 3:05:09 PM".
    std::string TimeText(double secondsAgo = 0) const;
    // Runs every task that falls due on the way, in order and each at its own time.
    void Advance(double seconds);

private:
    friend class Timers;

    struct Task {
        const Timers* owner;
        std::function<void()> run;
    };

    std::time_t started_ = std::time(nullptr);
    std::chrono::microseconds now_{};
    std::multimap<std::chrono::microseconds, Task> tasks_;
};

// The tasks that one object has put off. They are cancelled when it dies.
class Timers {
public:
    explicit Timers(Clock& clock) : clock_(clock) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { Cancel(); }

    void After(double seconds, std::function<void()> task);
    void Cancel();

private:
    Clock& clock_;
};

}  // namespace standin
