// The cards of Chắn: four copies each of 25 kinds, which are Nhị (2) to Cửu (9) in the suits Sách, Vạn and
// Văn, and Chi Chi. Two cards of one kind are a chắn; two of one value and different suits are a cạ.
#pragma once

#include <string>

#include "core/net/packet.h"
#include "rules/shared/card_list.h"

struct CChanCard : CCard {
    enum class Origin { kUnknown, kDiscarded, kDrawn };
    enum class Meld { kNone, kEaten, kChiu };

    bool IsSameKind(const CCard& other) const { return value == other.value && suit == other.suit; }
    bool IsSameCard(const CChanCard& other) const { return IsSameKind(other) && copy == other.copy; }
    CChanCard From(Origin where) const;
    CChanCard InGroup(Meld kind, int id, int index) const;

    int copy = kHidden;
    Origin origin = Origin::kUnknown;

    // In an eaten row.
    Meld meld = Meld::kNone;
    int group = -1;       // counted from 1 by the server
    int groupIndex = -1;  // 0 for the card that was taken, then the player's own
};

// Its own lookups go by kind. Those below tell the copies apart.
using CChanCardSet = CCardList<CChanCard>;

namespace chan {

inline constexpr int kValueChiChi = 1;
inline constexpr int kHighestValue = 9;
inline constexpr int kSuits = 3;
inline constexpr int kKinds = 25;
inline constexpr int kCopies = 4;
inline constexpr int kDeckSize = kKinds * kCopies;
inline constexpr int kHandSize = 19;
inline constexpr int kDealerHandSize = kHandSize + 1;

// The deck runs through the kinds once for each copy, with Chi Chi last. -1 for a card that it lacks.
int GetIndexCard(const CChanCard& card);
CChanCard CardAt(int deckIndex);
// " quân Ngũ Vạn", to end a sentence with. Empty for a hidden card.
std::string GetNameCard(const CCard& card);

// -1 when the card is not there.
int GetCardIndex(const CChanCardSet& cards, const CChanCard& card);
// Tells whether the card was there.
bool RemoveCard(CChanCardSet& cards, const CChanCard& card);
// A hidden hand cannot tell which card has left it, so it gives up its first.
void RemoveCardOrFirst(CChanCardSet& cards, const CChanCard& card);
int CountKind(const CChanCardSet& cards, const CCard& kind);
// The first card of the kind that has no twin after it, or -1. The last card is not looked at.
int GetIndexU(const CChanCardSet& cards, const CCard& kind);

// Chắn pairs, then threes of one value, cạ pairs and lone cards, each in the order of the kinds.
CChanCardSet Sort(const CChanCardSet& cards);
// The same without the threes, which leaves the card that the hand waits on last.
CChanCardSet SortGetCardAlone(const CChanCardSet& cards);

// On the wire a card is its value, suit and copy.
inline constexpr int kCardSize = 3 * kIntSize;

CChanCard ReadCard(CPacket& packet);
// Reads `count` cards, or as many as the message holds.
CChanCardSet ReadCards(CPacket& packet, int count);
CChanCardSet ReadCountedCards(CPacket& packet);
CPacket& WriteCard(CPacket& packet, const CChanCard& card);

}  // namespace chan
