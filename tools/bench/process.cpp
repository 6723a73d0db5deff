/*
 * Measures processes through the kernel and starts a sibling program to be measured. The
 * constructor sends the child's stderr into a pipe and reads it until the line about the first
 * frame comes, which also gives the time to that frame. The destructor ends the child and reaps
 * it.
 */
#include "bench/process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

namespace bench {

double ResidentMiB(pid_t process) {
    double pages = 0;
    double residentPages = 0;
    // The first two numbers are the total and the resident size in pages: 25,600 pages of 4096
    // bytes make 100 MiB.
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

WindowedProgram::WindowedProgram(const std::string& name) {
    // The program is looked for in the folder of the running one, whatever the working directory
    // is.
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    log_ = Descriptor(ends[0]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const std::array<char*, 2> arguments{path.data(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    posix_spawn(&id_, path.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child must hold the only write end, or read would never report the end of the log if it
    // died early.
    close(ends[1]);

    AwaitFirstFrame();
    secondsToFirstFrame_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

WindowedProgram::~WindowedProgram() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
}

void WindowedProgram::AwaitFirstFrame() const {
    std::string log;
    // The whole log is searched each time, since the line may arrive split over two reads.
    while (log.find("The first frame is up") == std::string::npos) {
        std::array<char, 256> block{};
        const ssize_t count = read(log_.Get(), block.data(), block.size());
        if (count <= 0) throw std::runtime_error("no frame was shown: " + log);
        log.append(block.data(), count);
    }
}

}  // namespace bench
