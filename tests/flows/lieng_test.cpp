// Liêng through taps and drags.

#include "core/state/lobby.h"
#include "standin/table.h"
#include "support/betting_flow.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Ace, two and three, which scores as text_lieng.png.
constexpr const char* kHand = "2s Ah 3d";

// The helpers push the messages a server would send, and the tests then look at the table and at
// the moves the client sends back. Sent returns only what is new since it was last asked, so an
// unread move would turn up in the next check.
class Lieng : public BettingFlow {
protected:
    Lieng() : BettingFlow(GameId::kLieng) {}

    void Deal() {
        SetStage(2);
        Push(AddHand(Wire(1500).Int(3), kHand));
        Animate(1);
    }

    // Goes from the deal straight to betting without the squeeze of stage 3. The player's own
    // cards are face up all the same.
    void StartBetting() {
        SitDown();
        Deal();
        SetStage(7);
    }

    void GiveTurn(int userId, int canCheck, int raiseMode = 1, int raiseFlag = 1) {
        Wire turn(1507);
        turn.Int(userId, 20, raiseMode, canCheck).Double(0).Double(0);
        // The flag and the amount after it are present only in raise mode 1. In any other mode the
        // message ends earlier.
        Push(raiseMode == 1 ? turn.Int(raiseFlag).Double(0) : turn);
    }

    void Bets(int userId, int code, double money = 95'000) {
        // The three amounts are the seat's bet, the money the player has left and the pot.
        Push(Wire(1503).Int(userId, code).Double(5000).Double(money).Double(7000));
    }

    void DealAgain(int amInHand) {
        SetStage(10);
        // Says for each player whether he is in the new hand. The left one always sits out here,
        // and the player himself depends on the argument.
        Push(AddHand(Wire(1501).Int(3, kMyId, amInHand, kRight, 1, kLeft, 0), "9s 9c 9d"));
        Animate(1);
    }

    static Wire Move(int code, double amount = 0) { return Wire(1509).Int(code).Double(amount); }

    // The controls on show, with the disabled ones in brackets.
    std::string Controls() {
        // The list is limited to these six names. The other toggles are tapped in some tests but
        // never appear in this text.
        std::vector<std::string> shown;
        for (const std::string name :
             {"ButtonXem", "ButtonTheo", "ButtonBo", "ButtonTo", "ToggleCheck", "ToggleCall"}) {
            if (IsShown(name)) shown.push_back(IsEnabled(name) ? name : "(" + name + ")");
        }
        return fmt::format("{}", fmt::join(shown, " "));
    }
};

TEST_F(Lieng, TheSqueezeEndsWhenTheSecondCardLeavesTheBox) {
    SitDown();
    Deal();
    for (const int seat : {0, 1, 4}) EXPECT_EQ(BacksAt(seat), 3);
    EXPECT_EQ(PositionOf("2s"), (Vec2{-116, -160}));

    SetStage(3);
    EXPECT_TRUE(Shows("Nặn bài"));
    DragCard("3d", {-200, 0});
    // The card has already gone 200 to the left, and this further drag does not move it.
    DragCard("3d", {-50, 0});
    EXPECT_EQ(PositionOf("3d"), (Vec2{-200, -25}));
    // This is the last point that still counts as inside the box. Nothing is sent yet, and one
    // more step to the right, from 73 to 74, ends the squeeze.
    DragCard("Ah", {73, 194});
    DragCard("2s", {-200, 0});
    EXPECT_EQ(PositionOf("2s"), (Vec2{0, -25}));
    EXPECT_THAT(Sent(), IsEmpty());
    DragCard("Ah", {1, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(1506)));

    // Another player opening his cards must not reveal the score of this one. Only the message
    // with his own id does.
    Push(Wire(1502).Int(kRight));
    EXPECT_EQ(PictureOf("Score0"), "");
    Push(Wire(1502).Int(kMyId));
    EXPECT_EQ(FacesAt(0), kHand);
    EXPECT_EQ(PositionOf("2s"), (Vec2{-364, -195}));
    EXPECT_EQ(PictureOf("Score0"), "text_lieng.png");
}

TEST_F(Lieng, AStageThatOvertakesTheDealStillShowsTheCards) {
    SitDown();
    Push(AddHand(Wire(1500).Int(3), kHand));
    // No time passes between the deal and this stage, so the cards are still on their way when the
    // squeeze claims them.
    SetStage(3);
    Animate(1);
    EXPECT_EQ(BacksAt(0), 0);
    EXPECT_EQ(PositionOf("3d"), (Vec2{0, -25}));
}

TEST_F(Lieng, TheTurnButtonsFollowThePermissionsAndSendTheirMoves) {
    StartBetting();
    const struct {
        int canCheck, raiseMode, raiseFlag;
        const char* controls;
        const char* tap;
        int code;
    } cases[] = {
        {1, 1, 1, "ButtonXem ButtonBo ButtonTo", "ButtonXem", 0},
        {0, 1, 1, "ButtonTheo ButtonBo ButtonTo", "ButtonTheo", 1},
        {1, 1, 0, "ButtonTheo ButtonBo (ButtonTo)", "ButtonTheo", 1},
        {1, 0, 0, "ButtonXem ButtonBo (ButtonTo)", "ButtonXem", 0},
        {0, 0, 0, "ButtonTheo ButtonBo (ButtonTo)", "ButtonBo", 2},
    };
    for (const auto& each : cases) {
        GiveTurn(kMyId, each.canCheck, each.raiseMode, each.raiseFlag);
        EXPECT_EQ(Controls(), each.controls);
        Tap(each.tap);
        EXPECT_THAT(Sent(), ElementsAre(Move(each.code)));
    }
    // After a move the buttons stay on show but disabled, so one turn cannot send two moves.
    EXPECT_EQ(Controls(), "(ButtonTheo) (ButtonBo) (ButtonTo)");

    // Folding turns the player's cards over, clears his score and dims his seat. It also takes
    // away the toggles that he would otherwise see during another player's turn.
    Push(Wire(1504).Int(kMyId));
    GiveTurn(kRight, 0);
    EXPECT_EQ(Controls(), "");
    EXPECT_EQ(BacksAt(0), 3);
    EXPECT_EQ(PictureOf("Score0"), "");
    EXPECT_TRUE(SeatPictures(0, "opacity"));
}

TEST_F(Lieng, TheRaisePopupSendsOneMultipleOfTheBetAndEndsWithTheTurn) {
    StartBetting();
    GiveTurn(kMyId, 1);
    Tap("ButtonTo");
    EXPECT_EQ(TextOf("ButtonRaise3"), "25.000");
    TapAt({1021, 48});
    Animate(.4);
    EXPECT_FALSE(IsShown("RaisePopup"));

    Tap("ButtonTo");
    Tap("ButtonRaise2");
    // A second tap straight after the first, with no waiting in between, must not send a second
    // raise.
    Driver().Tap("ButtonRaise2");
    EXPECT_THAT(Sent(), ElementsAre(Move(5, 10'000)));
    Bets(kMyId, 5);
    EXPECT_TRUE(SeatPictures(0, "text_to"));
    EXPECT_EQ(TextOf("TextBet0"), "5.000");
    EXPECT_EQ(TextOf("TextTotal"), "7.000");
    EXPECT_EQ(SeatText(0, "TextGold"), "95.000");

    Animate(.4);
    GiveTurn(kMyId, 1);
    Tap("ButtonTo");
    // The turn passes on while the popup is open. It has to close by itself, or it would offer a
    // raise out of turn.
    GiveTurn(kRight, 1);
    Animate(.4);
    EXPECT_FALSE(IsShown("RaisePopup"));
}

TEST_F(Lieng, AnArmedTogglePlaysOnceButCallAnyPlaysAllHand) {
    StartBetting();
    // Gives the player one turn, collects what the client sent unasked, confirms it as the server
    // would and passes the turn on. An empty result means that no toggle acted.
    const auto playTurn = [&](int canCheck) {
        GiveTurn(kMyId, canCheck);
        const std::vector<Wire> sent = Sent();
        if (!sent.empty()) Bets(kMyId, 1);
        GiveTurn(kRight, canCheck);
        return sent;
    };
    GiveTurn(kRight, 0);
    EXPECT_EQ(Controls(), "ToggleCall");
    // Arming the call disarms the fold: the move that goes out is 1 and not 2.
    Tap("ToggleFold");
    Tap("ToggleCall");
    EXPECT_THAT(playTurn(0), ElementsAre(Move(1)));
    EXPECT_THAT(playTurn(1), IsEmpty());

    Tap("ToggleCheck");
    // The armed check does not fit a turn where checking is forbidden. It is dropped without
    // sending anything, and it does not come back on the next turn.
    GiveTurn(kMyId, 0);
    EXPECT_EQ(Controls(), "ButtonTheo ButtonBo ButtonTo");
    EXPECT_THAT(playTurn(1), IsEmpty());
    Tap("ToggleCheckOrFold");
    // The second tap switches the toggle off again.
    Tap("ToggleCheckOrFold");
    EXPECT_THAT(playTurn(1), IsEmpty());

    Tap("ToggleCallAny");
    EXPECT_THAT(playTurn(0), ElementsAre(Move(1)));
    // Call-any sends a call even where a check would be free, and it stays armed from turn to turn
    // until the hand ends.
    EXPECT_THAT(playTurn(1), ElementsAre(Move(1)));
    SetStage(0);
    EXPECT_EQ(SeatText(1, "TextName"), "Ghế 2");
    Deal();
    EXPECT_THAT(playTurn(0), IsEmpty());
}

TEST_F(Lieng, APlayerWhoIsAllInPlaysOnAfterATieButNotInTheNextHand) {
    StartBetting();
    // With no money left the client answers the player's turns by itself: a check where that is
    // allowed, otherwise a call. The replay after a tie keeps this up, and a fresh deal ends it.
    Bets(kMyId, 1, /*money*/ 0);
    EXPECT_TRUE(SeatPictures(0, "xalang"));
    DealAgain(1);
    GiveTurn(kRight, 1);
    EXPECT_EQ(Controls(), "");
    GiveTurn(kMyId, 1);
    GiveTurn(kMyId, 0);
    EXPECT_THAT(Sent(), ElementsAre(Move(0), Move(1)));

    Deal();
    GiveTurn(kMyId, 0);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Lieng, AfterATieThoseWhoAreOutMayBuyIn) {
    StartBetting();
    Wire tie(1512);
    // This player has no seat any more, but his cards must still be read, or every entry behind
    // him would be misread.
    AddHand(tie.Int(4).Double(1500).Int(kGone, 0, 0), "4s 4c 4d");
    AddHand(tie.Int(kMyId, 0, 0), kHand);
    AddHand(tie.Int(kRight, 1, 1), "Qh Js Qc");
    Push(AddHand(tie.Int(kLeft, 1, 1), "Ts Kc Kh"));
    EXPECT_EQ(FacesAt(1), "Js Qc Qh");
    EXPECT_EQ(BacksAt(1), 0);
    EXPECT_EQ(PictureOf("Score1"), "text_anh.png");
    EXPECT_EQ(PictureOf("Score4"), "diem_00.png");
    EXPECT_TRUE(SeatPictures(1, "smile") && SeatPictures(0, "cry"));

    SetStage(8);
    Tap("ButtonMua");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1511)));
    // A refusal meant for another player must not bring up the popup here.
    Push(Wire(1510).Int(kRight, 0));
    EXPECT_FALSE(Shows("Bạn không thể mua bài!"));
    Push(Wire(1510).Int(kMyId, 0));
    EXPECT_TRUE(Shows("Bạn không thể mua bài!"));
    Push(Wire(1510).Int(kMyId, 1).Double(2500).Double(97'500).Double(4500));
    EXPECT_FALSE(IsShown("ButtonMua"));
    EXPECT_TRUE(SeatPictures(0, "muabai") && !SeatPictures(0, "cry"));
    EXPECT_EQ(TextOf("TextTotal"), "4.500");

    // The left player is out of the replay and gets no cards, and the scores of the tied hand are
    // cleared.
    DealAgain(1);
    EXPECT_EQ(BacksAt(4), 0);
    EXPECT_EQ(PictureOf("Score1"), "");
    SetStage(7);
    EXPECT_EQ(PictureOf("Score0"), "text_sap.png");
}

TEST_F(Lieng, EachKindOfResultShowsTheNewMoney) {
    StartBetting();
    Push(Wire(1504).Int(kLeft));
    Wire showdown(1505);
    // The win goes past 32 bits and must still be shown in full.
    AddOutcome(showdown.Int(3, 0, 0, 4), kMyId, 1, 5e9, kHand);
    AddOutcome(showdown, kLeft, 0, 1000, "Js Qc Qh");
    Push(AddOutcome(showdown, kRight, 0, 3000, "Ks 2c 7h"));
    EXPECT_EQ(SeatText(0, "MoneyChange"), "+5.000.000.000");
    EXPECT_EQ(SeatText(1, "TextGold"), "97.000");
    // The king adds nothing here, so 2 + 7 makes 9.
    EXPECT_EQ(PictureOf("Score1"), "diem_09.png");
    // Telling a hand puts it in order.
    EXPECT_EQ(FacesAt(1), "2c 7h Ks");
    // He folded before the showdown, so his cards stay hidden although the message contains them.
    EXPECT_EQ(FacesAt(4), "");
    EXPECT_EQ(CLobby::Inst().me.exp, 70);

    // The other two forms of 1505. When everyone else has folded, the entries carry no cards; in
    // the last one, a single winner is named with his new money and his hand.
    Wire othersFolded(1505);
    AddOutcome(othersFolded.Int(2, 0, 1), kGone, 1, 500);
    Push(AddOutcome(othersFolded, kRight, 0, 500));
    EXPECT_EQ(SeatText(1, "MoneyChange"), "-500");

    Push(AddHand(Wire(1505).Int(1, 1, kMyId).Double(123'000), kHand).Int(90, 20));
    EXPECT_EQ(SeatText(0, "TextGold"), "123.000");
    EXPECT_TRUE(SeatPictures(0, "smile"));
    EXPECT_EQ(CLobby::Inst().me.exp, 90);
}

TEST_F(Lieng, RejoiningRestoresEachStage) {
    // `flag` is "opened" during the squeeze, and "folded" later.
    const auto rejoin = [&](int stage, std::optional<int> flag = {}, double myMoney = 97'000) {
        // Sitting down again starts the countdown, so the check at the end shows that the snapshot
        // has stopped it.
        SitDown();
        EXPECT_TRUE(IsShown("StartCountdown"));
        Wire snapshot(34);
        snapshot.Int(stage, 10, 3);
        if (stage == 7) snapshot.Int(kMyId);
        snapshot.Double(9000);
        for (const int userId : {kGone, kMyId, kRight}) {
            AddStake(snapshot, userId, userId == kMyId ? myMoney : 97'000, 3000)
                .Int(/*in the hand*/ stage != 8 || userId != kMyId);
            if (flag) snapshot.Int(*flag);
            // The player's own cards are always included, those of the others only at stage 8,
            // where all hands are open.
            if (userId == kMyId || stage == 8) AddHand(snapshot, userId == kMyId ? kHand : "Js Qc Qh");
        }
        Push(stage == 7 ? snapshot.Int(1, 0).Double(0).Double(9000).Int(1).Double(0) : snapshot);
        EXPECT_EQ(TextOf("TextTotal"), "9.000") << stage;
        EXPECT_EQ(TextOf("TextBet1"), "3.000") << stage;
        EXPECT_EQ(SeatText(1, "TextGold"), "97.000") << stage;
        EXPECT_FALSE(IsShown("StartCountdown")) << stage;
    };
    for (const int stage : {10, 2}) {
        rejoin(stage);
        EXPECT_EQ(BacksAt(0) + BacksAt(1), 6);
        EXPECT_EQ(PositionOf("3d"), (Vec2{116, -160}));
    }
    // No deal has run, and still the squeeze that follows the deal takes the cards.
    SetStage(3);
    DragCard("3d", {-200, 0});
    DragCard("Ah", {200, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(1506)));
    rejoin(3, 1);
    EXPECT_EQ(PictureOf("Score0"), "text_lieng.png");
    // The cards were not opened before he left, so he has to squeeze them again and the client
    // reports it once more.
    rejoin(3, 0);
    DragCard("3d", {-200, 0});
    DragCard("Ah", {200, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(1506)));

    rejoin(8, 0);
    EXPECT_EQ(FacesAt(1), "Js Qc Qh");
    EXPECT_TRUE(IsShown("ButtonMua"));
    rejoin(7, 0);
    EXPECT_EQ(FacesAt(0), kHand);
    EXPECT_EQ(Controls(), "ButtonTheo ButtonBo ButtonTo");
    // With no money left he calls by himself, and the rest of the snapshot still takes effect.
    rejoin(7, 0, /*all in*/ 0);
    EXPECT_THAT(Sent(), ElementsAre(Move(1)));

    rejoin(2);
    GiveTurn(kMyId, 0);
    Tap("ButtonTo");
    // The raise amounts are ready after a rejoin, though no bet has been seen since.
    EXPECT_EQ(TextOf("ButtonRaise0"), "1.000");
}

TEST_F(Lieng, AViewerSeesBacksBetsAndTheShowdownButNoControls) {
    // Stage 7 comes last because the turn given after the loop needs a table that is already
    // betting.
    for (const int stage : {2, 3, 8, 10, 7}) {
        SitDown(standin::kNoChair);
        Wire snapshot(242);
        snapshot.Int(stage, 10, 2);
        if (stage == 7) snapshot.Int(kRight);
        snapshot.Double(9000);
        for (const int userId : {kLeft, kRight}) {
            AddStake(snapshot, userId);
            if (stage == 7) snapshot.Int(/*folded*/ userId == kRight);
        }
        Push(snapshot);
        EXPECT_TRUE(Shows("Chờ ván sau"));
        // Without a chair of his own, the viewer sees the left player at seat 0 and the right one
        // at seat 2.
        EXPECT_EQ(BacksAt(0) + BacksAt(2), 6) << stage;
        EXPECT_EQ(TextOf("TextBet2"), "1.000") << stage;
        EXPECT_EQ(SeatShows(2, "TurnTimer"), stage == 7);
        EXPECT_FALSE(IsShown("ButtonMua"));
    }
    GiveTurn(kLeft, 1);
    EXPECT_EQ(Controls(), "");

    Wire showdown(1505);
    AddOutcome(showdown.Int(2, 0, 0, 4), kLeft, 1, 1000, kHand);
    Push(AddOutcome(showdown, kRight, 0, 1000, "Ts 9c Kh"));
    EXPECT_EQ(FacesIn(CardPlace::kHand), kHand);
}

TEST_F(Lieng, WildMessagesDoNoHarm) {
    for (const int myChair : {1, standin::kNoChair}) {
        SitDown(myChair);
        PushWildMessages({34, 242, 65, 1500, 1501, 1502, 1503, 1504, 1505, 1507, 1508, 1510, 1512},
                         {"ButtonTo", "ButtonRaise1", "ButtonTheo", "ButtonMua", "ToggleCallAny"});
    }
    // After all the odd input, a normal hand must still be dealt and shown correctly.
    StartBetting();
    EXPECT_EQ(FacesAt(0), kHand);
}

TEST_F(Lieng, ANewcomerWatchesThenPlaysAHandAgainstTheStandIn) {
    JoinTable(GameId::kLieng, standin::Company::kPlaying);
    EXPECT_TRUE(Shows("Chờ ván sau"));
    ASSERT_TRUE(PlayUntil([&] { return !IsShown("TextViewing") && !FacesAt(0).empty(); }, 200));
    // Both drags start at the same point: once the top card is pulled away to the left, the next
    // one lies under it and goes to the right.
    Drag({568, 295}, {300, 295});
    Drag({568, 295}, {800, 295});
    EXPECT_NE(PictureOf("Score0"), "");

    const auto isOver = [&] { return SeatShows(0, "MoneyChange"); };
    // PlayUntil also gives up when its time runs out, which ends the loop and leaves the last
    // check to fail. The second test of isOver keeps a finished hand from getting another tap.
    while (PlayUntil([&] { return IsEnabled("ButtonBo") || isOver(); }) && !isOver()) {
        Tap(IsShown("ButtonXem") ? "ButtonXem" : "ButtonTheo");
    }
    EXPECT_TRUE(isOver());
}

}  // namespace
