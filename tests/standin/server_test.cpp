#include <system_error>

#include <gmock/gmock.h>

#include "standin/wire_client.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSeconds = 17;

CPacket RegisterRequest(std::string_view name) {
    return CPacket(MT_REQUEST_REGISTER).WriteString(name, kNameWidth).WriteString("mk", kPasswordWidth);
}

TEST(StandInClock, RunsTasksInOrderAndNeverThoseOfADeadOwner) {
    Clock clock;
    std::vector<double> times;
    const auto note = [&] { times.push_back(clock.Now()); };
    Timers timers(clock);
    auto doomed = std::make_unique<Timers>(clock);
    doomed->After(2.5, note);
    timers.After(3, note);
    timers.After(1, [&] {
        doomed.reset();
        timers.After(1, note);
    });

    clock.Advance(2.9);
    EXPECT_THAT(times, ElementsAre(2));
    clock.Advance(0.1);
    EXPECT_THAT(times, ElementsAre(2, 3));
}

TEST(StandIn, BothLoginResultsHaveTheirFullLength) {
    for (const auto& [type, size] : {std::pair{MT_LOGIN_RESULT, 716}, {MT_LOGIN_RESULT2, 700}}) {
        Server server({.loginResult = type});
        server.taiXiuStage = [] { return TimedStage{4, kSeconds}; };
        Messages answer = WireClient(server).LogIn("lan");
        ASSERT_THAT(Types(answer), testing::IsSupersetOf<int>({type, MT_CONFIG_INFO, MT_GAME_ORDER}));
        ASSERT_EQ(answer[0].BytesLeft(), size);
        // Leaves just the last integer of the message, which must be the seconds of the stage set
        // above. A wrong length of any earlier field would shift it.
        answer[0].Skip(size - kIntSize);
        EXPECT_EQ(answer[0].ReadInt(), kSeconds);
    }
}

TEST(StandIn, RegistersEachNameOnceAndLogsEachAccountInOnce) {
    Server server;
    WireClient client(server);
    // Code 0 accepts the name, and 2 refuses one that is already registered.
    EXPECT_EQ(client.Ask(RegisterRequest("lan")).at(0).ReadInt(), 0);
    EXPECT_EQ(client.Ask(RegisterRequest("lan")).at(0).ReadInt(), 2);
    for (const char* name : {"player101", "player102"}) {
        CPacket reply = client.Ask(CPacket(MT_AUTO_REGISTER)).at(0);
        EXPECT_EQ(reply.ReadInt(), 0);
        EXPECT_EQ(reply.ReadString(kNameWidth), name);
    }

    EXPECT_EQ(client.LogIn("lan").at(0).ReadInt(), 0);
    // The first client is still connected, so a second login to the account gets 1. Once it has
    // disconnected, the same login gets 0.
    EXPECT_EQ(WireClient(server).LogIn("lan").at(0).ReadInt(), 1);
    client.Disconnect();
    EXPECT_EQ(WireClient(server).LogIn("lan").at(0).ReadInt(), 0);
    EXPECT_EQ(WireClient(server).Ask(CPacket(MT_REQUEST_LOGIN_FB).WriteString("token", 512)).at(0).ReadInt(),
              0);
}

TEST(StandIn, JoinsSplitFramesAndHangsUpOnABrokenLength) {
    Server server;
    WireClient client(server);
    const std::vector<std::uint8_t> frame = RegisterRequest("lan").ToFrame();
    // Six bytes are not yet a whole frame, so the server has to keep them until the rest arrives.
    EXPECT_THAT(client.AskBytes(std::span(frame).first(6)), IsEmpty());
    EXPECT_THAT(Types(client.AskBytes(std::span(frame).subspan(6))), ElementsAre(MT_REQUEST_REGISTER));

    client.AskBytes(std::vector<std::uint8_t>(8, 0xff));
    EXPECT_FALSE(client.IsConnected());
}

TEST(StandIn, AnswersNoGuestAndNoMutedRequestButLogsBoth) {
    Server server;
    WireClient client(server);
    const CPacket request = CPacket(MT_REQUEST_LOBBY_INFO).WriteInt(3);
    EXPECT_THAT(client.Ask(request), IsEmpty());
    client.LogIn("lan");
    server.Mute(request.Type());
    EXPECT_THAT(client.Ask(request), IsEmpty());
    server.Restore(request.Type());
    EXPECT_THAT(Types(client.Ask(request)), ElementsAre(MT_LOBBY_INFO));
    // Counts the request sent before login, the muted one and the answered one.
    EXPECT_EQ(server.Requests(request.Type()).size(), 3);
}

TEST(StandIn, RefusesAPortThatIsTaken) {
    const Server first;
    EXPECT_THROW(Server({.port = first.Port()}), std::system_error);
}

}  // namespace
}  // namespace standin
