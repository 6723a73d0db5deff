// Where Liêng's cards lie, and the squeeze. The three cards are stacked face up, and the player drags off the
// top one and then the second.

#include "rules/lieng/game.h"
#include "rules/lieng/hands.h"
#include "rules/lieng/messages.h"
#include "tables/lieng/table.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/squeeze.h"

using platform::Vec2;

namespace {

// From each seat to the first card of its row.
constexpr Vec2 kRowOffsets[] = {{104, 45}, {-164, 20}, {104, 20}, {104, 20}, {104, 20}};

constexpr Vec2 kStackPos{0, -25};
constexpr SqueezeBox kStackBox{.bottom = -112, .top = 169};
constexpr int kLastCardToDrag = 1;

}  // namespace

Vec2 CGrLieng::GetOpenPos(int seat, int index) const {
    return GetSeatRowPos(seat, kRowOffsets[seat], index);
}

Vec2 CGrLieng::GetDistributePos(int seat, int index) const {
    CLiengGame& game = Game();
    if (seat == 0 && game.IsPlaying()) return GetHandRowPos(index, game.RecordOf(*game.me).hand.Size());
    return GetOpenPos(seat, index);
}

// The cards of those who are out after a tie stay out of sight.
DealtSide CGrLieng::GetDealtSide(const CGameClient& player, int /*index*/) const {
    return Game().RecordOf(player).inHand ? DealtSide::kBack : DealtSide::kUnchanged;
}

void CGrLieng::SetCard(const CGameClient& first) {
    DealCards(first, lieng::kHandSize);
}

void CGrLieng::DistributeLieng(const CGameClient& player) {
    const CLiengClient& record = Game().RecordOf(player);
    for (int index = 0; index < record.hand.Size(); ++index) {
        CGrCard* card = LayCard(player, index);
        if (!card) continue;
        if (Game().stage == lieng::kStageBuyingIn && !record.folded) card->ShowFront();
        card->SetVisible(record.inHand);
    }
}

void CGrLieng::Distribute2(const CGameClient& player) {
    for (int index = 0; index < Game().RecordOf(player).hand.Size(); ++index) LayCard(player, index);
}

void CGrLieng::TurnUpHand(const CGameClient& player) {
    for (int index = 0; index < Game().RecordOf(player).hand.Size(); ++index) {
        TurnUpCard(player, index, GetOpenPos(Game().SeatOf(player), index), CGrCard::kSmallScale);
    }
}

void CGrLieng::LiengOpenCard() {
    CLiengGame& game = Game();
    if (!game.IsPlaying()) return;
    TurnUpHand(*game.me);
    game.RecordOf(*game.me).opened = true;
    LiengShowTextScore(*game.me);
}

// A viewer is not told who is in the hand.
void CGrLieng::LiengOpenAllCard(const CGameClient& player) {
    const CLiengClient& record = Game().RecordOf(player);
    if (!record.folded && (record.inHand || Game().viewer)) TurnUpHand(player);
}

void CGrLieng::LiengShowCardView() {
    const CGameClient& me = *Game().me;
    for (int index = 0; index < Game().RecordOf(me).hand.Size(); ++index) {
        // The bottom card has nothing to uncover.
        if (CGrCard* card = TurnUpCard(me, index, kStackPos, kCloseUpScale)) card->moved = index == 0;
    }
}

bool CGrLieng::IsSqueezing() {
    CLiengGame& game = Game();
    return game.IsPlaying() && game.stage == lieng::kStageSqueezing && !game.RecordOf(*game.me).opened;
}

void CGrLieng::OnCardDown(CGrCard& card) {
    if (IsSqueezing() && !card.moved) Cards().OnTopIndex(card);
}

void CGrLieng::OnCardMove(CGrCard& card) {
    if (IsSqueezing() && !card.moved) card.OnMove();
}

void CGrLieng::OnCardUp(CGrCard& card) {
    if (!IsSqueezing() || kStackBox.Contains(card.GetPos())) return;
    card.moved = true;
    if (card.handIndex == kLastCardToDrag) Game().RequestLiengOpenCard();
}
