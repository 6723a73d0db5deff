// Xóc Đĩa: whole rounds against the stand-in, and scripted tables for the checks and the rare turns.

#include "core/state/global.h"
#include "platform/scene/node.h"
#include "standin/table.h"
#include "support/mini_game_flow.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr int kBetting = 6;
constexpr int kSelling = 3;
// Door codes as a bet in 1750 carries them. Offers and purchases number the doors differently:
// buying Chẵn sends 12, not 5.
constexpr int kCodeChan = 5;
constexpr int kCodeLe = 2;
constexpr int kCode4Xanh = 3;

class XocDia : public MiniGameFlow {
protected:
    static constexpr int kBanker = IdOf(1);
    static constexpr int kOther = IdOf(2);
    static constexpr Vec2 kMySeat{412.30f, 76.67f};
    static constexpr Vec2 kBankerSeat{1008.77f, 225};
    static constexpr Vec2 kOtherSeat{1008.77f, 360};

    void OpenBetting(int banker = kBanker) {
        ScriptTable(GameId::kXocDia, {1, 2}, 0);
        Push(Wire(1756));
        Push(Wire(1751).Int(banker));
        // 20 seconds leave time to cancel a bet; with 5 left the client refuses.
        Push(Wire(65).Int(kBetting, 20));
    }

    void Bet(int userId, int code, double amount, double money = 90'000, double bankerMoney = 90'000) {
        Push(Wire(1750).Int(userId, code).Double(amount).Double(money).Double(bankerMoney));
        // Lets the chip land before a test looks at it.
        Animate(.25);
    }

    std::vector<Vec2> Chips() {
        std::vector<Vec2> places;
        // The places come in the order of the panel's children, which tests with ElementsAre or an
        // index rely on.
        for (const auto& chip : CGui::Inst().Root().Get("Panel_4_0").Children())
            places.push_back(chip->Position());
        return places;
    }

    std::string SeatGold(int seat) {
        // A hidden label yields a text that matches no amount, so the check fails with a readable
        // message.
        return CGui::Inst().GetClient(seat).Root().Get("TextGold").VisibleText().value_or("(hidden)");
    }

    bool WearsCrown(int seat) {
        return std::ranges::any_of(CGui::Inst().GetClient(seat).Root().Children(), [](const auto& part) {
            // The name alone is not enough; the place and visibility must match too.
            return part->Name() == "Mark" && part->Position() == Vec2{30, 30} && part->IsVisible();
        });
    }

    // Skips the client's frames for most of the wait.
    void AwaitStage(int stage) {
        // Gives up after 60 server seconds, so a stage that does not come fails the test instead
        // of hanging it.
        for (int second = 0; second < 60 && server.Player().table->Stage() != stage; ++second) {
            server.Advance(1);
            Settle();
        }
        // A client without a running table counts as stage -1 and fails. ASSERT_EQ leaves only
        // this helper; the calling test goes on.
        ASSERT_EQ(CGlobal::Inst().Logic() ? server.Player().table->Stage() : -1, stage);
    }
};

TEST_F(XocDia, ANewcomerBetsThenBanksAndHisGoldAgreesWithTheServers) {
    JoinTable(GameId::kXocDia);
    EXPECT_TRUE(Shows("Ván chơi sắp bắt đầu"));
    EXPECT_FALSE(IsShown("StartCountdown"));

    AwaitStage(kBetting);
    // Bets 100 on one door and cancels it, picks the chip worth 800, bets it on another door and
    // doubles it to 1600. From 1.000.000 that leaves 998.400.
    for (const char* button : {"Button_3", "Button_7", "Button_44_2", "Button_3_1", "Button_16"}) Tap(button);
    EXPECT_EQ(TextOf("Text_5_0_1"), "0");
    EXPECT_EQ(TextOf("Text_5_0_1_1"), "1.600");
    EXPECT_EQ(SeatGold(0), "998.400");

    AwaitStage(5);
    // The settlement plays out over several seconds, and the gold is compared once it has ended.
    Animate(4.2);
    EXPECT_EQ(SeatGold(0), ServersGold());
    EXPECT_TRUE(IsShown("Result_0") && !IsShown("Result_1") && !IsShown("dia_close"));

    Tap("Button_16_0_0");
    EXPECT_TRUE(Shows("Bạn đã đăng ký làm cái"));
    AwaitStage(0);
    EXPECT_FALSE(IsShown("Button_16_0_0"));
    AwaitStage(kSelling);
    EXPECT_TRUE(WearsCrown(0));
    Tap("Button_15_1");
    EXPECT_TRUE(Shows("Cái bán cửa lẻ"));
    const std::string before = ServersGold();
    AwaitStage(5);
    Animate(4.2);
    // Without this check the next one would also pass in a round that moved no gold.
    EXPECT_NE(SeatGold(0), before);
    EXPECT_EQ(SeatGold(0), ServersGold());
}

TEST_F(XocDia, TheStartCountdownAnnouncesTheNewRound) {
    OpenBetting();
    CGui::Inst().ShowTimeStart();
    EXPECT_TRUE(IsShown("StartCountdown"));
    EXPECT_TRUE(Shows("Ván mới chuẩn bị bắt đầu"));
}

TEST_F(XocDia, ARejoinBringsBackTheStakesWithoutChips) {
    JoinTable(GameId::kXocDia);
    AwaitStage(kBetting);
    Tap("Layer/Button_1");
    server.DropConnections();
    Tap("ButtonOk");
    EXPECT_EQ(TextOf("Text_5_0"), "100");
    EXPECT_EQ(SeatGold(0), "999.900");
    EXPECT_TRUE(IsShown("Button_16"));
    // The stake is back in the total and taken from the gold, 1.000.000 - 100, but no chip is laid
    // for it.
    EXPECT_THAT(Chips(), IsEmpty());
}

TEST_F(XocDia, EachDoorSendsItsCodeUpToWhatBothSidesCanPay) {
    OpenBetting();
    Tap("Button_44_0");
    const std::pair<const char*, int> doors[] = {{"Layer/Button_1", 5}, {"Button_1_0", 2}, {"Button_3", 3},
                                                 {"Button_3_0", 4},     {"Button_3_1", 1}, {"Button_3_2", 0}};
    // Exactly enough on both sides: 2000 for the chip, and 26'000 with which the banker still
    // covers each door. One xu less on each side brings the refusals further down.
    Bet(kMyId, kCode4Xanh, 2000, /*money=*/2000, /*bankerMoney=*/26'000);
    for (const auto& [button, code] : doors) {
        Tap(button);
        EXPECT_THAT(Sent(), ElementsAre(Wire(1750).Int(code).Double(2000))) << button;
    }
    Tap("Button_16");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1759)));

    Bet(kMyId, /*no door*/ 9, 1000, 1999, 25'999);
    // The six taps above laid no chips: a tap only asks, and a chip comes with the server's 1750.
    // The bet on door 9 changes the money but adds none either.
    EXPECT_THAT(Chips(), SizeIs(1));  // the one on 4Xanh
    // The player's 1999 is too little for Button_3 as well, yet the notice names the banker, whose
    // money is thus checked first.
    const std::pair<const char*, const char*> refusals[] = {{"Button_3", "Chương không đủ tiền cược"},
                                                            {"Layer/Button_1", "Bạn không đủ tiền cược"},
                                                            {"Button_16", "Chương không đủ tiền cược"}};
    for (const auto& [button, notice] : refusals) {
        Tap(button);
        EXPECT_TRUE(Shows(notice)) << button;
    }
    Push(Wire(65).Int(kBetting, 5));
    Tap("Button_7");
    EXPECT_TRUE(Shows("Thời gian < 5s, không thể huỷ cược"));
    Push(Wire(65).Int(kSelling, 5));
    Tap("Layer/Button_1");
    EXPECT_TRUE(Shows("Không phải thời gian đặt cược"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(XocDia, TheChipsCountInThousandsAndMillionsOfWholeXu) {
    LogIn();
    // Thousands are cut, not rounded: 1500 reads "1K". The large chip is reckoned from the full
    // bet, 8 x 1500 = 12'000, not from the shortened text.
    const std::tuple<double, const char*, const char*> tables[] = {
        {100, "100", "800"}, {1500, "1K", "12K"}, {200'000, "200K", "1.6M"}};
    for (const auto& [bet, single, eightfold] : tables) {
        Push(Wire(56).Int(0, static_cast<int>(GameId::kXocDia), 0, 6, 77, 0, 0).Double(bet).Int(0, 0, 0));
        Push(PlayerJoins(kMyId, 0));
        Push(Wire(65).Int(kBetting, 20));
        EXPECT_EQ(TextOf("Button_44/Text_35"), single) << bet;
        EXPECT_EQ(TextOf("Button_44_2/Text_35"), eightfold) << bet;
        // Leaves the table, so that the next bet is read on a fresh one.
        Push(Wire(58).Int(kMyId));
    }
}

TEST_F(XocDia, TheBuyerOfADoorPaysItAndTheBankerCollectsTheRest) {
    OpenBetting();
    Bet(kMyId, kCodeChan, 1000);
    Bet(kMyId, kCodeLe, 2000);
    Push(Wire(1754).Int(9));
    Tap("Button_15_0_0");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1760).Int(12)));
    Push(Wire(1760).Int(kOther, 12));
    EXPECT_TRUE(Shows("Ghế 2 đã mua cửa chẵn"));

    // Two ones among the four make an even count, so Chẵn wins.
    Push(Wire(1753).Int(1, 1, 0, 0));
    EXPECT_TRUE(IsShown("wineffect_chan") && !IsShown("wineffect_chan_0"));
    Wire result(1752);
    // The entry of an unknown player comes first; those after it must still be read.
    result.Int(0).Int(/*nobody*/ 7, 0, 0).Double(1).Double(1);
    result.Int(kMyId, 52, 2).Double(99'000).Double(-1000).Int(kOther, 52, 2).Double(5).Double(0);
    Push(result);
    // Frames that land exactly on each step's second.
    for (int step = 0; step < 2; ++step) CGui::Inst().OnFrame(1);
    // The two bets are the first chips; the third is what the buyer pays, still at his seat.
    EXPECT_EQ(Chips().at(2), kOtherSeat);
    Animate(1.6);
    // The stake of 1000 on Chẵn comes back with the buyer's 1000, and the 2000 on Lẻ goes to the
    // banker. 1000 - 2000 is the -1.000 shown at the end.
    EXPECT_THAT(Chips(), UnorderedElementsAre(kMySeat, kMySeat, kBankerSeat));
    Animate(.5);
    EXPECT_EQ(SeatGold(0), "99.000");
    EXPECT_TRUE(Shows("-1.000"));
}

TEST_F(XocDia, AViewerSeesAnUnsoldDoorReturned) {
    ScriptTable(GameId::kXocDia, {2}, standin::kNoChair, kSelling);
    Push(PlayerJoins(kBanker, 1, false, /*isBanker=*/true));
    Wire snapshot(242);
    snapshot.Int(kSelling, 9, /*history*/ 30);
    // Seven ones, then 23 zeros. The counts expected below are 17 and 07, 24 in all, so the first
    // 24 entries count and the rest are dropped.
    for (int entry = 0; entry < 30; ++entry) snapshot.Int(entry < 7);
    for (const double total : {0, 5000, 0, 0, 0, 0}) snapshot.Double(total);
    Push(snapshot.Int(2).Int(/*nobody*/ 7).Double(1).Int(kOther).Double(95'000));
    EXPECT_TRUE(IsShown("Text_2"));
    EXPECT_EQ(TextOf("Text_25") + TextOf("Text_25_0"), "1707");
    EXPECT_EQ(SeatGold(2), "95.000");

    Bet(kOther, kCodeLe, 1000);
    // The 5000 of the snapshot and the new 1000.
    EXPECT_EQ(TextOf("Text_5_1"), "6.000");
    Push(Wire(1754).Int(10));
    EXPECT_FALSE(IsShown("Button_15_0_1"));
    Push(Wire(1753).Int(1, 0, 0, 0));
    Animate(2.2);
    EXPECT_EQ(TextOf("Text_5_1"), "0");
    // The one chip goes back to its owner without winnings; the 5000 from the snapshot had no
    // chip.
    EXPECT_THAT(Chips(), ElementsAre(kOtherSeat));
}

TEST_F(XocDia, ANewcomerDoesNotInheritTheBetsOfHisChair) {
    OpenBetting();
    Bet(kOther, kCodeChan, 4000);
    Push(Wire(58).Int(kOther));
    Push(PlayerJoins(777, 2));
    Bet(777, kCodeChan, 1000);
    // Doubles just the newcomer's own 1000: 4000 + 2000 = 6000. Had he inherited the 4000, the
    // total would be 10.000. Cancelling then takes back his 2000 and leaves 4.000.
    Push(Wire(1759).Int(777).Double(1).Double(1));
    EXPECT_EQ(TextOf("Text_5"), "6.000");
    Push(Wire(1758).Int(777).Double(1).Double(1));
    Animate(.3);
    EXPECT_EQ(TextOf("Text_5"), "4.000");
    // The first chip belongs to the player who left and stays on the door.
    EXPECT_THAT(Chips(), ElementsAre(Not(kOtherSeat), kOtherSeat, kOtherSeat));
}

TEST_F(XocDia, TheChipsOfAPlayerWhoLeftGoHomeWhenHisDoorWins) {
    OpenBetting();
    Bet(kOther, kCodeChan, 1000);
    Push(Wire(58).Int(kOther));
    Push(PlayerJoins(777, 2));
    // No ones at all is an even count too, so Chẵn wins.
    Push(Wire(1753).Int(0, 0, 0, 0));
    Animate(3.6);
    const auto onChan = [](Vec2 chip) {
        return chip.x >= 260 && chip.x <= 415 && chip.y >= 380 && chip.y <= 450;
    };
    EXPECT_THAT(Chips(), Not(Contains(testing::Truly(onChan))));
    // Stake and winnings both go to the chair where the bet was made, although another player sits
    // there now.
    EXPECT_THAT(Chips(), ElementsAre(kOtherSeat, kOtherSeat));
}

TEST_F(XocDia, TheBackButtonHoldsTheBankerAndThoseWhoHaveBet) {
    ScriptTable(GameId::kXocDia, {}, 0, kBetting);
    EXPECT_FALSE(Shows("Đang chờ người chơi..."));
    Tap("ButtonExit");  // he has no record yet
    EXPECT_THAT(Sent(), ElementsAre(Wire(103)));

    OpenBetting();
    Bet(kMyId, kCodeChan, 1000);
    Tap("ButtonExit");
    EXPECT_TRUE(Shows("Không thể thoát game khi đã đặt cược. Vui lòng chờ ván chơi kết thúc"));

    OpenBetting(/*banker=*/kMyId);
    Tap("ButtonExit");
    EXPECT_TRUE(Shows("Chương không thể thoát game. Vui lòng chờ ván chơi kết thúc"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(XocDia, TheMiniGamesTakeNoBetsHereAndLetNoTapThroughToTheDoors) {
    OpenBetting();
    OpenTaiXiu();
    Push(Wire(1804).Int(/*betting*/ 4, 30));
    for (const char* button : {"tx_bg/Button_6", "Button_8", "Button_11_0"}) Tap(button);
    EXPECT_TRUE(Shows("Không cược trong game XÓC ĐĨA!"));
    // The window lies over the doors. A tap that fell through would add a 1750 to the messages
    // checked at the end.
    TapAt(CenterOf("tx_bg"));
    Tap("tx_bg/Button_4");
    OpenMiniPoker();
    Tap("minipoker_bg/Button_4");
    EXPECT_TRUE(Shows("Không quay MiniPoker khi đang chơi game XÓC ĐĨA!"));
    TapAt(CenterOf("Panel_Card/FileNode_1_3"));
    EXPECT_THAT(Sent(), ElementsAre(Wire(1805), Wire(267).Int(1)));
}

TEST_F(XocDia, LeavingEndsTheSettlement) {
    OpenBetting();
    Push(Wire(1753).Int(1, 1, 1, 1));
    Push(Wire(58).Int(kMyId));
    OpenBetting();
    Bet(kMyId, kCodeLe, 1000);
    // Long enough for the first table's settlement to be heard if it had outlived the table.
    Animate(4.2);
    EXPECT_THAT(Driver().Sounds(), Not(Contains("sound/GetNcoin.mp3")));
}

TEST_F(XocDia, EndlessDoublingLeavesABoundedHeap) {
    OpenBetting();
    Bet(kMyId, kCodeChan, 1000);
    for (int doubling = 0; doubling < 24; ++doubling) {
        Push(Wire(1759).Int(kMyId).Double(1).Double(1));
        Animate(.22);
    }
    EXPECT_EQ(TextOf("Text_5_0"), "16.777.216.000");
    EXPECT_LE(Chips().size(), 1000U);
    // Empties the list of sounds, so that the one below must come from the last doubling.
    Driver().Sounds();
    Push(Wire(1759).Int(kMyId).Double(1).Double(1));
    EXPECT_THAT(Driver().Sounds(), Contains("sound/GetNcoin.mp3"));  // it still counts
}

}  // namespace
