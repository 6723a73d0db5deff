// The fixture of whole journeys: the real client without a window, played through the driver, talking real
// TCP to a stand-in server in the same process. No time passes on either side unless the test says so.
//
// A test either lets the stand-in play, or scripts the server's side with `Push` and checks `Sent`.
// Every test fails when a resource or a required widget was missing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "core/common/game_id.h"
#include "drive/driver.h"
#include "standin/server.h"
#include "standin/table_messages.h"
#include "support/temp_folder.h"
#include "support/wire.h"

namespace platform {
class Services;
}

class Flow : public testing::Test {
protected:
    // The first account that the stand-in makes.
    static constexpr int kMyId = 1001;
    // The user id of the scripted player on a chair.
    static constexpr int IdOf(int chair) { return 200 + chair; }

    Flow();
    ~Flow() override;

    // Starts the client again on the same device. `prepare` may change the device's services first.
    void Relaunch(const std::function<void(platform::Services&)>& prepare = {});
    platform::Services& Services();
    drive::Driver& Driver();

    // Time

    // Waits, with both clocks stopped, until the network has delivered what either end has sent.
    void Exchange();
    // Runs frames until both ends have heard each other out.
    void Settle();
    // Lets the time pass for the client alone, or for the client and the server.
    void Animate(double seconds);
    void Play(double seconds);
    // Plays until the condition holds. False when it does not within that much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 120);
    // Runs frames until the condition holds, for traffic that `Settle` cannot count, such as raw bytes.
    [[nodiscard]] bool AwaitNetwork(const std::function<bool()>& condition);

    // The player. Each of these settles afterwards.

    // Lets a popup finish opening first.
    void Tap(std::string_view path);
    void TapAt(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to);
    // Taps the field and replaces its text.
    void Type(std::string_view path, std::string_view text);
    void PressBack();
    // Straight to the lobby, past the login screen's form.
    void LogIn(const std::string& userName = "tester");
    // Logs in, and joins the game's cheapest stand-in table with that company.
    void JoinTable(GameId game, standin::Company company = standin::Company::kWaiting);

    // The screen

    bool IsShown(std::string_view path);
    bool IsEnabled(std::string_view path);
    std::string TextOf(std::string_view path);
    // Whether a visible text is exactly this one.
    testing::AssertionResult Shows(std::string_view text);

    // The wire

    // Sends the client a message, and settles.
    void Push(const Wire& message);
    // What the client has sent since this was last asked, or since the login.
    std::vector<Wire> Sent();
    // Logs in and opens a table that only the test serves, with a bet of 1000. The local player comes last
    // and takes `myChair`, or watches when that is standin::kNoChair. Everybody has 100000 Xu.
    void ScriptTable(GameId game, const std::vector<int>& otherChairs, int myChair, int stage = 0);
    // The message that seats a player named "Ghế <chair>", or lets him watch.
    static Wire PlayerJoins(int userId, int chair, bool isHost = false, bool isBanker = false);

    standin::Server server;

private:
    struct Client;

    void RunFrame();

    TempFolder home_;
    std::unique_ptr<Client> client_;
    std::size_t requestsSeen_ = 0;
};
