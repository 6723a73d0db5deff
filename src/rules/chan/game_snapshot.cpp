// The running round, as it is told to a player who rejoins or comes to watch.

#include "core/state/lobby.h"
#include "platform/log.h"
#include "rules/chan/game.h"
#include "tables/chan/table.h"

namespace {

// The id and the hand size, with which every player's record begins in each stage. The cards that
// follow vary in number and are not included.
constexpr int kHandRecordSize = 2 * kIntSize;
constexpr int kFrontCardSize = chan::kCardSize + kIntSize;
// The five ints are the group, the origin flag, the spare field and the two meld flags, as
// ReadEatenRow consumes them.
constexpr int kEatenCardSize = chan::kCardSize + 5 * kIntSize;

CChanCard::Origin ReadOrigin(CPacket& packet) {
    return packet.ReadFlag() ? CChanCard::Origin::kDrawn : CChanCard::Origin::kUnknown;
}

CChanCardSet ReadFrontRow(CPacket& packet, int size) {
    CChanCardSet row;
    // The size comes from the packet, so the bytes left also limit the row: a size of 5 with data
    // for 3 cards gives 3. A size of zero or less gives an empty row.
    while (row.Size() < size && packet.BytesLeft() >= kFrontCardSize) {
        const CChanCard card = chan::ReadCard(packet);
        row.Add(card.From(ReadOrigin(packet)));
    }
    return row;
}

// The card that was taken opens its group, and is flagged with the way in which it was taken.
CChanCardSet ReadEatenRow(CPacket& packet, int size) {
    CChanCardSet row;
    while (row.Size() < size && packet.BytesLeft() >= kEatenCardSize) {
        CChanCard card = chan::ReadCard(packet);
        card.group = packet.ReadInt();
        card.origin = ReadOrigin(packet);
        packet.Skip(kIntSize);  // spare
        if (packet.ReadFlag()) card.meld = CChanCard::Meld::kEaten;
        // Tested second, so kChiu wins if both flags are set.
        if (packet.ReadFlag()) card.meld = CChanCard::Meld::kChiu;
        // A card without a meld continues the group before it. The flags eaten, none, chíu, none,
        // none give the indexes 0, 1, 0, 1, 2. The first card opens a group whatever its flags, so
        // GetLast is not asked on an empty row.
        const bool opensGroup = card.meld != CChanCard::Meld::kNone || row.IsEmpty();
        card.groupIndex = opensGroup ? 0 : row.GetLast()->groupIndex + 1;
        row.Add(card);
    }
    return row;
}

}  // namespace

void CChanGame::ProcessSnapshot(CPacket& packet, Snapshot kind) {
    const int newStage = packet.ReadInt();
    const int seconds = packet.ReadInt();
    const int players = packet.ReadCount(kHandRecordSize);

    if (kind == Snapshot::kWatching) Screen().ShowTextViewing();
    // Old data must go before the stage is set and the records are read, or state from before the
    // snapshot would mix with it.
    ResetData();
    SetGameStage(newStage, seconds);
    Screen().Cards().Reset();
    Screen().Cards().SetVisible(true);

    switch (stage) {
        case chan::kStageRitual:
        case chan::kStageArranging: ReadDealSnapshot(packet, kind, players); break;
        case chan::kStagePlaying: ReadPlaySnapshot(packet, kind, players); break;
        case chan::kStageClaims:
            Screen().ShowStock();
            ReadStockCount(packet);
            // The records must precede the claims, because each one replaces a player's whole
            // CChanClient and would wipe a claim stored earlier.
            ReadPlayerRecords(packet, kind, players);
            for (int claims = packet.ReadCount(kClaimSize); claims > 0; --claims) ReadClaim(packet);
            Screen().ChanShowCallU(*this);
            break;
        case chan::kStageDeclaring:
            ReadStockCount(packet);
            ReadPlayerRecords(packet, kind, players);
            ReadWinner(packet);
            break;
        default: break;
    }
    if (kind == Snapshot::kRejoining) Screen().HideTimeStart();
}

void CChanGame::ReadDealSnapshot(CPacket& packet, Snapshot kind, int players) {
    Screen().ShowStock();
    if (kind == Snapshot::kRejoining) Screen().ShowPickButton();
    for (; players > 0; --players) {
        const int userId = packet.ReadInt();
        // The hand is read before the player is looked up, so the record of someone who has left
        // is still consumed in full.
        const CChanCardSet hand = ReadHand(packet, kind, userId, packet.ReadInt());
        const CGameClient* player = GetGameClientById(userId);
        if (!player) continue;
        CardsOf(*player).hand = hand;
        Screen().Cards().ChanArrangeGameData(*this, *player);
    }
}

void CChanGame::ReadPlaySnapshot(CPacket& packet, Snapshot kind, int players) {
    CGameClient* mover = ReadPlayer(packet);
    const int seconds = packet.ReadInt();
    ReadStockCount(packet);
    turnKind_ = chan::TurnKind{packet.ReadInt()};
    if (mover) GiveTurn(*mover, seconds);
    ReadPlayerRecords(packet, kind, players);
    // The rest of the packet is addressed to the rejoining player, and its turn kind replaces the
    // one read above.
    if (kind == Snapshot::kWatching || !IsPlaying()) return;

    turnKind_ = chan::TurnKind{packet.ReadInt()};
    mayWinOnHand_ = packet.ReadFlag();
    if (mover == me) {
        platform::Log("Turn == Me");
        return Screen().ChanShowButtonTurn(*this);
    }
    Screen().ChanShowButtonNotTurn();
}

void CChanGame::ReadPlayerRecords(CPacket& packet, Snapshot kind, int players) {
    for (; players > 0; --players) {
        const int userId = packet.ReadInt();
        // The three sizes come together ahead of the cards. The hand's size is first, but its
        // cards are last, after both rows.
        const int handSize = packet.ReadInt();
        const int frontSize = packet.ReadInt();
        const int eatenSize = packet.ReadInt();
        CChanClient cards;
        cards.frontRow = ReadFrontRow(packet, frontSize);
        cards.eatenRow = ReadEatenRow(packet, eatenSize);
        cards.hand = ReadHand(packet, kind, userId, handSize);

        const CGameClient* player = GetGameClientById(userId);
        if (!player) continue;
        CardsOf(*player) = cards;
        Screen().Cards().ChanArrangeGameData(*this, *player);
    }
}

// Card faces are read only for the local user when he rejoins. For everybody else the packet holds
// just the size, so no bytes are consumed: a size of 19 becomes HiddenHand(19). Reading cards
// there would swallow the next player's record.
CChanCardSet CChanGame::ReadHand(CPacket& packet, Snapshot kind, int userId, int size) {
    const bool faceUp = kind == Snapshot::kRejoining && userId == CLobby::Inst().me.userId;
    return faceUp ? chan::ReadCards(packet, size) : HiddenHand(size);
}
