// The animated deal: one card at a time, round the table.

#include "core/services/sound.h"
#include "core/state/game_logic.h"
#include "tables/shared/card_holder.h"

namespace {

// This is the least gap, as OnFrame deals no card in the frame in which the wait runs out. At 60
// frames a second the wait falls from .02 to about .003 and then below zero, so a card leaves
// every third frame.
constexpr float kCardInterval = .02f;
constexpr float kFlightSeconds = .1f;

}  // namespace

void CGrCardHolder::Distribute(const CGameClient& first, int total, int perPass) {
    pass_ = 0;
    StartDeal(first, total, perPass);
}

void CGrCardHolder::DistributeContinue(const CGameClient& first, int count) {
    // The unfinished deal is handed out first, since its remaining passes still have to raise
    // pass_, the hand index at which this one starts.
    SkipDeal();
    StartDeal(first, count, count);
}

void CGrCardHolder::SkipDeal() {
    if (deal_ && Logic()) FinishDeal(*deal_);
}

// The order is fixed here, so that whoever comes or goes meanwhile shifts nobody's cards.
void CGrCardHolder::StartDeal(const CGameClient& first, int total, int perPass) {
    deal_.reset();
    CGameLogic* logic = Logic();
    if (!logic || total <= 0 || perPass <= 0) return;
    Deal deal{.total = total};
    // The pass holds at least `first`, so NextReceiver never divides by zero.
    for (const CGameClient* player = &first; player && std::ssize(deal.userIds) < perPass;
         player = logic->GetNextClient(*player)) {
        deal.userIds.push_back(player->userId);
    }
    deal_ = std::move(deal);
    inputEnabled_ = false;
}

void CGrCardHolder::OnFrame(float dt) {
    if (!deal_) return;
    // Without the rules object nobody can receive the rest, so the deal is dropped and touches
    // stay off.
    if (!Logic()) return deal_.reset();
    Deal& deal = *deal_;
    if (deal.wait > 0) {
        deal.wait -= dt;
        return;
    }
    const CGameClient* player = NextReceiver(deal);
    if (!player) return FinishDeal(deal);

    DealCard(*player);
    if (CountDealtCard(deal)) CSound::PlaySound("sound/deal_card.mp3");
    deal.wait = kCardInterval;
    if (deal.dealt == deal.total) FinishDeal(deal);
}

CGameClient* CGrCardHolder::NextReceiver(const Deal& deal) const {
    return Logic()->GetGameClientById(deal.userIds[deal.dealt % deal.userIds.size()]);
}

void CGrCardHolder::DealCard(const CGameClient& player) {
    const std::vector<CCard> hand = table_->GetHoldCards(player);
    CGrCard* card = GetGrCard(pass_ < std::ssize(hand) ? hand[pass_] : CCard());
    if (!card) return;

    const DealtSide side = table_->GetDealtSide(player, pass_);
    if (side == DealtSide::kFace) card->ShowFront();
    if (side == DealtSide::kBack) card->ShowBack();

    const int seat = Logic()->SeatOf(player);
    card->LayIn(seat, CardPlace::kHand);
    card->handIndex = pass_;
    card->SetScale(seat == 0 && Logic()->IsPlaying() ? CGrCard::kLargeScale : CGrCard::kSmallScale);
    card->MoveTo(table_->GetDistributePos(seat, pass_), kFlightSeconds);
    OnTopIndex(*card);
}

bool CGrCardHolder::CountDealtCard(Deal& deal) {
    // With three receivers, the third and the sixth card each complete a pass.
    const bool passComplete = ++deal.dealt % deal.userIds.size() == 0;
    if (passComplete) ++pass_;
    return passComplete;
}

// A deal that is cut short hands out the rest at once, so that those who stay can play.
void CGrCardHolder::FinishDeal(Deal& deal) {
    while (deal.dealt < deal.total) {
        // The cards of a player who has left are skipped but still counted, so the others keep
        // their turns and hand indexes.
        if (const CGameClient* player = NextReceiver(deal)) DealCard(*player);
        CountDealtCard(deal);
    }
    // Cleared before the table is told, so that OnFinishSetCard may start a new deal. `deal`
    // refers to this very object and must not be used from here on.
    deal_.reset();
    inputEnabled_ = true;
    for (CGrCard& face : faces_) {
        if (face.place == CardPlace::kFree) face.SetVisible(false);
    }
    table_->OnFinishSetCard();
}
