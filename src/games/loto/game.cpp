/*
 * Sorts incoming packets by type and lets each of four readers replace one list. A reader gets the
 * number of rows from ReadCount, resizes its list to it and then overwrites each row, so nothing
 * of an earlier list remains. The row sizes and the reads describe the same layout and must change
 * together.
 */
#include "games/loto/game.h"

#include "core/net/packet.h"

namespace {

// The messages of the rounds themselves, 1001 to 1006, have no effect.
enum LotoMessageType : int {
    MT_TOP_LOTTO = 294,
    MT_SHOP = 1007,
    MT_BUY_LOG = 1009,
    MT_PLAY_LOG = 1010,
};

constexpr int kTextWidth = 30;
constexpr int kCodeWidth = 20;
constexpr int kDateWidth = 10;

constexpr int kTopRowSize = 2 * kIntSize + kUrlWidth + 2 * kDoubleSize + 2 * kNameWidth;
// The single byte is the item's kind; in the buy log's row it is the status.
constexpr int kShopRowSize = kIntSize + 1 + kTextWidth + kDoubleSize + kCodeWidth;
constexpr int kBuyLogRowSize = kIntSize + kTextWidth + kDoubleSize + kDateWidth + 1;
constexpr int kPlayLogRowSize = 2 * kTextWidth + 2 * kDoubleSize;

}  // namespace

void CLotoGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_TOP_LOTTO: return ProcessTopLotto(packet);
        case MT_SHOP: return ProcessShop(packet);
        case MT_BUY_LOG: return ProcessBuyLog(packet);
        case MT_PLAY_LOG: return ProcessPlayLog(packet);
        default: return;
    }
}

void CLotoGame::ProcessTopLotto(CPacket& packet) {
    // These bytes lie ahead of the row count, so they must be passed over first.
    packet.Skip(kIntSize + kDoubleSize);  // not kept
    top.resize(packet.ReadCount(kTopRowSize));
    for (CLotoTop& row : top) {
        row.userId = packet.ReadInt();
        row.avatarUrl = packet.ReadString(kUrlWidth);
        row.exp = packet.ReadInt();
        row.gold = packet.ReadDouble();
        row.userName = packet.ReadString(kNameWidth);
        row.displayName = packet.ReadString(kNameWidth);
        row.win = packet.ReadDouble();
    }
}

void CLotoGame::ProcessShop(CPacket& packet) {
    shop.resize(packet.ReadCount(kShopRowSize));
    for (CLotoShopItem& item : shop) {
        // On the wire the price comes before the code, but the struct declares them the other way
        // round, so the fields are set by name.
        item.id = packet.ReadInt();
        item.kind = packet.ReadByte();
        item.name = packet.ReadString(kTextWidth);
        item.price = packet.ReadDouble();
        item.code = packet.ReadString(kCodeWidth);
    }
}

void CLotoGame::ProcessBuyLog(CPacket& packet) {
    buyLog.resize(packet.ReadCount(kBuyLogRowSize));
    for (CLotoBuyLogItem& item : buyLog) {
        item = {packet.ReadInt(), packet.ReadString(kTextWidth), packet.ReadDouble(),
                packet.ReadString(kDateWidth), packet.ReadByte()};
    }
}

void CLotoGame::ProcessPlayLog(CPacket& packet) {
    playLog.resize(packet.ReadCount(kPlayLogRowSize));
    for (CLotoPlayLogItem& item : playLog) {
        // A braced list is evaluated from left to right, so the members' order is the wire order.
        // Swapping `bet` and `win` in the struct would still compile and would exchange their
        // values.
        item = {packet.ReadString(kTextWidth), packet.ReadDouble(), packet.ReadDouble(),
                packet.ReadString(kTextWidth)};
    }
}
