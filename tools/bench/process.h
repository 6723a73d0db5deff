// Other programs of this build, and what the kernel knows of a process.
#pragma once

#include <string>

#include "core/net/descriptor.h"

namespace bench {

double ResidentMiB(pid_t process);
double CpuSeconds(pid_t process);

// A program that opens a window. It has shown its first frame when the constructor returns.
class WindowedProgram {
public:
    // Throws when the program ends without a frame.
    explicit WindowedProgram(const std::string& name);
    WindowedProgram(const WindowedProgram&) = delete;
    WindowedProgram& operator=(const WindowedProgram&) = delete;
    ~WindowedProgram();

    pid_t Id() const { return id_; }
    double SecondsToFirstFrame() const { return secondsToFirstFrame_; }

private:
    void AwaitFirstFrame() const;

    pid_t id_ = 0;
    Descriptor log_;
    double secondsToFirstFrame_ = 0;
};

}  // namespace bench
