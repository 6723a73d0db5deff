/*
 * Runs small operations on a card list and compares both the returned card and the list left
 * behind. In the default rank order 3 has the value 1, the king 11 and the 2 comes last with 13,
 * which is how the expected cards are written.
 */
#include "rules/shared/card_list.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "support/cards.h"

namespace {

struct Case {
    const char* what;
    const char* before;
    // Takes the list by reference, because the change it makes is checked against the after text.
    // An empty answer stands for a list without a last card.
    std::function<std::optional<CCard>(CCardSet&)> operation;
    std::optional<CCard> answer;
    const char* after;
};

TEST(CardList, EndsAndPlaces) {
    const std::optional<CCard> none;
    const Case cases[] = {
        {"last of an empty list", "", [](CCardSet& cards) { return cards.GetLast(); }, none, ""},
        {"last card", "3s 9d Kh", [](CCardSet& cards) { return cards.GetLast(); }, CCard{11, kSuitCo},
         "3s 9d Kh"},
        {"take the last of an empty list", "", [](CCardSet& cards) { return cards.PickLast(); }, none, ""},
        {"take the last card", "3s 9d Kh", [](CCardSet& cards) { return cards.PickLast(); },
         CCard{11, kSuitCo}, "3s 9d"},
        {"take the only card", "2h", [](CCardSet& cards) { return cards.PickLast(); }, CCard{13, kSuitCo},
         ""},
        {"swap two places", "3s 9d Kh 2c",
         [](CCardSet& cards) {
             // Swapping the places 0 and 2 of four must leave the last card alone, so the answer
             // is still the 2c.
             cards.Swap(0, 2);
             return cards.GetLast();
         },
         CCard{13, kSuitTep}, "Kh 9d 3s 2c"},
        {"swap a place with itself", "3s 9d",
         [](CCardSet& cards) {
             cards.Swap(1, 1);
             return cards.GetLast();
         },
         CCard{7, kSuitRo}, "3s 9d"},
    };
    for (const Case& each : cases) {
        CCardSet cards = Cards(each.before);
        EXPECT_EQ(each.operation(cards), each.answer) << each.what;
        EXPECT_EQ(cards, Cards(each.after)) << each.what;
    }
}

}  // namespace
