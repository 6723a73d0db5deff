/*
 * Adds up card points, picks out eaten cards, and converts laid-down cards to and from packets,
 * where reader and writer must keep the same order of fields.
 */
#include "rules/phom/card.h"

#include "rules/shared/card_wire.h"

namespace phom {

int GetSum(const CPhomCardSet& cards) {
    int sum = 0;
    for (const CPhomCard& card : cards) sum += card.value;
    return sum;
}

CPhomCardSet GetEatenCards(const CPhomCardSet& cards) {
    return cards.Where([](const CPhomCard& card) { return card.eaten; });
}

CPhomCardSet ReadLaidCards(CPacket& packet) {
    CPhomCardSet cards;
    for (int left = packet.ReadCount(kCardWireSize + kIntSize); left > 0; --left) {
        // The braces guarantee that the card is read before its group.
        const CPhomCard card{ReadCard(packet), /*eaten=*/false, packet.ReadInt()};
        // Hidden and repeated cards are dropped only after their group is read, so the next entry
        // stays in step.
        if (!card.IsHidden() && !cards.Contains(card)) cards.Add(card);
    }
    return cards;
}

CPacket& WriteLaidCards(CPacket& packet, const CPhomCardSet& cards) {
    packet.WriteInt(cards.Size());
    for (const CPhomCard& card : cards) WriteCard(packet, card).WriteInt(card.groupId);
    return packet;
}

}  // namespace phom
