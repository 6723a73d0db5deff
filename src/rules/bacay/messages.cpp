/*
 * Turns the bytes of a packet into hands, side bets and whole snapshots. ReadSnapshot picks the
 * layout by stage, and a stage it does not list gives an empty snapshot. The fields carry no
 * names, so each reader must consume them in wire order, even those it drops, or everything after
 * them shifts. One reader of side bets serves both the results and a seated player's snapshot.
 */
#include "rules/bacay/messages.h"

#include "rules/shared/card_wire.h"

namespace bacay {
namespace {

// A result entry is the id and twice a flag, a row and a won flag, so 1 + 2 * 3 = 7 ints. A
// snapshot entry has no won flags but one taken flag, so 1 + 2 * 2 + 1 = 6. Both must follow any
// change in ReadSideBets.
constexpr int kResultEntrySize = 7 * kIntSize + 2 * kDoubleSize;
constexpr int kSnapshotEntrySize = 6 * kIntSize + 2 * kDoubleSize;

enum class List { kPlaced, kSettled };

// An entry has the fields of both kinds of bet, each behind a flag that says whether it was placed.
std::vector<SideBet> ReadSideBets(CPacket& packet, List list) {
    const bool settled = list == List::kSettled;
    std::vector<SideBet> bets;
    for (int entries = packet.ReadCount(settled ? kResultEntrySize : kSnapshotEntrySize); entries > 0;
         --entries) {
        const int otherId = packet.ReadInt();
        for (const SideBetKind kind : {SideBetKind::kContribution, SideBetKind::kFrontier}) {
            const bool placed = packet.ReadFlag();
            SideBet bet{.kind = kind, .otherId = otherId, .row = packet.ReadInt()};
            if (settled) bet.won = packet.ReadFlag();
            bet.amount = packet.ReadDouble();
            if (!settled && kind == SideBetKind::kFrontier) bet.taken = packet.ReadFlag();
            if (placed) bets.push_back(bet);
        }
    }
    return bets;
}

Snapshot::Player ReadDrawingPlayer(CPacket& packet) {
    Snapshot::Player player{.userId = packet.ReadInt()};
    packet.Skip(kIntSize);  // the number of his cards
    player.hand.Add(ReadCard(packet));
    return player;
}

// A seated player's snapshot gives two amounts for everybody. The first is kept for the local
// player and the second for the others. A viewer's has a single amount, so the second read must be
// left out.
Snapshot::Player ReadBettingPlayer(CPacket& packet, int stage, std::optional<int> myId) {
    Snapshot::Player player{.userId = packet.ReadInt(), .bet = packet.ReadDouble()};
    if (myId) {
        const double shownToOthers = packet.ReadDouble();
        if (player.userId != myId) player.bet = shownToOthers;
    }
    if (stage == kStageBetting) return player;
    packet.Skip(kIntSize);  // the number of his cards
    if (stage == kStageSqueezing) player.opened = packet.ReadFlag();
    player.hand = ReadHand(packet);
    return player;
}

}  // namespace

CCardSet ReadHand(CPacket& packet) {
    // A braced list is evaluated from left to right, which keeps the cards in wire order.
    return {ReadCard(packet), ReadCard(packet), ReadCard(packet)};
}

std::vector<SideBet> ReadSideBetResults(CPacket& packet) {
    return ReadSideBets(packet, List::kSettled);
}

Snapshot ReadSnapshot(CPacket& packet, int stage, int players, std::optional<int> myId) {
    Snapshot snapshot;
    if (stage == kStageBankerDraw) {
        for (int left = players; left > 0; --left) snapshot.players.push_back(ReadDrawingPlayer(packet));
    } else if (stage == kStageBetting || stage == kStageBetsClosed || stage == kStageSqueezing) {
        snapshot.bankerId = packet.ReadInt();
        for (int left = players; left > 0; --left) {
            snapshot.players.push_back(ReadBettingPlayer(packet, stage, myId));
            // The side bets follow the local player's own entry, before the next player's, so they
            // must be read inside the loop. An empty `myId` equals no id.
            if (snapshot.players.back().userId == myId)
                snapshot.sideBets = ReadSideBets(packet, List::kPlaced);
        }
    }
    return snapshot;
}

}  // namespace bacay
