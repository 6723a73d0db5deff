// Sâm through taps. The local player sits on chair 1, so chairs 2 and 0 are seats 1 and 4.

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "standin/table.h"
#include "support/shedding_flow.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Ten cards in the order they are dealt. FacesAt() gives the same spelling, so a test can compare
// a seat with this string directly, and any change of order or spacing here breaks those checks.
constexpr const char* kHand = "3s 4d 5s 7s 9c 9d Js Ks Kh 2h";

class Sam : public SheddingFlow {
protected:
    Sam() : SheddingFlow(/*dealType=*/1106, /*playType=*/1103) {}

    // Chairs 0 and 2 belong to the opponents. A stage other than 0 is for rejoining: the test must
    // then push a 34 snapshot whose layout fits that stage.
    void SitDown(int stage = 0) { ScriptTable(GameId::kSam, {0, 2}, 1, stage); }

    void Deal() {
        SitDown();
        // The first number of message 65 moves the round on. In these tests 2 comes before the
        // deal, 6 opens the declarations, 4 starts the play and 0 ends the round.
        Push(Wire(65).Int(2, 3));
        DealHand(kHand);
    }

    // The leads flag goes out as the last number. A player who leads has nothing to pass on, so
    // ButtonLeft is then disabled.
    void GiveTurn(int userId, bool leads = false) { Push(Wire(1107).Int(userId, 20, leads)); }
};

TEST_F(Sam, TheDeclarationWindowTakesOneAnswerAndTheResultJudgesIt) {
    // Either answer closes the window, so each one needs a fresh deal. ButtonSam comes last
    // because the checks after the loop go on at its table.
    for (const auto& [button, request] : {std::pair{"ButtonLeftSam", 1124}, {"ButtonSam", 1118}}) {
        Deal();
        EXPECT_EQ(FacesAt(0), kHand);
        EXPECT_FALSE(IsEnabled("ButtonPut") || IsEnabled("ButtonLeft") || IsShown("ButtonSam"));
        Push(Wire(65).Int(6, 10));
        EXPECT_TRUE(Shows("Mời sâm"));
        Tap(button);
        EXPECT_THAT(Sent(), ElementsAre(Wire(request)));
        EXPECT_FALSE(IsEnabled("ButtonSam") || IsEnabled("ButtonLeftSam"));
    }
    Push(Wire(1119).Int(kMyId));
    EXPECT_TRUE(SeatHasMark(0, SeatMark::kRegister));
    Push(Wire(65).Int(4, 0));
    EXPECT_FALSE(IsShown("ButtonSam") || IsShown("ProgressBar"));

    Wire result(1101);
    // The flag after the result rows picks the banner: 1 shows SamSuccess and 0 shows SamFail,
    // while -1, as in the round without a declaration below, shows neither.
    Push(AddResult(result.Int(1), kMyId, 40'000).Int(/*succeeded*/ 1, 1121));
    EXPECT_EQ(SeatText(0, "MoneyChange"), "+40.000");
    EXPECT_TRUE(IsShown("SamSuccess/Sprite_7"));
    EXPECT_FALSE(IsShown("Sprite_6") || IsShown("ButtonSort") || SeatHasMark(0, SeatMark::kRegister));
    Push(Wire(65).Int(0, 0));
    Push(Wire(1101).Int(0, -1));
    EXPECT_FALSE(IsShown("SamSuccess") || IsShown("SamFail"));
    Push(Wire(1101).Int(0, 0, 0));
    EXPECT_TRUE(IsShown("SamFail"));
    Push(Wire(58).Int(kMyId));
    EXPECT_FALSE(IsShown("SamFail"));
}

TEST_F(Sam, PlaysAreCheckedAndALoneLastTwoIsRefused) {
    Deal();
    Push(Wire(65).Int(4, 0));
    Tap("ButtonSort");
    Animate(kMoveSeconds);
    // The run 2h 3s 4d 5s comes first, with the two as its lowest card, then the pairs of nines
    // and kings, then the loose 7s and Js.
    EXPECT_EQ(FacesAt(0), "2h 3s 4d 5s 9c 9d Ks Kh 7s Js");

    Plays(IdOf(0), "9s 9h");
    GiveTurn(kMyId);
    // A pair of nines does not beat the pair of nines on the table. The client refuses it by
    // itself: the single 1104 found in Sent() afterwards shows that no play went out.
    TapCards("9c 9d");
    Tap("ButtonPut");
    EXPECT_TRUE(Shows("Đánh bài không hợp lệ"));
    Tap("ButtonLeft");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1104)));
    Push(Wire(1102).Int(kMyId, 0, 1).Double(0));
    EXPECT_EQ(FacesIn(CardPlace::kDown), "");

    GiveTurn(kMyId, /*leads=*/true);
    EXPECT_FALSE(IsEnabled("ButtonLeft"));
    // The nines are still raised from the refused play, so this tap puts them back and leaves
    // three cards selected.
    TapCards("9c 9d 5s 3s 4d");
    Tap("ButtonPut");
    // A count comes first, then rank and suit for each card. Ranks start at 1 for a three and end
    // at 13 for a two, so 3s 4d 5s becomes 1,0 2,2 3,0, sorted although 5s was tapped first.
    EXPECT_THAT(Sent(), ElementsAre(Wire(1105).Int(3, 1, 0, 2, 2, 3, 0)));
    EXPECT_FALSE(IsEnabled("ButtonPut"));

    // Nine of the ten cards go, which leaves 2h alone in the hand.
    Plays(kMyId, "3s 4d 5s 7s 9c 9d Js Ks Kh", /*closesTrick=*/true);
    GiveTurn(kMyId, /*leads=*/true);
    TapCards("2h");
    Tap("ButtonPut");
    EXPECT_TRUE(Shows("Không thể đánh 2 cuối cùng"));
    EXPECT_THAT(Sent(), IsEmpty());

    // A last pair of twos goes.
    SitDown(4);
    Wire snapshot(34);
    // The 0 after the hand says that no cards lie on the table. The last player id holds the turn,
    // which is what lets the local player put cards down at once.
    Push(AddCountedCards(snapshot.Int(2, IdOf(0), 5, kMyId), Cards("2s 2h")).Int(0, IdOf(0), kMyId, 12));
    Animate(kMoveSeconds);
    TapCards("2s 2h");
    Tap("ButtonPut");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1105).Int(2, 13, 0, 13, 3)));
}

// A play is thrown to the middle, where it lands small in a fifth of a second.
TEST_F(Sam, APlayLandsInTheMiddleInAFifthOfASecond) {
    Deal();
    Push(Wire(65).Int(4, 0));
    Push(AddCountedCards(Wire(1103).Int(kMyId), Cards("9c")).Int(0));
    // After 0.1 s the card is still shrinking. The next step brings the total to 0.22 s, just past
    // the fifth of a second, and by then the scale must be exactly the small one.
    Animate(.1);
    EXPECT_GT(ScaleOf("9c"), CGrCard::kSmallScale);
    Animate(.12);
    EXPECT_EQ(ScaleOf("9c"), CGrCard::kSmallScale);
    const Vec2 landed = PositionOf("9c");
    Animate(.3);
    EXPECT_EQ(PositionOf("9c"), landed);
    EXPECT_EQ(FacesIn(CardPlace::kDown), "9c");
}

// Each still holds ten cards, so the rows step by 212 / 9. Those of seats 1 and 3 end at their cards, and
// those of the top seats lie lower.
TEST_F(Sam, TheCardsLeftAreTurnedUpBesideEachSeat) {
    // With every chair taken, seats count on from the local chair: chair 2 is seat 1, chair 3 seat
    // 2, chair 4 seat 3 and chair 0 seat 4.
    ScriptTable(GameId::kSam, {0, 2, 3, 4}, 1);
    Push(Wire(65).Int(2, 3));
    DealHand(kHand);
    for (const auto& [chair, cards] : {std::pair{2, "Qc Qd"}, {3, "Jc Jd"}, {4, "Tc Td"}})
        Push(AddCountedCards(Wire(1108).Int(IdOf(chair)), Cards(cards)));
    Animate(kMoveSeconds);
    EXPECT_EQ(FacesAt(1), "Qc Qd");
    EXPECT_EQ(FacesAt(2), "Jc Jd");
    EXPECT_EQ(FacesAt(3), "Tc Td");
    // 212 / 9 is about 23.6, and Qc and Qd lie 23 apart because positions are whole pixels.
    for (const auto& [card, position] : {std::pair{"Qc", Vec2{98, 60}},
                                         {"Qd", Vec2{121, 60}},
                                         {"Jc", Vec2{228, 180}},
                                         {"Td", Vec2{-416, 180}}}) {
        EXPECT_EQ(PositionOf(card), position) << card;
    }
}

TEST_F(Sam, RejoiningRestoresEachStage) {
    SitDown(2);
    // At stage 2 the snapshot names the players without card counts, yet the opponent must still
    // show ten backs.
    Push(AddCards(Wire(34).Int(2, IdOf(2), kMyId), Cards(kHand)));
    Animate(kMoveSeconds);
    EXPECT_EQ(FacesAt(0), kHand);
    EXPECT_EQ(BacksAt(1), 10);

    for (const int declarer : {IdOf(2), kMyId}) {
        SitDown(6);
        // At stage 6 the snapshot starts with the seconds left, gives a card count for each
        // opponent and ends with a counted list of those who have declared. Finding oneself in
        // that list must take the button away.
        Push(AddCountedCards(Wire(34).Int(2, /*seconds*/ 7, IdOf(2), 10, kMyId), Cards(kHand))
                 .Int(1, declarer));
        EXPECT_EQ(IsShown("ButtonSam"), declarer != kMyId);
        EXPECT_EQ(SeatHasMark(1, SeatMark::kRegister), declarer != kMyId);
    }

    SitDown(4);
    Wire snapshot(34);
    // Chair 0 holds two cards and chair 2 one. Only the single card is announced, so seat 1 reads
    // 1 and seat 4 stays blank.
    AddCountedCards(snapshot.Int(3, IdOf(0), 2, IdOf(2), 1, kMyId), Cards("4d Js"));
    Push(AddCards(snapshot.Int(1, IdOf(0)), Cards("9h")).Int(kMyId, 12));
    Animate(kMoveSeconds);
    EXPECT_EQ(FacesIn(CardPlace::kDown), "9h");
    EXPECT_EQ(CardCountAt(1), "1");
    EXPECT_EQ(CardCountAt(4), "");
    TapCards("Js");
    Tap("ButtonPut");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1105).Int(1, 9, 0)));
}

TEST_F(Sam, AWatcherSeesTheDeclarationsButNoButtons) {
    ScriptTable(GameId::kSam, {0, 2}, standin::kNoChair, 6);
    // A watcher gets 242 in place of 34, with card counts but no hand. Without a chair of one's
    // own the seats are not turned, so chair 2 is seat 2.
    Push(Wire(242).Int(2, IdOf(0), 10, IdOf(2), 10).Int(1, IdOf(2)));
    EXPECT_TRUE(Shows("Chờ ván sau"));
    EXPECT_TRUE(Shows("Mời sâm"));
    EXPECT_TRUE(SeatHasMark(2, SeatMark::kRegister));
    Push(Wire(65).Int(6, 10));
    Plays(IdOf(2), "Ks Kh");
    EXPECT_EQ(BacksAt(2), 8);
    EXPECT_FALSE(IsShown("ButtonSam") || IsShown("ButtonSort") || IsShown("ButtonPut"));
}

TEST_F(Sam, AWatcherOfThePlaySeesWhoseTimerRunsAndNamesNoTurnHolder) {
    ScriptTable(GameId::kSam, {0, 2}, standin::kNoChair, 4);
    Push(AddCards(Wire(242).Int(2, IdOf(0), 7, IdOf(2), 4).Int(1, IdOf(2)), Cards("9h")).Int(IdOf(0), 12));
    EXPECT_TRUE(SeatShows(0, "TurnTimer"));
    // The snapshot starts the timer of chair 0 but leaves turnHolder null, so code that runs for
    // watchers must cope with null until the first 1107 arrives.
    EXPECT_EQ(CGlobal::Inst().Logic()->turnHolder, nullptr);
    GiveTurn(IdOf(2));
    EXPECT_NE(CGlobal::Inst().Logic()->turnHolder, nullptr);
}

TEST_F(Sam, WildMessagesDoNoHarm) {
    for (const int myChair : {1, standin::kNoChair}) {
        ScriptTable(GameId::kSam, {0, 2}, myChair);
        PushWildMessages({34, 242, 65, 1100, 1101, 1102, 1103, 1106, 1107, 1108, 1119},
                         {"ButtonPut", "ButtonSort", "ButtonLeft", "ButtonSam"});
    }
    // An ordinary deal after the noise shows that the table still works and keeps nothing of it.
    Deal();
    EXPECT_EQ(FacesAt(0), kHand);
}

TEST_F(Sam, ANewcomerWatchesThenDeclaresAgainstTheStandIn) {
    JoinTable(GameId::kSam, standin::Company::kPlaying);
    EXPECT_TRUE(Shows("Chờ ván sau"));
    ASSERT_TRUE(PlayUntil([&] { return IsShown("ButtonSam"); }, 300));
    Tap("ButtonSam");
    ASSERT_TRUE(PlayUntil([&] { return IsEnabled("ButtonPut"); }));
    // A card is spelled with two characters, so this taps the first card of the hand.
    TapCards(FacesAt(0).substr(0, 2));
    Tap("ButtonPut");
    ASSERT_TRUE(PlayUntil([&] { return IsShown("SamFail"); }, 10));
    EXPECT_THAT(SeatText(0, "MoneyChange"), testing::StartsWith("-"));
    EXPECT_TRUE(PlayUntil([&] { return IsShown("ButtonSam"); }, 30));
}

}  // namespace
