/*
 * Checks the laying down, discarding and sending of Phỏm cards. Random hands compare
 * AutoDownCard() with an exhaustive search written here, and SetGroupID() must then divide the
 * laid cards into real melds. Fixed tables pin down the order of the cards and the numbers of the
 * groups. An eaten card restricts all of this: it has to lie in a meld, and a meld may hold one at
 * most.
 */
#include <bit>
#include <random>

#include <gmock/gmock.h>

#include "rules/phom/rule.h"
#include "support/cards.h"

namespace CPhomRule {
namespace {

CPhomCardSet Hand(std::string_view cards, std::string_view eaten = "") {
    CPhomCardSet hand;
    // A card counts as eaten when it also appears in the second text, so the eaten cards must be
    // listed in both.
    for (const CCard& card : Cards(cards, kAceLowRanks))
        hand.Add({card, Cards(eaten, kAceLowRanks).Contains(card)});
    return hand;
}

// One digit for each card.
std::string GroupsOf(const CPhomCardSet& cards) {
    std::string groups;
    for (const CPhomCard& card : cards) groups += std::to_string(card.groupId);
    return groups;
}

// The fewest points that any split into melds leaves, by trying every subset of the hand.
constexpr int kNoSplit = 1000;
// Each bit of a subset stands for one card of the hand. The table is filled in rising order, so
// the smaller subsets that a step looks up are already solved, and the last entry is the whole
// hand.
int FewestPointsLeft(const CPhomCardSet& hand) {
    const auto isMeld = [&](unsigned subset) {
        unsigned values = 0;
        unsigned suits = 0;
        int eaten = 0;
        // left & (left - 1) clears the lowest set bit, so the loop visits each card of the subset
        // once.
        for (unsigned left = subset; left != 0; left &= left - 1) {
            const CPhomCard& card = hand[std::countr_zero(left)];
            values |= 1U << card.value;
            suits |= 1U << card.suit;
            eaten += card.eaten;
        }
        // A run has one suit and no gap: 3, 4, 5 shift down to binary 111, and adding 1 gives
        // 1000, a single bit. A gap would leave more than one.
        const bool run =
            std::has_single_bit(suits) && std::has_single_bit((values >> std::countr_zero(values)) + 1);
        return std::popcount(subset) >= 3 && eaten <= 1 && (run || std::has_single_bit(values));
    };
    std::vector<unsigned> melds;
    std::vector<int> fewest(1U << hand.Size());
    for (unsigned subset = 1; subset < fewest.size(); ++subset) {
        if (isMeld(subset)) melds.push_back(subset);
        const CPhomCard& first = hand[std::countr_zero(subset)];
        // Either the first card is left over and adds its value, or a meld below removes cards at
        // no cost. An eaten card may not be left over, hence the cap.
        fewest[subset] =
            first.eaten ? kNoSplit : std::min(kNoSplit, first.value + fewest[subset & (subset - 1)]);
        // Every meld inside this subset has a number no higher than the subset, so it has been
        // collected by now.
        for (const unsigned meld : melds) {
            if ((meld & subset) == meld) fewest[subset] = std::min(fewest[subset], fewest[subset & ~meld]);
        }
    }
    return fewest.back();
}

// Hands come from a stretch of the deck, and the narrow stretches are full of melds that compete for cards.
TEST(PhomRule, LaysDownAsWellAsABruteForceSearchAndInRealMelds) {
    // A fixed seed keeps the rounds the same from run to run.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        const int width = 3 + round % 6;
        // Keeps the highest value, lowest + width - 1, at 13 or below. Even the narrowest stretch
        // of 3 values gives 12 cards, enough for a hand of ten.
        const int lowest = 1 + static_cast<int>(random() % (14 - width));
        CPhomCardSet deck;
        for (int id = 0; id < width * kSuitCount; ++id) {
            deck.Add({{lowest + id / kSuitCount, id % kSuitCount}, /*eaten=*/random() % 10 == 0});
        }
        std::ranges::shuffle(deck, random);
        const CPhomCardSet hand = deck.Slice(0, 10 - round % 4);
        SCOPED_TRACE(round);

        const CPhomCardSet laid = AutoDownCard(hand);
        const int fewest = FewestPointsLeft(hand);
        // If some eaten card finds no meld, nothing at all may be laid down.
        ASSERT_EQ(phom::GetSum(laid), fewest == kNoSplit ? 0 : phom::GetSum(hand) - fewest);

        const CPhomCardSet numbered = SetGroupID(laid, {});
        ASSERT_EQ(numbered.SortedByValue(), laid.SortedByValue());
        for (const CPhomCard& card : numbered) {
            const auto inGroup = [&](const CPhomCard& other) { return other.groupId == card.groupId; };
            ASSERT_TRUE(IsMeld(numbered.Where(inGroup)));
        }
    }
}

TEST(PhomRule, OrdersAndNumbersALayDown) {
    const struct {
        const char *cards, *eaten, *ordered, *groups;
    } kCases[] = {
        {"Qs Ks As", "", "", ""},
        {"7s 7c 7d", "7s 7c", "", ""},
        {"7s 7c 7d 9h", "", "", ""},
        {"7h 7d 7c 7s", "7s", "7s 7c 7d 7h", "0000"},
        {"9s 9c 9d 2h Ah 3h", "", "Ah 2h 3h 9s 9c 9d", "000111"},
        {"9s 9c 9d 9h Ah 2h 3h", "", "Ah 2h 3h 9s 9c 9d 9h", "0001111"},
        {"3s 4s 5s 6s 7s 8s 9s Ts", "", "3s 4s 5s 6s 7s 8s 9s Ts", "00000111"},
        {"3s 4s 5s 6s 7s 8s 9s", "3s 6s", "3s 4s 5s 6s 7s 8s 9s", "0001111"},
        {"As 2s 3s 4s 5s 6s 7s 8s 9s Ts", "", "As 2s 3s 4s 5s 6s 7s 8s 9s Ts", "0001112222"},
        {"3s 4s 5s 6s 7s Ks Kc Kd Kh", "", "3s 4s 5s 6s 7s Ks Kc Kd Kh", "000001111"},
        {"3h 4s 4d 4h 5s 5d 5h 6s 6d 6h", "", "3h 4h 5h 6h 4s 5s 6s 4d 5d 6d", "0000111222"},
    };
    for (const auto& each : kCases) {
        const CPhomCardSet numbered = SetGroupID(Hand(each.cards, each.eaten), {});
        // Equality looks at the cards alone: the expected hand carries neither eaten marks nor
        // group numbers.
        EXPECT_EQ(numbered, Hand(each.ordered)) << each.cards;
        EXPECT_EQ(GroupsOf(numbered), each.groups) << each.cards;
    }
    // New groups are numbered on from those already on the table: one group there makes the next
    // one 1, two make it 2.
    EXPECT_EQ(GroupsOf(SetGroupID(Hand("7s 7c 7d"), SetGroupID(Hand("As 2s 3s"), {}))), "111");
    EXPECT_EQ(GroupsOf(SetGroupID(Hand("7s 7c 7d"), SetGroupID(Hand("As 2s 3s Ks Kc Kd"), {}))), "222");
}

TEST(PhomRule, ADiscardMustLeaveEveryEatenCardItsMeld) {
    const CPhomCardSet hand = Hand("5s 5c 5d 5h 8h 9h Th Kd", "5s 9h");
    // 5h can go because three fives still hold the eaten 5s. Th cannot, since 8h and 9h alone
    // would leave the eaten 9h without a meld.
    for (const auto& [card, allowed] : {std::pair{"Kd", true}, {"5h", true}, {"5s", false}, {"Th", false}}) {
        EXPECT_EQ(CheckPutCard(hand, Hand(card)[0]), allowed) << card;
    }
    EXPECT_TRUE(CheckPutCard(Hand("5s 5c 5d"), Hand("5s")[0]));
    // The eaten 5s has no meld to begin with, so even an unrelated discard is refused.
    EXPECT_FALSE(CheckPutCard(Hand("5s 8h Kd", "5s"), Hand("Kd")[0]));
}

TEST(PhomRule, ACardThatIsSentOpensTheWayForTheNext) {
    const CPhomCardSet laid = SetGroupID(Hand("4h 5h 6h Ks Kc Kd"), {});
    // 8h does not fit until 7h has extended the run, although it comes first in the hand, so cards
    // passed over must be tried again.
    const CPhomCardSet sent = GetSendCards(laid, Hand("8h Kh 4s 7h Ah"));
    EXPECT_EQ(sent, Hand("Kh 7h 8h"));
    EXPECT_EQ(GroupsOf(sent), "100");
}

}  // namespace
}  // namespace CPhomRule
