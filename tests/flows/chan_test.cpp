// Chắn through taps. The local player sits on chair 1, so chairs 2, 3 and 0 are seats 1, 2 and 3.

#include <climits>
#include <random>

#include <fmt/format.h>

#include "rules/chan/game.h"
#include "standin/table.h"
#include "support/card_flow.h"
#include "support/chan_cards.h"
#include "tables/chan/table.h"
#include "ui/gui.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// Five chắn and four cạ, waiting on Cửu Sách.
constexpr const char* kWaitingHand = "2s 2s 2v 2v 3s 3s 3v 3v 4s 4s 5s 5v 6s 6v 7s 7v 8s 8v 9s";
// The waiting hand with 7s 7v 8s replaced by three 7n, so that the fourth 7n completes a chíu.
constexpr const char* kChiuHand = "2s 2s 2v 2v 3s 3s 3v 3v 4s 4s 5s 5v 6s 6v 7n 7n 7n 8v 9s";
// The kinds of turn that message 1200 announces. This one opens the buttons for eating and
// drawing, and kDiscard the one for discarding.
constexpr int kEatOrDraw = 1253;
constexpr int kDiscard = 1255;
// Where the pivot of an unselected hand card lies. A selected one stands 15 away from it.
constexpr Vec2 kHandPivot{568, 90};

// Drives the Chắn table with hand-made server messages and reads the outcome from the nodes on
// screen. Cards are written as value, suit letter and an optional copy number.
class Chan : public CardFlow {
protected:
    // Each card takes three numbers. For example 7n3 becomes 7, 2, 3, and 8v becomes 8, 1, 0.
    static Wire& Add(Wire& message, std::string_view cards) {
        for (const CChanCard& card : ChanCards(cards)) message.Int(card.value, card.suit, card.copy);
        return message;
    }
    static Wire& AddCounted(Wire& message, std::string_view cards) {
        return Add(message.Int(ChanCards(cards).Size()), cards);
    }
    // The copy number is left out, so identical cards share one name and PivotsOf can return
    // several places.
    static std::string NodeOf(CCard card) { return fmt::format("CHAN_CARD_{}_{}", card.value, card.suit); }

    void SitDown(int stage = 0, int myChair = 1) { ScriptTable(GameId::kChan, {0, 2, 3}, myChair, stage); }
    void SetStage(int stage) { Push(Wire(65).Int(stage, 10)); }
    void GiveTurn(int userId, int kind) { Push(Wire(1200).Int(userId, 20, kind, 0, 23)); }

    // Deals the hand and takes the round to play, stage 4. The client must answer stage 7 with a
    // single 1218. Checking that here also empties the sent list, so a test's own checks start
    // from nothing.
    void StartRound(std::string_view hand) {
        SitDown();
        Push(AddCounted(Wire(1201).Int(IdOf(0)), hand));
        SetStage(7);
        EXPECT_THAT(Sent(), ElementsAre(Wire(1218)));
        SetStage(4);
        Animate(kMoveSeconds);
    }

    // Waits until the cards have landed, as places read halfway through a move would be
    // meaningless.
    void Moves(const Wire& move) {
        Push(move);
        Animate(kMoveSeconds);
    }
    void Draws(int userId, std::string_view card) { Moves(Add(Wire(1208).Int(userId), card).Int(22)); }
    void Discards(int userId, std::string_view card) {
        Moves(Add(Wire(1207).Int(userId, userId), card).Int(0, 0));
    }
    void TapCard(std::string_view card) {
        Tap("ChanCards/" + NodeOf(ChanCard(card)));
        Animate(kMoveSeconds);
    }

    // Reveals a win on 9s1 with the waiting hand. The last three cards are what is left of the
    // stock, and 6n is the one that tests look for in the stock view.
    void Wins(int userId) {
        Wire hands(1215);
        AddCounted(AddCounted(Add(hands.Int(userId), "9s1"), kWaitingHand), "1s 4n 6n");
        Push(hands);
        SetStage(9);
    }

    // The pivots of the cards of that kind that lie on the table, in design points.
    static std::vector<Vec2> PivotsOf(std::string_view card) {
        std::vector<Vec2> pivots;
        for (const platform::NodePtr& picture : CGui::Inst().Root().Get("ChanCards").Children()) {
            // Each child is a whole card picture, and the face inside it tells which card it is.
            if (picture->IsShown() && picture->Find(NodeOf(ChanCard(card)))) {
                // Positions are relative to the middle of the design area, so its centre is added.
                pivots.push_back(picture->Position() + platform::kDesignSize.Center());
            }
        }
        return pivots;
    }

    // Lists the buttons in a fixed order, so one string comparison also proves that the others are
    // off.
    std::string EnabledButtons() {
        std::vector<std::string> names;
        for (const std::string name : {"An", "Chiu", "U", "Boc", "Duoi", "Danh"}) {
            if (IsEnabled("Button" + name)) names.push_back(name);
        }
        return fmt::format("{}", fmt::join(names, " "));
    }

    // Chair 2 has lost gold, and claims the combinations, each once. He has made a false play.
    static Wire Result(bool drawn, std::initializer_list<int> declared = {}) {
        Wire message(1216);
        message.Int(2, drawn, IdOf(2), 4);
        // One number for each of 19 combinations, 1 if claimed and -1 if not. With {1, 12},
        // entries 1 and 12 are 1.
        for (int entry = 0; entry < 19; ++entry) message.Int(std::ranges::count(declared, entry) ? 1 : -1);
        message.Int(/*has left*/ 999, 0, 0)
            .Double(0)
            .Double(0)
            .Int(IdOf(2), 70, 2)
            .Double(64'000)
            .Double(-36'000);
        // 36,000 lost from 100,000 leaves the 64,000 sent above.
        return message.Int(/*a false play*/ 1);
    }

    // The records of a snapshot: chair 0 has drawn a card and made a chíu, and the local player has eaten.
    static Wire& AddRecords(Wire& message, bool seated) {
        Add(message.Int(IdOf(0), 15, 1, 4), "9s1").Int(1);
        // Four copies of one card in one group, with only the first flagged as the chíu.
        for (int copy = 0; copy < 4; ++copy)
            message.Int(1, 0, copy, /*group*/ 1, 0, 0, 0, /*chíu*/ copy == 0);
        Add(message.Int(/*has left*/ 999, 19, 1, 0), "7n").Int(0);
        message.Int(seated ? kMyId : IdOf(2), 3, 0, 2)
            .Int(4, 2, 0, 1, 0, 0, /*eaten*/ 1, 0)
            .Int(4, 1, 0, 1, 0, 0, 0, 0);
        // A viewer's snapshot gives the hand's size but not its cards.
        return seated ? Add(message, "8v 2s 2s") : message;
    }
};

TEST_F(Chan, ANewcomerPlaysARoundFromTheRitualToTheResult) {
    JoinTable(GameId::kChan);
    const auto await = [this](std::string_view button) {
        // Gives up after 30 rather than hanging when the button stays off.
        return PlayUntil([&] { return IsEnabled(button); }, 30);
    };
    ASSERT_TRUE(await("ButtonPile2"));
    EXPECT_TRUE(Shows("Mời bạn chọn nọc..."));
    const platform::Node& deckMenu = CGui::Inst().Root().Get("Ritual/ButtonPile0");
    EXPECT_FALSE(deckMenu.IsShown());
    EXPECT_EQ(deckMenu.Position(), (Vec2{10, 10}));
    Tap("ButtonPile2");
    Play(1.2);
    EXPECT_TRUE(Shows("Mời bạn bốc cái..."));
    EXPECT_FALSE(IsShown("ButtonPile2"));
    Tap("ButtonPile5");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1312).Int(2), Wire(1313).Int(5)));

    CChanGame& game = *chan::CurrentGame();
    const auto tapCard = [&](const CChanCard& card) { Tap("ChanCards/" + NodeOf(card)); };
    const auto canChiu = [&] { return chan::CheckCanChiu(game.CardsOf(*game.me), game.TableCard()); };
    // The chíu button is enabled outside the player's turn as well, so it can't tell whether there
    // is a move. The rules are asked instead.
    const auto hasMove = [&] { return IsEnabled("ButtonAn") || IsEnabled("ButtonDanh") || canChiu(); };
    for (int moves = 0; game.stage != chan::kStageClaims; ++moves) {
        // The bound on moves ends a game that makes no progress.
        ASSERT_TRUE(moves < 20 && PlayUntil(hasMove, 30));
        Animate(.35);
        // Copies, so the taps below can't change what the decision was based on.
        const CChanCardSet hand = game.CardsOf(*game.me).hand;
        const CChanCard offered = game.CardToEat().value_or(CChanCard{});
        // Discarding comes first because nothing else can go on while it is due. Then a win goes
        // before a chíu, and a chíu before eating. Eating is tried only with an identical card
        // that is the only one of its value in hand. Failing all that, the player draws or passes.
        if (IsEnabled("ButtonDanh")) {
            tapCard(*hand.GetLast());
            Tap("ButtonDanh");
        } else if (game.CheckCanU() == chan::WinCheck::kYes) {
            Tap("ButtonU");
        } else if (canChiu()) {
            Tap("ButtonChiu");
        } else if (hand.Contains(offered) && hand.CountValue(offered.value) == 1) {
            tapCard(offered);
            Tap("ButtonAn");
        } else {
            Tap(IsEnabled("ButtonBoc") ? "ButtonBoc" : "ButtonDuoi");
        }
    }
    for (const int request : {1202, 1203, 1204, 1205, 1211, 1212})
        EXPECT_FALSE(server.Requests(request).empty()) << request;
    EXPECT_TRUE(Shows("Bạn đã chọn Ù" + chan::GetNameCard(game.TableCard())));

    ASSERT_TRUE(await("ButtonXuong"));
    for (const char* toggle : {"ToggleChi", "ToggleLeo", "ToggleLeo"}) Tap(toggle);
    EXPECT_EQ(TextOf("TextSummary"), " Chì, 2 Lèo,");
    // Discards the requests of the play above so that the next check sees the declaration alone.
    Sent();
    Tap("ButtonXuong");
    // The claims lie at entries 2 and 12. Two taps on Lèo set the entry for two of them, rather
    // than putting a 2 anywhere.
    EXPECT_THAT(Sent(), ElementsAre(Wire(1214).Int(-1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1,
                                                   -1, -1, -1, -1)));
    EXPECT_EQ(TextOf("TextHeadline"), "tester xướng: Chì, 2 Lèo, = +4 điểm.");
    EXPECT_TRUE(Shows(" - tester: 1.200 Xu"));
    // Clears the sounds heard so far, leaving just the reading of the declaration.
    Driver().Sounds();
    Animate(2);
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/u_uchi.mp3", "sound/u_2leo.mp3"));
}

TEST_F(Chan, TheRitualDealsThePilesBackwardsAndOnlyAsksTheChooser) {
    ScriptTable(GameId::kChan, {0, 2}, 1);
    SetStage(2);
    Push(Wire(1311).Int(IdOf(2)));
    Animate(4.2);
    EXPECT_TRUE(Shows("Xin chờ Ghế 2 chọn nọc..."));
    EXPECT_FALSE(IsShown("ButtonPile1"));

    // Pile 1 goes to the drawer, 5 is the stock, 4 and 3 go to the players before him, and 2 is left over.
    std::map<std::pair<float, float>, const platform::Node*> topOfPile;
    // Keys are the places before the deal, and the nodes are remembered by pointer. After the move
    // each pile can still be found by where it started.
    for (const auto& card : CGui::Inst().Root().Get("Ritual").Children()) {
        if (card->Find("CHAN_CARD_BACK")) topOfPile[{card->Position().x, card->Position().y}] = card.get();
    }
    Push(Wire(1312).Int(5));
    // Pile 1, the card 5v and the drawer, on chair 2. The drawn card appears as CHAN_CARD_5_1.
    Push(Wire(1313).Int(1, 5, 1, IdOf(2)));
    Animate(2);
    EXPECT_EQ(topOfPile.at({97, 90})->Position(), (Vec2{448, 30}));
    // The local player sits just before the drawer, so he gets pile 4 at the bottom of the table.
    EXPECT_EQ(topOfPile.at({276, -101})->Position(), (Vec2{0, -240}));
    EXPECT_EQ(topOfPile.at({315, 100})->Position(), (Vec2{-448, 30}));
    EXPECT_EQ(topOfPile.at({202, 178})->Position(), (Vec2{0, 70}));
    EXPECT_TRUE(IsShown("Ritual/CHAN_CARD_5_1") && IsShown("Stock"));
    SetStage(3);
    // The start of the next stage must sweep away what the ritual put on screen.
    EXPECT_FALSE(IsShown("CHAN_CARD_BACK") || IsShown("Ritual/CHAN_CARD_5_1") || IsShown("Prompt"));
}

TEST_F(Chan, ASelectedCardStaysRaisedAndEatsOnlyWhatItMay) {
    StartRound(kWaitingHand);
    TapCard("9s");
    const std::vector<Vec2> raised = PivotsOf("9s");
    EXPECT_NEAR((raised.at(0) - kHandPivot).Length(), 15, .01);
    Discards(IdOf(0), "9v");
    // Another player's discard must not drop the local player's selection.
    EXPECT_EQ(PivotsOf("9s"), raised);
    EXPECT_THAT(PivotsOf("9v"), ElementsAre(Vec2{201, 250}));
    // Before his turn a player may still claim a chíu or a win.
    EXPECT_EQ(EnabledButtons(), "Chiu U");

    GiveTurn(kMyId, kEatOrDraw);
    EXPECT_EQ(EnabledButtons(), "An Chiu U Boc");
    // 9s is the selected card, and pairing it with 9v would make a cạ out of the card the hand
    // waits with.
    Tap("ButtonAn");
    EXPECT_TRUE(Shows("Bạn không được ăn cạ đổi chờ!"));
    // Selecting another card lowers the first one back to the pivot.
    TapCard("8v");
    EXPECT_THAT(PivotsOf("9s"), ElementsAre(kHandPivot));
    // 8v doesn't go with 9v, and there are no three cards for a chíu, so neither button sends
    // anything.
    Tap("ButtonAn");
    Tap("ButtonChiu");
    EXPECT_THAT(Sent(), IsEmpty());

    Discards(IdOf(0), "8n");
    GiveTurn(kMyId, kEatOrDraw);
    Tap("ButtonAn");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1204).Int(8, 1, 0)));
    // The request alone moves nothing. The cards go to the eaten row when the server confirms.
    Moves(Add(Wire(1209).Int(kMyId), "8v 8n").Int(/*group*/ 1, /*source*/ 1, /*treo tranh*/ 1, 0));
    EXPECT_THAT(PivotsOf("8n"), ElementsAre(Vec2{23, 86}));
    EXPECT_THAT(PivotsOf("8v"), ElementsAre(Vec2{23, 46}));
    EXPECT_TRUE(Shows("Bạn vừa treo tranh quân Bát Văn"));
    EXPECT_TRUE(SeatHasMark(0, SeatMark::kTreoTranh));
    EXPECT_EQ(EnabledButtons(), "Danh");
    // The selected card has gone to the eaten row, so there is nothing to discard.
    Tap("ButtonDanh");
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Chan, AChiuBreaksUpThePairThatAnotherHasEaten) {
    StartRound(kChiuHand);
    Draws(IdOf(2), "7n3");
    // He eats the card he has just drawn, which still leaves the chíu open to the local player.
    Moves(Add(Wire(1209).Int(IdOf(2)), "7s 7n3").Int(1, /*source*/ 2, 0, 0));
    EXPECT_THAT(PivotsOf("7s"), ElementsAre(Vec2{1113, 310}));
    Tap("ButtonChiu");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1205).Int(7, 2, 3)));

    // The message names the claimant, the one who loses the pair and his old group. Then come the
    // claimed card, the one card he gets back and the three from the claimant's hand.
    Moves(Add(Add(Wire(1206).Int(kMyId, IdOf(2), /*kind*/ 1, /*old group*/ 1), "7n3").Int(1),
              "7s 7n0 7n1 7n2"));
    // The four cards of a chíu are fanned 14 apart.
    EXPECT_THAT(PivotsOf("7n"), ElementsAre(Vec2{23, 86}, Vec2{23, 72}, Vec2{23, 58}, Vec2{23, 44}));
    // The returned 7s goes back into a hidden hand, so its face is no longer on the table.
    EXPECT_THAT(PivotsOf("7s"), IsEmpty());
    EXPECT_EQ(EnabledButtons(), "Danh");
}

TEST_F(Chan, OnlyALiveDrawnCardCanBeWonOn) {
    StartRound(kWaitingHand);
    // The right card, but a discarded one, and only a drawn card may be won on.
    Discards(IdOf(0), "9s1");
    Tap("ButtonU");
    EXPECT_TRUE(Shows("Bạn chưa thể Ù ..."));
    Draws(IdOf(2), "9s2");
    // Long enough for the time to win on this card to run out. The next drawn card opens the
    // chance again.
    Animate(9.5);
    EXPECT_FALSE(IsShown("CHAN_TIME_BAR"));
    Tap("ButtonU");
    EXPECT_THAT(Sent(), IsEmpty());

    Draws(IdOf(3), "9s3");
    Tap("ButtonU");
    EXPECT_THAT(Sent(), ElementsAre(Wire(1212)));
    EXPECT_EQ(EnabledButtons(), "");
}

TEST_F(Chan, APenalisedPlayerKeepsNoButton) {
    StartRound(kWaitingHand);
    // Handing him the turn first makes the check meaningful, since he would have a button to lose.
    GiveTurn(kMyId, kDiscard);
    Push(Add(Wire(1207).Int(kMyId, kMyId), "9s").Int(/*bỏ ù*/ 1, /*báo*/ 1, /*reason*/ 4));
    EXPECT_TRUE(Shows("Bị Báo! Không ăn đúng chắn, đánh đi..."));
    EXPECT_TRUE(SeatHasMark(0, SeatMark::kBoU) && SeatHasMark(0, SeatMark::kBao));

    Wire claims(1213);
    // The first claimant is nobody at the table. He must be skipped without hiding the claim
    // behind him.
    Add(Add(claims.Int(2, /*has left*/ 999), "1s").Int(IdOf(2)), "5n");
    // A new drawn card, the player's own turn and the claims stage could each bring buttons back.
    // Each is checked separately.
    for (const Wire& message : {Add(Wire(1208).Int(IdOf(2)), "5n").Int(22), Wire(1210).Int(IdOf(2)),
                                Wire(1200).Int(kMyId, 20, kEatOrDraw, 1, 22), Wire(65).Int(8, 5), claims}) {
        Push(message);
        EXPECT_EQ(EnabledButtons(), "") << message.type;
    }
    EXPECT_TRUE(Shows("Ghế 2 đã chọn Ù quân Ngũ Văn"));
    EXPECT_TRUE(SeatHasMark(1, SeatMark::kU));
}

TEST_F(Chan, APassedUpWinIsToldOnceAndAHiddenHandGivesUpItsFirstCards) {
    StartRound(kWaitingHand);
    const auto discardPassingUpAWin = [this](std::string_view card) {
        Push(Add(Wire(1207).Int(kMyId, kMyId), card).Int(/*bỏ ù*/ 1, 0));
    };
    discardPassingUpAWin("9s");
    EXPECT_TRUE(Shows("Bạn vừa bỏ ù!"));
    // Lets the first notice disappear. Otherwise the check below would find the old text.
    Animate(2.5);
    discardPassingUpAWin("8v");
    EXPECT_FALSE(Shows("Bạn vừa bỏ ù!"));

    // The eaten card is said to come from his own row, where it is not.
    CChanGame& game = *chan::CurrentGame();
    const CGameClient& eater = *game.GetGameClientById(IdOf(2));
    Moves(Add(Wire(1209).Int(IdOf(2)), "5n 5n").Int(1, /*source*/ 2, 0, 0));
    // Another player's cards are unknown, so two unnamed ones are taken off his hand when the
    // named cards are not where the message says.
    EXPECT_EQ(game.CardsOf(eater).hand.Size(), chan::kHandSize - 2);
    EXPECT_EQ(ChanNames(game.CardsOf(eater).eatenRow), "5n 5n");
}

TEST_F(Chan, AFalseWinAndADrawAreShownUntilTheNextRound) {
    StartRound(kWaitingHand);
    Draws(IdOf(2), "9s1");
    Wins(IdOf(2));
    EXPECT_TRUE(Shows("Xin chờ Ghế 2 xướng ..."));
    // Only the winner gets the panel for declaring.
    EXPECT_FALSE(IsShown("DeclarationPanel"));
    Tap("ButtonXemNoc");
    EXPECT_TRUE(IsShown("StockView/CHAN_CARD_6_2"));
    Tap("StockPanel/ButtonClose");
    EXPECT_FALSE(IsShown("CHAN_CARD_6_2"));
    // 6v belongs to the winner's open hand, so closing the stock view must leave it in place.
    EXPECT_TRUE(IsShown("CHAN_CARD_6_1"));

    SetStage(5);
    Push(Result(false));
    EXPECT_EQ(TextOf("TextHeadline"), "Ghế 2 đánh láo đền làng: Tám Đỏ Hai Lèo = -12 điểm.");
    EXPECT_TRUE(Shows(" - Ghế 2: -36.000 Xu"));
    EXPECT_EQ(SeatText(1, "TextGold"), "64.000");
    Tap("ResultBoard/ButtonClose");

    Push(Result(true));
    EXPECT_TRUE(Shows("Hòa cả làng ... "));
    EXPECT_FALSE(IsShown("ResultBoard"));
    // The wait for the next round clears the cards but leaves the result readable. Stage 2 then
    // removes it.
    SetStage(0);
    EXPECT_TRUE(Shows("Hòa cả làng ... "));
    EXPECT_FALSE(IsShown("ChanCard") || IsShown("ButtonXemNoc"));
    SetStage(2);
    EXPECT_FALSE(IsShown("CentreBoard"));

    // A drawn round reveals no stock, and shows nothing of the last one's.
    Push(AddCounted(Wire(1201).Int(IdOf(0)), kWaitingHand));
    SetStage(4);
    Draws(IdOf(2), "9s1");
    SetStage(5);
    Tap("ButtonXemNoc");
    // 6n was in the last round's stock. Finding it here would mean that old cards were kept.
    EXPECT_FALSE(IsShown("StockView/CHAN_CARD_6_2"));
}

TEST_F(Chan, TheDeclarationPanelSlidesAsideAndDoesNotOutliveItsRound) {
    // The round's end, a new table and the local player's removal. Each must close the panel even
    // after it was slid aside and reopened.
    const std::function<void()> endings[] = {[this] { SetStage(5); }, [this] { SitDown(); },
                                             [this] { Push(Wire(58).Int(kMyId)); }};
    for (const auto& end : endings) {
        SitDown();
        Wins(kMyId);
        EXPECT_EQ(TextOf("TextSummary"), "");
        Tap("ToggleThong");
        Tap("DeclarationPanel/ButtonClose");
        Animate(.4);
        const auto handle = Driver().Find("ButtonOpen");
        EXPECT_TRUE(handle && handle->center == (Vec2{62, 220}));
        Tap("ButtonOpen");
        // Sliding the panel aside keeps the choices already made.
        EXPECT_EQ(TextOf("TextSummary"), " Thông,");
        end();
        EXPECT_FALSE(IsShown("DeclarationPanel"));
    }

    // The wait for the next round empties it, and leaves it to the round's end.
    SitDown();
    Wins(kMyId);
    Tap("ToggleThong");
    // Here the panel stays open but loses its choices, unlike in the endings above.
    SetStage(0);
    EXPECT_TRUE(IsShown("DeclarationPanel"));
    EXPECT_EQ(TextOf("TextSummary"), "");
    EXPECT_FALSE(IsShown("MarkThong"));
}

TEST_F(Chan, TheDeclarationIsReadOutToItsEndAfterThePlayerLeaves) {
    SitDown();
    SetStage(5);
    Push(Result(false, {1, 12}));
    // He leaves after the reading has begun, and the sounds still to come must play all the same.
    Push(Wire(58).Int(kMyId));
    Driver().Sounds();
    Animate(2);
    EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/u_thong.mp3", "sound/u_2leo.mp3"));
}

TEST_F(Chan, AnotherGamesDealDoesNotGoOnAtThisTable) {
    ScriptTable(GameId::kTienLen, {0}, 1);
    Wire deal(502);
    Push(AddCountedCards(deal, Cards("3s 4d 5s 5c 7s 8c 9d Js Jc Jd Ks Kh 2h")));
    // Stops partway through the deal, so cards are still on their way when the table changes.
    Animate(.2);
    SitDown();
    Animate(.5);
    EXPECT_FALSE(IsShown("Card"));
}

TEST_F(Chan, RejoiningRestoresEachStage) {
    for (const int stage : {2, 7}) {
        SitDown(stage);
        Push(AddCounted(Wire(34).Int(stage, 5, 2, IdOf(0), 20, kMyId), "8v 2s 2s"));
        EXPECT_THAT(PivotsOf("8v"), ElementsAre(kHandPivot));
        EXPECT_TRUE(IsShown("Stock") && IsShown("ButtonBoc"));
        // The face-down cards belong to the ritual, which is over by stage 7.
        EXPECT_EQ(IsShown("CHAN_CARD_BACK"), stage == 2);
    }

    for (const int mover : {IdOf(0), kMyId}) {
        SitDown(4);
        // The kind at the very end decides the local player's buttons: An and Boc appear in spite
        // of the kDiscard further forward, and only if he is the mover.
        Push(AddRecords(Wire(34).Int(4, 0, 3, mover, 12, 17, kDiscard), true).Int(kEatOrDraw, 0));
        EXPECT_EQ(EnabledButtons(), mover == kMyId ? "An Chiu U Boc" : "Chiu U");
        EXPECT_TRUE(SeatShows(mover == kMyId ? 0 : 3, "TurnTimer"));
    }
    EXPECT_EQ(TextOf("TextStock"), "17");
    EXPECT_THAT(PivotsOf("9s"), ElementsAre(Vec2{201, 260}));
    EXPECT_THAT(PivotsOf("1s"), ElementsAre(Vec2{23, 350}, Vec2{23, 336}, Vec2{23, 322}, Vec2{23, 308}));
    EXPECT_THAT(PivotsOf("4v"), ElementsAre(Vec2{23, 46}));
    // This card came in the record of a player who has left.
    EXPECT_THAT(PivotsOf("7n"), IsEmpty());
    EXPECT_FALSE(IsShown("StartCountdown"));

    SitDown(8);
    Push(Add(AddRecords(Wire(34).Int(8, 5, 3, 17), true).Int(1, IdOf(0)), "9s1"));
    EXPECT_TRUE(Shows("Ghế 0 đã chọn Ù quân Cửu Sách"));
    EXPECT_TRUE(IsShown("ChanCards/CHAN_OVER"));

    SitDown(9);
    Push(AddCounted(Add(AddRecords(Wire(34).Int(9, 5, 3, 17), true).Int(kMyId), "8v1"), "8v 2s 2s"));
    EXPECT_TRUE(IsShown("ButtonXuong"));
    EXPECT_THAT(PivotsOf("4n"), ElementsAre(Vec2{568, 101}));
    // One is the winning card and the other lies in the open hand.
    EXPECT_EQ(PivotsOf("8v").size(), 2U);
}

TEST_F(Chan, AViewerSeesEachStageWithoutButtonsOrHands) {
    const std::pair<Wire, const char*> snapshots[] = {
        {Wire(242).Int(2, 5, 1, IdOf(0), 20), "Chờ ván sau"},
        {Wire(242).Int(7, 5, 1, IdOf(0), 20), "Chờ ván sau"},
        {AddRecords(Wire(242).Int(4, 0, 3, IdOf(0), 12, 17, kEatOrDraw), false), "17"},
        {Add(AddRecords(Wire(242).Int(8, 5, 3, 17), false).Int(1, IdOf(0)), "9s1"),
         "Ghế 0 đã chọn Ù quân Cửu Sách"},
        {AddCounted(Add(AddRecords(Wire(242).Int(9, 5, 3, 17), false).Int(IdOf(2)), "8v1"), "8v 2s 2s"),
         "Xin chờ Ghế 2 xướng ..."},
    };
    for (const auto& [snapshot, text] : snapshots) {
        // The stage is the first number of a snapshot and small enough to fit in its first byte.
        const int stage = snapshot.body[0];
        SCOPED_TRACE(stage);
        SitDown(stage, standin::kNoChair);
        Push(snapshot);
        EXPECT_TRUE(Shows(text));
        EXPECT_TRUE(IsShown("TextViewing"));
        EXPECT_FALSE(IsShown("ButtonBoc") || IsShown("ButtonU") || IsShown("CHAN_CARD_BACK"));
        EXPECT_EQ(IsShown("Stock"), stage != 9);
        // The two 2s are in the winner's hand, which a viewer sees only once it is laid open at
        // stage 9.
        EXPECT_EQ(PivotsOf("2s").size(), stage == 9 ? 2U : 0U);
        if (stage == 4 || stage == 8) {
            EXPECT_THAT(PivotsOf("9s"), ElementsAre(Vec2{850, 106}));
            EXPECT_THAT(PivotsOf("4v"), ElementsAre(Vec2{649, 415}));
        }
    }
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Chan, AViewerFollowsTheStandInsBotsToTheirResultAndThenSitsDown) {
    JoinTable(GameId::kChan, standin::Company::kPlaying);
    // Ends when the button for viewing the stock appears, or after 200 seconds at most.
    for (int second = 0; second < 200 && !IsShown("ButtonXemNoc"); ++second) {
        server.Advance(1);
        Settle();
    }
    server.Advance(4);
    Settle();
    EXPECT_THAT(TextOf("TextHeadline"), testing::EndsWith("xướng: Xuông, = +2 điểm."));
    server.Advance(8);
    Settle();
    EXPECT_FALSE(IsShown("TextViewing") || IsShown("ResultBoard"));
}

TEST_F(Chan, TheStandInTakesAPlayerBackIntoTheRound) {
    JoinTable(GameId::kChan);
    // Looks the game up at each call, because relaunching replaces it and a kept reference would
    // dangle.
    const auto myCards = [] { return chan::CurrentGame()->CardsOf(*chan::CurrentGame()->me); };
    for (int second = 0; myCards().eatenRow.IsEmpty(); ++second) {
        ASSERT_LT(second, 300);
        server.Advance(1);
        Settle();
    }
    // A copy, as it has to outlast the relaunch.
    const CChanClient before = myCards();
    Relaunch();
    LogIn();
    EXPECT_EQ(ChanNames(myCards().hand), ChanNames(before.hand));
    EXPECT_EQ(ChanNames(myCards().eatenRow), ChanNames(before.eatenRow));
    // He had just eaten, so after coming back he still owes a discard.
    EXPECT_EQ(EnabledButtons(), "Danh");
}

TEST_F(Chan, NonsenseFromTheServerHarmsNothing) {
    const int types[] = {34,   242,  65,   58,   1200, 1201, 1206, 1207, 1208, 1209,
                         1210, 1213, 1215, 1216, 1217, 1220, 1311, 1312, 1313, 1314};
    // Ids of seated players, small counts and turn kinds get messages past the first checks. The
    // extreme values try the limits.
    const int fields[] = {kMyId, kMyId, IdOf(0), IdOf(2), 0, 0,  1,    1,       1,      2,
                          2,     3,     4,       8,       9, -1, 1253, INT_MAX, INT_MIN};
    // A fixed seed, so a failing run can be repeated.
    std::mt19937 random(9);
    for (int i = 0; i < 600; ++i) {
        // A fresh table every 60 messages, ten in all. Those at 0, 180, 360 and 540 are watched
        // rather than played.
        if (i % 60 == 0) SitDown(4, i % 180 == 0 ? standin::kNoChair : 1);
        Wire message(types[random() % std::size(types)]);
        for (int left = random() % 60; left > 0; --left) message.Int(fields[random() % std::size(fields)]);
        Push(message);
        TapAt({static_cast<float>(random() % 1136), static_cast<float>(random() % 300)});
    }
}

}  // namespace
