/*
 * Tests how the card pictures are found, dealt, touched and laid out at a plain table of four
 * seats. Most tests start a deal and then count frames, so the expected values depend on the
 * deal's rhythm of one card in three frames. HandSizes sums up the outcome as the number of
 * visible cards in each seat's hand.
 */
#include <algorithm>
#include <climits>

#include <gmock/gmock.h>

#include "platform/scene/node.h"
#include "tables/plain_table.h"

using platform::Vec2;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A card goes out on every third frame: one to deal it, and two to wait 0.02 s.
constexpr int kDealFrames = 51 * 3 + 1;
// Time for the last cards to finish their flight before positions are compared.
constexpr int kSettleFrames = 30;

class CardHolderTest : public PlainTableTest {
protected:
    // Thirteen cards for each of four seats make 52. The first goes out on frame 1 and the last on
    // frame 1 + 51 * 3 = 154, which is kDealFrames.
    void StartDeal() { PlainTable::DealCards(Player(0), 13); }

    void DealAll() {
        StartDeal();
        RunFrames(kDealFrames + kSettleFrames);
    }

    static int CountShownInHand(int seat) {
        const auto inHand = [seat](const CGrCard& card) {
            return card.IsVisible() && card.LiesIn(seat, CardPlace::kHand);
        };
        // A card in a hand is drawn either by its own face or by an anonymous back, so both count.
        return std::ranges::count_if(Cards().Faces(), inHand) +
               std::ranges::count_if(Cards().Backs(), inHand);
    }

    static std::vector<int> HandSizes() {
        return {CountShownInHand(0), CountShownInHand(1), CountShownInHand(2), CountShownInHand(3)};
    }

    // Card positions are measured from the middle of the screen, touches from its corner.
    static Vec2 OnScreen(const CGrCard& card) { return card.GetPos() + platform::kDesignSize.Center(); }
    void TapCard(const CGrCard& card) { TapAt(OnScreen(card)); }
};

TEST_F(CardHolderTest, FindsFacesInTheTablesNumbering) {
    // The faces lie by value, with four suits to each value, so the last suit of value 13 is at 12
    // * 4 + 3 = 51.
    EXPECT_EQ(Cards().GetGrCard({1, kSuitBich}), &Cards().Faces()[0]);
    EXPECT_EQ(Cards().GetGrCard({13, kSuitCo}), &Cards().Faces()[51]);
    EXPECT_NE(CGui::Inst().Root().Find("Cards/2_co"), nullptr);

    table.valueShift = -2;  // a game whose ace is 14
    // 14 - 2 = 12, which has eleven values of four cards before it: 44. A 2 becomes 0 and falls
    // below the first value.
    EXPECT_EQ(Cards().GetGrCard({14, kSuitBich}), &Cards().Faces()[44]);
    EXPECT_EQ(Cards().GetGrCard({2, kSuitBich}), nullptr);
}

TEST_F(CardHolderTest, WildCardsAndSeatsFindNoPicture) {
    // Values just outside 1 to 13, the extreme integers, on which a careless shift would overflow,
    // and suits on either side of the four.
    for (const CCard wild : {CCard{0, 0}, {14, 0}, {INT_MIN, 0}, {INT_MAX, 0}, {5, 4}, {5, -1}}) {
        EXPECT_EQ(Cards().GetGrCard(wild), nullptr);
        EXPECT_EQ(Cards().GetGrCard(wild, 1, CardPlace::kHand), nullptr);
    }
    EXPECT_EQ(Cards().GetGrCard(CCard(), 1, CardPlace::kHand), nullptr);
    EXPECT_EQ(Cards().GetGrCard({5, kSuitCo}, -3, CardPlace::kHand), nullptr);

    // More hidden cards than there are backs, and a hand with a card that the deck lacks.
    table.hands[1].resize(200);
    table.hands[0][4] = {99, 99};
    Cards().Distribute2(Player(1));
    Cards().ArrangeHoldCard(Player(0));
    // Seat 0 lacks the one card without a picture, 13 - 1 = 12. Seat 1 asks for 200 cards and gets
    // the 52 backs there are.
    EXPECT_THAT(HandSizes(), ElementsAre(12, 52, 0, 0));
}

TEST_F(CardHolderTest, DealsRoundTheTableWithOneSoundAPass) {
    // Drops the sounds made so far, so that the list below holds the deal's alone.
    Sounds();
    StartDeal();
    // One frame short of the last card, to pin down the very frame on which the deal ends.
    RunFrames(kDealFrames - 1);
    EXPECT_EQ(table.dealsFinished, 0);
    RunFrames(1);
    EXPECT_EQ(table.dealsFinished, 1);

    RunFrames(kSettleFrames);
    EXPECT_EQ(table.dealsFinished, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>(13, "sound/deal_card.mp3"));
    EXPECT_THAT(HandSizes(), Each(13));
    const CGrCard& last = *Cards().GetCardImageByIndex(12, 0, CardPlace::kHand);
    EXPECT_EQ(last.Card(), (CCard{13, kSuitBich}));
    EXPECT_EQ(last.GetPos(), (Vec2{510, -160}));
    EXPECT_FALSE(last.IsShowBack());
    EXPECT_TRUE(Cards().GetCardImageByIndex(12, 2, CardPlace::kHand)->IsShowBack());
}

TEST_F(CardHolderTest, AContinuedDealAddsTheNextCardOfEachHand) {
    PlainTable::DealCards(Player(0), 2);
    RunFrames(4);  // the next card may come before the first ones are out
    // Of the first eight cards only two are out, on frames 1 and 4. Even so, each hand must end up
    // with 2 + 1 = 3.
    Cards().DistributeContinue(Player(2), 4);
    RunFrames(kSettleFrames);
    EXPECT_THAT(HandSizes(), Each(3));
    EXPECT_EQ(Cards().GetGrCard({3, kSuitBich})->handIndex, 2);
}

TEST_F(CardHolderTest, OnlyOwnFaceUpCardsTakeTouchesAndOnlyAfterTheDeal) {
    CGrCard& mine = *Cards().GetGrCard({3, kSuitBich});
    StartDeal();
    // About half of the deal is over, so this touch falls into it and must be ignored.
    RunFrames(kDealFrames / 2);
    TapCard(mine);
    RunFrames(kDealFrames);
    // Asking for a face with a seat and a place puts it into that hand. Turned face up it looks
    // like a card of one's own, but it still takes no touch.
    CGrCard& theirs = *Cards().GetGrCard({5, kSuitCo}, 1, CardPlace::kHand);
    theirs.ShowFront();
    TapCard(theirs);
    mine.ShowBack();
    TapCard(mine);
    EXPECT_THAT(table.released, IsEmpty());

    mine.ShowFront();
    mine.ShowDark();
    TapCard(mine);
    mine.ShowBack();
    table.touchesFaceDown = true;
    TapCard(mine);
    // Two entries: the darkened card, and the face-down one once the table allows it. The three
    // earlier touches left none.
    EXPECT_THAT(table.released, ElementsAre(mine.Card(), mine.Card()));
}

TEST_F(CardHolderTest, ADraggedCardKeepsItsGripOnTheFinger) {
    DealAll();
    const CGrCard& card = *Cards().GetGrCard({7, kSuitBich});
    const Vec2 start = card.GetPos();
    // The finger lands off the card's middle. If the card jumped to the finger, it would end at
    // start + (-5, 150) instead of moving by the same (15, 120) as the finger.
    const Vec2 grip = OnScreen(card) + Vec2{-20, 30};
    Drag(grip, grip + Vec2{15, 120});
    EXPECT_EQ(card.GetPos(), (start + Vec2{15, 120}));
}

TEST_F(CardHolderTest, ARevealedCardTakesOverTheSpotAndFlightOfABack) {
    StartDeal();
    RunFrames(5);  // seat 1's first card is in the air
    // The face replaces a back in mid-flight, so it must still land on the hand's first spot, and
    // the hand must keep 13 cards.
    CGrCard& card = *Cards().GetGrCard({5, kSuitCo}, 1, CardPlace::kHand);
    RunFrames(kDealFrames + kSettleFrames);
    EXPECT_EQ(card.GetPos(), table.GetDistributePos(1, 0));
    EXPECT_TRUE(card.IsShowBack());
    EXPECT_THAT(HandSizes(), Each(13));
}

TEST_F(CardHolderTest, ACardWithNoBackToReplaceDisturbsNoOtherHand) {
    Cards().Distribute2(Player(1));
    // Seat 2 has no back to give up. The face is added there, and seat 1 keeps its 13.
    CGrCard& card = *Cards().GetGrCard({5, kSuitCo}, 2, CardPlace::kHand);
    card.ShowFront();
    EXPECT_THAT(HandSizes(), ElementsAre(0, 13, 1, 0));
}

TEST_F(CardHolderTest, AnOpenedHandClosesUpToFitAndEndsOnItsBase) {
    DealAll();
    const float base = table.GetDistributePos(1, 0).x;
    // Eight cards have 7 gaps of 30, which is 210. Twelve would need 330 at that width, so they
    // close up to 212, about 19 a gap.
    for (const auto& [count, span] : {std::pair{1, 0}, {8, 210}, {12, 212}}) {
        table.hands[1].clear();
        for (int value = 1; value <= count; ++value) table.hands[1].push_back({value, kSuitCo});
        Cards().ArrangeOpenCard(Player(1), RowAnchor::kLastCard);
        RunFrames(kSettleFrames);
        EXPECT_NEAR(Cards().GetGrCard({1, kSuitCo})->GetPos().x, base - span, 1) << count;
        EXPECT_EQ(Cards().GetGrCard({count, kSuitCo})->GetPos().x, base) << count;
    }
}

TEST_F(CardHolderTest, ADealStopsWithItsTable) {
    StartDeal();
    RunFrames(10);
    table.Hide();
    // Forgets the sounds of the cards dealt before the table was hidden.
    Sounds();
    RunFrames(kDealFrames);
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_THAT(HandSizes(), Each(0));

    // Nor does a deal pass on to the next rules object.
    table.Show();
    StartDeal();
    CGui::Inst().CloseTable();
    CGlobal::Inst().SetLogic(std::make_unique<PlainGame>());
    RunFrames(kDealFrames);
    EXPECT_THAT(HandSizes(), Each(0));
    EXPECT_EQ(table.dealsFinished, 0);
}

TEST_F(CardHolderTest, ADealStopsWhenItsNextPlayerLeavesAndTheOthersCanPlay) {
    StartDeal();
    RunFrames(4);  // seats 0 and 1 have a card each
    CGlobal::Inst().Logic()->RemoveGameClient(Player(2).userId);
    // Seat 2's card is due on frame 7, and there the deal finds its player gone. The other three
    // get their whole hands at once.
    RunFrames(3);
    EXPECT_FALSE(Cards().IsDealing());
    EXPECT_TRUE(Cards().IsInputEnabled());
    EXPECT_EQ(table.dealsFinished, 1);
    EXPECT_THAT(HandSizes(), ElementsAre(13, 13, 0, 13));
}

}  // namespace
