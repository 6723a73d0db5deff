/*
 * Reads the records from a packet and finds the names of the hands. Designated initialisers must
 * follow the order of the members and are evaluated in it, so moving a member in a record also
 * moves its read.
 */
#include "games/minipoker/records.h"

namespace minipoker {
namespace {

Cards ReadCards(CPacket& packet) {
    Cards cards;
    for (int& card : cards) card = packet.ReadInt();
    return cards;
}

Outcome ReadOutcome(CPacket& packet) {
    return {.stake = packet.ReadDouble(), .win = packet.ReadDouble()};
}

}  // namespace

std::string_view GetTypeMiniPokerWin(Hand hand) {
    switch (hand) {
        case Hand::kHighPair: return "Đôi J+";
        case Hand::kTwoPairs: return "Hai đôi";
        case Hand::kThreeOfAKind: return "Sám";
        case Hand::kStraight: return "Sảnh";
        case Hand::kFlush: return "Thùng";
        case Hand::kFullHouse: return "Cù lũ";
        case Hand::kFourOfAKind: return "Tứ quý";
        case Hand::kStraightFlush: return "Thùng phá sảnh";
        // Reached by kNothing and by any number without an enumerator, since Read casts the
        // server's int unchecked.
        default: return "";
    }
}

Spin Spin::Read(CPacket& packet) {
    return {.hand = Hand{packet.ReadInt()},
            .number = packet.ReadInt(),
            .cards = ReadCards(packet),
            .userId = packet.ReadInt(),
            .goldAfterStake = packet.ReadDouble(),
            .goldAfterWin = packet.ReadDouble(),
            .win = packet.ReadDouble()};
}

// The reads must add up to kWireSize: a time, two names, two doubles and an int.
TopRow TopRow::Read(CPacket& packet) {
    return {.time = packet.ReadString(kTimeWidth),
            .userName = packet.ReadString(kNameWidth),
            .displayName = packet.ReadString(kNameWidth),
            .outcome = ReadOutcome(packet),
            .hand = Hand{packet.ReadInt()}};
}

std::string_view TopRow::Title() const {
    // The limit is strict and the payment includes the stake. At a stake of 500 a straight flush
    // must pay more than 2,000,000 to bear the jackpot's title.
    const bool isJackpot = hand == Hand::kStraightFlush && outcome.Paid() > outcome.stake * kJackpotStakes;
    return isJackpot ? "Nỗ quỹ thưởng" : GetTypeMiniPokerWin(hand);
}

HistoryRow HistoryRow::Read(CPacket& packet) {
    return {.time = packet.ReadString(kTimeWidth),
            .outcome = ReadOutcome(packet),
            .cards = packet.ReadString(kCardListWidth)};
}

}  // namespace minipoker
