// Where the cards lie. Positions are from the table's centre.

#include <cmath>

#include "rules/maubinh/game.h"
#include "tables/maubinh/table.h"
#include "tables/shared/card_holder.h"

using platform::Vec2;

namespace {

constexpr int kPoolTwo = 13;

constexpr float kHandOffset = 108;  // from a seat to its cards
constexpr float kWatchedHandStep = 54;
constexpr float kMoveSeconds = .3f;

// The distance between neighbouring slots: x along a row, y from one chi to the next.
constexpr Vec2 kSlotStep{88, 118};
constexpr float kSlotScale = .6068966f;  // the cards of a row just touch
// Of chi 1. The slots come down once the hand below them is empty.
constexpr float kPlacingY = -18;
constexpr float kAllPlacedY = -129;

// The first card of each seat's chi 3.
constexpr Vec2 kRevealed[] = {{10, -95}, {226, 50}, {-91, 250}, {-308, 50}};
constexpr Vec2 kRevealedStep{40, 60};

// In cards from the middle of chi 1.
Vec2 GridPos(int slot) {
    // Slots 0 to 4 are chi 1, 5 to 9 chi 2 and 10 to 12 chi 3. The remainder also works for the
    // short chi, because it starts at a multiple of five. Slot 7 gives column 2 - 2 = 0 in row 1,
    // and slot 10 gives column 0 - 1 = -1 in row 2.
    const int chi = binh::ChiOfSlot(slot);
    const int size = chi == binh::kChiCount ? binh::kShortChiSize : binh::kLongChiSize;
    const int column = slot % binh::kLongChiSize - size / 2;
    return {static_cast<float>(column), static_cast<float>(chi - binh::kFirstChi)};
}

// Slot 10 lies at x = -88. Its y is 236 - 18 = 218 while cards are being placed and 236 - 129 =
// 107 once all are.
Vec2 GetCardPos(int slot, bool allPlaced) {
    const Vec2 grid = GridPos(slot);
    return {grid.x * kSlotStep.x, grid.y * kSlotStep.y + (allPlaced ? kAllPlacedY : kPlacingY)};
}

Vec2 GetCardDownPos(int seat, int slot) {
    // The grid is shifted so that slot 10, the first of chi 3, becomes the origin. Slot 0 is then
    // one column left and two rows down, which on seat 0 gives {10 - 40, -95 - 120} = {-30, -215}.
    const Vec2 grid = GridPos(slot) - GridPos(binh::kHandSize - binh::kShortChiSize);
    return kRevealed[seat] + Vec2{grid.x * kRevealedStep.x, grid.y * kRevealedStep.y};
}

}  // namespace

// The exact inverse of FromPoolCard, and the two must change together. Twos are mapped separately;
// any other value is one lower in the pool, so 6 becomes 5 and turns back into 6.
CCard CGrBinh::ToPoolCard(CCard card) const {
    return {card.value == binh::kValueTwo ? kPoolTwo : card.value - 1, card.suit};
}

CCard CGrBinh::FromPoolCard(CCard card) {
    return {card.value == kPoolTwo ? binh::kValueTwo : card.value + 1, card.suit};
}

std::vector<CCard> CGrBinh::GetHoldCards(const CGameClient& player) const {
    // Cards already placed have left this set for the arrangement, so they are not part of the
    // held row.
    const CCardSet& hand = Game().RecordOf(player).hand;
    return {hand.begin(), hand.end()};
}

Vec2 CGrBinh::GetDistributePos(int seat, int index) const {
    if (seat == 0 && Game().IsPlaying()) return GetHandRowPos(index, Game().MyRecord()->hand.Size());
    // Seat 0 gets here only when the local player is not playing. Its cards are spread 54 apart,
    // while those of the other seats share one point.
    const float spread = seat == 0 ? static_cast<float>(index) * kWatchedHandStep : 0;
    const bool cardsOnLeft = seat == 1 || seat == 2;
    return GetSeatCardPos(seat) + Vec2{(cardsOnLeft ? -kHandOffset : kHandOffset) + spread, 0};
}

void CGrBinh::SetCard() {
    if (Game().me) DealCards(*Game().me, binh::kHandSize);
}

void CGrBinh::SetCard3() {
    CBinhClient* mine = Game().MyRecord();
    if (!mine) return;
    Cards().Reset();
    Cards().SetVisible(true);
    Cards().EnableInput();
    for (const CGameClient& player : Game().Players()) LayOutHand(player);
    if (!mine->done) return ShowButtonControl(false);
    // LayOutHand reads the hand, which PlaceAll empties, so the laying out has to come first. The
    // buttons are not shown on this path.
    mine->PlaceAll();
    ArrangeDownCardBinh();
}

void CGrBinh::LayOutHand(const CGameClient& player) {
    // Players are compared by address, so `me` must point to the same object that Players()
    // yields.
    if (&player != Game().me) return Cards().Distribute2(player);
    const CCardSet& hand = Game().RecordOf(player).hand;
    for (int index = 0; index < hand.Size(); ++index) {
        if (CGrCard* card = Cards().GetGrCard(hand[index], 0, CardPlace::kHand)) {
            card->SetPos(GetDistributePos(0, index));
        }
    }
    Cards().ArrangeHoldCard(player);
}

void CGrBinh::ArrangeMyCards() {
    ArrangeDownCardBinh();
    Cards().ArrangeHoldCard(*Game().me);
}

void CGrBinh::ArrangeDownCardBinh() {
    // This check comes before the record is dereferenced, as a viewer has no hand to arrange.
    if (!Game().IsPlaying()) return;
    const CBinhClient& mine = *Game().MyRecord();
    for (int slot = 0; slot < mine.arrangement.Size(); ++slot) {
        CGrCard* card = Cards().GetGrCard(mine.arrangement[slot], 0, CardPlace::kDown);
        if (!card) continue;
        card->ShowFront();
        card->SetScale(kSlotScale);
        // Every placed card is moved on each call, because placing the last one lowers all rows by
        // 111, from -18 to -129.
        card->MoveTo(GetCardPos(slot, mine.IsAllPlaced()), kMoveSeconds);
        Cards().OnTopIndex(*card);
    }
}

// A lower row overlaps the one above it, so that the corner of every card stays in view.
void CGrBinh::ArrangeGroupCardBinh(const CGameClient& player) {
    // Each card goes on top of those before it, so chi 3 is laid first and chi 1 last.
    constexpr int kStackingOrder[] = {10, 11, 12, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4};
    Cards().SkipDeal();
    const int seat = Game().SeatOf(player);
    const CCardSet& revealed = Game().RecordOf(player).revealed;
    for (const int slot : kStackingOrder) {
        // Also covers a hand that is not revealed: with an empty set every slot is skipped.
        if (slot >= revealed.Size()) continue;
        CGrCard* card = Cards().GetGrCardBinh(revealed[slot], seat, CardPlace::kHand);
        if (!card) continue;
        card->ShowFront();
        card->SetScale(CGrCard::kSmallScale);
        card->MoveTo(GetCardDownPos(seat, slot), kMoveSeconds);
        Cards().OnTopIndex(*card);
    }
}

void CGrBinh::ShowHand(int chi) {
    for (const CGameClient& player : Game().Players()) {
        const CCardSet& revealed = Game().RecordOf(player).revealed;
        for (int slot = 0; slot < revealed.Size(); ++slot) {
            CGrCard* card = Cards().GetGrCardByValue(revealed[slot]);
            if (!card) continue;
            // The shade from the previous chi is lifted first. For chi 2, slots 0 to 4 and 10 to
            // 12 are then darkened again, and for the totals none are.
            card->HideDark();
            if (chi != kChiTotals && chi != binh::ChiOfSlot(slot)) card->ShowDark();
        }
    }
}

const CGrCard* CGrBinh::GetGrCardSwap(const CGrCard& dragged) const {
    for (const CGrCard& card : Cards().Faces()) {
        // The dragged card has to be left out, since its distance to itself is 0 and it would
        // match.
        if (&card == &dragged || !card.LiesIn(0, CardPlace::kDown)) continue;
        // Half the face at its current scale, so the centre of the dragged card must lie on the
        // other card; overlapping edges are not enough. With slots 88 apart, that is up to 44 to
        // either side.
        const Vec2 reach = card.FaceSize().Center() * card.GetScale();
        const Vec2 offset = dragged.GetPos() - card.GetPos();
        if (std::abs(offset.x) <= reach.x && std::abs(offset.y) <= reach.y) return &card;
    }
    return nullptr;
}
