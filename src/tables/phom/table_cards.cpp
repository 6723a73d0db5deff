// Where the cards of a Phỏm table lie, and how they get there.

#include "platform/log.h"
#include "rules/phom/game.h"
#include "tables/phom/table.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/card_numbering.h"

using platform::Vec2;

namespace {

// Undealt cards rest here, and a drawn card sets out from here.
constexpr Vec2 kStock = {0, 80};
constexpr float kWatchedHandOffset = 108;
constexpr float kWatchedHandStep = 54;
constexpr float kSelectedRise = 30;

constexpr float kRowStep = 25;
constexpr float kRowCardWidth = 73;
constexpr float kRowHalfCard = 36;

constexpr float kSelectSeconds = .1f;
constexpr float kRowSeconds = .1f;
constexpr float kHiddenHandSeconds = .2f;
constexpr float kHandSeconds = .3f;

// The points from which a seat's rows are laid out.
struct Anchors {
    Vec2 hold;  // eaten cards, and the hand once it is opened
    Vec2 melds;
    Vec2 discards;
};
// Indexed by seat, in the order of kSeats in table.cpp. The hold point of seat 0 matters only when
// the user is watching, since a playing user's hand is placed by GetHandRowPos.
constexpr Anchors kAnchors[] = {
    {.hold = {-367, -240}, .melds = {0, -177}, .discards = {0, -127}},
    {.hold = {443, 163}, .melds = {342, 0}, .discards = {342, 50}},
    {.hold = {101, 235}, .melds = {-101, 137}, .discards = {-101, 235}},
    {.hold = {-443, 163}, .melds = {-342, 0}, .discards = {-342, 50}},
};
// The local player's rows make room for his hand.
constexpr float kMyMeldsRise = 110;
// With both rises the local player's melds lie at -177 + 110 = -67 and his discards at -127 + 115
// = -12, so the discards stay the higher row.
constexpr float kMyDiscardsRise = 115;

constexpr int kRightSeat = 1;
constexpr int kTopSeat = 2;
constexpr int kLeftSeat = 3;

// Cards overlap, so each one but the last adds just a step: four cards take 3 * 25 + 73 = 148.
float RowWidth(int count) {
    return static_cast<float>(count - 1) * kRowStep + kRowCardWidth;
}

// From a row's anchor to its first card.
float CentredStart(int count) {
    // Four cards start at 36 - 74 = -38 and end at 37, which spreads them evenly about the anchor.
    return kRowHalfCard - RowWidth(count) / 2;
}

float RightAlignedStart(int count) {
    // The last card lands on the anchor whatever the count: four cards start at 73 - 148 = -75,
    // and three steps of 25 lead back to 0.
    return kRowCardWidth - RowWidth(count);
}

float PileStart(int seat, int count) {
    // A growing pile keeps one end still at the side and top seats. On the right the last card
    // stays on the anchor, at the top it stays 37 to the left of it, and on the left the first
    // card stays on the anchor. The bottom pile spreads both ways.
    switch (seat) {
        case kRightSeat: return RightAlignedStart(count);
        case kTopSeat: return kRowHalfCard - RowWidth(count);
        case kLeftSeat: return 0;
        default: return CentredStart(count);
    }
}

void GlideIntoRow(CGrCard& picture, Vec2 spot) {
    picture.MoveTo(spot, kRowSeconds);
}

// Turns the cards up, small and each in front of the one before, and hands each its spot in a row.
template <typename Move>
void LayOutRow(CGrCardHolder& pictures, const CPhomCardSet& cards, int seat, CardPlace place, Vec2 spot,
               Move move) {
    for (const CPhomCard& card : cards) {
        // The lookup goes by seat and place as well as by card, so a picture's place has to be
        // updated before its row is laid out.
        CGrCard* picture = pictures.GetGrCard(card, seat, place);
        if (!picture) {
            platform::Log("NULL Value = {} Color = {}", card.value, card.suit);
            // A card without a picture uses up no spot, so the cards after it close the gap.
            continue;
        }
        picture->ShowFront();
        picture->SetScale(CGrCard::kSmallScale);
        pictures.OnTopIndex(*picture);
        // Runs after ShowFront, so that a callback can still darken the face, as ArrangeEatCard
        // does.
        move(*picture, spot);
        spot.x += kRowStep;
    }
}

}  // namespace

bool CGrPhom::IsMySeat(int seat) {
    // When the user only watches, seat 0 is false here too and is laid out like the other seats,
    // with its hand face down.
    return seat == 0 && Game().IsPlaying();
}

CCard CGrPhom::ToPoolCard(CCard card) const {
    return NaturalToPoolCard(card);
}

std::vector<CCard> CGrPhom::GetHoldCards(const CGameClient& player) const {
    const CPhomCardSet& hand = Game().CardsOf(player).hand;
    return {hand.begin(), hand.end()};
}

Vec2 CGrPhom::GetRestPos() const {
    return kStock;
}

Vec2 CGrPhom::GetDistributePos(int seat, int index) const {
    // The row depends on the current size of the hand, so after a card comes or goes every card
    // has to be placed again.
    if (IsMySeat(seat)) return GetHandRowPos(index, Game().CardsOf(*Game().me).hand.Size());
    if (seat != 0) return GetSeatCardPos(seat);
    // For a watched seat 0 the cards spread to the right of the seat: index 0 at 108, index 2 at
    // 108 + 2 * 54 = 216. The other seats stack their cards on one point and ignore the index.
    return GetSeatCardPos(seat) + Vec2{kWatchedHandOffset + static_cast<float>(index) * kWatchedHandStep, 0};
}

Vec2 CGrPhom::GetHandCardPos(int index) const {
    const bool selected = Game().CheckCardSelected(Game().CardsOf(*Game().me).hand[index]);
    return GetDistributePos(0, index) + Vec2{0, selected ? kSelectedRise : 0};
}

// --- Events

void CGrPhom::SetCard() {
    const CGameClient* starter = Game().GetPlayerFirstTurn();
    // Without a first player nothing is dealt, and the stock is not shown either.
    if (!starter) return;
    DealCards(*starter, phom::kHandSize, /*extra=*/1);
    ShowStock();
}

void CGrPhom::ShowStock() {
    Cards().SetVisible(true);
    for (CGrCard& back : Cards().Backs()) back.SetVisible(true);
}

void CGrPhom::TalaPickCard(const CGameClient& player) {
    // A default card stands for a back. It is assigned to the player's hand and put on the stock
    // before the layout, so that ArrangeHiddenHand finds it there and it glides from the stock to
    // the seat.
    if (CGrCard* back = Cards().GetGrCard(CCard())) {
        back->LayIn(Game().SeatOf(player), CardPlace::kHand);
        back->SetPos(kStock);
        back->ShowBack();
    }
    ArrangePhomCardHolder(player);
}

void CGrPhom::TakeFromHand(CCard card, int seat, Vec2 from, CardPlace place) {
    CGrCard* picture = Cards().GetGrCard(card, seat, CardPlace::kHand);
    if (!picture) return;
    // Changed before the caller arranges the player, because the discard and meld rows look their
    // pictures up under the new place.
    picture->place = place;
    if (!IsMySeat(seat)) picture->SetPos(from);
}

void CGrPhom::PutCard(const CGameClient& player, CCard card) {
    const int seat = Game().SeatOf(player);
    TakeFromHand(card, seat, GetDistributePos(seat, 0), CardPlace::kDown);
    ArrangePhomCardHolder(player);
}

void CGrPhom::TalaEatCard(const CGameClient& eater, const CGameClient& previous, CCard card) {
    // The picture joins the eater's hand first; then the previous player's discards are laid out
    // again, since their row shifts with its count, and the eater's cards after them.
    if (CGrCard* picture = Cards().GetGrCard(card)) picture->LayIn(Game().SeatOf(eater), CardPlace::kHand);
    ArrangePhomCardHolder(previous);
    ArrangePhomCardHolder(eater);
}

void CGrPhom::TalaMoveCardDown(const CGameClient& from, const CGameClient& to) {
    ArrangePhomCardHolder(from);
    ArrangePhomCardHolder(to);
}

void CGrPhom::TalaDownCard(const CGameClient& player, const CPhomCardSet& cards) {
    const int seat = Game().SeatOf(player);
    for (const CPhomCard& card : cards) TakeFromHand(card, seat, kAnchors[seat].hold, CardPlace::kMeld);
    ArrangePhomCardHolder1(player);
}

void CGrPhom::TalaContributeCard(const CGameClient& sender, const CGameClient& receiver, CCard card) {
    const int seat = Game().SeatOf(sender);
    TakeFromHand(card, seat, kAnchors[seat].hold, CardPlace::kMeld);
    ArrangePhomCardHolder1(sender);
    ArrangePhomCardHolder1(receiver);
}

// The local player's hand is open already, and the eaten cards of the others are too.
void CGrPhom::TalaOpenCard(const CGameClient& player) {
    const int seat = Game().SeatOf(player);
    if (IsMySeat(seat)) return ArrangePhomCardHolder(player);

    // A watched seat 0 opens its whole hand, eaten cards included, because its eaten row starts
    // from the same anchor. For the other seats the eaten cards are left out.
    const CPhomCardSet cards =
        Game().CardsOf(player).hand.Where([seat](const CPhomCard& card) { return seat == 0 || !card.eaten; });
    const Vec2 anchor = kAnchors[seat].hold;
    // The right seat's row ends at its anchor, so nine cards start 200 to the left of it; the
    // other rows start at theirs and run right.
    const Vec2 first = anchor + Vec2{seat == kRightSeat ? RightAlignedStart(cards.Size()) : 0, 0};
    LayOutRow(Cards(), cards, seat, CardPlace::kHand, first, [anchor](CGrCard& picture, Vec2 spot) {
        // All cards gather on the anchor first, so the hand fans out from a single point.
        picture.SetPos(anchor);
        picture.MoveTo(spot, kHandSeconds);
    });
    if (seat == kTopSeat) BringSideHandsForward();
}

// The top seat's opened hand reaches over the right seat's, whose corners would be hidden.
void CGrPhom::BringSideHandsForward() {
    for (const CGameClient& player : Game().Players()) {
        const int seat = Game().SeatOf(player);
        if (seat != kRightSeat && seat != kLeftSeat) continue;
        for (const CPhomCard& card : Game().CardsOf(player).hand) {
            CGrCard* picture = card.IsHidden() ? nullptr : Cards().GetGrCard(card);
            // Hands still face down are passed over. Going through a hand in order keeps each card
            // in front of the one before. A side hand opened after the top one needs no such step,
            // as LayOutRow already brings it forward.
            if (picture && picture->LiesIn(seat, CardPlace::kHand) && !picture->IsShowBack())
                Cards().OnTopIndex(*picture);
        }
    }
}

// --- Layouts

void CGrPhom::ArrangePhomCardHolder(const CGameClient& player) {
    platform::Log("Start ArrangePhomCardHolder -----------------");
    ArrangePhomCardHolder1(player);
    platform::Log("Stop ArrangePhomCardHolder +++++++++++++++++++++++");
}

void CGrPhom::ArrangePhomCardHolder1(const CGameClient& player) {
    const int seat = Game().SeatOf(player);
    const CPhomClient& cards = Game().CardsOf(player);
    if (IsMySeat(seat)) {
        ArrangeHoldCard();
    } else {
        // This turns known faces down, eaten ones included, so it has to run before ArrangeEatCard
        // turns those up again.
        ArrangeHiddenHand(player);
    }
    ArrangeDownCardPhom(cards.discards, seat);
    // Once melds are on the table the eaten row is no longer laid out separately.
    if (!cards.laid.IsEmpty()) return ArrangeGroupCard(cards.laid, seat);
    // The local player's eaten cards stay in his hand.
    if (!IsMySeat(seat)) ArrangeEatCard(player);
}

void CGrPhom::ArrangeHoldCard() {
    if (!Game().IsPlaying()) return;
    const CGameClient& me = *Game().me;
    Cards().ArrangeHoldCard(me);
    const CPhomCardSet& hand = Game().CardsOf(me).hand;
    for (int index = 0; index < hand.Size(); ++index) {
        CGrCard* picture = Cards().GetGrCard(hand[index]);
        if (!picture) continue;
        if (hand[index].eaten) picture->ShowDark();
        // The spot comes from the index, so unlike in LayOutRow a missing picture leaves its gap.
        // Selected cards keep their rise of 30 when the hand is laid out again.
        picture->MoveTo(GetHandCardPos(index), kHandSeconds);
    }
}

void CGrPhom::ShowSelection() {
    if (!Game().IsPlaying()) return;
    const CPhomCardSet& hand = Game().CardsOf(*Game().me).hand;
    // Goes over the whole hand and not just the tapped card, because selecting one card may have
    // dropped another that must now sink back.
    for (int index = 0; index < hand.Size(); ++index) {
        if (CGrCard* picture = Cards().GetGrCard(hand[index]))
            picture->MoveTo(GetHandCardPos(index), kSelectSeconds);
    }
}

// Backs and the faces of those cards that happen to be known go face down alike.
void CGrPhom::ArrangeHiddenHand(const CGameClient& player) {
    const int seat = Game().SeatOf(player);
    // Shared by both loops, so the backs go on where the known faces stop: after two faces the
    // first back takes index 2. This shows at a watched seat 0, where the index sets the position.
    int index = 0;
    const auto putAway = [&](CGrCard& picture) {
        picture.ShowBack();
        picture.SetScale(CGrCard::kSmallScale);
        picture.MoveTo(GetDistributePos(seat, index++), kHiddenHandSeconds);
        Cards().OnTopIndex(picture);
    };
    for (const CPhomCard& card : Game().CardsOf(player).hand) {
        if (CGrCard* face = Cards().GetGrCard(card, seat, CardPlace::kHand)) putAway(*face);
    }
    for (CGrCard& back : Cards().Backs()) {
        if (back.LiesIn(seat, CardPlace::kHand)) putAway(back);
    }
}

void CGrPhom::ArrangeDownCardPhom(const CPhomCardSet& discards, int seat) {
    // The row's start depends on how many cards lie in it, so one more discard can move all the
    // others.
    const Vec2 offset{PileStart(seat, discards.Size()), IsMySeat(seat) ? kMyDiscardsRise : 0};
    LayOutRow(Cards(), discards, seat, CardPlace::kDown, kAnchors[seat].discards + offset, GlideIntoRow);
}

void CGrPhom::ArrangeGroupCard(const CPhomCardSet& laid, int seat) {
    const Vec2 offset{PileStart(seat, laid.Size()), IsMySeat(seat) ? kMyMeldsRise : 0};
    LayOutRow(Cards(), laid, seat, CardPlace::kMeld, kAnchors[seat].melds + offset, GlideIntoRow);
}

void CGrPhom::ArrangeEatCard(const CGameClient& player) {
    const int seat = Game().SeatOf(player);
    const CPhomCardSet eaten = phom::GetEatenCards(Game().CardsOf(player).hand);
    const bool centred = seat == kRightSeat || seat == kLeftSeat;
    // False only for the other seats while the user watches; their eaten cards then appear in
    // place without moving.
    const bool glides = seat == 0 || Game().IsPlaying();
    const Vec2 first = kAnchors[seat].hold + Vec2{centred ? CentredStart(eaten.Size()) : 0, 0};
    LayOutRow(Cards(), eaten, seat, CardPlace::kHand, first, [glides](CGrCard& picture, Vec2 spot) {
        picture.ShowDark();
        glides ? picture.MoveTo(spot, kHandSeconds) : picture.SetPos(spot);
    });
}
