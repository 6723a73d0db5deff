// The server's time. It passes only when it is told to, so that tests never sleep.
#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace standin {

class Timers;

class Clock {
public:
    // Seconds since the server started.
    double Now() const;
    // Runs every task that falls due on the way, in order and each at its own time.
    void Advance(double seconds);

private:
    friend class Timers;

    struct Task {
        const Timers* owner;
        std::function<void()> run;
    };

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
