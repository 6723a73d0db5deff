/*
 * Converts Chắn cards to and from deck indices, names and wire fields, and finds, removes and
 * sorts them in sets. Lookups by kind ignore the copy, while those for a single card compare it
 * too. Both public sorts run the same grouping routine with different passes, and the win checks
 * depend on the order that it leaves.
 */
#include "rules/chan/cards.h"

#include <tuple>

#include <fmt/core.h>

CChanCard CChanCard::From(Origin where) const {
    CChanCard card = *this;
    card.origin = where;
    return card;
}

CChanCard CChanCard::InGroup(Meld kind, int id, int index) const {
    CChanCard card = *this;
    card.meld = kind;
    card.group = id;
    card.groupIndex = index;
    return card;
}

namespace chan {
namespace {

constexpr int kLowestValue = 2;
constexpr int kKindChiChi = kKinds - 1;

constexpr const char* kValueNames[] = {"Nhị", "Tam", "Tứ", "Ngũ", "Lục", "Thất", "Bát", "Cửu"};
constexpr const char* kSuitNames[] = {"Sách", "Vạn", "Văn"};

// Guards the indexing of the name tables and the deck formula. Chi Chi has a value below the
// range, so callers must test for it first.
bool IsSuited(const CCard& card) {
    return card.value >= kLowestValue && card.value <= kHighestValue && card.suit >= 0 && card.suit < kSuits;
}

// So many neighbours that agree in value, or in kind.
struct Grouping {
    int size;
    bool sameKind;
};
constexpr Grouping kChanPairs{2, true};
constexpr Grouping kThrees{3, false};
constexpr Grouping kCaPairs{2, false};

// Sorting first brings equal values and kinds together. Each pass then moves its complete groups
// out of `rest`, and what no pass took goes last. With the chắn passes first, at most one card of
// a kind remains, so a later group of one value has different suits. For example, 3/0, 3/0, 3/1,
// 5/2 (value/suit) gives the chắn of 3/0 and then the two lone cards.
CChanCardSet SortInGroups(CChanCardSet rest, std::initializer_list<Grouping> groupings) {
    std::ranges::sort(rest, {},
                      [](const CChanCard& card) { return std::tuple(card.value, card.suit, card.copy); });
    CChanCardSet sorted;
    for (const auto [size, sameKind] : groupings) {
        for (int first = 0; first + size <= rest.Size();) {
            const CChanCard& last = rest[first + size - 1];
            // In sorted cards it is enough to compare the ends of a group. After a match `first`
            // stays put, because picking has moved the next cards down to it.
            if (sameKind ? last.IsSameKind(rest[first]) : last.value == rest[first].value) {
                for (int taken = 0; taken < size; ++taken) sorted.Add(rest.Pick(first));
            } else {
                ++first;
            }
        }
    }
    sorted.AddSet(rest);
    return sorted;
}

}  // namespace

// Value 5, suit 1, copy 2 gives (5 - 2) * 3 + 1 + 25 * 2 = 60.
int GetIndexCard(const CChanCard& card) {
    if (card.copy < 0 || card.copy >= kCopies) return -1;
    if (card.value == kValueChiChi) return kKindChiChi + kKinds * card.copy;
    return IsSuited(card) ? (card.value - kLowestValue) * kSuits + card.suit + kKinds * card.copy : -1;
}

// The inverse of GetIndexCard, for indices from 0 to kDeckSize - 1: 60 is kind 10 of copy 2, hence
// value 10 / 3 + 2 = 5 and suit 1.
CChanCard CardAt(int deckIndex) {
    const int kind = deckIndex % kKinds;
    const CCard face =
        kind == kKindChiChi ? CCard{kValueChiChi, 0} : CCard{kind / kSuits + kLowestValue, kind % kSuits};
    return {face, deckIndex / kKinds};
}

std::string GetNameCard(const CCard& card) {
    if (card.value == kValueChiChi) return " quân Chi Chi";
    if (!IsSuited(card)) return "";
    return fmt::format(" quân {} {}", kValueNames[card.value - kLowestValue], kSuitNames[card.suit]);
}

int GetCardIndex(const CChanCardSet& cards, const CChanCard& card) {
    for (int i = 0; i < cards.Size(); ++i) {
        if (cards[i].IsSameCard(card)) return i;
    }
    return -1;
}

bool RemoveCard(CChanCardSet& cards, const CChanCard& card) {
    const int index = GetCardIndex(cards, card);
    if (index >= 0) cards.Pick(index);
    return index >= 0;
}

void RemoveCardOrFirst(CChanCardSet& cards, const CChanCard& card) {
    if (!RemoveCard(cards, card) && !cards.IsEmpty()) cards.Pick(0);
}

int CountKind(const CChanCardSet& cards, const CCard& kind) {
    return std::ranges::count_if(cards, [&](const CChanCard& card) { return card.IsSameKind(kind); });
}

// Twins must lie side by side. The extra step passes over the second of a pair, so three of the
// kind followed by another card give the index of the third.
int GetIndexU(const CChanCardSet& cards, const CCard& kind) {
    for (int i = 0; i + 1 < cards.Size(); ++i) {
        if (!cards[i].IsSameKind(kind)) continue;
        if (!cards[i + 1].IsSameKind(kind)) return i;
        ++i;
    }
    return -1;
}

CChanCardSet Sort(const CChanCardSet& cards) {
    return SortInGroups(cards, {kChanPairs, kThrees, kCaPairs});
}

CChanCardSet SortGetCardAlone(const CChanCardSet& cards) {
    return SortInGroups(cards, {kChanPairs, kCaPairs});
}

CChanCard ReadCard(CPacket& packet) {
    return {{packet.ReadInt(), packet.ReadInt()}, packet.ReadInt()};
}

CChanCardSet ReadCards(CPacket& packet, int count) {
    // The test of the bytes left stops a count that is larger than the message. A count of zero or
    // less gives an empty set.
    CChanCardSet cards;
    while (cards.Size() < count && packet.BytesLeft() >= kCardSize) cards.Add(ReadCard(packet));
    return cards;
}

CChanCardSet ReadCountedCards(CPacket& packet) {
    return ReadCards(packet, packet.ReadInt());
}

CPacket& WriteCard(CPacket& packet, const CChanCard& card) {
    return packet.WriteInt(card.value).WriteInt(card.suit).WriteInt(card.copy);
}

}  // namespace chan
