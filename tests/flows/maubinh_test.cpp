// Mậu Binh through touches. The local player sits on chair 1, so chairs 2 and 0 are seats 1 and 3.

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "platform/scene/label.h"
#include "standin/table.h"
#include "support/card_flow.h"
#include "ui/widgets/fonts.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Messages pushed as the server's and touches on the cards take a hand of thirteen from the deal
// through sorting, placing and swapping to the comparison with the other players. The fixture's
// helpers for touches end with enough animation for the cards to come to rest, because the checks
// read exact positions. A round has to be dealt before cards can be touched, and the order of the
// cards in a sent arrangement is the order of the slots.
constexpr const char* kHand = "Ks 2h As 9d 3c Kh 7s 7c Td 4h Js 5d 8c";
constexpr const char* kOtherHand = "Qs Qc Qd 2s 2c 6s 6c 3s 4s 5s 8d 9h Ah";
// Card positions are relative to this point while Drag takes absolute ones, so DragCard adds it to
// both ends.
constexpr Vec2 kCentre{568, 320};

class MauBinh : public CardFlow {
protected:
    static CCardSet Hand(std::string_view cards) { return Cards(cards, "23456789TJQKA"); }
    // Serves in both directions: as the request expected in Sent() and as the message pushed back
    // once the arrangement is accepted.
    static Wire Arrangement(std::string_view cards) { return AddCards(Wire(210).Int(-1), Hand(cards)); }

    void SitDown(int stage = 0) { ScriptTable(GameId::kMauBinh, {0, 2}, 1, stage); }

    void StartRound() {
        SitDown();
        Wire deal(209);
        Push(AddCountedCards(deal, Hand(kHand)));
        Push(Wire(65).Int(3, 60));
        Animate(kDealSeconds);
    }

    void Press(std::string_view button) {
        Tap(button);
        Animate(kMoveSeconds);
    }

    void DragCard(std::string_view card, Vec2 to) {
        Drag(kCentre + PositionOf(card), kCentre + to);
        Animate(kMoveSeconds);
    }

    void Reveal(int userId, std::string_view cards, bool asks = false, bool busted = false, int reason = -1) {
        Push(AddCards(Wire(212).Int(userId), Hand(cards)).Int(asks, busted, reason));
    }

    // Appends one player's block to the caller's message and returns that message for chaining.
    // The money follows from the balance: 2 gives a change of 2,000 and gold of 102,000.
    static Wire& AddResult(Wire& message, int userId, int balance, int specialWin = -1) {
        message.Int(userId, 0, /*experience*/ 70, /*gained*/ 20, 0, 0, balance, 0);
        message.Double(100'000 + 1000.0 * balance).Double(1000.0 * balance).Double(0);
        return message.Int(specialWin, /*types*/ 8, 3, 2, /*results*/ 1, 0, -1);
    }
};

TEST_F(MauBinh, TapsFillTheSlotsInOrderAndTakeCardsBack) {
    StartRound();
    EXPECT_EQ(FacesAt(0), kHand);
    EXPECT_EQ(BacksAt(1), 13);
    // The first press groups by suit in the order s, c, d, h; the second sorts by rank with the
    // ace high, and equal ranks keep that suit order, as in 7s 7c.
    Press("ButtonSort");
    EXPECT_EQ(FacesAt(0), "7s Js Ks As 3c 7c 8c 5d 9d Td 2h 4h Kh");
    Press("ButtonSort");
    EXPECT_EQ(FacesAt(0), "2h 3c 4h 5d 7s 7c 8c 9d Td Js Ks Kh As");

    for (const char* card : {"As", "2h", "Ks"}) TapCards(card);
    EXPECT_EQ(PositionOf("Ks"), (Vec2{0, -18}));
    // Taking back the first card moves the later ones up a slot, so 2h goes from second to first,
    // and the ace returns to the end of the hand.
    TapCards("As");
    EXPECT_EQ(PositionOf("2h"), (Vec2{-176, -18}));
    EXPECT_THAT(FacesAt(0), EndsWith("Kh As"));

    // These ten make twelve placed cards. Js lands in the middle of the last row of three, and the
    // button waits for the thirteenth.
    for (const char* card : {"Kh", "3c", "4h", "7s", "7c", "5d", "8c", "9d", "Td", "Js"}) TapCards(card);
    EXPECT_EQ(PositionOf("Js"), (Vec2{0, 218}));
    EXPECT_FALSE(IsEnabled("ButtonDone"));
    TapCards("As");
    TapCards("As");  // with all placed, a tap changes nothing
    EXPECT_EQ(PositionOf("As"), (Vec2{88, 107}));
    EXPECT_FALSE(IsEnabled("ButtonSort") || IsShown("ButtonAuto"));
    Tap("ButtonDone");
    EXPECT_THAT(Sent(), ElementsAre(Arrangement("2h Ks Kh 3c 4h 7s 7c 5d 8c 9d Td Js As")));
}

TEST_F(MauBinh, ADroppedCardSwapsWithTheOneThatItLiesOn) {
    StartRound();
    Press("ButtonAuto");
    // The slots of this row lie 88 apart. 50 is nearer to 88 than to 0, so Ks swaps with Td, the
    // ninth card, and not with 7c.
    DragCard("Ks", {50, -11});  // an unscaled card at 0 would reach this far
    // No card lies at this point, so 2h goes back to its slot.
    DragCard("2h", {400, 0});
    EXPECT_EQ(PositionOf("Ks"), (Vec2{88, -11}));
    EXPECT_EQ(PositionOf("2h"), (Vec2{-88, -129}));
    EXPECT_THAT(Sent(), IsEmpty());

    constexpr const char* kSwapped = "Td 2h As 9d 3c Kh 7s 7c Ks 4h Js 5d 8c";
    Press("ButtonReset");
    EXPECT_EQ(FacesAt(0), kSwapped);
    EXPECT_FALSE(IsEnabled("ButtonDone") || IsShown("ButtonReset"));
    Press("ButtonAuto");
    Tap("ButtonDone");
    EXPECT_THAT(Sent(), ElementsAre(Arrangement(kSwapped)));

    // Once the server has confirmed the arrangement, a drag no longer moves a card.
    Push(Arrangement(kSwapped));
    DragCard("Td", {0, -11});
    EXPECT_EQ(PositionOf("Td"), (Vec2{-176, -129}));
    EXPECT_FALSE(IsShown("ButtonDone"));
}

TEST_F(MauBinh, TheHandsAreComparedChiByChi) {
    StartRound();
    Reveal(IdOf(2), kOtherHand, /*asks=*/true);
    EXPECT_FALSE(IsShown("ButtonOk"));
    Reveal(kMyId, kHand, /*asks=*/true, /*busted=*/true, -3);
    Tap("ButtonOk");
    EXPECT_THAT(Sent(), ElementsAre(Wire(14)));

    Push(Wire(65).Int(5, 17));
    Wire result(213);
    // The count of four includes user 999, whose entry is the id alone; the three full blocks
    // follow it.
    AddResult(result.Int(4, 0, /*has left*/ 999), kMyId, -6);
    AddResult(result, IdOf(2), 2);
    Push(AddResult(result, IdOf(0), 4, /*six pairs*/ 2));
    Animate(kMoveSeconds);
    EXPECT_EQ(PositionOf("8d"), (Vec2{226, 50}));
    EXPECT_EQ(PositionOf("Qs"), (Vec2{186, -70}));
    EXPECT_EQ(BacksAt(1), 0);
    EXPECT_EQ(TextOf("Result0/TextWrong"), "Binh lủng: hết giờ không xếp bài");
    EXPECT_TRUE(IsShown("Result3/SpecialWin"));
    EXPECT_FALSE(IsShown("Result3/Outcome"));
    EXPECT_EQ(CLobby::Inst().me.exp, 70);

    const auto brightCards = [&] {
        std::string bright;
        // One card stands for each row of the other hand: Qs for the first five, 6s for the next
        // five and Ah for the last three. Those not darkened show which row is being compared.
        for (const char* card : {"Qs", "6s", "Ah"})
            bright += DarkFaces().find(card) == std::string::npos ? card : "";
        return bright;
    };
    EXPECT_EQ(brightCards(), "Qs");
    EXPECT_THAT(ImageOf("Result1/ChiName"), EndsWith("0006_Layer-1-copy-17.png"));
    EXPECT_THAT(ImageOf("Result1/Outcome"), EndsWith("THANG.png"));
    Animate(1);
    EXPECT_EQ(brightCards(), "6s");
    EXPECT_THAT(ImageOf("Result1/Outcome"), EndsWith("HOA.png"));
    Animate(5);
    EXPECT_EQ(brightCards(), "Ah");
    EXPECT_THAT(ImageOf("Result1/Outcome"), EndsWith("THUA.png"));
    // The new gold is held back until the comparison ends; then the seat goes from 100,000 to
    // 102,000.
    EXPECT_EQ(SeatText(1, "TextGold"), "100.000");
    Animate(5);
    EXPECT_EQ(DarkFaces(), "");
    EXPECT_EQ(TextOf("Result0/MoneyChange"), "-6.000");
    EXPECT_EQ(TextOf("Result0/TextChiAdd"), "Thua 6 Chi");
    EXPECT_EQ(TextOf("Result1/TextChiAdd"), "Thắng 2 Chi");
    EXPECT_EQ(SeatText(1, "TextGold"), "102.000");
    EXPECT_FALSE(IsShown("TextWrong") || IsShown("BigStar"));
}

TEST_F(MauBinh, ALongAmountKeepsItsFullSize) {
    StartRound();
    Reveal(IdOf(2), kOtherHand);
    Reveal(kMyId, kHand);
    Push(Wire(65).Int(5, 17));
    Wire result(213);
    AddResult(result.Int(2, 0), kMyId, 10'800);
    Push(AddResult(result, IdOf(2), -10'800));
    Animate(12);

    const std::vector<const platform::Node*> shown = Driver().Nodes();
    // Several results have a MoneyChange, so the parent's name picks the local player's.
    const auto mine = std::ranges::find_if(shown, [](const platform::Node* node) {
        return node->Name() == "MoneyChange" && node->Parent()->Name() == "Result0";
    });
    ASSERT_NE(mine, shown.end());
    EXPECT_EQ((*mine)->VisibleText(), "+10.800.000");
    // A label built with the same text, font and size gives the unshrunk width; 10,800 times 1,000
    // makes the long amount.
    EXPECT_EQ((*mine)->Width(), platform::Label("+10.800.000", kRegularFont, 45).Width());
}

TEST_F(MauBinh, AResultCountsTheRoundsOfASeries) {
    const struct {
        int length, counter, newMatch, expected;
    } kCases[] = {{5, 3, 1, 1}, {5, 3, 0, 4}, {5, 3, 2, 4}, {0, 3, 1, 3}};
    SitDown();
    CGameLogic& table = *CGlobal::Inst().Logic();
    for (const auto& each : kCases) {
        table.seriesLength = each.length;
        table.seriesCounter = each.counter;
        Push(Wire(213).Int(0, each.newMatch));
        EXPECT_EQ(table.seriesCounter, each.expected) << each.length << " " << each.newMatch;
    }
}

TEST_F(MauBinh, RejoiningRestoresMyHandOrMyArrangement) {
    for (const bool done : {false, true}) {
        SitDown(3);
        EXPECT_FALSE(IsShown("TextTimePlay")) << "the clock of the last table";
        Wire snapshot(34);
        snapshot.Int(40, 3, /*has left*/ 999, 0, 0, -1, kMyId, done, 0, -1);
        Push(AddCards(snapshot, Hand(kHand)).Int(IdOf(2), 1, 1, -1));
        EXPECT_EQ(TextOf("TextTimePlay"), "40");
        Animate(kMoveSeconds);
        EXPECT_EQ(BacksAt(1), 13);
        EXPECT_EQ(IsShown("ButtonAuto"), !done);
        TapCards("2h");
        // A finished arrangement ignores the tap, so 2h stays in the second slot; otherwise the
        // tap places it in the first.
        EXPECT_EQ(PositionOf("2h"), done ? (Vec2{-88, -129}) : (Vec2{-176, -18}));
    }
}

TEST_F(MauBinh, WildMessagesDoNoHarm) {
    for (const int myChair : {1, standin::kNoChair}) {
        ScriptTable(GameId::kMauBinh, {0, 2}, myChair);
        PushWildMessages({34, 242, 209, 210, 212, 213, 215, 65},
                         {"ButtonAuto", "ButtonReset", "ButtonDone", "ButtonOk"});
    }
}

TEST_F(MauBinh, ANewcomerWatchesThenPlaysARoundAgainstTheStandIn) {
    JoinTable(GameId::kMauBinh, standin::Company::kPlaying);
    EXPECT_TRUE(Shows("Chờ ván sau"));
    EXPECT_EQ(BacksAt(0), 13);
    EXPECT_FALSE(IsShown("ButtonAuto"));
    server.Advance(15);
    Settle();
    EXPECT_EQ(BacksAt(0), 0);
    EXPECT_TRUE(IsShown("Result0/Outcome"));

    server.Advance(25);
    Settle();
    Animate(kDealSeconds);
    Press("ButtonAuto");
    Tap("ButtonDone");
    EXPECT_FALSE(IsShown("ButtonDone"));
    server.Advance(14);
    Settle();
    Animate(15);
    EXPECT_TRUE(IsShown("Result0/TextChiAdd"));
}

}  // namespace
