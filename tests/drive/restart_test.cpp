// The driver started twice on one home folder, as a person would start the game again. It runs under
// with-private-keyring, and skips anywhere else so as to leave the desktop's keyring alone.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/json.h"
#include "platform/services/main_queue.h"
#include "platform/services/services.h"
#include "standin/server.h"
#include "support/temp_folder.h"

// Handed to the child, so the variables set with setenv below reach the driver.
extern char** environ;

namespace {

using platform::Json;

constexpr auto kPatience = std::chrono::seconds(30);
constexpr double kTickSeconds = 0.01;

// The stand-in in real time, on a thread of its own.
class RunningServer {
public:
    RunningServer() : thread_([this] { Serve(); }) {}
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;
    ~RunningServer() {
        // The flag comes before the join, or Serve would never return. The server and the flag
        // must outlive the thread that uses them.
        stopping_ = true;
        thread_.join();
    }

    int Port() const { return server_.Port(); }

private:
    void Serve() {
        server_.Run([this] { return stopping_.load(); }, kTickSeconds);
    }

    standin::Server server_{{.keepsRequests = false}};
    std::atomic<bool> stopping_ = false;
    std::thread thread_;  // last, so that it starts when the server stands
};

// One run of tamberin-drive, which ends when its input does.
class DriverRun {
public:
    explicit DriverRun(const char* program) {
        int input[2];
        int output[2];
        if (pipe(input) != 0 || pipe(output) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // The child keeps only the two copies made above. With the writing end of its own input
        // still open it would never see that input end.
        for (const int end : {input[0], input[1], output[0], output[1]})
            posix_spawn_file_actions_addclose(&actions, end);
        char* arguments[] = {const_cast<char*>(program), nullptr};
        const int failure = posix_spawn(&pid_, program, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up the child's ends too. While it held the writing end of the output,
        // reading the answers could not reach the end of the file.
        close(input[0]);
        close(output[1]);
        commands_ = fdopen(input[1], "w");
        answers_ = fdopen(output[0], "r");
        if (failure != 0) throw std::runtime_error(std::string("cannot start ") + program);
    }
    DriverRun(const DriverRun&) = delete;
    DriverRun& operator=(const DriverRun&) = delete;
    ~DriverRun() { Finish(); }

    Json Ask(const std::string& command) {
        std::fputs((command + '\n').c_str(), commands_);
        // Without the flush the command could stay in the buffer while both sides wait for each
        // other.
        std::fflush(commands_);
        std::string line;
        for (int c = 0; (c = std::fgetc(answers_)) != EOF && c != '\n';) line += static_cast<char>(c);
        // A driver that has died gives an empty line, which becomes a null value. Find then shows
        // nothing as visible, and Await runs into its deadline.
        return Json::Parse(line).value_or(Json());
    }

    Json Find(const std::string& path) { return Ask("find " + path); }
    bool IsShown(const std::string& path) { return Find(path)["visible"].AsBool(); }

    // Runs frames until the condition holds, for as long as the stand-in and the keyring may take.
    bool Await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // The driver advances only when it is told to, so waiting alone would change nothing.
            Ask("frames 10");
        }
        return true;
    }

    // The exit status.
    int Finish() {
        // A second call, such as the destructor's after an explicit Finish, returns the stored
        // status.
        if (!commands_) return status_;
        // Closing the input ends the driver. The rest of its output is read before waitpid, so
        // that it cannot block on a full pipe.
        std::fclose(std::exchange(commands_, nullptr));
        while (std::fgetc(answers_) != EOF) {
        }
        std::fclose(answers_);
        int status = 0;
        waitpid(pid_, &status, 0);
        // A driver ended by a signal has no exit status and gives -1.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

private:
    pid_t pid_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
    int status_ = -1;
};

bool KeyringAnswers() {
    platform::MainQueue queue;
    const auto credentials = platform::MakeKeyringCredentials(queue, "probe");
    std::optional<bool> taken;
    // Stores a trial password, since only an answer shows that a keyring is there. The queue is
    // run below until the answer arrives, and silence up to the deadline counts as no.
    credentials->StorePassword("probe", [&](bool answer) { taken = answer; });
    for (const auto deadline = std::chrono::steady_clock::now() + kPatience;
         !taken && std::chrono::steady_clock::now() < deadline;) {
        queue.Run();
        std::this_thread::yield();
    }
    credentials->RemovePassword();
    return taken.value_or(false);
}

TEST(RestartedDriver, FindsTheAccountRememberedInTheKeyring) {
    if (platform::Environment("TAMBERIN_PRIVATE_KEYRING").empty())
        GTEST_SKIP() << "would use the desktop's keyring";
    if (!KeyringAnswers()) GTEST_SKIP() << "no keyring answers on the session bus";
    const char* program = std::getenv("TAMBERIN_DRIVE");
    ASSERT_NE(program, nullptr);

    const RunningServer server;
    const TempFolder home;
    // Both variables must be set before a driver starts, because it gets its environment at that
    // moment. The two runs share them, and so the same home folder.
    setenv("TAMBERIN_SERVER", ("127.0.0.1:" + std::to_string(server.Port())).c_str(), 1);
    setenv("TAMBERIN_HOME", home.Path().c_str(), 1);

    {
        DriverRun first(program);
        ASSERT_TRUE(first.Await([&] { return first.IsShown("ButtonPlayNow"); }));
        first.Ask("tap ButtonPlayNow");
        ASSERT_TRUE(first.Await([&] { return first.IsShown("TextXu"); }));
        // The first run has to be over before the second starts, so that everything it remembers
        // is stored by then.
        EXPECT_EQ(first.Finish(), 0);
    }

    DriverRun second(program);
    ASSERT_TRUE(second.Await([&] { return !second.Find("FieldUserName")["text"].AsString().empty(); }));
    EXPECT_FALSE(second.IsShown("ButtonPlayNow"));
    // No password was typed in this run, so the login can succeed only with the remembered one.
    EXPECT_TRUE(second.Ask("tap ButtonLogin")["ok"].AsBool());
    EXPECT_TRUE(second.Await([&] { return second.IsShown("TextXu"); }));
    EXPECT_EQ(second.Finish(), 0);

    // The password went to the keyring, and none lies in the plain settings.
    const std::optional<Json> settings = Json::ParseFile(home / "settings.json");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->Has("Password"));
    EXPECT_FALSE((*settings)["UserName"].AsString().empty());
}

}  // namespace
