// Cards in messages. Each is two ints, its value and its suit.
#pragma once

#include "core/net/packet.h"
#include "rules/shared/card_list.h"

inline constexpr int kCardWireSize = 2 * kIntSize;

// The values that a game's cards can have.
struct ValueRange {
    int lowest = 1;
    int highest = 13;
};

// A card that the deck lacks reads as hidden.
CCard ReadCard(CPacket& packet, ValueRange values = {});
// Reads `count` cards, or as many as the message holds, and keeps each card of the deck once.
CCardSet ReadCards(CPacket& packet, int count, ValueRange values = {});
// The same for a count that is followed by its cards.
CCardSet ReadCountedCards(CPacket& packet, ValueRange values = {});

CPacket& WriteCard(CPacket& packet, CCard card);

template <typename Card>
CPacket& WriteCards(CPacket& packet, const CCardList<Card>& cards) {
    for (const Card& card : cards) WriteCard(packet, card);
    return packet;
}

template <typename Card>
CPacket& WriteCountedCards(CPacket& packet, const CCardList<Card>& cards) {
    return WriteCards(packet.WriteInt(cards.Size()), cards);
}
