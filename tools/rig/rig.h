// The real client, talking real TCP to a stand-in server in the same process. No time
// passes on either side unless the rig is told so. Tests and benchmarks are built on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/common/game_id.h"
#include "drive/driver.h"
#include "standin/server.h"

namespace platform {
class Services;
}

class Rig {
public:
    enum class Display { kHeadless, kWindow };

    // The client keeps its files in `home`.
    explicit Rig(std::string home, Display display = Display::kHeadless);
    ~Rig();

    // Starts the client again on the same device. `prepare` may change the device's services first.
    void Relaunch(const std::function<void(platform::Services&)>& prepare = {});
    platform::Services& Services();
    drive::Driver& Driver();

    // Time

    // Waits, with both clocks stopped, until the network has delivered what either end has sent.
    void Exchange();
    // One frame of the client, and then an exchange.
    void RunFrame();
    // Runs frames until both ends have heard each other out.
    void Settle();
    // Lets the time pass for the client alone, or for the client and the server.
    void Animate(double seconds);
    void Play(double seconds);
    // The same in one long frame, as after a stall.
    void Leap(double seconds);
    // Plays until the condition holds. False when it does not within that much game time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds = 120);
    // Runs frames until the condition holds, for traffic that `Settle` cannot count, such as raw bytes.
    [[nodiscard]] bool AwaitNetwork(const std::function<bool()>& condition);

    // The player. Each of these settles afterwards.

    void TapAt(platform::Vec2 point);
    void Drag(platform::Vec2 from, platform::Vec2 to);
    void PressBack();
    // Logs in, past the login screen's form.
    void EnterLobby(const std::string& userName);
    // Asks for the game's cheapest table with that company.
    void Join(GameId game, standin::Company company = standin::Company::kWaiting);

    standin::Server server;

private:
    struct Client;

    std::string home_;
    Display display_;
    std::unique_ptr<Client> client_;
};
