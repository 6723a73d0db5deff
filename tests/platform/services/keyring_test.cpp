// Runs twice: under with-private-keyring, and with no session bus at all.
#include <thread>

#include <gtest/gtest.h>

#include "platform/services/services.h"

namespace platform {
namespace {

// One run of the game, with calls that wait for their answers.
class GameRun {
public:
    explicit GameRun(const std::string& profile) : credentials_(MakeKeyringCredentials(queue_, profile)) {}

    std::string Load() {
        std::optional<std::string> answer;
        credentials_->LoadPassword([&](const std::string& password) { answer = password; });
        return Await(answer);
    }

    bool Store(const std::string& password) {
        std::optional<bool> answer;
        credentials_->StorePassword(password, [&](bool taken) { answer = taken; });
        return Await(answer);
    }

    void Remove() { credentials_->RemovePassword(); }

private:
    // Runs the queue until the callback has filled the answer. The callbacks write to locals of
    // the caller by reference, so returning any earlier would leave them dangling. If no answer
    // comes, this doesn't return.
    template <typename Answer>
    Answer Await(const std::optional<Answer>& answer) {
        for (; !answer; std::this_thread::yield()) queue_.Run();
        return *answer;
    }

    // Must stay above the credentials: they are built with this queue, and members are destroyed
    // in reverse order.
    MainQueue queue_;
    std::unique_ptr<Credentials> credentials_;
};

TEST(PrivateKeyring, KeepsAPasswordPerProfileUntilItIsRemoved) {
    if (Environment("TAMBERIN_PRIVATE_KEYRING").empty()) GTEST_SKIP() << "would use the desktop's keyring";
    // The temporary ends with its statement, so whatever a later run loads has to come from the
    // keyring and not from memory.
    EXPECT_TRUE(GameRun("one").Store("first"));
    EXPECT_TRUE(GameRun("one").Store("mật khẩu"));
    EXPECT_EQ(GameRun("one").Load(), "mật khẩu");
    EXPECT_EQ(GameRun("two").Load(), "");

    // Nothing is awaited here, so the removal has to get through even though the run ends at once.
    GameRun("one").Remove();
    EXPECT_EQ(GameRun("one").Load(), "");
}

TEST(NoKeyring, KeepsThePasswordForTheRunOnly) {
    // Has to come before the first run is made, so that its attempt to reach the bus fails.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    GameRun run("one");
    // False means that the password won't outlast the run. The run itself still remembers it, and
    // a new one knows nothing.
    EXPECT_FALSE(run.Store("secret"));
    EXPECT_EQ(run.Load(), "secret");
    EXPECT_EQ(GameRun("one").Load(), "");

    run.Remove();
    EXPECT_EQ(run.Load(), "");
}

}  // namespace
}  // namespace platform
