#include <gtest/gtest.h>

#include "rules/maubinh/hands.h"
#include "support/cards.h"

namespace {

using binh::SpecialWin;

TEST(MauBinhHands, TheBestSpecialWinIsFound) {
    constexpr std::pair<const char*, SpecialWin> kCases[] = {
        {"As 2c 3d 4h 5s 6c 7d 8h 9s Tc Jd Qh Ks", SpecialWin::kDragon},
        {"Ah 2d 3d 4h 5d 6h 7d 8h 9d Th Jd Qh Kd", SpecialWin::kDragon},             // of one colour too
        {"2s 2c 3s 3c 5s 5c 7s 7c 9s 9c Js Jc Ks", SpecialWin::kThirteenOfAColour},  // with six pairs too
        {"2s 2d 3d 3h 5d 6h 7d 7h 9d Th Jd Jh Kd", SpecialWin::kTwelveOfAColour},
        {"2h 2d 3d 3h 5d 6h 7d 7h 9d Th Jd Jh Ks", SpecialWin::kTwelveOfAColour},
        {"2s 2c 2d 2h 5s 5d 7c 7h 9s 9d Jc Jh Ks", SpecialWin::kSixPairs},
        {"2s 2c 2d 5h 5s 5d 7c 7h 9s 9d Jc Jh Ks", SpecialWin::kNone},  // three of a kind are one pair
        {"Ts Jc Qd Kh As 6c 7d 8h 9s Tc 2d 3h 4s", SpecialWin::kThreeStraights},  // from the top
        {"9s Tc Jd Qh Ks 5c 6d 7h 8s 9c Ad 2h 3s", SpecialWin::kNone},            // no greedy split finds it
        {"Ts Jc Qd Kh As Ac 2d 3h 4s 5c Ad 2h 3s", SpecialWin::kThreeStraights},  // ace, two, three
        {"As 2c 3d 4h 5s 7c 8d 9h Ts Jc 7d 8h 9s", SpecialWin::kThreeStraights},  // ace to five
        {"As 2c 3d 4h 5s Qc Kd Ah 8s 9c Td Jh Qs", SpecialWin::kNone},  // the short one is the highest
        {"2s 3c 4d 5h 6s 4c 5d 6h 7s 8c Jd Qh Ks", SpecialWin::kThreeStraights},  // from the bottom
        {"2s 4s 7s 9s Ks 2h 5h 8h Jh Ah 3c 9c Qc", SpecialWin::kThreeFlushes},
        {"2s 4s 7s 9s Ks 3s 6s Qs 2h 5h 8h Jh Kh", SpecialWin::kThreeFlushes},  // eight of a suit
        {"2s 4s 7s 9s Ks 3s 2h 5h 8h Jh Kh 9c Qc", SpecialWin::kNone},
        {"2s 3s 4s", SpecialWin::kNone},
    };
    for (const auto& [hand, win] : kCases)
        EXPECT_EQ(binh::GetSpecialWin(Cards(hand, "23456789TJQKA")), win) << hand;
}

}  // namespace
