// The fixture of whole journeys: a rig on a device of its own, with the words to say what should happen.
//
// A test either lets the stand-in play, or scripts the server's side with `Push` and checks `Sent`.
// Every test fails when a resource or a required widget was missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "rig/rig.h"
#include "standin/table_messages.h"
#include "support/temp_folder.h"
#include "support/wire.h"

class Flow : public testing::Test, private TempFolder, public Rig {
protected:
    // The first account that the stand-in makes.
    static constexpr int kMyId = 1001;
    // The user id of the scripted player on a chair.
    static constexpr int IdOf(int chair) { return 200 + chair; }

    Flow();
    ~Flow() override;

    // The player. Each of these settles afterwards.

    // Lets a popup finish opening first.
    void Tap(std::string_view path);
    // Taps the field and replaces its text.
    void Type(std::string_view path, std::string_view text);
    // What the client sent on the way is forgotten.
    void LogIn(const std::string& userName = "tester");
    // Logs in, and joins the game's cheapest stand-in table with that company.
    void JoinTable(GameId game, standin::Company company = standin::Company::kWaiting);

    // The screen

    bool IsShown(std::string_view path);
    bool IsEnabled(std::string_view path);
    std::string TextOf(std::string_view path);
    platform::Vec2 CenterOf(std::string_view path);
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

private:
    std::size_t requestsSeen_ = 0;
};
