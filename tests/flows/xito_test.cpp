// Xì Tố through taps and drags.

#include "core/state/lobby.h"
#include "platform/widgets/widget.h"
#include "standin/table.h"
#include "support/betting_flow.h"

namespace {

using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class XiTo : public BettingFlow {
protected:
    XiTo() : BettingFlow(GameId::kXiTo) {}

    void Deal() {
        SitDown();
        SetStage(2);
        // The second of animation lets the cards come to rest, because a caller may read their
        // positions right after the deal.
        Push(AddHand(Wire(400).Int(2), "As 9h"));
        Animate(1);
    }

    // The local player shows his ace.
    void StartBetting() {
        Deal();
        SetStage(3);
        // 402 opens one card, which then stands second in its hand: "As 9h" was dealt, but later
        // checks read "9h As".
        Push(AddHand(Wire(402).Int(kMyId), "As"));
        Push(AddHand(Wire(402).Int(kRight), "7c"));
        Push(AddHand(Wire(402).Int(kLeft), "3d"));
        SetStage(7);
    }

    // One card each for the local player and for those on his right and left.
    void DealMore(int number, std::string_view cards) {
        SetStage(10);
        // With `number` 2 no player follows it in the message; otherwise kRight does. The 3 after
        // that counts the hands the loop writes.
        Wire deal(401);
        (number == 2 ? deal.Int(number) : deal.Int(number, kRight)).Int(3);
        for (const int userId : {kMyId, kRight, kLeft}) {
            AddHand(deal.Int(userId), cards.substr(0, 2)).Int(/*a pair*/ 3);
            // Drops a card and its space: "Ks Tc 5d" becomes "Tc 5d", then "5d". The last card has
            // no space behind it, and removing three characters from two would be undefined, hence
            // the min.
            cards.remove_prefix(std::min<std::size_t>(3, cards.size()));
        }
        Push(deal);
        Animate(1);
    }

    // `raises` has a digit for each of raise, half, quarter, double and all in, or is empty.
    static Wire& AddOptions(Wire& message, int canCheck, std::string_view raises) {
        // The first number tells whether any raise is offered. An empty `raises` ends the message
        // after the two amounts; "10000" adds 1, 0, 0, 0, 0 and six more amounts.
        message.Int(!raises.empty(), canCheck).Double(0).Double(9000);
        for (const char allowed : raises) message.Int(allowed - '0');
        return raises.empty() ? message
                              : message.Double(1).Double(2).Double(3).Double(4).Double(5).Double(2000);
    }

    void GiveTurn(int userId, int canCheck, std::string_view raises) {
        // The temporary Wire lives until this whole expression ends, so the reference that
        // AddOptions returns is still valid inside Push. Kept in a variable, it would dangle.
        Push(AddOptions(Wire(407).Int(userId, 20), canCheck, raises));
    }

    // A greyed button takes touches all the same, so only its look tells.
    bool IsLit(std::string_view button) {
        const std::vector<const platform::Node*> shown = Driver().Nodes();
        // Searches from the back, so of several nodes with one name the last listed is taken. A
        // button that is not found, or is no Widget, counts as unlit.
        const auto topmost = std::ranges::find(shown.rbegin(), shown.rend(), button, &platform::Node::Name);
        const auto* widget =
            topmost != shown.rend() ? dynamic_cast<const platform::Widget*>(*topmost) : nullptr;
        return widget && widget->IsBright();
    }

    // The numbers of the buttons that are not greyed.
    std::string Enabled() {
        std::string numbers;
        for (char number = '0'; number < '8'; ++number) {
            if (IsLit(std::string("Button") + number)) numbers += number;
        }
        return numbers;
    }

    // A snapshot from the first round of betting on, with the two players' cards.
    static Wire Bettors(int type, int stage, int first, std::string_view his, std::string_view rights,
                        int fifthOpen) {
        Wire snapshot(type);
        snapshot.Int(stage, 10, 3);
        // Only a snapshot of stage 7 names a player here, the one whose turn timer then runs.
        if (stage == 7) snapshot.Int(first);
        // Two characters a card and a space between: "As 9h Ac" has 8, and (8 + 1) / 3 gives 3
        // cards. The count comes from `his` alone, so `rights` must hold as many.
        snapshot.Double(9000).Int(static_cast<int>(his.size() + 1) / 3);
        for (const int userId : {kGone, first, kRight}) {
            AddStake(snapshot, userId, 97'000, 3000).Int(/*folded*/ 0);
            if (stage != 10) snapshot.Int(fifthOpen);
            // kGone gets the cards of `rights` too, since only `first` is given `his`.
            AddHand(snapshot, userId == first ? his : rights);
        }
        return snapshot;
    }
};

TEST_F(XiTo, TheCardToShowIsChosenWhereverTheTouchEndsAndThenStandsSecond) {
    for (const auto& [card, index, hand] : {std::tuple("As", 0, "9h As"), std::tuple("9h", 1, "As 9h")}) {
        Deal();
        EXPECT_EQ(PositionOf("As"), (Vec2{-58, -170}));
        // The stage is still 2, so this tap must send nothing; the single 406 expected below would
        // otherwise have company.
        TapCards(card);
        SetStage(3);
        EXPECT_TRUE(Shows("Chọn quân bài lật"));
        // The touch ends far above the card, yet it chooses the card on which it began.
        DragCard(card, {0, 250});
        EXPECT_EQ(PositionOf("As"), (Vec2{-73, 0}));
        EXPECT_THAT(Sent(), ElementsAre(Wire(406).Int(index)));

        Push(AddHand(Wire(402).Int(kMyId), card));
        EXPECT_EQ(FacesAt(0), hand);
        EXPECT_EQ(PositionOf(card), (Vec2{58, -170}));
        EXPECT_EQ(ScaleOf("As"), 1) << "as the choice showed it";
        EXPECT_EQ(ScaleOf("9h"), 1);
        // The first two characters of `hand` are the card that stays hidden: "9h" when the ace is
        // shown.
        EXPECT_EQ(DarkFaces(), std::string(hand, 2));
        TapCards(card);
        EXPECT_THAT(Sent(), IsEmpty());
    }
    Push(AddHand(Wire(402).Int(kRight), "7c"));
    EXPECT_EQ(PositionOf("7c"), (Vec2{224, -30}));
    EXPECT_EQ(BacksAt(1), 1);

    SitDown();  // after the deal, so that nobody's cards lie on the table
    Push(AddHand(Wire(402).Int(kRight), "7c"));
    EXPECT_EQ(FacesAt(1), "7c");
    EXPECT_EQ(PositionOf("7c"), (Vec2{224, -30}));
}

TEST_F(XiTo, TheButtonsFollowThePermissionsAndSendTheirCodes) {
    StartBetting();
    // Stage 7 alone does not bring up the buttons; the first 407 does.
    EXPECT_FALSE(IsShown("Button3"));
    const struct {
        int canCheck;
        const char* raises;
        const char* enabled;
        int tap;
        int code;
    } cases[] = {
        {1, "11111", "0134567", 0, 0}, {0, "10000", "123", 1, 5}, {0, "01000", "235", 5, 7},
        {0, "00100", "234", 4, 6},     {0, "00020", "236", 6, 3}, {0, "00001", "237", 7, 4},
        {0, "", "23", 2, 1},           {1, "", "03", 3, 2},
    };
    // Button0 is lit when checking is allowed and Button2 when it is not, while Button3 is lit in
    // each case. The raise digits light buttons 1, 5, 4, 6 and 7 in that order, and the 2 in
    // "00020" counts as allowed. One tap greys the whole row, so each case needs a new turn.
    for (const auto& each : cases) {
        GiveTurn(kMyId, each.canCheck, each.raises);
        EXPECT_EQ(Enabled(), each.enabled);
        Tap(fmt::format("Button{}", each.tap));
        EXPECT_THAT(Sent(), ElementsAre(Wire(409).Int(each.code)));
        EXPECT_EQ(Enabled(), "");
    }
    EXPECT_TRUE(Shows("Theo: 2.000 Xu"));
    // Full permissions for another player must light nothing here.
    GiveTurn(kRight, 1, "11111");
    EXPECT_EQ(Enabled(), "");

    Push(Wire(403).Int(kRight, 6).Double(5000).Double(95'000).Double(12'000));
    EXPECT_TRUE(SeatPictures(1, "To-1_4"));
    EXPECT_EQ(TextOf("TextBet1"), "5.000 Xu");
    EXPECT_TRUE(Shows("Tổng: 12.000 Xu"));
    Push(AddStake(Wire(408).Int(1), kLeft).Double(3000));
    EXPECT_EQ(SeatText(4, "TextGold"), "99.000");
    EXPECT_TRUE(Shows("Theo: 0 Xu"));
}

TEST_F(XiTo, AGreyedButtonClicksAndSendsNothing) {
    StartBetting();
    const auto tapGreyed = [&](const char* button) {
        // Throws away earlier sounds, so that the check below hears this tap alone.
        Driver().Sounds();
        Tap(button);
        EXPECT_THAT(Driver().Sounds(), ElementsAre("sound/click.mp3")) << button;
        EXPECT_THAT(Sent(), IsEmpty()) << button;
    };
    GiveTurn(kMyId, 0, "10000");
    ASSERT_EQ(Enabled(), "123");
    tapGreyed("Button0");
    tapGreyed("Button7");
    Tap("Button3");
    EXPECT_THAT(Sent(), ElementsAre(Wire(409).Int(2)));
    // The same button was lit a moment ago, but its tap has used up the turn.
    tapGreyed("Button3");
    GiveTurn(kRight, 0, "11111");
    tapGreyed("Button1");
}

TEST_F(XiTo, AHandRunsThroughTheSqueezeToTheShowdown) {
    StartBetting();
    DealMore(0, "Ac 8c 4d");
    EXPECT_EQ(TextOf("TextHandType"), "Đôi");
    EXPECT_EQ(ScaleOf("As"), CGrCard::kLargeScale);
    // After 404 the left player's cards lie face down and he gets no more: two dealt and one added
    // make the 3 backs below, although DealMore goes on naming him.
    Push(Wire(404).Int(kLeft));
    DealMore(1, "Ks Tc 5d");
    DealMore(2, "Kh Jc 6d");
    // The fifth card, Kh, is missing from the faces until the squeeze is over, as is the right
    // player's Jc.
    EXPECT_EQ(FacesAt(0), "9h As Ac Ks");
    EXPECT_EQ(FacesAt(1), "7c 8c Tc");
    EXPECT_EQ(FacesAt(4), "");
    EXPECT_EQ(BacksAt(4), 3);

    SetStage(11);
    // This drag is about 207 long and must not finish the squeeze, while a later test finishes one
    // with 200 straight sideways, so length alone does not decide. One more unit upwards is enough
    // here.
    DragCard("Ks", {73, 194});
    DragCard("Kh", {-200, 0});
    EXPECT_EQ(PositionOf("Kh"), (Vec2{0, 50}));
    EXPECT_THAT(Sent(), IsEmpty());
    DragCard("Ks", {0, 1});
    EXPECT_THAT(Sent(), ElementsAre(Wire(411)));
    Push(Wire(410).Int(kMyId, 4));
    Push(Wire(410).Int(kRight, 7));
    Animate(kMoveSeconds);
    EXPECT_EQ(TextOf("TextHandType"), "Thú");
    EXPECT_EQ(PositionOf("Kh"), (Vec2{174, -170}));
    EXPECT_EQ(FacesAt(1), "7c 8c Tc Jc");

    Wire showdown(405);
    // The amount has no sign of its own. The number before it decides: 0 turns 3000 into "-3.000",
    // 2 turns 4000 into "+4.000".
    AddOutcome(showdown.Int(3, 0, 10), kMyId, 0, 3000, "9h As Ac Ks Kh");
    // His cards are in the message, but he is out of the hand and they must stay face down.
    AddOutcome(showdown, kLeft, 0, 1000, "7d 3d 4d 5d 6d");
    Push(AddOutcome(showdown, kRight, 2, 4000, "9c 7c 8c Tc Jc"));
    EXPECT_EQ(FacesAt(1), "9c 7c 8c Tc Jc");
    EXPECT_EQ(BacksAt(1), 0);
    EXPECT_EQ(FacesAt(4), "");
    EXPECT_EQ(DarkFaces(), "9h As Ac Ks Kh");
    EXPECT_EQ(SeatText(0, "MoneyChange"), "-3.000");
    EXPECT_EQ(SeatText(1, "MoneyChange"), "+4.000");
    EXPECT_EQ(CLobby::Inst().me.exp, 70);
    EXPECT_EQ(PictureOf("WinningHand"), "xi-to_0008_Thung-pha-sanh.png");

    // Types 1 and 11 lie just outside those with a picture. As 11 follows 10, it also shows that
    // the last picture does not linger.
    for (int type = 1; type <= 11; ++type) {
        SetStage(0);
        Push(Wire(405).Int(0, 0, type));
        EXPECT_EQ(IsShown("WinningHand"), type >= 2 && type <= 10) << type;
    }
    Push(AddOutcome(Wire(405).Int(1, /*the others folded*/ 1), kMyId, 1, 2000));
    EXPECT_EQ(SeatText(0, "TextGold"), "102.000");
}

TEST_F(XiTo, RejoiningRestoresEachStage) {
    const auto rejoin = [&](const Wire& snapshot) {
        SitDown();
        Push(snapshot);
    };
    rejoin(Wire(34).Int(2, 10, 2, kMyId, kRight));
    EXPECT_EQ(BacksAt(0) + BacksAt(1), 4);

    // With 0 the choice is still open and a tap sends it; with 1 the second card already stands
    // open and the first is dark.
    rejoin(AddHand(Wire(34).Int(3, 10, 1, kMyId, /*chosen*/ 0), "As 9h"));
    TapCards("9h");
    EXPECT_THAT(Sent(), ElementsAre(Wire(406).Int(1)));
    rejoin(AddHand(Wire(34).Int(3, 10, 1, kMyId, 1), "As 9h"));
    EXPECT_EQ(DarkFaces(), "As");
    EXPECT_EQ(PositionOf("9h"), (Vec2{58, -170}));

    rejoin(AddOptions(Bettors(34, 7, kMyId, "As 9h Ac", "?? 7c 8c", 0).Int(0), 0, "10000"));
    EXPECT_EQ(Enabled(), "123");
    EXPECT_TRUE(Shows("Tổng: 9.000 Xu"));
    EXPECT_EQ(SeatText(1, "TextGold"), "97.000");
    rejoin(Bettors(34, 10, kMyId, "As 9h Ac", "?? 7c 8c", 0));
    DealMore(1, "Ks Tc 5d");
    EXPECT_EQ(FacesAt(0), "As 9h Ac Ks");
    EXPECT_EQ(FacesAt(1), "7c 8c Tc");

    rejoin(Bettors(34, 11, kMyId, "As 9h Ac Ks Kh", "?? 7c 8c Tc Jc", 0));
    // The hidden first card and the fifth, whose face the snapshot names although it is not open
    // yet.
    EXPECT_EQ(BacksAt(1), 2);
    DragCard("Ks", {200, 0});
    EXPECT_THAT(Sent(), ElementsAre(Wire(411)));
    // A squeeze that is over is not offered again.
    rejoin(Bettors(34, 11, kMyId, "As 9h Ac Ks Kh", "?? 7c 8c Tc Jc", 1));
    EXPECT_EQ(FacesAt(0), "As 9h Ac Ks Kh");
    EXPECT_EQ(PositionOf("Kh"), (Vec2{174, -170}));
}

TEST_F(XiTo, AViewerSeesTheOpenCardsOfEachStageAndOnlyGreyedButtons) {
    const auto watch = [&](const Wire& snapshot) {
        SitDown(standin::kNoChair);
        Push(snapshot);
        EXPECT_TRUE(Shows("Chờ ván sau"));
    };
    watch(Wire(242).Int(2, 10, 2, kLeft, kRight));
    // Without a chair of his own the viewer sees kLeft at seat 0 and kRight at seat 2, not at 4
    // and 1.
    EXPECT_EQ(BacksAt(0) + BacksAt(2), 4);
    watch(AddHand(Wire(242).Int(3, 10, 1, kLeft), "As"));
    EXPECT_EQ(PositionOf("As"), (Vec2{134, -240}));
    watch(Bettors(242, 11, kLeft, "?? 9h Ac Ks Kh", "?? 7c 8c Tc Jc", 0));
    EXPECT_EQ(FacesAt(0), "9h Ac Ks");

    for (const int stage : {7, 10}) {
        watch(Bettors(242, stage, kLeft, "?? 9h Ac", "?? 7c 8c", 0));
        EXPECT_EQ(SeatShows(0, "TurnTimer"), stage == 7);
        EXPECT_EQ(Driver().Find("TextBet0").value().center, (Vec2{699, 145}));
        // A turn does not bring up a viewer's buttons; the next deal does, greyed.
        GiveTurn(kLeft, 1, "11111");
        EXPECT_FALSE(IsShown("Button3")) << stage;
        DealMore(1, "Ks Tc 5d");
        EXPECT_EQ(FacesAt(0), "9h Ac 5d");
        EXPECT_TRUE(IsShown("Button0") && IsShown("Button7")) << stage;
        EXPECT_EQ(Enabled(), "") << stage;
        Push(Wire(405).Int(0, 0, 3));
        EXPECT_TRUE(IsShown("Button3")) << stage;
        EXPECT_EQ(Enabled(), "") << stage;
    }
}

TEST_F(XiTo, WildMessagesDoNoHarm) {
    for (const int myChair : {1, standin::kNoChair}) {
        SitDown(myChair);
        PushWildMessages({34, 242, 65, 400, 401, 402, 403, 404, 405, 407, 408, 410},
                         {"Button0", "Button2", "Button7"});
    }
    // After the wild messages an ordinary deal must still come out right.
    StartBetting();
    EXPECT_EQ(FacesAt(0), "9h As");
}

TEST_F(XiTo, ANewcomerPlaysAHandAgainstTheStandIn) {
    JoinTable(GameId::kXiTo, standin::Company::kFew);
    ASSERT_TRUE(PlayUntil([&] { return IsShown("ProgressBar"); }));
    TapAt({500, 320});
    EXPECT_NE(DarkFaces(), "");
    // The bar must be gone before the loop starts, because there it is the sign of the squeeze.
    ASSERT_TRUE(PlayUntil([&] { return !IsShown("ProgressBar"); }));

    const auto isOver = [&] { return SeatShows(0, "MoneyChange"); };
    // Ends when the hand is over or when PlayUntil gives up; the last check tells the two apart.
    while (PlayUntil([&] { return IsLit("Button3") || IsShown("ProgressBar") || isOver(); }) && !isOver()) {
        if (IsLit("Button3")) {
            Tap(IsLit("Button0") ? "Button0" : "Button2");
        } else {
            Drag({568, 370}, {700, 370});
            EXPECT_THAT(Sent(), testing::Contains(Wire(411)));
            // Waiting for the bar to go keeps the next pass from squeezing the same card again.
            ASSERT_TRUE(PlayUntil([&] { return !IsShown("ProgressBar"); }, 5));
        }
    }
    EXPECT_TRUE(isOver());
}

}  // namespace
