/*
 * Writes cards into a packet and reads them back, dropping invalid and repeated ones.
 */
#include "rules/shared/card_wire.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace {

TEST(CardWire, KeepsEachCardOfTheDeckOnceAndStaysInStep) {
    CPacket packet;
    WriteCountedCards(packet, CCardSet{{1, 0}, {0, 0}, {14, 0}, {5, 4}, {5, -1}, {-1, -1}, {1, 0}, {13, 3}});
    // The number behind the cards comes back intact only if the reader consumes exactly what the
    // writer produced.
    packet.WriteInt(77);

    EXPECT_EQ(ReadCountedCards(packet), Cards("3s 2h"));
    EXPECT_EQ(packet.ReadInt(), 77);
}

TEST(CardWire, ReadsNoMoreCardsThanTheMessageHolds) {
    CPacket packet;
    WriteCards(packet, CCardSet{{14, 2}, {2, 0}});

    EXPECT_EQ(ReadCards(packet, 2'000'000'000, {.lowest = 3, .highest = 14}), (CCardSet{{14, 2}}));
    EXPECT_FALSE(packet.WasOverrun());
}

}  // namespace
