/*
 * Ties a table to the shared card holder: showing the table makes it the holder's delegate, and
 * Clear and Reset gather the cards in before the base class does its part. Dealing goes through
 * the holder too, while the seat widgets show the number beside a hand. Derived games supply hands
 * and positions through GetHoldCards and GetDistributePos.
 */
#include "tables/shared/card_table.h"

#include <algorithm>

#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/scene/node.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

using platform::Vec2;

namespace {

constexpr int kHandCardWidth = 116;
constexpr float kHandY = -160;
constexpr float kCardCountDistance = 107;

}  // namespace

void CGrCardTable::Show() {
    Cards().SetTable(this);
    CGrTable::Show();
}

void CGrCardTable::Hide() {
    // A hidden table leaves the holder alone, since another table may be its delegate by now.
    if (Root().IsVisible()) Cards().SetTable(nullptr);
    CGrTable::Hide();
}

void CGrCardTable::Clear() {
    Cards().Reset();
    HideCardCount();
    CGrTable::Clear();
}

void CGrCardTable::Reset() {
    Cards().Reset();
    HideCardCount();
    CGrTable::Reset();
}

void CGrCardTable::ShowCardCount(int seat, int count) {
    CGrClient* widget = FindSeat(seat);
    const CGameLogic* logic = CGlobal::Inst().Logic();
    if (!widget || !logic) return;
    if ((seat == 0 && logic->IsPlaying()) || !ShowsCardCount(count)) return widget->HideCardCount();
    // The number goes to the side where the seat's first card lies: a card at x 192 beside a seat
    // at x 300 puts it at -107.
    const bool cardsOnLeft = GetDistributePos(seat, 0).x < GetSeatCardPos(seat).x;
    widget->ShowCardCount(count, {cardsOnLeft ? -kCardCountDistance : kCardCountDistance, 0});
}

void CGrCardTable::ShowCardCountAll() {
    const CGameLogic* logic = CGlobal::Inst().Logic();
    if (!logic) return;
    for (const CGameClient& player : logic->Players()) {
        ShowCardCount(logic->SeatOf(player), static_cast<int>(GetHoldCards(player).size()));
    }
}

void CGrCardTable::HideCardCount() {
    ForEachSeat([](CGrClient& seat) { seat.HideCardCount(); });
}

void CGrCardTable::ShowLeftTurn(int seat) {
    if (CGrClient* widget = FindSeat(seat)) widget->ShowTextLeft();
}

void CGrCardTable::HideLeftTurn() {
    ForEachSeat([](CGrClient& seat) { seat.HideTextLeft(); });
}

CGrCardHolder& CGrCardTable::Cards() {
    return CGui::Inst().CardHolder();
}

void CGrCardTable::DealCards(const CGameClient& first, int cardsEach, int extra) {
    const CGameLogic* logic = CGlobal::Inst().Logic();
    if (!logic) return;
    const int players = logic->GetNumPlayer();
    Cards().Reset();
    Cards().SetVisible(true);
    Cards().Distribute(first, cardsEach * players + extra, players);
}

Vec2 CGrCardTable::GetSeatCardPos(int seat) const {
    return GetClientPos(seat) - platform::kDesignSize.Center();
}

Vec2 CGrCardTable::GetHandRowPos(int index, int count, int width) {
    const int gaps = std::max(count - 1, 0);
    // With 13 cards in 1136 points the step is min(116, 1020 / 12) = 85 and the centres run from
    // -510 to 510, while 5 cards keep the full 116. A single card divides by 1 instead of 0.
    const int step = std::min(kHandCardWidth, (width - kHandCardWidth) / std::max(gaps, 1));
    const int first = kHandCardWidth / 2 - (gaps * step + kHandCardWidth) / 2;
    return {static_cast<float>(first + index * step), kHandY};
}
