// Phỏm through taps. The local player sits on chair 1, so chairs 2, 3 and 0 are seats 1, 2 and 3.

#include <climits>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "core/state/lobby.h"
#include "platform/scene/node.h"
#include "standin/table.h"
#include "support/card_flow.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Scripted messages and taps take a round from the deal through drawing, discarding, eating,
// laying down and sending to the result. A tapped move sends a request, and the cards change place
// once the test pushes the server's answer. GiveTurn's sub-stage decides which buttons are
// offered, so it comes before the taps on them. Tell lets the cards come to rest after a message,
// since the checks read exact positions and the faces at each seat.
constexpr const char* kHand = "4h 5h 6h As 2d 8c 9s 9c Kd";
// The height of a selected card in the local hand. Raised compares it exactly, so it works once
// the cards have stopped moving.
constexpr float kRaisedY = -130;

// The ace counts as 1, so As is sent as 1, 0 and 7h as 7, 3. The tests write such pairs of value
// and suit by hand in messages 607, 619 and 620.
CCardSet PhomCards(std::string_view cards) {
    return Cards(cards, kAceLowRanks);
}

class Phom : public CardFlow {
protected:
    void SitDown(int stage = 0) { ScriptTable(GameId::kPhom, {0, 2, 3}, 1, stage); }

    void StartRound() {
        SitDown();
        // The cards arrive from high to low, while kHand has the meld first, so comparing the two
        // shows that the client arranged them.
        Push(AddCountedCards(Wire(604).Int(IdOf(0)), PhomCards("Kd 9c 9s 8c 6h 5h 4h 2d As")));
        Animate(kDealSeconds);
    }

    void Tell(const Wire& message) {
        Push(message);
        Animate(kMoveSeconds);
    }
    // The sub-stages used here are 622 to discard, 623 to draw or eat, 624 to draw, and 625 to lay
    // down or send.
    void GiveTurn(int userId, int subStage) { Tell(Wire(605).Int(userId, 20, subStage, 0)); }
    // Discarding (608), drawing (610) and eating (612) share one form: the player and a single
    // card.
    void Moves(int type, int userId, std::string_view card) {
        Tell(AddCards(Wire(type).Int(userId), PhomCards(card)));
    }

    // Each card with the digit of `marks` that stands at its index.
    static Wire& AddMarked(Wire& message, std::string_view text, std::string_view marks) {
        const CCardSet cards = PhomCards(text);
        message.Int(cards.Size());
        // Subtracting the character 0 turns a digit into its number, so marks needs a digit for
        // each card. With "1000" and four cards the first is marked, which makes it an eaten card.
        for (int i = 0; i < cards.Size(); ++i) message.Int(cards[i].value, cards[i].suit, marks[i] - '0');
        return message;
    }

    // The block of a player with two hidden cards, who has discarded once and laid down one meld.
    static Wire& AddLaidBlock(Wire& message, int userId, std::string_view discard, std::string_view meld) {
        AddCountedCards(message.Int(userId, 2, -1, -1, 0, -1, -1, 0), PhomCards(discard));
        return AddMarked(message, meld, "000");
    }

    // The shown buttons of a move, with a minus before those that are disabled.
    std::string Buttons() {
        std::vector<std::string> shown;
        // The result follows the order of this list, so expected texts must too: "-Pick Put" has
        // drawing disabled and discarding enabled.
        for (const std::string name : {"Pick", "Put", "Eat", "Down", "Send"}) {
            if (IsShown("Button" + name)) shown.push_back(IsEnabled("Button" + name) ? name : "-" + name);
        }
        return fmt::format("{}", fmt::join(shown, " "));
    }

    // The place of the card's picture in the stack: the higher lies in front.
    static int StackingOf(std::string_view card) {
        static const std::map<char, std::string> kSuits{
            {'s', "bich"}, {'c', "tep"}, {'d', "ro"}, {'h', "co"}};
        // The pictures name the ten in full, so Td is looked up as 10_ro.
        const std::string rank = card[0] == 'T' ? "10" : std::string(1, card[0]);
        const std::string face = rank + "_" + kSuits.at(card[1]);
        for (const platform::NodePtr& picture : CGui::Inst().Root().Get("Cards").Children()) {
            if (picture->Find(face)) return picture->ZOrder();
        }
        // A card without a picture ranks behind everything, so a laid card that is missing fails
        // the comparison with the hand.
        return INT_MIN;
    }

    static std::string Raised() {
        const std::string hand = FacesAt(0);
        std::string raised;
        // FacesAt gives two letters and a space for each card, hence the step of three.
        for (std::size_t at = 0; at < hand.size(); at += 3) {
            if (PositionOf(hand.substr(at, 2)).y == kRaisedY) raised += " " + hand.substr(at, 2);
        }
        return raised.empty() ? raised : raised.substr(1);
    }
};

TEST_F(Phom, TheDealPutsMeldsFirstAndSortSwitchesTheOrderOfTheRest) {
    StartRound();
    EXPECT_EQ(FacesAt(0), kHand);
    EXPECT_EQ(BacksAt(3), 10);
    EXPECT_EQ(BacksAt(1), 9);
    // The meld 4h 5h 6h stays in front both times. The first press orders the rest by suit, the
    // second by rank again.
    for (const char* order : {"4h 5h 6h As 9s 8c 9c 2d Kd", kHand}) {
        // A card is raised before each sort so that the check below shows sorting lowers it.
        TapCards("Kd");
        Tap("ButtonSort");
        Animate(kMoveSeconds);
        EXPECT_EQ(FacesAt(0), order);
        EXPECT_EQ(Raised(), "");
    }
}

TEST_F(Phom, DrawingAndDiscardingTakeOneCardAtATime) {
    StartRound();
    GiveTurn(IdOf(0), 622);
    EXPECT_EQ(Buttons(), "-Pick -Put");
    Moves(608, IdOf(0), "Qs");
    EXPECT_EQ(PositionOf("Qs"), (Vec2{-342, 50}));

    GiveTurn(kMyId, 624);
    EXPECT_EQ(Buttons(), "Pick -Put");
    Tap("ButtonPick");
    // The button is disabled as soon as it is tapped, before the answer arrives, so a second tap
    // cannot ask for another card.
    EXPECT_EQ(Buttons(), "-Pick -Put");
    Moves(610, kMyId, "Jd");
    GiveTurn(kMyId, 622);
    Tap("ButtonPut");
    EXPECT_TRUE(Shows("Bạn chưa chọn quân bài!"));
    // When discarding, a newly tapped card takes the place of the one raised before, so As alone
    // remains.
    TapCards("Jd 2d As");
    EXPECT_EQ(Raised(), "As");
    Tap("ButtonPut");
    EXPECT_THAT(Sent(), ElementsAre(Wire(609), Wire(607).Int(1, 0)));
    Moves(608, kMyId, "As");
    EXPECT_EQ(FacesAt(0), "4h 5h 6h 2d 8c 9s 9c Kd Jd");
    EXPECT_EQ(PositionOf("As").y, -12);

    // Another player's drawn card comes as -1, -1 and adds a back to his hand: 9 becomes 10.
    Tell(Wire(610).Int(IdOf(2), -1, -1));
    EXPECT_EQ(BacksAt(1), 10);
    // The local player's discard is eaten by seat 1, where it lies open and darkened.
    Moves(612, IdOf(2), "As");
    EXPECT_EQ(DarkFaces(), "As");
    EXPECT_EQ(PositionOf("As").y, 163);
}

// The full layout of a seat goes between two lines of the log; that of a meld laid down or a card sent does
// not.
TEST_F(Phom, OnlyTheFullLayoutOfASeatIsLogged) {
    const auto layoutLines = [] {
        // Reading the captured text also ends the capture, so CaptureStderr has to be called again
        // before the next use.
        std::istringstream log(testing::internal::GetCapturedStderr());
        std::vector<std::string> lines;
        for (std::string line; std::getline(log, line);) {
            if (line.find("ArrangePhomCardHolder") != std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    StartRound();
    // Started after the deal, so that the deal's own layouts do not count.
    testing::internal::CaptureStderr();
    Moves(608, kMyId, "Kd");
    EXPECT_THAT(layoutLines(), ElementsAre("Start ArrangePhomCardHolder -----------------",
                                           "Stop ArrangePhomCardHolder +++++++++++++++++++++++"));

    testing::internal::CaptureStderr();
    Tell(AddMarked(Wire(616).Int(kMyId, 0, 0), "4h 5h 6h", "000"));
    // The pair 8, 1 is 8c. It leaves the local hand and joins the melds of seat 3.
    Tell(Wire(620).Int(kMyId, IdOf(0), 8, 1, 0));
    EXPECT_THAT(layoutLines(), IsEmpty());
    EXPECT_EQ(FacesAt(0, CardPlace::kMeld), "4h 5h 6h");
    EXPECT_EQ(FacesAt(3, CardPlace::kMeld), "8c");
}

// The local player's discards and melds lie in front of his hand, whose top the melds cover.
TEST_F(Phom, TheLocalPlayersMeldsAndDiscardsLieInFrontOfHisHand) {
    StartRound();
    Tell(AddMarked(Wire(616).Int(kMyId, 0, 0), "4h 5h 6h", "000"));
    Moves(608, kMyId, "Kd");
    for (const char* laid : {"4h", "5h", "6h", "Kd"}) {
        // These are the cards still in the hand once the meld and Kd have left it.
        for (const char* held : {"As", "2d", "8c", "9s", "9c"})
            EXPECT_GT(StackingOf(laid), StackingOf(held)) << laid << " over " << held;
    }
}

TEST_F(Phom, AnEatenCardIsPaidForAndHoldsItsMeldInTheHand) {
    StartRound();
    Moves(608, IdOf(3), "3c");
    Moves(608, IdOf(0), "9h");
    GiveTurn(kMyId, 623);
    EXPECT_EQ(Buttons(), "Pick Eat");
    // Both stay raised, unlike in discarding, because the two nines are needed together to eat 9h.
    TapCards("9s 9c");
    EXPECT_EQ(Raised(), "9s 9c");
    Tap("ButtonEat");
    Moves(612, kMyId, "9h");
    Push(Wire(613).Int(kMyId, IdOf(0)).Double(1000).Double(-1000));
    EXPECT_EQ(SeatText(0, "MoneyChange"), "+1.000");
    EXPECT_EQ(SeatText(3, "MoneyChange"), "-1.000");
    // After the eating, 3c moves from the discards of seat 2 to those of seat 3.
    Tell(Wire(614).Int(IdOf(3), IdOf(0), 3, 1));
    EXPECT_EQ(FacesAt(3, CardPlace::kDown), "3c");
    EXPECT_EQ(DarkFaces(), "9h");
    EXPECT_EQ(Raised(), "");

    GiveTurn(kMyId, 622);
    // Neither the eaten card nor another card of its meld may be discarded, so nothing but the
    // request to eat is sent.
    for (const char* card : {"9h", "9s"}) {
        TapCards(card);
        Tap("ButtonPut");
        EXPECT_TRUE(Shows("Đánh bài không hợp lệ!"));
    }
    EXPECT_THAT(Sent(), ElementsAre(Wire(611)));
}

TEST_F(Phom, SuggestionsStayRaisedThroughLayingDownAndSending) {
    SitDown(4);
    Wire snapshot(34);
    AddMarked(snapshot.Int(3, kMyId), "As 2s 3s 7h 8h Kd Kh Qc Jd", "000000000");
    AddCountedCards(snapshot, PhomCards("Tc Td 5c 5d")).Int(0);
    AddLaidBlock(snapshot, IdOf(0), "9c", "4h 5h 6h");
    // The message ends with whose turn it is and the sub-stage. That brings the buttons; the
    // suggested meld is raised by the turn message that follows.
    Tell(AddLaidBlock(snapshot, IdOf(2), "9d", "7s 7c 7d").Int(kMyId, 15, 625));
    EXPECT_EQ(Buttons(), "Down Send");
    GiveTurn(kMyId, 625);
    EXPECT_EQ(Raised(), "As 2s 3s");

    // With Kd added, the raised cards are neither a meld nor cards that fit one, so both buttons
    // send nothing. The second tap on Kd lowers it again.
    TapCards("Kd");
    Tap("ButtonDown");
    Tap("ButtonSend");
    EXPECT_THAT(Sent(), IsEmpty());
    TapCards("Kd");
    Tap("ButtonDown");
    Wire request(615);
    EXPECT_THAT(Sent(), ElementsAre(AddMarked(request.Int(630, 64), "As 2s 3s", "000")));

    // The seven fits two melds.
    Tell(AddMarked(Wire(616).Int(kMyId, 0, 0), "As 2s 3s", "000"));
    EXPECT_EQ(FacesAt(0, CardPlace::kMeld), "As 2s 3s");
    EXPECT_EQ(Raised(), "7h 8h");
    EXPECT_EQ(Buttons(), "Send");
    Tap("ButtonSend");
    // The first request offered 7h and 8h, but the server moves 7h alone. As 8h now fits 4h to 7h,
    // it stays raised and goes out in a second request.
    Tell(Wire(620).Int(kMyId, IdOf(0), 7, 3, 0));
    EXPECT_EQ(FacesAt(3, CardPlace::kMeld), "4h 5h 6h 7h");
    EXPECT_EQ(Raised(), "8h");
    Tap("ButtonSend");
    EXPECT_THAT(Sent(), ElementsAre(Wire(619).Int(2, 7, 3, 8, 3), Wire(619).Int(1, 8, 3)));
}

TEST_F(Phom, RejoiningOffersTheButtonsOfTheTurn) {
    for (const auto& [subStage, buttons] : {std::pair{623, "Pick Eat"},
                                            {622, "-Pick Put"},
                                            {624, "Pick -Put"},
                                            {625, "Down Send"},
                                            {617, ""},
                                            {620, ""}}) {
        SitDown(4);
        GiveTurn(IdOf(0), 622);  // leaves Draw and Put disabled
        SitDown(4);
        Wire snapshot(34);
        AddMarked(snapshot.Int(3, kMyId), "9h 9s 9c As", "1000").Int(0, 0);
        // The block of a player who has left must still be read to its end, or the next player's
        // block would be read from the wrong place.
        AddLaidBlock(snapshot, /*has left*/ 999, "2c", "Js Qs Ks");
        // Of this player's two held cards, -1, -1 stays a back, while 5, 0 with mark 1 is an eaten
        // 5s and is shown dark.
        Tell(snapshot.Int(IdOf(2), 2, -1, -1, 0, 5, 0, 1, 0, 0).Int(kMyId, 15, subStage));
        EXPECT_EQ(Buttons(), buttons) << subStage;
        EXPECT_EQ(IsShown("ButtonSort"), subStage != 617) << subStage;
        EXPECT_EQ(FacesAt(0), "As 9s 9c 9h");
        EXPECT_EQ(DarkFaces(), "9h 5s");
        EXPECT_EQ(BacksAt(0), 0);
        EXPECT_EQ(BacksAt(1), 1);
    }
}

TEST_F(Phom, TheResultOpensTheHandsAndMarksEachSeat) {
    StartRound();
    Tell(AddCountedCards(Wire(618).Int(IdOf(2)), PhomCards("3c 3d 4c 5c 7s 8d Th Jh Qd")));
    EXPECT_EQ(FacesAt(1), "3c 3d 4c 5c 7s 8d Th Jh Qd");
    EXPECT_EQ(PositionOf("Qd"), (Vec2{443, 163}));

    Wire result(601);
    result.Int(5);
    for (const auto& [userId, rank, state, change] : {std::tuple{999, 1, 630, 0.0},
                                                      {kMyId, 1, 628, 5e9},
                                                      {IdOf(2), 2, 630, -1000},
                                                      {IdOf(3), 4, 629, -4000},
                                                      {IdOf(0), 5, 630, 0}}) {
        result.Int(userId, rank, 0, state, 70, 20, 0, 0).Double(100'000 + change).Double(change).Double(0);
        result.Text("user", 30).Text("Tên", 30);
    }
    Push(Wire(65).Int(5, 6));
    Push(result);
    // States 628 and 629 give kU and kMom, and second place gives kNhi.
    EXPECT_TRUE(SeatHasMark(0, SeatMark::kU) && SeatHasMark(1, SeatMark::kNhi) &&
                SeatHasMark(2, SeatMark::kMom));
    EXPECT_FALSE(SeatHasMark(2, SeatMark::kBet) || SeatHasMark(3, SeatMark::kBet) || IsShown("ButtonSort"));
    EXPECT_TRUE(IsShown("WinEffect3"));
    EXPECT_EQ(SeatText(1, "TextGold"), "99.000");
    // 100,000 plus 5,000,000,000 does not fit in 32 bits, so the gold must be kept in a wider
    // type.
    EXPECT_EQ(CLobby::Inst().me.gold, 5'000'100'000);
    EXPECT_EQ(CLobby::Inst().me.exp, 70);
}

TEST_F(Phom, AWatcherSeesThePilesAndTheOpenedHandsButNoButtons) {
    ScriptTable(GameId::kPhom, {0, 2}, standin::kNoChair, 4);
    Wire snapshot(242);
    AddLaidBlock(snapshot.Int(2), IdOf(0), "9c", "4h 5h 6h");
    Tell(AddLaidBlock(snapshot, IdOf(2), "9d", "7s 7c 7d").Int(IdOf(2), 15));
    EXPECT_TRUE(Shows("Chờ ván sau"));
    EXPECT_TRUE(SeatShows(2, "TurnTimer"));
    // With no chair of his own the seats are not turned: chairs 0 and 2 are seats 0 and 2.
    EXPECT_EQ(FacesAt(0, CardPlace::kMeld), "4h 5h 6h");
    EXPECT_EQ(PositionOf("9d"), (Vec2{-138, 235}));

    GiveTurn(IdOf(0), 624);
    EXPECT_EQ(Buttons(), "");
    Tell(AddCountedCards(Wire(618).Int(IdOf(0)), PhomCards("3c Th")));
    EXPECT_EQ(PositionOf("Th"), (Vec2{-342, -240}));

    // He holds no hand to sort or play from.
    Push(Wire(604).Int(IdOf(0)));
    Animate(kDealSeconds);
    // The player named in the deal gets ten cards and the other nine.
    EXPECT_EQ(BacksAt(0) + BacksAt(2), 19);
    EXPECT_FALSE(IsShown("ButtonSort"));
    EXPECT_EQ(Buttons(), "");
}

TEST_F(Phom, WildMessagesDoNoHarm) {
    const std::vector<const char*> buttons = {"ButtonPut", "ButtonSort", "ButtonDown", "ButtonSend"};
    StartRound();
    GiveTurn(kMyId, 625);
    PushWildMessages({608, 610, 612, 613, 614, 616, 618, 620}, buttons);
    for (const int myChair : {1, standin::kNoChair}) {
        ScriptTable(GameId::kPhom, {0, 2}, myChair);
        PushWildMessages({34, 242, 65, 601, 604, 605, 608, 610, 612, 613, 614, 616, 618, 620}, buttons);
    }
    // After the wild messages an ordinary round must still deal and sort correctly.
    StartRound();
    EXPECT_EQ(FacesAt(0), kHand);
}

TEST_F(Phom, ANewcomerWatchesThenPlaysARoundAgainstTheStandIn) {
    JoinTable(GameId::kPhom, standin::Company::kPlaying);
    EXPECT_TRUE(Shows("Chờ ván sau"));
    ASSERT_TRUE(PlayUntil([&] { return IsShown("ButtonSort"); }, 300));

    // The sort button is hidden once the round ends, which tells the final money change from one
    // shown for an eaten card during play.
    const auto roundIsOver = [&] { return !SeatText(0, "MoneyChange").empty() && !IsShown("ButtonSort"); };
    const auto myTurn = [&] { return SeatShows(0, "TurnTimer") && IsShown("ButtonSort"); };
    for (int moves = 0; PlayUntil([&] { return myTurn() || roundIsOver(); }) && !roundIsOver(); ++moves) {
        ASSERT_LT(moves, 20);
        if (IsEnabled("ButtonPut")) {
            // Sorting lowers any raised card and puts melds first, so the last card is the best
            // candidate for a discard and is then the one raised.
            Tap("ButtonSort");
            Animate(kMoveSeconds);
            TapCards(FacesAt(0).substr(FacesAt(0).size() - 2));
        }
        // One move is made in each pass. The order matters: eating is tried before drawing, and
        // laying down before sending.
        for (const char* button : {"ButtonEat", "ButtonPick", "ButtonPut", "ButtonDown", "ButtonSend"}) {
            if (!IsEnabled(button)) continue;
            Tap(button);
            break;
        }
    }
    EXPECT_TRUE(roundIsOver());
    EXPECT_NE(FacesAt(0, CardPlace::kDown), "");
}

}  // namespace
