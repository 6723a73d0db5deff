// What is the same at every table: players coming and going, the top bar, and the ways out.

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "support/flow.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using AnyTable = Flow;

// Chair 9 does not exist at a table of four, so that arrival must leave the waiting text up; the
// one on chair 3 replaces it with the countdown.
TEST_F(AnyTable, ShowsItsNumberBetAndPlayersAsTheyComeAndGo) {
    ScriptTable(GameId::kTienLen, {}, 1);
    EXPECT_TRUE(Shows("TIẾN LÊN (7)"));
    EXPECT_TRUE(Shows("Cược 1.000 Xu"));
    EXPECT_TRUE(Shows("Đang chờ người chơi..."));

    Push(PlayerJoins(IdOf(9), 9));
    EXPECT_TRUE(Shows("Đang chờ người chơi..."));
    Push(PlayerJoins(IdOf(3), 3));
    EXPECT_FALSE(Shows("Đang chờ người chơi..."));
    EXPECT_TRUE(Shows("Ván chơi bắt đầu sau 6 giây..."));
    EXPECT_THAT(Driver().Sounds(), Contains("sound/VaoPhong.mp3"));

    // The entry for the unknown id 5 comes first, so this fails if reading stops there. The second
    // amount does not fit in 32 bits.
    Push(Wire(248).Int(2).Int(/*nobody*/ 5).Double(1).Int(IdOf(3)).Double(7'000'000'000));
    EXPECT_TRUE(Shows("7.000.000.000"));

    Push(Wire(58).Int(IdOf(3)));
    EXPECT_FALSE(Shows("Ghế 3"));
    EXPECT_TRUE(Shows("Đang chờ người chơi..."));
}

TEST_F(AnyTable, ThoseWhoCameFirstKeepASeatWhenISitDown) {
    ScriptTable(GameId::kTienLen, {0, 1}, 2);
    EXPECT_THAT(Driver().Texts(), testing::IsSupersetOf({"Ghế 0", "Ghế 1", "Ghế 2"}));
}

// Back only sends the request 103. The table stays until the server answers with 58 for my own id,
// and that answer must also end the waiting notice.
TEST_F(AnyTable, LeavingEndsTheWaitAndTheRulesObject) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    PressBack();
    EXPECT_THAT(Sent(), ElementsAre(Wire(103)));
    EXPECT_TRUE(Shows("Xin chờ"));

    Push(Wire(58).Int(kMyId));
    // Time runs on after the table has gone, so a late message left over from the wait would be on
    // screen by now.
    Play(11);
    EXPECT_TRUE(IsShown("ButtonBack"));
    EXPECT_FALSE(IsShown("TextContent"));
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
}

TEST_F(AnyTable, MyOwnDepartureEndsTheTableEvenBeforeIHaveAChair) {
    // Before my arrival, and after one on a chair that a table of four does not have.
    for (const bool arrived : {false, true}) {
        ScriptTable(GameId::kTienLen, {0}, 1);
        Push(Wire(56).Int(0, static_cast<int>(GameId::kTienLen), 0, 6, 77, 0, 0).Double(1000).Int(0, 0, 0));
        if (arrived) Push(PlayerJoins(kMyId, 9));
        Push(Wire(58).Int(kMyId));
        EXPECT_EQ(CGlobal::Inst().Logic(), nullptr) << arrived;
        EXPECT_TRUE(IsShown("ButtonBack")) << arrived;
    }
}

TEST_F(AnyTable, AKickMessageOutlivesTheTable) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    Push(Wire(105).Int(kMyId, 3));
    Push(Wire(58).Int(kMyId));
    EXPECT_TRUE(Shows("Bạn đã bị đẩy ra khỏi phòng vì không chơi game."));
}

// The key is refused on the spot and sends nothing, while the button sends 103 even in stage 4.
// The reply 295 then switches the icon on with 1 and off with 0.
TEST_F(AnyTable, DuringARoundTheBackKeyRefusesButTheBackButtonAsksTheServer) {
    ScriptTable(GameId::kTienLen, {0}, 1, /*stage=*/4);
    PressBack();
    EXPECT_TRUE(Shows("Xin chờ ván chơi kết thúc"));
    EXPECT_THAT(Sent(), IsEmpty());

    Tap("ButtonClose");
    Tap("ButtonExit");
    EXPECT_THAT(Sent(), ElementsAre(Wire(103)));
    Push(Wire(295).Int(1));
    EXPECT_TRUE(IsShown("IconQuit"));
    EXPECT_TRUE(Shows("Bạn vừa đăng ký thoát"));
    Push(Wire(295).Int(0));
    EXPECT_FALSE(IsShown("IconQuit"));
}

// The same stage 4 that stops a seated player does not stop someone without a chair.
TEST_F(AnyTable, AViewerMayLeaveDuringARound) {
    ScriptTable(GameId::kTienLen, {0, 1}, standin::kNoChair, /*stage=*/4);
    PressBack();
    EXPECT_THAT(Sent(), ElementsAre(Wire(103)));
    Push(Wire(58).Int(kMyId));
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
}

TEST_F(AnyTable, ASecondJoinResultReplacesTheTableAndItsPlayers) {
    // The first table is in a running round. If its stage survived the second join, the back key
    // below would refuse instead of sending 103.
    ScriptTable(GameId::kTienLen, {0}, 1, /*stage=*/4);
    ScriptTable(GameId::kPhom, {3}, 2);
    // An assertion, because the next line dereferences the pointer.
    ASSERT_NE(CGlobal::Inst().Logic(), nullptr);
    EXPECT_EQ(CGlobal::Inst().Logic()->gameId, GameId::kPhom);
    EXPECT_FALSE(Shows("Ghế 0"));
    EXPECT_TRUE(Shows("Ghế 3"));
    EXPECT_TRUE(Shows("PHỎM (7)"));
    PressBack();
    EXPECT_THAT(Sent(), ElementsAre(Wire(103))) << "the new table's stage decides";
}

TEST_F(AnyTable, LoggingOutAtATableEndsIt) {
    ScriptTable(GameId::kTienLen, {0}, 1, /*stage=*/4);
    Tap("TopBar/ButtonSetting");
    Tap("ButtonDangXuat");
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
    EXPECT_TRUE(IsShown("ButtonLogin"));
    EXPECT_FALSE(Shows("Ghế 0"));
}

// The connection drops while the table is open, so no departure message arrives to end it; the
// rules object has to go all the same.
TEST_F(AnyTable, ANewLoginDestroysTheOldRulesObject) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    server.DropConnections();
    Tap("ButtonOk");
    EXPECT_EQ(CGlobal::Inst().Logic(), nullptr);
    EXPECT_FALSE(Shows("Ghế 0"));
}

}  // namespace
