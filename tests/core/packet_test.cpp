/*
 * Checks both directions of the message format: the bytes that a packet writes, and the fields
 * read back from a frame that Wire built. The reading tests also feed short bodies, false counts
 * and odd numbers, which must give harmless values.
 */
#include "core/net/packet.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/wire.h"

namespace {

// The frame is a local, so the packet has to keep its own copy of the bytes. Passing a used packet
// as the slot shows what is left of its earlier message.
CPacket Received(const Wire& wire, CPacket slot = CPacket()) {
    const Bytes frame = wire.Frame();
    std::span<const std::uint8_t> bytes(frame);
    EXPECT_EQ(slot.CutFrame(bytes), CPacket::Cut::kWhole);
    return slot;
}

TEST(Packet, WritesLittleEndianFieldsBehindLengthAndType) {
    EXPECT_EQ(CPacket(103).ToFrame(), (Bytes{8, 0, 0, 0, 0x67, 0, 0, 0}));

    CPacket packet(0x0102);
    // The frame takes 8 + 4 + 8 + 5 + 3 = 28 bytes. A short text is padded with zeros, and one
    // that fills its width gets no closing zero.
    packet.WriteInt(-1).WriteDouble(1.0).WriteString("abc", 5).WriteString("too long", 3);
    EXPECT_EQ(packet.ToFrame(), (Bytes{28, 0, 0, 0, 2,    1,    0,   0,   0xFF, 0xFF, 0xFF, 0xFF, 0,   0,
                                       0,  0, 0, 0, 0xF0, 0x3F, 'a', 'b', 'c',  0,    0,    't',  'o', 'o'}));
}

TEST(Packet, ReadsTextsUpToTheirFirstZeroOrTheirWidth) {
    CPacket packet = Received(Wire(1).Text("ab", 30).Text("full", 4).Byte(200).Int(-7).Double(5e12));
    EXPECT_EQ(packet.ReadString(30), "ab");
    EXPECT_EQ(packet.ReadString(4), "full");
    EXPECT_EQ(packet.ReadByte(), 200);
    EXPECT_EQ(packet.ReadInt(), -7);
    EXPECT_EQ(packet.ReadDouble(), 5e12);
    EXPECT_FALSE(packet.WasOverrun());
}

TEST(Packet, ReadingPastTheBodyNeverShowsTheSlotsEarlierMessage) {
    CPacket packet = Received(Wire(2).Byte(1), Received(Wire(1).Text(std::string(100, 'x'), 100)));
    EXPECT_EQ(packet.ReadInt(), 0);
    EXPECT_EQ(packet.ReadString(30), "");
    EXPECT_EQ(packet.ReadDouble(), 0);
    EXPECT_TRUE(packet.WasOverrun());
}

TEST(Packet, BoundsCountsByTheBytesLeft) {
    // After the count 9 bytes are left, enough for two rows of 4, so larger announcements are cut
    // to 2.
    for (const auto& [announced, rows] : {std::pair{1, 1}, {2, 2}, {2'000'000'000, 2}, {-5, 0}}) {
        EXPECT_EQ(Received(Wire(1).Int(announced, 7, 8).Byte(9)).ReadCount(4), rows) << announced;
    }
}

TEST(Packet, ReadsOnlyFiniteDoubles) {
    CPacket packet = Received(Wire(1).Double(NAN).Double(-INFINITY).Double(1e300));
    EXPECT_EQ(packet.ReadDouble(), 0);
    EXPECT_EQ(packet.ReadDouble(), 0);
    EXPECT_LT(packet.ReadDouble(), 1e16);
}

}  // namespace
