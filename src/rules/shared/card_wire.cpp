/*
 * Turns pairs of ints into cards and back, checking incoming cards against the game's value range
 * and the four suits.
 */
#include "rules/shared/card_wire.h"

CCard ReadCard(CPacket& packet, ValueRange values) {
    // Braces evaluate from left to right, so the value is read before the suit.
    const CCard card{packet.ReadInt(), packet.ReadInt()};
    const bool inDeck = card.value >= values.lowest && card.value <= values.highest && card.suit >= 0 &&
                        card.suit < kSuitCount;
    return inDeck ? card : CCard{};
}

CCardSet ReadCards(CPacket& packet, int count, ValueRange values) {
    CCardSet cards;
    for (int left = std::min(count, packet.BytesLeft() / kCardWireSize); left > 0; --left) {
        const CCard card = ReadCard(packet, values);
        // A dropped card has still been read, so the next pair stays aligned.
        if (!card.IsHidden() && !cards.Contains(card)) cards.Add(card);
    }
    return cards;
}

CCardSet ReadCountedCards(CPacket& packet, ValueRange values) {
    return ReadCards(packet, packet.ReadCount(kCardWireSize), values);
}

CPacket& WriteCard(CPacket& packet, CCard card) {
    return packet.WriteInt(card.value).WriteInt(card.suit);
}
