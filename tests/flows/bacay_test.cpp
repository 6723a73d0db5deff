// Ba Cây through touches. The local player sits on chair 1, so chairs 2, 4 and 0 are seats 1, 3 and 5. The
// player on chair 0 is the banker.

#include "core/state/lobby.h"
#include "standin/table.h"
#include "support/card_flow.h"
#include "tables/bacay/table.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// PositionOf gives places relative to this point, so touches add it to reach screen coordinates.
constexpr Vec2 kCentre{568, 320};
// Time for the bet popup to open or close before the next tap.
constexpr double kPopupSeconds = .4;

// Seats the local player among scripted opponents and pushes server messages by hand, so each test
// decides exactly what the table is told.
class BaCay : public CardFlow {
protected:
    static constexpr int kBanker = IdOf(0);

    // In this game suit 2 is hearts and suit 3 diamonds.
    static CCardSet Hand(std::string_view text) {
        CCardSet cards = Cards(text, "A23456789TJQK");
        // Swaps the two red suits, as 5 - 2 is 3 and 5 - 3 is 2. Suits 0 and 1 stay as they are.
        for (CCard& card : cards) card.suit = card.suit < 2 ? card.suit : 5 - card.suit;
        return cards;
    }

    void SitDown(int stage = 0) { ScriptTable(GameId::kBaCay, {0, 2, 4}, 1, stage); }

    // Brings a fresh table to the betting, stage 6. The order counts: 920 fixes who takes part, so
    // a player who joins after it is a newcomer, then 915 names the banker.
    void OpenBetting() {
        SitDown();
        Push(Wire(920));
        Push(Wire(915).Int(kBanker));
        Push(Wire(65).Int(6, 20'000));
    }

    // Taps the buttons in turn and lets the popup settle after each. Tests that need two taps in
    // quick succession call Driver().Tap directly for the first.
    void Choose(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            EXPECT_TRUE(Driver().Tap(button)) << button;
            Animate(kPopupSeconds);
        }
    }

    void SetGold(int userId, double gold) { Push(Wire(248).Int(1, userId).Double(gold)); }

    // Appends one player's row to a result and returns the same message for chaining. The gold
    // after the round is 100,000 plus the change, so 3000 gives 103,000.
    static Wire& AddResult(Wire& message, int userId, double change) {
        message.Int(userId, 0, /*experience*/ 70, /*gained*/ 20, 0, 0);
        return message.Double(100'000 + change).Double(change).Double(0);
    }
};

TEST_F(BaCay, TheDrawPicksTheBankerAndTheOthersMayBet) {
    SitDown();
    Push(Wire(64).Int(kMyId));
    Push(Wire(920));
    Push(PlayerJoins(IdOf(5), 5));
    Push(Wire(65).Int(1, 2999));
    EXPECT_TRUE(Shows("Chia chương"));
    Wire draw(914);
    // The newcomer's id and the unknown 999 have no card behind them, so just the two real cards
    // may appear.
    AddCards(draw.Int(4, /*came too late*/ IdOf(5), /*has left*/ 999, kMyId), Hand("Ah"));
    Push(AddCards(draw.Int(kBanker), Hand("9d")));
    Push(Wire(901));  // while the cards are still being dealt
    Animate(2.1);
    EXPECT_FALSE(IsShown("ProgressBar"));
    EXPECT_EQ(FacesIn(CardPlace::kHand), "9d Ah");

    Push(Wire(915).Int(kBanker));
    Push(Wire(65).Int(6, 20'000));
    Animate(kMoveSeconds);
    // The badge waits at the centre during the draw and has now travelled to the banker's seat.
    EXPECT_EQ(Driver().Find("Banker").value().center, (Vec2{253, 190}));
    EXPECT_EQ(TextOf("TextBet1"), "1.000");
    EXPECT_TRUE(IsEnabled("ButtonBet0") && IsEnabled("ButtonBet1"));
    // Seat 5 is the banker's own, and nobody bets beside him there.
    EXPECT_FALSE(IsShown("ButtonBet5") || IsShown("TextBet5"));

    // With the local player as banker the others' buttons still show their bets but can't be
    // pressed, and his own main bet disappears.
    Push(Wire(915).Int(kMyId));
    Push(Wire(65).Int(6, 20'000));
    EXPECT_TRUE(IsShown("ButtonBet5"));
    EXPECT_FALSE(IsEnabled("ButtonBet5") || IsShown("ButtonBet0"));
}

TEST_F(BaCay, ABetIsSentOnlyIfBothSidesCanCoverIt) {
    // The banker starts with 6000 committed, and everybody else with 2000.
    const Wire mainBet = Wire(912).Double(5000);
    // The table below holds references to these messages, so they need names and must outlive it.
    const Wire contribution = Wire(910).Int(IdOf(2)).Double(5000);
    const Wire frontier = Wire(911).Int(IdOf(2)).Double(5000);
    const struct {
        const char* kind;  // none for the main bet
        const Wire& request;
        int userId;
        // What is committed plus what the bet adds. The main bet rises from 1000 to 5000, adding
        // 4000: 6000 + 4000 for the banker, 2000 + 4000 for the local player. A side bet adds its
        // full 5000, giving 11,000 and 7000.
        double goldNeeded;
        std::string name;
    } kCases[] = {
        {nullptr, mainBet, kBanker, 10'000, "Chương"},
        {nullptr, mainBet, kMyId, 6000, "Bạn"},
        {"ButtonContribute", contribution, kBanker, 11'000, "Chương"},
        {"ButtonContribute", contribution, kMyId, 7000, "Bạn"},
        {"ButtonFrontier", frontier, IdOf(2), 7000, "Ghế 2"},
        {"ButtonFrontier", frontier, kMyId, 7000, "Bạn"},
    };
    OpenBetting();
    for (const auto& each : kCases) {
        const auto betWith = [&](double gold) {
            SetGold(each.userId, gold);
            // The main bet has no kind to choose, so its popup is one tap shorter. Times 5 means 5
            // x 1000.
            each.kind ? Choose({"ButtonBet1", each.kind, "ButtonTimes5"})
                      : Choose({"ButtonBet0", "ButtonTimes5"});
            return Sent();
        };
        // One gold short is refused, and the message names whoever is short. The exact sum passes.
        EXPECT_THAT(betWith(each.goldNeeded - 1), IsEmpty());
        EXPECT_TRUE(Shows(each.name + " không đủ tiền cược!"));
        EXPECT_THAT(betWith(each.goldNeeded), ElementsAre(each.request));
        // Refills the purse so that the next case has a single short player. No bet is confirmed
        // by the server, so the committed sums stay the same too.
        SetGold(each.userId, 100'000);
    }
}

TEST_F(BaCay, NoBetGoesToANewcomerAndThePopupClosesAllTheSame) {
    SitDown();
    Push(Wire(920));
    Push(PlayerJoins(IdOf(5), 5));
    Push(Wire(915).Int(kBanker));
    Push(Wire(65).Int(6, 20'000));
    // Chair 5 is seat 4, the one who joined after the round began.
    Choose({"ButtonBet4", "ButtonFrontier", "ButtonTimes5"});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(IsShown("BetPopup"));
}

TEST_F(BaCay, AcceptedBetsShowOnTheButtonsAndInThePanel) {
    OpenBetting();
    Push(Wire(907).Int(kMyId).Double(5000).Double(6000).Double(6000).Double(99'000));
    // The local player's button shows the first amount, his main bet. The others' buttons show the
    // second, which includes side bets.
    Push(Wire(907).Int(IdOf(2)).Double(5000).Double(7000).Double(6000).Double(99'000));
    EXPECT_EQ(TextOf("TextBet0"), "5.000");
    EXPECT_EQ(TextOf("TextBet1"), "7.000");
    Choose({"ButtonBet0", "ButtonTimes5", "ButtonBet0", "ButtonTimes10"});  // unchanged, then too much
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Shows("Chương không đủ tiền cược!"));

    Choose({"ButtonBet3", "ButtonContribute"});
    // Tapped without animating, so that the second tap lands while the popup is still on its way
    // out. One request must result, not two.
    Driver().Tap("ButtonTimes1");
    Choose({"ButtonTimes1"});  // again, while the popup closes
    EXPECT_THAT(Sent(), ElementsAre(Wire(910).Int(IdOf(4)).Double(1000)));

    // Multipliers are whole thousands rounded down: 7500 shows as x 7.
    Push(Wire(903).Int(kMyId, IdOf(4)).Double(7500).Double(8500).Int(2, 1).Double(0).Double(0));
    // A contribution to the local player leaves his button at the main bet of 5.000.
    Push(Wire(903).Int(IdOf(2), kMyId).Double(1000).Double(6000).Int(3, 1).Double(0).Double(0));
    Push(Wire(904).Int(IdOf(2), kMyId).Double(20'000).Int(1, 4).Double(0).Double(0));
    EXPECT_EQ(TextOf("TextBet3"), "8.500");
    EXPECT_EQ(TextOf("TextBet0"), "5.000");
    EXPECT_EQ(TextOf("SideBet1/Multiplier"), "x 7");
    EXPECT_EQ(ImageOf("SideBet1/Chip"), "res/bacay/button_green_small.png");
    EXPECT_EQ(TextOf("SideBet4/Multiplier"), "x 1");
    EXPECT_EQ(TextOf("SideBet11/Multiplier"), "x 20");
    Choose({"ButtonBet3"});
    // One contribution to this player is already in place, while a frontier bet with him is still
    // open.
    EXPECT_FALSE(IsEnabled("ButtonContribute"));
    EXPECT_TRUE(IsEnabled("ButtonFrontier"));
    // Leaving the betting stage must close a popup that is open at that moment.
    Push(Wire(65).Int(2, 0));
    EXPECT_FALSE(IsShown("BetPopup") || IsEnabled("ButtonBet3"));

    Wire results(919);
    results.Int(2, IdOf(2), 1).Int(kMyId, 1, 3, 1).Double(1000).Int(0, 0, 0).Double(0);
    results.Int(kMyId, 2).Int(IdOf(4), 1, 2, 1).Double(7500).Int(0, 0, 0).Double(0);
    Push(results.Int(IdOf(2), 0, 0, 0).Double(0).Int(1, 4, 0).Double(20'000));
    EXPECT_EQ(TextOf("SideBet1/Sign"), "+");
    EXPECT_EQ(ImageOf("SideBet11/Chip"), "res/bacay/button_orange_small_lost.png");
    EXPECT_FALSE(IsShown("SideBet2"));

    // A new round forgets the side bets, so contributing is possible again.
    Push(Wire(65).Int(0, 0));
    Push(Wire(65).Int(6, 20'000));
    Choose({"ButtonBet3"});
    EXPECT_TRUE(IsEnabled("ButtonContribute"));
    EXPECT_FALSE(IsShown("SideBets"));
}

TEST_F(BaCay, DraggingTheThirdCardAwayOpensTheHand) {
    OpenBetting();
    Push(Wire(65).Int(2, 0));
    Wire deal(916);
    AddCards(deal.Int(2, kMyId), Hand("5s 9h 6d"));
    Push(AddCards(deal.Int(IdOf(2)), Hand("As 2s 3c")));
    Animate(kDealSeconds);
    // Reads the card's present place at each call, since earlier drags may have moved it.
    const auto dragCard = [&](const char* card, Vec2 to) { Drag(kCentre + PositionOf(card), kCentre + to); };
    dragCard("6d", {300, 0});
    EXPECT_EQ(PositionOf("6d"), (Vec2{116, -160})) << "not before the squeeze";

    Push(Wire(65).Int(3, 12'000));
    dragCard("5s", {-146, 100});
    // A card already pulled aside stays where it was left, so this second drag changes nothing.
    dragCard("5s", {0, 100});
    EXPECT_EQ(PositionOf("5s"), (Vec2{-146, 100}));
    // 73 from the centre is not far enough to open the hand and 74 is. The drag after that must
    // not send the request again.
    dragCard("6d", {73, 0});
    EXPECT_THAT(Sent(), IsEmpty());
    dragCard("6d", {74, 0});
    dragCard("6d", {300, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(913)));

    // The last id belongs to nobody at the table and must be passed over.
    for (const int userId : {kMyId, IdOf(2), 999}) Push(Wire(909).Int(userId));
    EXPECT_EQ(FacesAt(0), "5s 9h 6d");
    EXPECT_EQ(PositionOf("6d"), (Vec2{164, -195}));
    // 5 + 9 + 6 is 20, and a sum ending in 0 counts as ten. Seat 1 has 1 + 2 + 3, which is 6.
    EXPECT_EQ(ImageOf("Score0"), "res/bacay/diem_10.png");
    EXPECT_EQ(ImageOf("Score1"), "res/bacay/diem_06.png");
}

TEST_F(BaCay, TheResultHasARowForEverybodyWhoBeganTheRound) {
    OpenBetting();
    for (const int leaver : {kBanker, IdOf(2)}) Push(Wire(58).Int(leaver));
    Push(PlayerJoins(IdOf(5), 5));
    Wire result(908);
    result.Int(0);
    // Two of these have left and one came too late. The leavers' rows must not upset those behind
    // them, and the newcomer's gold must stay at 100.000 in spite of his row.
    for (const int userId : {kBanker, kMyId, IdOf(2), IdOf(4), IdOf(5)}) AddResult(result, userId, 3000);
    Push(result);
    EXPECT_EQ(SeatText(0, "MoneyChange"), "+3.000");
    EXPECT_EQ(SeatText(3, "TextGold"), "103.000");
    EXPECT_EQ(SeatText(4, "TextGold"), "100.000");
    EXPECT_EQ(CLobby::Inst().me.exp, 70);
}

TEST_F(BaCay, RejoiningTheBettingKeepsTheBets) {
    SitDown(6);
    Wire snapshot(34);
    snapshot.Int(6, 9, kBanker).Int(kBanker).Double(0).Double(0).Int(kMyId).Double(5000).Double(6000);
    snapshot.Int(1, IdOf(2), 1, 1).Double(1000).Int(1, 2).Double(10'000).Int(/*taken*/ 1);
    Push(snapshot.Int(IdOf(2)).Double(1000).Double(2000).Int(IdOf(4)).Double(1000).Double(1000));
    EXPECT_EQ(TextOf("TextBet0"), "5.000");
    EXPECT_EQ(TextOf("TextBet1"), "2.000");
    EXPECT_EQ(TextOf("SideBet9/Multiplier"), "x 10");

    // Times 5 equals the restored bet and sends nothing, so the single request is the change to
    // 1000. The last tap leaves the popup open for the check on the frontier button, which is off
    // because that bet was restored as taken.
    Choose({"ButtonBet0", "ButtonTimes5", "ButtonBet0", "ButtonTimes1", "ButtonBet1"});
    EXPECT_THAT(Sent(), ElementsAre(Wire(912).Double(1000)));
    EXPECT_FALSE(IsEnabled("ButtonFrontier"));
    EXPECT_TRUE(Shows("Mời đặt cược"));
}

// Everybody sees the drawn cards.
TEST_F(BaCay, TheDrawCanBeRejoinedOrWatched) {
    for (const bool watching : {false, true}) {
        ScriptTable(GameId::kBaCay, {0, 2}, watching ? standin::kNoChair : 1, 1);
        // 34 brings a seated player back into the round and 242 shows it to a viewer, whose
        // snapshot has no row for the local player.
        Wire snapshot(watching ? 242 : 34);
        AddCards(snapshot.Int(1, 3).Int(kBanker, 1), Hand("9d"));
        if (!watching) AddCards(snapshot.Int(kMyId, 1), Hand("Ah"));
        Push(AddCards(snapshot.Int(IdOf(2), 1), Hand("5s")));
        EXPECT_EQ(FacesIn(CardPlace::kHand), watching ? "9d 5s" : "9d Ah 5s") << watching;
        EXPECT_EQ(Driver().Find("Banker").value().center, kCentre);
        EXPECT_TRUE(Shows("Chia chương"));
    }
}

TEST_F(BaCay, TheSqueezeCanBeRejoinedOrWatched) {
    ScriptTable(GameId::kBaCay, {0}, 1, 3);
    Wire seated(34);
    AddCards(seated.Int(3, 9, kBanker).Int(kBanker).Double(0).Double(0).Int(3, 1), Hand("As 2s 3c"));
    // The number after the card count tells whether the hand is open: 1 for the banker's, whose
    // faces show, and 0 for this one, which stays hidden until dragged.
    Push(AddCards(seated.Int(kMyId).Double(5000).Double(6000).Int(3, 0), Hand("5s 9h 6d")).Int(0));
    EXPECT_EQ(FacesIn(CardPlace::kHand), "As 2s 3c");
    Drag(kCentre + PositionOf("6d"), {900, 300});
    EXPECT_THAT(Sent(), ElementsAre(Wire(913)));

    ScriptTable(GameId::kBaCay, {0, 2}, standin::kNoChair, 3);
    Wire watched(242);
    AddCards(watched.Int(3, 9, IdOf(2)).Int(IdOf(0)).Double(5000).Int(3, 0), Hand("5s 9h 6d"));
    Push(AddCards(watched.Int(IdOf(2)).Double(0).Int(3, 1), Hand("As 2s 3c")));
    EXPECT_TRUE(Shows("Chờ ván sau"));
    EXPECT_EQ(FacesIn(CardPlace::kHand), "As 2s 3c");
    EXPECT_EQ(TextOf("TextBet0"), "5.000");
    EXPECT_FALSE(IsEnabled("ButtonBet0"));
    // The same drag that opened the hand above must do nothing for a viewer.
    Drag(kCentre + PositionOf("6d"), {900, 300});
    EXPECT_THAT(Sent(), IsEmpty());
}

// The delegate can be asked for places before any round exists. Cards of the local seat lie 54
// apart: 108 for the first and 216 for the third.
TEST_F(BaCay, WithNoGameTheLocalSeatsCardsLieInARowBesideIt) {
    const CCardHolderDelegate& table = CGui::Inst().BaCay();
    EXPECT_EQ(table.GetDistributePos(0, 0), (Vec2{108, -240}));
    EXPECT_EQ(table.GetDistributePos(0, 2), (Vec2{216, -240}));
    EXPECT_EQ(table.GetDistributePos(4, 1), (Vec2{-284, 170}));
}

// Run once seated and once as a viewer, since the two take different snapshots. It has no
// expectations of its own beyond getting through.
TEST_F(BaCay, WildMessagesDoNoHarm) {
    for (const int myChair : {1, standin::kNoChair}) {
        ScriptTable(GameId::kBaCay, {0, 2}, myChair);
        PushWildMessages({34, 242, 901, 903, 904, 907, 908, 909, 914, 915, 916, 919, 920, 64, 65},
                         {"ButtonBet1", "ButtonFrontier", "ButtonTimes5"});
    }
}

TEST_F(BaCay, ANewcomerWatchesThenPlaysARoundAgainstTheStandIn) {
    JoinTable(GameId::kBaCay, standin::Company::kPlaying);
    EXPECT_TRUE(Shows("Chờ ván sau"));
    EXPECT_NE(FacesAt(0), "");
    // Advances the server a second at a time and lets the client catch up, for at most 200
    // seconds. The condition is asked once more at the end, because the loop may also stop at the
    // limit.
    const auto skipTo = [&](const std::function<bool()>& reached) {
        for (int second = 0; second < 200 && !reached(); ++second) {
            server.Advance(1);
            Settle();
        }
        return reached();
    };
    ASSERT_TRUE(skipTo([&] { return IsEnabled("ButtonBet0"); }));
    Choose({"ButtonBet0", "ButtonTimes10"});
    EXPECT_EQ(TextOf("TextBet0"), "10.000");
    // The banker has no side bet button, and he may be the player on seat 1.
    const char* other = IsShown("ButtonBet1") ? "ButtonBet1" : "ButtonBet2";
    Choose({other, "ButtonContribute", "ButtonTimes5", other, "ButtonFrontier", "ButtonTimes20"});

    ASSERT_TRUE(skipTo([&] { return static_cast<bool>(Shows("Nặn bài")); }));
    Animate(kDealSeconds);
    // The third card lies 116 right of the centre, at 568 + 116 = 684.
    Drag({684, 200}, {900, 300});
    EXPECT_TRUE(IsShown("Score0"));
    ASSERT_TRUE(skipTo([&] { return !IsShown("ProgressBar"); }));
    EXPECT_EQ(TextOf("SideBet0/Multiplier"), "x 5");
    EXPECT_NE(TextOf("SideBet8/Sign"), "");
    EXPECT_NE(SeatText(0, "MoneyChange"), "");
}

}  // namespace
