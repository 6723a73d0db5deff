/*
 * Tests what tables do around a game: joining, refusing, seating, kicking and keeping chairs.
 * IdleTable replaces the real Tien Len with rounds of fixed length, so that tests can step the
 * clock to an exact point of a round. The fixture logs in one person, "lan", and its helpers send
 * that person's requests and return the answers.
 */
#include "standin/table.h"

#include <gmock/gmock.h>

#include "standin/wire_client.h"

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr GameId kGame = GameId::kTienLen;
constexpr int kRoundSeconds = 10;
constexpr int kResultSeconds = 4;
constexpr int kGameMessage = 9000;
constexpr int kJoined = MT_GAME_CLIENT_JOIN;

// A game in which nothing happens, and which answers every request with the sender's chair.
class IdleTable : public Table {
public:
    using Table::Table;

private:
    // A round is one stage of 10 seconds followed by 4 seconds of result, so advancing by 14
    // carries a table from the start of a round past its end.
    void StartRound() override {
        SetStage(4, kRoundSeconds, [this] { EndRound(kResultSeconds); });
    }
    void OnRequest(int chair, CPacket&) override { Broadcast(CPacket(kGameMessage).WriteInt(chair)); }
    // The chair comes first and then the seconds left, the order in which the reconnection test
    // reads them.
    void WriteSnapshot(CPacket& packet, int chair) const override {
        packet.WriteInt(chair).WriteInt(SecondsLeftInStage());
    }
};

class StandInTable : public testing::Test {
protected:
    StandInTable() {
        server_.tables.AddGame<IdleTable>(kGame);
        client_.LogIn("lan");
    }

    Table& With(Company company) { return server_.tables.With(kGame, company); }
    Account& Me() { return *server_.accounts.FindByName("lan"); }
    Messages Join(int tableId) { return client_.Ask(CPacket(MT_JOIN_GAME).WriteInt(tableId)); }
    Messages Quit() { return client_.Ask(CPacket(MT_QUIT_GAME)); }

    // Ends with a round just begun at the waiting table and the person in it. Tests count their
    // seconds from this point.
    Table& StartPlaying() {
        client_.Ask(CPacket(MT_REQUEST_AUTO_JOIN_GAME).WriteInt(static_cast<int>(kGame)));
        client_.Advance(Table::kCountdownSeconds);
        EXPECT_TRUE(With(Company::kWaiting).IsPlaying(Me()));
        return With(Company::kWaiting);
    }

    // Must stay ahead of the client, which connects to the server while it is being constructed.
    Server server_;
    WireClient client_{server_};
};

TEST_F(StandInTable, RefusalsSayWhy) {
    const struct {
        int tableId, type, code;
    } cases[] = {
        {With(Company::kFull).Id(), MT_JOIN_GAME_RESULT, 1},
        {-1, MT_JOIN_GAME_RESULT, 3},
        {With(Company::kLocked).Id(), MT_NOTIFY_ERROR, 13},
        {server_.tables.Of(kGame).back()->Id(), MT_NOTIFY_ERROR, 3},
    };
    for (const auto& [tableId, type, code] : cases) {
        Messages answer = Join(tableId);
        ASSERT_THAT(Types(answer), ElementsAre(type)) << tableId;
        EXPECT_EQ(answer[0].ReadInt(), code) << tableId;
    }
    // Without gold even the automatic choice of a table is refused, with code 5.
    Me().gold = 0;
    EXPECT_EQ(client_.Ask(CPacket(MT_REQUEST_AUTO_JOIN_GAME).WriteInt(3)).at(0).ReadInt(), 5);
}

TEST_F(StandInTable, RoundFollowsRoundUntilTheWishToLeaveStands) {
    Table& table = StartPlaying();
    // The idle game echoes the sender's chair, so the person sits on chair 3.
    EXPECT_EQ(client_.Ask(CPacket(kGameMessage)).at(0).ReadInt(), 3);
    // Quitting during a round toggles a wish: 1 sets it and 0 withdraws it. With the wish
    // withdrawn, the person is still playing when the next round runs.
    EXPECT_EQ(Quit().at(0).ReadInt(), 1);
    EXPECT_EQ(Quit().at(0).ReadInt(), 0);
    client_.Advance(kRoundSeconds + kResultSeconds + Table::kSecondsBetweenRounds);
    ASSERT_TRUE(table.IsPlaying(Me()));

    EXPECT_THAT(Types(Quit()), ElementsAre(MT_PLAYING_QUIT));
    EXPECT_THAT(Types(client_.Advance(kRoundSeconds + kResultSeconds)), Contains(MT_GAME_CLIENT_LEFT));
    EXPECT_EQ(Me().table, nullptr);
    // With the person gone, a full countdown must not start another round.
    client_.Advance(Table::kCountdownSeconds);
    EXPECT_FALSE(table.IsRoundRunning());
}

TEST_F(StandInTable, ANewcomerWatchesARunningRoundAndThenSitsDown) {
    Table& table = With(Company::kPlaying);
    // The four join messages are for the players already seated. The newcomer gets viewer data
    // instead of a chair, and requests to the game go unanswered until then.
    ASSERT_THAT(Types(Join(table.Id())),
                ElementsAre(MT_JOIN_GAME_RESULT, kJoined, kJoined, kJoined, kJoined, MT_VIEWER_DATA));
    EXPECT_THAT(client_.Ask(CPacket(kGameMessage)), IsEmpty());
    EXPECT_TRUE(table.IsFull());

    EXPECT_THAT(Types(client_.Advance(kRoundSeconds + kResultSeconds)), Contains(kJoined));
    client_.Advance(Table::kCountdownSeconds);
    EXPECT_TRUE(table.IsPlaying(Me()));
}

TEST_F(StandInTable, AChairIsKeptForALostConnectionUntilTheRoundEnds) {
    Table& table = StartPlaying();
    client_.Disconnect();
    server_.Advance(3);

    WireClient again(server_);
    Messages answer = again.LogIn("lan");
    EXPECT_THAT(Types(answer), Contains(MT_JOIN_GAME_RESULT));
    ASSERT_EQ(answer.back().Type(), MT_GAME_DATA);
    // The new connection finds the old chair, 3, and a stage with 10 - 3 = 7 seconds left.
    EXPECT_EQ(answer.back().ReadInt(), 3);
    EXPECT_EQ(answer.back().ReadInt(), kRoundSeconds - 3);

    server_.DropConnections();
    server_.Advance(kRoundSeconds + kResultSeconds);
    EXPECT_EQ(table.ChairOf(Me()), kNoChair);
}

TEST_F(StandInTable, BotsComeToALoneHostWhoMayKickThemAndHandsOverOnLeaving) {
    Table& table = With(Company::kNobody);
    Join(table.Id());
    EXPECT_THAT(Types(client_.Advance(2 * Table::kSecondsUntilBot)), ElementsAre(kJoined, kJoined));
    // The two bots took chairs 1 and 2. Kicking the first leaves chair 2 as the only one that can
    // inherit the host's place.
    EXPECT_THAT(Types(client_.Ask(CPacket(MT_KICK).WriteInt(table.At(1)->id))),
                ElementsAre(MT_GAME_CLIENT_LEFT));

    Quit();
    EXPECT_EQ(table.Host(), table.At(2));
    Join(table.Id());
    // On returning, the person is no longer the host, so the kick has no effect.
    EXPECT_THAT(client_.Ask(CPacket(MT_KICK).WriteInt(table.At(2)->id)), IsEmpty());
}

TEST_F(StandInTable, ABrokePersonIsKickedAndABrokeBotPlaysOn) {
    Table& table = StartPlaying();
    // Both go broke in mid-round, but this is acted on only when the round ends.
    Me().gold = table.At(0)->gold = 0;
    EXPECT_THAT(Types(client_.Advance(kRoundSeconds + kResultSeconds)),
                ElementsAre(MT_SET_GAME_STAGE, MT_KICK, MT_GAME_CLIENT_LEFT, MT_LOBBY_INFO_PROFILE));
    EXPECT_GE(table.At(0)->gold, table.MinimumGold());
}

}  // namespace
}  // namespace standin
