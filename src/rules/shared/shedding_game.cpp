/*
 * Runs a round of a shedding game from the server's messages: the deal, turns, plays, passes,
 * opened hands and results. Each handler first updates the hands, the table cards or the turn
 * holder, and then has the screen show them. Sending a play changes nothing here; the cards leave
 * the hand when ProcessPutCard handles the play. A player who rejoins or watches gets a snapshot
 * instead, for which BeginSnapshot clears the old round before ReadHands and ReadTrick fill in the
 * new one. Fields must be read in message order, even where their player is not at the table.
 */
#include "rules/shared/shedding_game.h"

#include "core/net/socket.h"
#include "core/services/sound.h"
#include "core/state/lobby.h"
#include "rules/shared/card_wire.h"
#include "rules/shared/round_result.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/shedding_table.h"
#include "ui/gui.h"

namespace {

constexpr int kNobody = -1;

void ShowPayment(CGameClient& player, double change) {
    // The bonus display is given only the player, so the amount has to be on the chair beforehand.
    player.goldChange = change;
    CGui::Inst().ShowGoldBonus(player);
}

}  // namespace

CSheddingGame::CSheddingGame(GameId game, CGrSheddingTable& screen, int handSize,
                             GroupArrangement sortByColor)
    : CGameLogic(game), screen_(screen), handSize_(handSize), sortByColor_(sortByColor), clients_(*this) {}

void CSheddingGame::SetGameStage(int newStage, int time) {
    stage = newStage;
    stageTime = static_cast<float>(time);
    if (stage == kStageWaiting) {
        ResetData();
        screen_.Reset();
    }
    if (stage == kStageResult) screen_.HideAllTimeTurn();
    // The game's own hook runs last and finds the stage, the data and the screen already up to
    // date.
    OnStageEntered();
}

// The sorting toggle is not reset here, so ProcessSetCard sets it for itself.
void CSheddingGame::ResetData() {
    CGameLogic::ResetData();
    clients_.Reset();
    tableCards_.Reset();
    selected_.Reset();
}

void CSheddingGame::SelectCard(CCard card) {
    if (IsPlaying() && MyHand().Contains(card)) selected_.Add(card);
}

void CSheddingGame::ArrangeCard() {
    if (!me) return;
    // Calls alternate between groups and plain value order.
    if (groupsNext_) {
        sortByColor_(MyHand());
    } else {
        MyHand().SortByValue();
    }
    groupsNext_ = !groupsNext_;
}

void CSheddingGame::SendPlay(int type, const CCardSet& cards) {
    CPacket request(type);
    CSocket::Inst().Send(WriteCountedCards(request, cards));
}

CCardSet CSheddingGame::HiddenHand(int count) const {
    // The cap keeps a large count from the message from making a huge hand: 1000 gives `handSize_`
    // cards, and a negative count gives none.
    return CCardSet::Hidden(std::min(count, handSize_));
}

void CSheddingGame::ProcessSetCard(CPacket& packet) {
    ResetData();
    const int count = packet.ReadInt();
    for (const CGameClient& player : Players()) {
        // One count serves every chair, but only the local player's cards are in the message.
        // HiddenHand reads nothing.
        clients_[player].hand = &player == me ? ReadCards(packet, count) : HiddenHand(count);
    }
    // Cleared before arranging, so a new hand starts in value order and the next call makes
    // groups.
    groupsNext_ = false;
    ArrangeCard();
    screen_.SetCard();
    CSound::PlaySound("sound/sound_deal_10.mp3");
}

bool CSheddingGame::ReadTurn(CPacket& packet) {
    CGameClient* player = ReadPlayer(packet);
    // For an unknown player the old turn holder and timer stay, and the seconds are left unread.
    if (!player) return false;
    turnHolder = player;
    screen_.HideAllTimeTurn();
    screen_.ShowTimeTurn(SeatOf(*player), static_cast<float>(packet.ReadInt()));
    return true;
}

void CSheddingGame::ProcessPutCard(CPacket& packet) {
    // Cleared before the player is looked up, so the previous play goes even when the new one
    // comes from somebody unknown.
    tableCards_.Reset();
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    if (player == me) UnselectAllCard();

    tableCards_ = ReadCountedCards(packet);
    // Other hands hold hidden cards, so one hidden card goes for each card played: a pair takes
    // ten down to eight.
    for (const CCard& card : tableCards_) clients_[*player].hand.Remove(player == me ? card : CCard{});
    screen_.PutCard(*player);

    // The play is shown before the trick closes, and a play that starts a new trick makes no
    // sound.
    if (const bool newTrick = packet.ReadFlag(); newTrick) return CloseTrick();
    CSound::PlaySound("sound/DanhBai.mp3");
}

bool CSheddingGame::ProcessLeftTurn(CPacket& packet) {
    CGameClient* passer = ReadPlayer(packet);
    // This flag is read before the passer is checked, so a new trick clears the table even if he
    // is unknown. The result tells whether a chop was paid for, which can only happen on the path
    // below.
    if (const bool newTrick = packet.ReadFlag(); newTrick) {
        CloseTrick();
        return false;
    }
    if (!passer) return false;
    screen_.ShowLeftTurn(SeatOf(*passer));
    if (const bool trickOver = packet.ReadFlag(); !trickOver) return false;

    const bool paid = ReadTrickPayment(packet, *passer);
    CloseTrick();
    screen_.HideLeftTurn();
    return paid;
}

// A chop is paid for when its trick ends. The payment shows on the passer's seat unless another payer is
// named.
bool CSheddingGame::ReadTrickPayment(CPacket& packet, CGameClient& passer) {
    // The message is read only as far as it applies: without an amount or a winner the rest is
    // left alone.
    const double amount = packet.ReadDouble();
    if (amount <= 0) return false;
    const int winnerId = packet.ReadInt();
    if (winnerId == kNobody) return false;
    const int payerId = packet.ReadFlag() ? packet.ReadInt() : passer.userId;

    if (CGameClient* winner = GetGameClientById(winnerId)) ShowPayment(*winner, amount);
    // With an amount of 200 the winner shows +200 and the passer -200. If another payer is named,
    // only the winner's gain is shown.
    if (payerId == passer.userId) ShowPayment(passer, -amount);
    return true;
}

void CSheddingGame::CloseTrick() {
    tableCards_.Reset();
    CGui::Inst().CardHolder().CloseCardDown();
}

void CSheddingGame::ProcessOpenCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    // The local player's own hand is face up already.
    if (!player || player == me) return;
    // Each card fills one hidden place, and a card that the hand already shows is not added twice.
    for (const CCard& card : ReadCountedCards(packet)) clients_[*player].hand.Reveal(card);
    screen_.ArrangeOpenCard(*player);
    screen_.HideCardCount();
}

void CSheddingGame::ReadResults(CPacket& packet) {
    screen_.HideCardCount();
    for (int rows = packet.ReadCount(kNamedResultRowSize); rows > 0; --rows) {
        const NamedResultRow row = ReadNamedResultRow(packet);
        CGameClient* player = GetGameClientById(row.userId);
        if (!player) continue;
        // Stored first, because the two screen calls below get only the player.
        StoreResult(*player, row);
        if (player == me) PlayResultSound(row.goldChange);
        screen_.ShowClientResult(*player);
        screen_.UpdateInGameClient(*player);
    }
}

void CSheddingGame::BeginSnapshot(Snapshot kind) {
    ResetData();
    CGrCardHolder& cards = CGui::Inst().CardHolder();
    cards.Reset();
    // A watcher leaves here, so card input is not enabled for him.
    if (kind == Snapshot::kWatching) return screen_.ShowTextViewing();
    cards.EnableInput();
    screen_.HideTimeStart();
}

void CSheddingGame::ReadHands(CPacket& packet, int players, Snapshot kind, bool fullHands) {
    CGrCardHolder& cards = CGui::Inst().CardHolder();
    for (; players > 0; --players) {
        const int userId = packet.ReadInt();
        const int count = fullHands ? handSize_ : packet.ReadInt();
        // Compared with the account and not with a chair, so the cards are read even if the player
        // is not found at the table.
        const bool faceUp = kind == Snapshot::kRejoining && userId == CLobby::Inst().me.userId;
        // Only a face-up hand has cards in the message; for the others the next row follows at
        // once.
        const CCardSet hand = faceUp ? ReadCards(packet, count) : HiddenHand(count);

        const CGameClient* player = GetGameClientById(userId);
        if (!player) continue;
        clients_[*player].hand = hand;
        cards.SetVisible(true);
        cards.Distribute2(*player);
        if (faceUp) cards.ArrangeHoldCard(*player);
        // Shows the size of the stored hand, which can be smaller than the count in the message.
        screen_.ShowCardCount(SeatOf(*player), hand.Size());
    }
}

// A watcher is shown only the plays that follow, and whose timer runs: the next turn names the turn holder.
void CSheddingGame::ReadTrick(CPacket& packet, Snapshot kind) {
    // The player's id stands between the count and the cards, so ReadCountedCards does not fit.
    // ReadCards still limits the count to what the message holds.
    const int count = packet.ReadInt();
    packet.Skip(kIntSize);  // who played them
    tableCards_ = ReadCards(packet, count);
    ReadTurn(packet);
    if (kind == Snapshot::kWatching) {
        turnHolder = nullptr;
        return;
    }

    screen_.ArrangeDownCard();
    screen_.SetButtonSortCardNormal();
    // This depends on ReadTurn above, which sets the turn holder.
    if (IsMyTurn()) screen_.SetTurnButtonsNormal();
}
