// The turns and the moves of a round.

#include "core/common/common.h"
#include "core/services/sound.h"
#include "rules/chan/game.h"
#include "tables/chan/table.h"

using Meld = CChanCard::Meld;
using Origin = CChanCard::Origin;

namespace {

constexpr int kEatsPerCall = 28;  // how rarely an eater speaks up

// Why a player is penalised, by the server's code from 1 up.
constexpr const char* kBaoReasons[] = {
    "Bị Báo! Đúng chắn trước không ăn...",    "Bị Báo! Phá chắn, cạ ăn cạ...", "Bị Báo! Cạ trước không ăn...",
    "Bị Báo! Không ăn đúng chắn, đánh đi...", "Bị Báo! Ăn chắn đánh chắn...",  "Bị Báo! Ăn cạ đánh cạ...",
};

// Codes count from 1, so code 1 picks entry 0 and code 6 the last entry. Zero, negative codes and
// codes above 6 give an empty text instead of an index outside the table.
const char* BaoReason(int code) {
    return code >= 1 && code <= std::ssize(kBaoReasons) ? kBaoReasons[code - 1] : "";
}

}  // namespace

void CChanGame::ProcessSetTurn(CPacket& packet) {
    CGameClient* player = ReadPlayer(packet);
    const int seconds = packet.ReadInt();
    turnKind_ = chan::TurnKind{packet.ReadInt()};
    mayWinOnHand_ = packet.ReadFlag();
    // The turn kind and the win flag are stored even when the player is unknown. The stock count,
    // the timer and the buttons change only for a player at the table.
    if (!player) return;

    ReadStockCount(packet);
    GiveTurn(*player, seconds);
    if (!IsMe(*player)) return;
    Screen().ChanShowButtonTurn(*this);
    // Must follow ChanShowButtonTurn, or a penalised player would get his buttons back at the
    // start of his turn.
    DisableButtonsIfBao();
    if (turnKind_ == chan::TurnKind::kEatOrDraw) CSound::PlaySound("sound/txwj.mp3");
}

void CChanGame::GiveTurn(CGameClient& player, int seconds) {
    turnHolder = &player;
    Screen().HideAllTimeTurn();
    Screen().ShowTimeTurn(SeatOf(player), static_cast<float>(seconds));
}

// The packet carries the whole count, not a difference, so a wrong local count is corrected by the
// next message.
void CChanGame::ReadStockCount(CPacket& packet) {
    stockCount_ = packet.ReadInt();
    Screen().ChanShownCountNoc(stockCount_);
}

void CChanGame::ProcessPutCard(CPacket& packet) {
    const CGameClient* discarder = ReadPlayer(packet);
    const CGameClient* receiver = ReadPlayer(packet);
    if (!discarder || !receiver) return;
    // tableCard_ is set before the view calls below, because FinishMove passes it on as the newest
    // card.
    tableCard_ = chan::ReadCard(packet).From(Origin::kDiscarded);
    // The card leaves the discarder's hand but lies down in the receiver's front row; the packet
    // names both players.
    chan::RemoveCardOrFirst(CardsOf(*discarder).hand, tableCard_);
    CardsOf(*receiver).frontRow.Add(tableCard_);

    // The flag is read first in the condition, so it is consumed even when the discarder is
    // already marked. ReadBao would otherwise start at the wrong field.
    if (packet.ReadFlag() && !CardsOf(*discarder).boU) MarkBoU(*discarder, "Bạn vừa bỏ ù!");
    ReadBao(packet, *discarder);
    Screen().Cards().ChanPutCard(*this, *discarder, tableCard_);
    FinishMove(*discarder, ChanMove::kDiscard);
    CSound::PlaySound("sound/DanhBai.mp3");
}

void CChanGame::ProcessPickCard(CPacket& packet) {
    const CGameClient* drawer = ReadPlayer(packet);
    if (!drawer) return;
    // A drawn card goes straight into the drawer's own front row and no hand changes. The origin
    // kDrawn later tells it from a discard.
    tableCard_ = chan::ReadCard(packet).From(Origin::kDrawn);
    CardsOf(*drawer).frontRow.Add(tableCard_);
    ReadStockCount(packet);

    Screen().Cards().ChanPickCard(tableCard_);
    FinishMove(*drawer, ChanMove::kDraw);
    CSound::PlaySound("sound/DanhBai.mp3");
}

void CChanGame::ProcessEatCard(CPacket& packet) {
    const CGameClient* eater = ReadPlayer(packet);
    if (!eater) return;
    const CChanCard own = chan::ReadCard(packet);
    const CChanCard eaten = chan::ReadCard(packet);
    const int group = packet.ReadInt();
    const auto source = chan::EatSource{packet.ReadInt()};

    CChanClient& cards = CardsOf(*eater);
    chan::RemoveCardOrFirst(cards.hand, own);
    if (source == chan::EatSource::kPreviousPlayer) {
        const CGameClient* previous = GetPrevClient(*eater);
        if (!previous) return;
        chan::RemoveCardOrFirst(CardsOf(*previous).frontRow, eaten);
    } else if (source == chan::EatSource::kOwnRow) {
        if (!chan::RemoveCard(cards.frontRow, eaten) && !cards.hand.IsEmpty()) cards.hand.Pick(0);
    }
    // Both cards share the group number, with the eaten card at index 0 and the player's own at 1.
    // For group 3 they become (3, 0) and (3, 1), and BreakUpPair finds them again by that 3.
    cards.eatenRow.AddSet({eaten.InGroup(Meld::kEaten, group, 0), own.InGroup(Meld::kEaten, group, 1)});

    // The exchange runs only when the flag is set and returns the old value, so the mark and the
    // popup appear the first time only. A later cleared flag does not take treoTranh back.
    if (packet.ReadFlag() && !std::exchange(cards.treoTranh, true)) {
        Screen().ShowMark(*eater, SeatMark::kTreoTranh);
        if (IsMe(*eater)) Screen().ShowNotifyPopup("Bạn vừa treo tranh" + chan::GetNameCard(eaten));
    }
    ReadBao(packet, *eater);
    Screen().Cards().LeaveHand(*this, *eater, own);
    FinishMove(*eater, ChanMove::kTake);
    // tableCard_ is still the last card drawn or discarded, so eating a drawn card never plays
    // this sound.
    if (tableCard_.origin == Origin::kDiscarded && CCommon::RandomNumber(kEatsPerCall) == 0) {
        CSound::PlaySound("sound/sound_an_41.mp3");
    }
}

void CChanGame::ProcessChiuCard(CPacket& packet) {
    const CGameClient* taker = ReadPlayer(packet);
    const CGameClient* giver = ReadPlayer(packet);
    if (!taker || !giver) return;
    // These five fields are read for either kind of chíu, although oldGroup and givenBack are used
    // only when a pair is broken up. The taker's own cards follow them.
    const int kind = packet.ReadInt();
    const int oldGroup = packet.ReadInt();
    const CChanCard taken = chan::ReadCard(packet);
    const int group = packet.ReadInt();
    const CChanCard givenBack = chan::ReadCard(packet);

    if (kind == chan::kChiuFromFrontRow) {
        chan::RemoveCard(CardsOf(*giver).frontRow, taken);
    } else {
        BreakUpPair(*giver, oldGroup, taken);
        // The card goes back into a hand that is not shown here, so its face must leave the table.
        if (!IsMe(*giver)) Screen().Cards().HideCard(givenBack);
    }

    CChanClient& cards = CardsOf(*taker);
    cards.eatenRow.Add(taken.InGroup(Meld::kChiu, group, 0));
    // Index 0 is the taken card, so the taker's own cards fill the indexes from 1 to kCopies - 1.
    for (int index = 1; index < chan::kCopies; ++index) {
        const CChanCard own = chan::ReadCard(packet);
        chan::RemoveCardOrFirst(cards.hand, own);
        cards.eatenRow.Add(own.InGroup(Meld::kChiu, group, index));
        Screen().Cards().LeaveHand(*this, *taker, own);
    }
    FinishMove(*taker, ChanMove::kTake);
}

// The card with which the giver had eaten goes back into his hand.
void CChanGame::BreakUpPair(const CGameClient& giver, int group, const CChanCard& taken) {
    CChanClient& cards = CardsOf(giver);
    // The row is emptied and rebuilt while the loop walks its old contents, so adding to eatenRow
    // cannot disturb the iteration. The taken card is dropped, because ProcessChiuCard lays it in
    // front of the taker.
    for (const CChanCard& card : std::exchange(cards.eatenRow, {})) {
        if (card.group != group) {
            cards.eatenRow.Add(card);
        } else if (!card.IsSameCard(taken)) {
            // In another player's hand the card becomes a blank, which keeps the size of the hand
            // right without its face.
            cards.hand.Add(IsMe(giver) ? card : CChanCard{});
        }
    }
}

void CChanGame::ProcessUnderCard(CPacket& packet) {
    const CGameClient* passer = ReadPlayer(packet);
    if (!passer) return;
    if (IsMe(*passer)) Screen().Cards().ResetTimeBar();
    // A pass moves no card, so FinishMove is skipped: the selection stays and no rows are arranged
    // again.
    SetButtonsAfter(*passer, ChanMove::kPass);
}

// Once the local player has put down a card of his own, he has let every live card go.
void CChanGame::FinishMove(const CGameClient& mover, ChanMove move) {
    CGrChanCardHolder& cards = Screen().Cards();
    // A draw is left out because the player may still eat the card he drew, so his selection and
    // time bar must survive it.
    if (IsMe(mover) && move != ChanMove::kDraw) {
        selected_.reset();
        cards.ResetTimeBar();
    }
    // After a take no card counts as newest, so a blank is passed.
    cards.ArrangCardAllClient(*this, /*newest=*/move == ChanMove::kTake ? CChanCard{} : tableCard_);
    SetButtonsAfter(mover, move);
}

void CChanGame::SetButtonsAfter(const CGameClient& mover, ChanMove move) {
    if (IsMe(mover)) {
        Screen().ChanSetStageButton(move);
    } else if (IsPlaying()) {
        Screen().ChanSetStageButtonU(move);
    }
    // Comes last so that the penalty overrides whatever buttons the move has just switched on.
    // Someone who only watches gets no change of buttons.
    DisableButtonsIfBao();
}

// Only the penalised player is told the reason.
void CChanGame::ReadBao(CPacket& packet, const CGameClient& mover) {
    CardsOf(mover).bao = packet.ReadFlag();
    // The reason is read only when the local player is the one penalised and otherwise stays
    // unread in the packet. Callers must therefore read nothing after ReadBao.
    if (CardsOf(mover).bao && IsMe(mover)) Screen().ShowNotifyPopup(BaoReason(packet.ReadInt()));
    for (const CGameClient& player : Players()) {
        if (CardsOf(player).bao) Screen().ShowMark(player, SeatMark::kBao);
    }
}

void CChanGame::DisableButtonsIfBao() {
    // IsPlaying is tested first, because me is dereferenced right after it.
    if (IsPlaying() && CardsOf(*me).bao) Screen().DisableAllButton();
}

void CChanGame::ProcessBoU(CPacket& packet) {
    if (const CGameClient* player = ReadPlayer(packet)) {
        MarkBoU(*player, "Bạn vừa bỏ ù" + chan::GetNameCard(chan::ReadCard(packet)));
    }
}

void CChanGame::MarkBoU(const CGameClient& player, const std::string& notice) {
    CardsOf(player).boU = true;
    Screen().ShowMark(player, SeatMark::kBoU);
    if (IsMe(player)) Screen().ShowNotifyPopup(notice);
}

void CChanGame::ProcessU(CPacket& packet) {
    // One pass reads a player id and a card, the size that kClaimSize gives; the two must change
    // together.
    for (int claims = packet.ReadCount(kClaimSize); claims > 0; --claims) {
        if (const CGameClient* claimant = ReadClaim(packet)) Screen().ShowMark(*claimant, SeatMark::kU);
    }
    if (IsPlaying()) Screen().ChanDisableAllButtonCallU();
    DisableButtonsIfBao();
    Screen().ChanShowCallU(*this);
}

const CGameClient* CChanGame::ReadClaim(CPacket& packet) {
    const CGameClient* claimant = ReadPlayer(packet);
    // Read before the claimant is checked, so that an absent player's card is still consumed and
    // the next claim starts at its own id.
    const CChanCard card = chan::ReadCard(packet);
    if (claimant) CardsOf(*claimant).claim = card;
    return claimant;
}
