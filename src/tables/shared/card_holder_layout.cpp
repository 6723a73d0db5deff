// The layouts that several games share.
#include <algorithm>
#include <cmath>

#include "core/state/game_logic.h"
#include "tables/shared/card_holder.h"

using platform::Vec2;

namespace {

constexpr float kArrangeSeconds = .3f;
constexpr float kOpenRowStep = 30;
constexpr float kOpenRowSpan = 212;  // at most, from the first card to the last

}  // namespace

void CGrCardHolder::Distribute2(const CGameClient& player) {
    const CGameLogic* logic = Logic();
    if (!logic) return;
    const int seat = logic->SeatOf(player);
    const Vec2 stack = table_->GetDistributePos(seat, 0);
    for (auto left = table_->GetHoldCards(player).size(); left > 0; --left) {
        CGrCard* back = GetGrCard(CCard());
        if (!back) return;
        back->LayIn(seat, CardPlace::kHand);
        back->SetPos(stack);
        back->SetScale(CGrCard::kSmallScale);
        back->ShowBack();
        OnTopIndex(*back);
    }
}

void CGrCardHolder::ArrangeHoldCard(const CGameClient& player) {
    const CGameLogic* logic = Logic();
    if (!logic || !logic->IsPlaying() || &player != logic->me) return;
    const std::vector<CCard> hand = table_->GetHoldCards(player);
    for (int index = 0; index < std::ssize(hand); ++index) {
        CGrCard* card = GetGrCard(hand[index], 0, CardPlace::kHand);
        // A card without a picture leaves its slot empty instead of moving the later ones up.
        if (!card) continue;
        card->ShowFront();
        card->SetScale(CGrCard::kLargeScale);
        card->MoveTo(table_->GetDistributePos(0, index), kArrangeSeconds);
        OnTopIndex(*card);
    }
}

void CGrCardHolder::ArrangeOpenCard(const CGameClient& player, RowAnchor anchor, Vec2 shift) {
    const CGameLogic* logic = Logic();
    if (!logic) return;
    const int seat = logic->SeatOf(player);
    const std::vector<CCard> hand = table_->GetHoldCards(player);
    const int last = static_cast<int>(hand.size()) - 1;
    // Up to 8 cards lie the full 30 apart, while 13 cards have 12 gaps of 212 / 12, about 17.7. A
    // single card has no gap to divide by. An empty hand makes `last` -1, and the loop below does
    // not run.
    const float step = last > 0 ? std::min(kOpenRowStep, kOpenRowSpan / last) : 0;
    const Vec2 base = table_->GetDistributePos(seat, 0) + shift;
    // With kLastCard the row grows to the left: three cards lie at -60, -30 and 0 from the base.
    const int onBase = anchor == RowAnchor::kFirstCard ? 0 : last;
    for (int index = 0; index <= last; ++index) {
        CGrCard* card = GetGrCard(hand[index], seat, CardPlace::kHand);
        if (!card) continue;
        card->ShowFront();
        // Cut to a whole number: at a step of 17.7 from a base of 0, the second card lies at 17
        // and the third at 35.
        card->MoveTo({std::trunc(base.x + step * (index - onBase)), base.y}, kArrangeSeconds);
        OnTopIndex(*card);
    }
}

void CGrCardHolder::CloseCardDown() {
    for (CGrCard& face : faces_) {
        // The place stays kDown, and the back that shows marks a card already taken away, so a
        // second call passes it over.
        if (face.place != CardPlace::kDown || face.IsShowBack()) continue;
        face.ShowBack();
        // Must follow ShowBack, which makes the card visible.
        face.SetVisible(false);
    }
}
