/*
 * Checks the rules for Chan cards: numbering, sorting, winning, eating and declaring. Hands are
 * written as text and turned into a player by Player(), with the eaten pairs kept apart from the
 * cards in hand. The win cases share five chắn and three cạ, 16 cards, and add three more, so that
 * the card under test is the twentieth. What those last four cards form decides the result.
 */
#include <gmock/gmock.h>

#include "rules/chan/checks.h"
#include "rules/chan/declaration.h"
#include "support/chan_cards.h"

namespace {

using chan::WinCheck;
using Origin = CChanCard::Origin;
using testing::ElementsAre;

const std::string kFiveChan = "2s 2s 2v 2v 3s 3s 3v 3v 4s 4s ";
const std::string kThreeCa = "5s 5v 6s 6v 7s 7v ";

CChanClient Player(const std::string& hand, std::string_view eaten = "") {
    return {.hand = ChanCards(hand), .eatenRow = ChanCards(eaten)};
}

TEST(ChanCards, AreNumberedAndNamedAndTheDeckKnowsItsOwn) {
    // The numbers fit copy × 25 + (value - 2) × 3 + suit, with Chi Chi as the last kind of each
    // copy, at 24: here 3 × 25 + 24 = 99.
    EXPECT_EQ(chan::GetIndexCard(ChanCard("1s3")), 99);
    EXPECT_EQ(chan::GetIndexCard(ChanCard("9n0")), 23);
    EXPECT_EQ(chan::GetIndexCard(ChanCard("2s1")), 25);
    for (int i = 0; i < chan::kDeckSize; ++i) EXPECT_EQ(chan::GetIndexCard(chan::CardAt(i)), i);
    // One stranger for each way to miss the deck: an unset card, a value too high, a suit too
    // high, a fifth copy and a value of zero.
    for (const CChanCard& stranger : {CChanCard{}, {{10, 0}, 0}, {{2, 3}, 0}, {{2, 0}, 4}, {{0, 0}, 0}}) {
        EXPECT_EQ(chan::GetIndexCard(stranger), -1);
    }

    EXPECT_EQ(chan::GetNameCard({5, 1}), " quân Ngũ Vạn");
    EXPECT_EQ(chan::GetNameCard({1, 2}), " quân Chi Chi");
    EXPECT_EQ(chan::GetNameCard({}), "");
}

TEST(ChanCards, SortIntoChanThreesCaAndLoneCards) {
    const CChanCardSet hand = ChanCards("9n 7v 1s 5s 3v 8s 5n 8s 3s 8s 5v 8s 7v 7v");
    // The third 7v has no partner left and ends among the lone cards, while four 8s make two chắn.
    EXPECT_EQ(ChanNames(chan::Sort(hand)), "7v 7v 8s 8s 8s 8s 5s 5v 5n 3s 3v 1s 7v 9n");
    // Here a three is split: 5s 5v stay as a cạ and 5n becomes a lone card.
    EXPECT_EQ(ChanNames(chan::SortGetCardAlone(hand)), "7v 7v 8s 8s 8s 8s 3s 3v 5s 5v 1s 5n 7v 9n");
}

TEST(ChanCards, TheWinningCardsPartnerIsALoneCardOfItsKind) {
    const std::pair<const char*, int> cases[] = {
        {"2s 2s 3s", -1}, {"2s 3s", 0}, {"3s 2s", -1}, {"2s 2s 2s 3s", 2}};
    // Equal cards pair off from the front, so of three 2s the one at index 2 is left over, and of
    // two none is.
    for (const auto& [hand, index] : cases)
        EXPECT_EQ(chan::GetIndexU(ChanCards(hand), {2, 0}), index) << hand;
}

TEST(ChanChecks, AWinIsTenPairsWithSixChan) {
    const struct {
        const char* what;
        CChanClient player;
        const char* card;
        Origin origin;
        WinCheck expected;
    } cases[] = {
        {"6 chắn, 4 cạ", Player(kFiveChan + kThreeCa + "8s 8v 9s"), "9s", Origin::kDrawn, WinCheck::kYes},
        {"5 chắn, 5 cạ", Player(kFiveChan + kThreeCa + "8s 8v 9s"), "9v", Origin::kDrawn, WinCheck::kNo},
        {"6 chắn, 3 cạ", Player(kFiveChan + kThreeCa + "8s 1s 9s"), "9s", Origin::kDrawn, WinCheck::kNo},
        {"a three is one cạ", Player(kFiveChan + kThreeCa + "5n 6n 9s"), "9s", Origin::kDrawn, WinCheck::kNo},
        {"eaten pairs count", Player(kFiveChan + "9s", kThreeCa + "8s 8v"), "9s", Origin::kDrawn,
         WinCheck::kYes},
        {"a discard", Player(kFiveChan + kThreeCa + "8s 8v 9s"), "9s", Origin::kDiscarded, WinCheck::kNo},
        {"chíu on a discard", Player(kFiveChan + kThreeCa + "9s 9s 9s"), "9s", Origin::kDiscarded,
         WinCheck::kYes},
        {"Chi Chi as the sixth", Player(kFiveChan + kThreeCa + "8s 8v 1s"), "1s", Origin::kDrawn,
         WinCheck::kYes},
        {"as the seventh", Player(kFiveChan + kThreeCa + "8s 8s 1s"), "1s", Origin::kDrawn,
         WinCheck::kWideChiChi},
    };
    for (const auto& [what, player, card, origin, expected] : cases) {
        // The origin matters as much as the cards: the first case wins with a drawn 9s, and the
        // same hand is refused a discarded one unless it already holds three of them.
        EXPECT_EQ(chan::CheckCardU(player, ChanCard(card).From(origin)), expected) << what;
    }
    // Without a winning card the hand itself must hold all twenty. The same seven chắn that gave
    // kWideChiChi above are then a plain win.
    EXPECT_EQ(chan::CheckCardU(Player(kFiveChan + kThreeCa + "8s 8s 1s 1s"), std::nullopt), WinCheck::kYes);

    const CChanClient waitingOnChiChi = Player(kFiveChan + kThreeCa + "8s 8s 1s");
    EXPECT_EQ(chan::CheckCanU(waitingOnChiChi, ChanCards("1s 9n")), WinCheck::kWideChiChi);
    EXPECT_EQ(chan::CheckCanU(waitingOnChiChi, {}), WinCheck::kNo);
}

TEST(ChanChecks, AWaitingHandMayNotEatACaOfItsWait) {
    const CChanClient waiting = Player(kFiveChan + kThreeCa + "8s 8v 9s");
    // True means that eating is forbidden. The hand waits with its lone 9s, and taking 9v onto it
    // would spend that card on a cạ.
    EXPECT_TRUE(chan::CheckAnCaDoiCho(waiting, ChanCard("9v"), ChanCard("9s")));
    // An equal card makes a chắn, which is allowed.
    EXPECT_FALSE(chan::CheckAnCaDoiCho(waiting, ChanCard("9s"), ChanCard("9s")));
    EXPECT_FALSE(chan::CheckAnCaDoiCho(waiting, ChanCard("8n"), ChanCard("8s")));
    // With 1s, 8v and 9s all alone the hand is not yet waiting, so the same cạ may be eaten.
    EXPECT_FALSE(
        chan::CheckAnCaDoiCho(Player(kFiveChan + kThreeCa + "1s 8v 9s"), ChanCard("9v"), ChanCard("9s")));

    // The waiting 9s shares its value with an eaten cạ, 9v 9n. An eaten chắn of 9v, as in the next
    // line, does no harm.
    EXPECT_TRUE(chan::CheckUWrong(Player("2s 2s 9s", "3s 3s 9v 9n")));
    EXPECT_FALSE(chan::CheckUWrong(Player("2s 2s 9s", "3s 3v 9v 9v")));
    EXPECT_FALSE(chan::CheckUWrong(Player("", "9v 9n")));
}

TEST(ChanDeclaration, XuongExcludesTheRestAndCountsCycle) {
    constexpr int kThong = 1, kLeo = 12, kChiu = 15, kAnBon = 16, kHoaRoi = 18;
    CChanDeclaration declaration;
    // The first ordinary call removes Xuông, and the text follows the order of the calls' numbers,
    // not that of the taps.
    for (const int tap : {CChanDeclaration::kXuong, kHoaRoi, kLeo, kLeo, kThong, kChiu, kAnBon, kAnBon}) {
        declaration.Toggle(tap);
    }
    EXPECT_EQ(declaration.Text(), " Thông, 2 Lèo, Có 1 Chíu, 2 Ăn Bòn, Hoa Rơi Cửa Phật,");
    // Hoa Rơi appears in the text but has no sound of its own.
    EXPECT_THAT(declaration.Calls(), ElementsAre("sound/u_thong.mp3", "sound/u_2leo.mp3",
                                                 "sound/u_cochiu.mp3", "sound/u_anbon.mp3"));

    // Lèo stands at two, and three more taps bring it round to none, whereas one tap is enough to
    // switch off Thông or Hoa Rơi.
    for (const int tap : {kLeo, kLeo, kLeo, kThong, kHoaRoi}) declaration.Toggle(tap);
    EXPECT_EQ(declaration.Text(), " Có 1 Chíu, 2 Ăn Bòn,");
    declaration.Toggle(CChanDeclaration::kXuong);
    EXPECT_EQ(declaration.Text(), " Xuông,");
}

}  // namespace
