/*
 * Gives card games a deck, one timed turn at a time and the books of a round. StartTurn arms a
 * single timer, which EndTurn or the next StartTurn cancels. Pay moves gold and notes it in
 * winnings_, from which the experience and the result rows are worked out. A game therefore makes
 * its payments first, writes its rows next and calls FinishRound last.
 */
#include "standin/card_table.h"

#include <cmath>

namespace standin {
namespace {

constexpr int kQuickestThoughtMs = 900;
constexpr int kSlowestThoughtMs = 1800;
constexpr int kExperienceForWinning = 10;
constexpr int kExperienceForPlaying = 2;

}  // namespace

CardTable::CardTable(const TableSetup& setup) : Table(setup), turnTimer_(clock_), winnings_(Chairs()) {}

CCardSet CardTable::ShuffledDeck(ValueRange values) {
    CCardSet deck;
    for (int value = values.lowest; value <= values.highest; ++value) {
        for (int suit = 0; suit < kSuitCount; ++suit) deck.Add({value, suit});
    }
    random_.Shuffle(deck);
    return deck;
}

CCardSet CardTable::Draw(CCardSet& deck, int count) {
    const CCardSet drawn = deck.Slice(0, count);
    deck = deck.Slice(count, deck.Size());
    return drawn;
}

void CardTable::StartTurn(int chair, std::function<void()> automaticMove, int seconds) {
    // Cancels the timer of the turn before, so that its automatic move cannot run during this one.
    EndTurn();
    turnChair_ = chair;
    turnEnd_ = clock_.Now() + seconds;
    const double thought = random_.Between(kQuickestThoughtMs, kSlowestThoughtMs) / 1000.0;
    turnTimer_.After(At(chair)->session ? seconds : thought, std::move(automaticMove));
}

void CardTable::EndTurn() {
    turnTimer_.Cancel();
    turnChair_ = kNoChair;
}

int CardTable::SecondsLeftInTurn() const {
    return std::max(0, static_cast<int>(std::lround(turnEnd_ - clock_.Now())));
}

int CardTable::IdAt(int chair) const {
    return At(chair) ? At(chair)->id : -1;
}

double CardTable::Pay(int payer, int payee, double amount) {
    // A payer with 60 who owes 100 pays 60. Both sides are booked with that amount, so the
    // winnings of a round add up to zero.
    const double paid = std::min(amount, At(payer)->gold);
    At(payer)->gold -= paid;
    At(payee)->gold += paid;
    winnings_[payer] -= paid;
    winnings_[payee] += paid;
    return paid;
}

int CardTable::ExperienceGained(int chair) const {
    return Winnings(chair) > 0 ? kExperienceForWinning : kExperienceForPlaying;
}

int CardTable::ExperienceTotal(int chair) const {
    return At(chair)->experience + ExperienceGained(chair);
}

CPacket& CardTable::WriteResultRow(CPacket& packet, int chair, int rank) const {
    return WriteEarnings(packet.WriteInt(IdAt(chair)).WriteInt(rank), chair);
}

CPacket& CardTable::WriteEarnings(CPacket& packet, int chair) const {
    packet.WriteInt(ExperienceTotal(chair)).WriteInt(ExperienceGained(chair));
    return packet.WriteInt(0)
        .WriteInt(0)
        .WriteDouble(At(chair)->gold)
        .WriteDouble(Winnings(chair))
        .WriteDouble(0);
}

CPacket& CardTable::WriteNamedResultRow(CPacket& packet, int chair, int rank) const {
    return WriteResultRow(packet, chair, rank)
        .WriteString(At(chair)->userName, kNameWidth)
        .WriteString(At(chair)->displayName, kNameWidth);
}

void CardTable::FinishRound(const CPacket& result, int resultSeconds) {
    EndTurn();
    EndRound(resultSeconds);
    Broadcast(result);
    // The experience depends on winnings_, so it must be credited before they are cleared;
    // afterwards even the winners would get the points for merely playing.
    for (const int chair : TakenChairs()) At(chair)->experience = ExperienceTotal(chair);
    std::ranges::fill(winnings_, 0);
}

}  // namespace standin
