// Tiến Lên through taps. The local player sits on chair 1, so chairs 2, 3 and 0 are seats 1, 2 and 3.

#include <type_traits>

#include "core/state/global.h"
#include "core/state/lobby.h"
#include "rules/tienlen/game.h"
#include "standin/table.h"
#include "support/shedding_flow.h"

namespace {

using platform::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Thirteen cards in the game's order, from 3 up to 2. They hold pairs, a triple and runs, which
// the sorting and hint tests rely on.
constexpr const char* kHand = "3s 4d 5s 5c 7s 8c 9d Js Jc Jd Ks Kh 2h";

// Seats the local player among three others and speaks for the server. The base class gets this
// game's message types for dealing and playing; StartRound leaves a dealt hand in stage 4 with
// nobody's turn yet.
class TienLen : public SheddingFlow {
protected:
    TienLen() : SheddingFlow(/*dealType=*/502, /*playType=*/504) {}

    void SitDown(int stage = 0) { ScriptTable(GameId::kTienLen, {0, 2, 3}, 1, stage); }

    void StartRound() {
        SitDown();
        DealHand(kHand);
        // Stage 4 is the running round; it follows the deal, as the hand has to be there first.
        Push(Wire(65).Int(4, 0));
    }

    void GiveTurn(int userId) { Push(Wire(501).Int(userId, 20)); }
};

TEST_F(TienLen, TheDealLaysTheHandOutByValueAndSortSwitchesTheOrder) {
    StartRound();
    EXPECT_EQ(FacesAt(0), kHand);
    // Thirteen cards 85 apart, centred on 0, run from -510 to 510.
    EXPECT_EQ(PositionOf("3s"), (Vec2{-510, -160}));
    EXPECT_EQ(CardCountAt(0), "");
    for (const int seat : {1, 2, 3}) {
        EXPECT_EQ(BacksAt(seat), 13);
        EXPECT_EQ(CardCountAt(seat), "13");
    }

    // A picked card stands 30 higher. Sorting must put it down again, as the checks in the loop
    // show.
    TapCards("2h");
    EXPECT_EQ(PositionOf("2h"), (Vec2{510, -130}));
    // The first tap groups the hand into two runs, the triple and the pair, with the loose 5c and
    // 2h at the end; the second tap returns to plain value order.
    for (const char* order : {"3s 4d 5s 7s 8c 9d Js Jc Jd Ks Kh 5c 2h", kHand}) {
        Tap("ButtonSort");
        Animate(kMoveSeconds);
        EXPECT_EQ(FacesAt(0), order);
        EXPECT_EQ(PositionOf("2h"), (Vec2{510, -160}));
    }
}

TEST_F(TienLen, OnlyAPlayThatBeatsTheTableIsSent) {
    StartRound();
    GiveTurn(IdOf(0));
    EXPECT_FALSE(IsEnabled("ButtonPut") || IsEnabled("ButtonLeft"));
    Plays(IdOf(0), "6s 6h");
    // Two cards 28 apart around the centre, so the left one is at -14.
    EXPECT_EQ(PositionOf("6s"), (Vec2{-14, 10}));
    EXPECT_EQ(BacksAt(3), 11);
    EXPECT_EQ(CardCountAt(3), "11");

    GiveTurn(kMyId);
    EXPECT_TRUE(SeatShows(0, "TurnTimer"));
    EXPECT_FALSE(SeatShows(3, "TurnTimer"));
    // Against a pair of sixes only the jacks and kings stay bright: the fives are too low, and the
    // rest, the 2h included, have no partner.
    EXPECT_EQ(DarkFaces(), "3s 4d 5s 5c 7s 8c 9d 2h");
    Tap("ButtonPut");
    EXPECT_TRUE(Shows("Bạn chưa chọn quân bài nào"));
    TapCards("5s 5c");
    Tap("ButtonPut");
    EXPECT_TRUE(Shows("Đánh bài không hợp lệ"));
    EXPECT_THAT(Sent(), IsEmpty());

    // Tapping the fives again puts them down, so just the kings are left picked.
    TapCards("5s 5c Kh Ks");
    Tap("ButtonPut");
    // A count, then rank and suit of each card. Ranks start with 3 as 1, so a king is 11. The
    // cards go out in value order although Kh was tapped first.
    EXPECT_THAT(Sent(), ElementsAre(Wire(503).Int(2, 11, 0, 11, 3)));
    EXPECT_FALSE(IsEnabled("ButtonPut"));
    // The cards stay in the hand until the server confirms the play; only the button is disabled
    // at once.
    EXPECT_EQ(FacesAt(0), kHand);

    Plays(kMyId, "Ks Kh");
    GiveTurn(IdOf(2));
    EXPECT_EQ(FacesAt(0), "3s 4d 5s 5c 7s 8c 9d Js Jc Jd 2h");
    // The new play pushes the earlier one up by 60.
    EXPECT_EQ(PositionOf("6s"), (Vec2{-14, 70}));
    EXPECT_EQ(DarkFaces(), "");
}

TEST_F(TienLen, TheButtonsAndTheHintAfterTheDealFollowTheTurn) {
    StartRound();
    EXPECT_TRUE(IsShown("ButtonPut") && IsShown("ButtonLeft"));
    EXPECT_FALSE(IsEnabled("ButtonPut") || IsEnabled("ButtonLeft"));

    // The first play and the local player's turn overtake the next deal.
    GiveTurn(kMyId);
    Push(Wire(65).Int(0, 0));
    Wire deal(502);
    // The deal is pushed without waiting for its animation, so the play and the turn that follow
    // arrive while cards are still moving. Buttons and hint must hold back until the deal has
    // finished.
    Push(AddCountedCards(deal, Cards(kHand)));
    Push(Wire(65).Int(4, 0));
    Plays(IdOf(0), "6s 6h");
    GiveTurn(kMyId);
    EXPECT_EQ(DarkFaces(), "");
    Animate(kDealSeconds);
    EXPECT_TRUE(IsEnabled("ButtonPut") && IsEnabled("ButtonLeft"));
    EXPECT_EQ(DarkFaces(), "3s 4d 5s 5c 7s 8c 9d 2h");
}

TEST_F(TienLen, PassesEndTheTrickAndAChopIsPaidFor) {
    StartRound();
    Plays(IdOf(0), "6s 6c 6d 6h");
    GiveTurn(kMyId);
    // Picked on purpose, to show that passing also puts a picked card back down.
    TapCards("2h");
    Tap("ButtonLeft");
    Animate(kMoveSeconds);
    EXPECT_THAT(Sent(), ElementsAre(Wire(505)));
    EXPECT_EQ(PositionOf("2h").y, -160);

    // The numbers after the passing player say whether a new trick starts and whether money
    // changes hands. Both are 0 here, so the cards stay on the table.
    Push(Wire(506).Int(kMyId, 0, 0));
    EXPECT_TRUE(SeatShows(0, "TextLeft"));
    EXPECT_EQ(FacesIn(CardPlace::kDown), "6s 6c 6d 6h");

    // A pass with a chop: 4000 goes to chair 0, which is seat 3, and is paid by chair 2, which is
    // seat 1. The trick ends too, so the table is cleared.
    Push(Wire(506).Int(IdOf(2), 0, 1).Double(4000).Int(IdOf(0), 1, IdOf(2)));
    EXPECT_EQ(FacesIn(CardPlace::kDown), "");
    EXPECT_EQ(SeatText(3, "MoneyChange"), "+4.000");
    EXPECT_EQ(SeatText(1, "MoneyChange"), "-4.000");
    Animate(1.6);
    EXPECT_EQ(SeatText(3, "MoneyChange"), "");
    EXPECT_FALSE(SeatShows(0, "TextLeft"));

    // The payer named here is not the player who passed, so that player's seat must show no loss.
    Push(Wire(506).Int(IdOf(2), 0, 1).Double(4000).Int(IdOf(0), 1, /*another payer*/ IdOf(3)));
    EXPECT_EQ(SeatText(1, "MoneyChange"), "");

    Plays(IdOf(3), "4s");
    Push(Wire(506).Int(IdOf(0), /*new trick*/ 1));
    EXPECT_EQ(FacesIn(CardPlace::kDown), "");
    EXPECT_FALSE(SeatShows(3, "TextLeft"));
}

TEST_F(TienLen, TheResultOpensTheHandsAndItsBannerDoesNotOutstayTheTable) {
    StartRound();
    // Ten cards leave three in this hand. The message then lists four, and only the first three
    // are shown.
    Plays(IdOf(2), "3c 4c 5d 6c 7c 8d 9c Tc Jh Qc", /*closesTrick=*/true);
    Push(AddCountedCards(Wire(509).Int(IdOf(2)), Cards("3h 9h Ah As")));
    Animate(kMoveSeconds);
    EXPECT_EQ(FacesAt(1), "3h 9h Ah");
    EXPECT_EQ(PositionOf("Ah"), (Vec2{340, 70}));
    EXPECT_EQ(CardCountAt(2), "");

    // The player's own hand stays where it is.
    Push(AddCountedCards(Wire(509).Int(kMyId), Cards("3s 4d 6h")));
    Animate(kMoveSeconds);
    EXPECT_EQ(FacesAt(0), kHand);
    EXPECT_EQ(PositionOf("2h"), (Vec2{510, -160}));

    Wire result(508);
    // The entry of a player who has left must still be read to its end, or the two after it would
    // be read from the wrong place.
    AddResult(result.Int(3), /*has left*/ 999, -1000);
    AddResult(result, kMyId, 5e9);
    Push(AddResult(result, IdOf(2), -3000).Int(1, 524));
    EXPECT_EQ(SeatText(0, "MoneyChange"), "+5.000.000.000");
    // 100000 less the 3000 lost.
    EXPECT_EQ(SeatText(1, "TextGold"), "97.000");
    EXPECT_EQ(SeatText(1, "TextName"), "Tên mới");
    EXPECT_EQ(CLobby::Inst().me.exp, 70);
    EXPECT_THAT(Driver().Sounds(), Contains("sound/Win.mp3"));
    EXPECT_TRUE(IsShown("InstantWin"));

    Push(Wire(58).Int(kMyId));
    // A new table straight after the old one: the banner must not carry over.
    SitDown();
    EXPECT_FALSE(IsShown("InstantWin"));
    // Codes 518 to 524 have a banner; 517 and 525 are the neighbours just outside.
    for (int code = 517; code <= 525; ++code) {
        Push(Wire(508).Int(0, 1, code));
        EXPECT_EQ(IsShown("InstantWin"), code >= 518 && code <= 524) << code;
        // Back to stage 0 between codes, so that each one is judged without the banner of the one
        // before.
        Push(Wire(65).Int(0, 0));
    }
}

TEST_F(TienLen, RejoiningOnMyTurnLetsMePlayAtOnce) {
    StartRound();
    GiveTurn(IdOf(0));  // leaves Put and Pass disabled
    SitDown(4);
    // A player who has left with 4 cards, my hand open, and chair 2 with 5 backs. Then come the
    // one play on the table, by chair 0, and my turn with 12 seconds left.
    Wire snapshot(34);
    AddCountedCards(snapshot.Int(3, /*has left*/ 999, 4, kMyId), Cards("4d Js 2h"));
    Push(AddCards(snapshot.Int(IdOf(2), 5).Int(1, IdOf(0)), Cards("9h")).Int(kMyId, 12));
    Animate(kMoveSeconds);

    EXPECT_EQ(FacesAt(0), "4d Js 2h");
    EXPECT_EQ(BacksAt(0), 0);
    EXPECT_EQ(BacksAt(1), 5);
    EXPECT_EQ(PositionOf("9h"), (Vec2{0, 10}));
    EXPECT_TRUE(IsEnabled("ButtonLeft"));
    EXPECT_TRUE(IsEnabled("ButtonSort"));  // no later turn would show it again
    TapCards("Js");
    Tap("ButtonPut");
    // Js beats the 9h on the table and goes out as one card of rank 9, suit 0.
    EXPECT_THAT(Sent(), ElementsAre(Wire(503).Int(1, 9, 0)));
}

TEST_F(TienLen, AWatcherSeesBacksCountsAndPlaysButNoButtons) {
    ScriptTable(GameId::kTienLen, {0, 2}, standin::kNoChair, 4);
    // A watcher gets card counts in place of a hand. With no chair of their own the seats are not
    // turned, so chairs 0 and 2 are seats 0 and 2.
    Push(AddCards(Wire(242).Int(2, IdOf(0), 7, IdOf(2), 4).Int(1, IdOf(2)), Cards("9h")).Int(IdOf(0), 12));
    EXPECT_TRUE(Shows("Chờ ván sau"));
    EXPECT_TRUE(SeatShows(0, "TurnTimer"));
    EXPECT_EQ(CardCountAt(0), "7");

    Plays(IdOf(0), "Ks");
    GiveTurn(IdOf(2));
    EXPECT_EQ(FacesIn(CardPlace::kDown), "Ks");
    // Seven cards less the one just played.
    EXPECT_EQ(BacksAt(0), 6);
    EXPECT_EQ(BacksAt(2), 4);
    EXPECT_FALSE(IsShown("ButtonSort") || IsShown("ButtonLeft") || IsShown("ButtonPut"));
}

// The finger goes down on a button or a card and comes up after the table has ended. The release
// must send nothing, although its target belonged to the old table.
TEST_F(TienLen, ATouchThatOutlastsTheTableDoesNothing) {
    for (const char* target : {"ButtonPut", "ButtonSort", "2_co"}) {
        StartRound();
        GiveTurn(kMyId);
        const auto found = Driver().Find(target);
        // FAIL() returns from the test, so the position below is read only from a target that was
        // found.
        if (!found) FAIL() << target;
        const Vec2 point = found->center;
        Driver().TouchDown(point);
        Push(Wire(58).Int(kMyId));
        Driver().TouchUp(point);
        EXPECT_THAT(Sent(), IsEmpty()) << target;
    }
}

// The noise is sent once to a seated player and once to a watcher. The normal round afterwards
// shows that the table still works.
TEST_F(TienLen, WildMessagesDoNoHarm) {
    for (const int myChair : {1, standin::kNoChair}) {
        ScriptTable(GameId::kTienLen, {0, 2}, myChair);
        PushWildMessages({34, 242, 501, 502, 504, 506, 508, 509, 65},
                         {"ButtonPut", "ButtonSort", "ButtonLeft"});
    }
    StartRound();
    EXPECT_EQ(FacesAt(0), kHand);
}

TEST_F(TienLen, TheGamesOwnNamesAreTheCardsAndRecordsItKeeps) {
    // The record that the rules object keeps of each chair, and the hand in it.
    static_assert(std::is_same_v<CTLMNClient, CSheddingClient>);
    static_assert(std::is_same_v<decltype(CTLMNClient::hand), CTLMNCardSet>);
    static_assert(std::is_same_v<CTLMNCardSet::value_type, CTLMNCard>);

    StartRound();
    // The cast gives null both when there is no rules object and when it belongs to another game,
    // so one assertion covers both.
    const auto* game = dynamic_cast<const CGameTLMN*>(CGlobal::Inst().Logic());
    ASSERT_NE(game, nullptr);
    const CTLMNCardSet& hand = game->HandOf(*game->me);
    EXPECT_EQ(hand, Cards(kHand));
    EXPECT_EQ(hand.GetLast(), (CTLMNCard{13, kSuitCo}));
    // Two cards from index 2 are 5s and 5c.
    EXPECT_EQ(tienlen::CheckValidCard(hand.Slice(2, 2)), tienlen::Combination::kPair);
}

TEST_F(TienLen, ANewcomerWatchesThenPlaysARoundAgainstTheStandInAndLeaves) {
    JoinTable(GameId::kTienLen, standin::Company::kPlaying);
    EXPECT_TRUE(Shows("Chờ ván sau"));
    ASSERT_TRUE(PlayUntil([&] { return IsShown("ButtonSort"); }, 300));
    Tap("ButtonExit");

    // Plays the lowest suggested card where a single card will do, and passes otherwise.
    const auto roundIsOver = [&] { return !IsShown("ButtonSort"); };
    // Each pass is one turn of mine. The loop ends when the sort button goes with the round, or
    // when waiting runs out of time.
    while (PlayUntil([&] { return IsEnabled("ButtonPut") || roundIsOver(); }) && !roundIsOver()) {
        Play(kMoveSeconds);
        const std::string hand = FacesAt(0);
        // A face takes two characters and a space, hence the steps of three. The scan stops at the
        // first card that the hint has not darkened, or at the end of the hand.
        std::size_t at = 0;
        while (at < hand.size() && DarkFaces().find(hand.substr(at, 2)) != std::string::npos) at += 3;
        if (at < hand.size()) TapCards(hand.substr(at, 2));
        Tap("ButtonPut");
        // A sent play disables the button. If it is still enabled, nothing was picked or a single
        // card would not do, so the turn is passed.
        if (IsEnabled("ButtonPut")) Tap("ButtonLeft");
    }
    EXPECT_NE(SeatText(0, "MoneyChange"), "");
    // Fewer characters than a full hand means that at least one card was really played.
    EXPECT_LT(FacesAt(0).size(), std::string_view(kHand).size());
    EXPECT_TRUE(PlayUntil([&] { return !IsShown("TopBar"); }, 10));
}

}  // namespace
