// Where Xì Tố's cards lie, the choice of the card to show, and the squeeze, in which the player drags his
// fourth card off the fifth. The one card that only he can see is darkened.

#include "rules/xito/game.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/squeeze.h"
#include "tables/xito/table.h"

using platform::Vec2;

namespace {

// From each seat to the first card of its row.
constexpr Vec2 kRowOffsets[] = {{104, 0}, {-224, 10}, {-224, 10}, {104, 10}, {104, 10}};
constexpr int kHandWidth = 464;
constexpr float kHandY = -170;

constexpr Vec2 kChoicePositions[] = {{-73, 0}, {73, 0}};
constexpr Vec2 kSqueezePos{0, 50};
// Left and right keep their defaults, -145 and 73. The squeeze starts at (0, 50), inside the box,
// so a touch without a drag uncovers nothing. A card dropped at x 73.9 counts as 73 and still
// covers, while 74 is outside.
constexpr SqueezeBox kSqueezeBox{.bottom = -37, .top = 244};

// Indices in a hand.
constexpr int kHoleCard = 0;
constexpr int kShownCard = 1;
constexpr int kFourthCard = 3;
constexpr int kFifthCard = 4;

// True only for index 4 until the squeeze is done. The other cards never wait for it.
bool AwaitsSqueeze(const CXiToClient& record, int index) {
    return index == kFifthCard && !record.fifthOpen;
}

}  // namespace

// A playing local player's cards take their x from the hand row, which depends on how many cards
// he holds, and a fixed y. In all other cases, seat 0 of a viewer included, the cards lie in a row
// beside the seat.
Vec2 CGrXiTo::GetDistributePos(int seat, int index) const {
    CXiToGame& game = Game();
    if (seat != 0 || !game.IsPlaying()) return GetSeatRowPos(seat, kRowOffsets[seat], index);
    return {GetHandRowPos(index, game.RecordOf(*game.me).hand.Size(), kHandWidth).x, kHandY};
}

float CGrXiTo::ScaleOf(const CGameClient& player) {
    return Game().IsMe(player) ? CGrCard::kLargeScale : CGrCard::kSmallScale;
}

CGrCard* CGrXiTo::TurnUpInHand(const CGameClient& player, int index) {
    return TurnUpCard(player, index, GetDistributePos(Game().SeatOf(player), index), ScaleOf(player));
}

// --- Dealing

// The further cards of a player who has folded stay out of sight.
DealtSide CGrXiTo::GetDealtSide(const CGameClient& player, int index) const {
    if (Game().RecordOf(player).folded) return DealtSide::kUnchanged;
    // The fifth card is dealt face down to everyone, the local player included, so that there is
    // something left to squeeze.
    return index == kFifthCard ? DealtSide::kBack : DealtSide::kFace;
}

void CGrXiTo::SetCard() {
    if (const CGameClient* me = Game().me) DealCards(*me, xito::kFirstCards);
}

void CGrXiTo::XiToSetCardConTinue(const CGameClient& first) {
    Cards().DistributeContinue(first, Game().GetNumPlayer());
}

void CGrXiTo::OnFinishSetCard() {
    // A further card changes the size of the hand and with it the places in the row, so the hand
    // is spread anew. The first deal does not need this.
    if (Game().stage == betting::kStageDealingMore) ArrangeHoldCard();
}

void CGrXiTo::ArrangeHoldCard() {
    CXiToGame& game = Game();
    if (!game.IsPlaying() || game.RecordOf(*game.me).folded) return;
    Cards().ArrangeHoldCard(*game.me);
    CGrCard* fifth = Cards().GetCardImageByIndex(kFifthCard, 0, CardPlace::kHand);
    // Comes after the arranging, so that the fifth card ends face down while its squeeze is still
    // to come.
    if (fifth && !game.RecordOf(*game.me).fifthOpen) fifth->ShowBack();
}

void CGrXiTo::DistributeXiTo(const CGameClient& player) {
    const CXiToClient& record = Game().RecordOf(player);
    for (int index = 0; index < record.hand.Size(); ++index) {
        CGrCard* card = LayCard(player, index);
        if (!card) continue;
        card->SetScale(ScaleOf(player));
        // The hole card is seen only by its owner, and only once he has chosen his open card. With
        // five cards and the squeeze pending, he sees index 0 darkened, 1 to 3 plain and 4 from
        // the back. For another player index 0 is not turned up either.
        const bool seen =
            index == kHoleCard ? Game().IsMe(player) && record.opened : !AwaitsSqueeze(record, index);
        if (seen) card->ShowFront();
        if (seen && index == kHoleCard) card->ShowDark();
    }
    // One pass for each card in the hand, since these cards were laid without a deal.
    Cards().SetDealtPasses(record.hand.Size());
}

void CGrXiTo::XiToSetCardView(const CGameClient& player) {
    const CXiToClient& record = Game().RecordOf(player);
    for (int index = 0; index < record.hand.Size(); ++index) {
        CGrCard* card = LayCard(player, index);
        // The cards of a folded hand are laid out but not turned up.
        if (card && !record.folded && !AwaitsSqueeze(record, index)) card->ShowFront();
    }
    Cards().SetDealtPasses(record.hand.Size());
}

// --- Showing cards

void CGrXiTo::XiToShowOpenCard() {
    const CGameClient& me = *Game().me;
    // The cap keeps the index within kChoicePositions, which has places for two cards, even if the
    // hand is already longer.
    const int cards = std::min(Game().RecordOf(me).hand.Size(), xito::kFirstCards);
    for (int index = 0; index < cards; ++index) TurnUpCard(me, index, kChoicePositions[index], kCloseUpScale);
}

void CGrXiTo::XiToOpenCard(const CGameClient& player, CCard shown) {
    if (CXiToClient& record = Game().RecordOf(player); Game().IsMe(player)) {
        // Ends the choice, since OnCardUp sends one only while this is unset. The hand then goes
        // back to its row, and the card from the caller is not needed because he holds his own.
        record.opened = true;
        for (int index = 0; index < record.hand.Size(); ++index) {
            CGrCard* card = TurnUpCard(player, index, GetDistributePos(0, index));
            if (card && index == kHoleCard) card->ShowDark();
        }
        return;
    }

    // A deal that is still running is cut short before any picture is looked up or moved.
    Cards().SkipDeal();
    const int seat = Game().SeatOf(player);
    CGrCard* face = shown.IsHidden() ? nullptr : Cards().GetGrCard(shown);
    if (!face) return;
    // The shown card takes the place of his second card, or a place of its own if he has no cards yet.
    if (CGrCard* back = Cards().GetCardImageByIndex(kShownCard, seat, CardPlace::kHand)) {
        Cards().SwapTwoGrCard(*back, *face);
    } else {
        face->LayIn(seat, CardPlace::kHand);
        face->handIndex = kShownCard;
    }
    // Place, size and side are set for both paths, so the card looks the same whether it was
    // swapped in or newly laid.
    face->SetPos(GetDistributePos(seat, kShownCard));
    face->SetScale(CGrCard::kSmallScale);
    face->SetVisible(true);
    face->ShowFront();
    Cards().OnTopIndex(*face);
}

void CGrXiTo::XiToShowOpenCardContinue() {
    const CGameClient& me = *Game().me;
    if (Game().RecordOf(me).hand.Size() < xito::kFullHand) return;
    // Both go to the same spot, the fifth first and the fourth after it, because the fourth is the
    // cover that the player drags away.
    for (const int index : {kFifthCard, kFourthCard}) TurnUpCard(me, index, kSqueezePos, kCloseUpScale);
}

void CGrXiTo::XiToOpenCardContinue(const CGameClient& player) {
    CXiToClient& record = Game().RecordOf(player);
    // Without a full hand there is no fifth card to open, and the flag must stay unset for the one
    // to come.
    if (record.hand.Size() != xito::kFullHand) return;
    Cards().SkipDeal();
    // Must be set before ArrangeHoldCard, which would otherwise turn the fifth card face down
    // again.
    record.fifthOpen = true;
    CGrCard* fifth = Cards().GetCardImageByIndex(kFifthCard, Game().SeatOf(player), CardPlace::kHand);
    if (fifth) fifth->ShowFront();
    if (Game().IsMe(player)) ArrangeHoldCard();
}

void CGrXiTo::XiToOpenAllCard(const CGameClient& player, bool won) {
    for (int index = 0; index < Game().RecordOf(player).hand.Size(); ++index) {
        CGrCard* card = TurnUpInHand(player, index);
        if (card && !won) card->ShowDark();
    }
}

// --- Touches

bool CGrXiTo::IsSqueezed(const CGrCard& card) {
    CXiToGame& game = Game();
    return game.IsPlaying() && game.stage == xito::kStageSqueezing && !game.RecordOf(*game.me).fifthOpen &&
           card.handIndex == kFourthCard;
}

void CGrXiTo::OnCardDown(CGrCard& card) {
    if (IsSqueezed(card)) Cards().OnTopIndex(card);
}

void CGrXiTo::OnCardMove(CGrCard& card) {
    if (IsSqueezed(card)) card.OnMove();
}

// While he chooses, a touch on a card asks to open it by its place in the hand. In the squeeze,
// only dropping the fourth card outside the box sends the request; dropped inside, it stays where
// it is and can be dragged again. The fifth card counts as open only when XiToOpenCardContinue is
// called.
void CGrXiTo::OnCardUp(CGrCard& card) {
    CXiToGame& game = Game();
    if (game.IsPlaying() && game.stage == xito::kStageChoosing && !game.RecordOf(*game.me).opened) {
        game.RequestOpentCard(card.handIndex);
    } else if (IsSqueezed(card) && !kSqueezeBox.Contains(card.GetPos())) {
        game.RequestOpentCardContinue();
    }
}
