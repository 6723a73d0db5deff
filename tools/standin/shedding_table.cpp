#include "standin/shedding_table.h"

#include "rules/shared/combinations.h"

namespace standin {
namespace {

constexpr double kSecondsToSeeLastPlay = 1;

}  // namespace

SheddingTable::SheddingTable(const TableSetup& setup, MessageTypes types) : CardTable(setup), types_(types) {}

void SheddingTable::Deal(int handSize) {
    StartTrick();
    hands_.assign(Chairs(), {});
    CCardSet deck = ShuffledDeck();
    for (const int chair : TakenChairs()) {
        hands_[chair] = Draw(deck, handSize).SortedByValue();
        CPacket deal(types_.setCard);
        At(chair)->Send(WriteCountedCards(deal, hands_[chair]));
    }
}

int SheddingTable::HolderOfLowestCard() const {
    return std::ranges::min(TakenChairs(), {}, [this](int chair) { return hands_[chair][0]; });
}

void SheddingTable::StartTrick() {
    tableCards_.Reset();
    lastPlayer_ = kNoChair;
    passed_.clear();
}

void SheddingTable::GiveTurn(int chair) {
    StartTurn(chair, [this, chair] { MoveAutomatically(chair); });
    AnnounceTurn();
}

// A person whose time is up passes, unless he has to lead.
void SheddingTable::MoveAutomatically(int chair) {
    const bool plays = At(chair)->isBot || tableCards_.IsEmpty();
    const CCardSet play = plays ? ChoosePlay(hands_[chair]) : CCardSet();
    if (play.IsEmpty()) return Pass(chair);
    Play(chair, play);
}

// A lead gets rid of the lowest card, in a straight or with its fellows. An answer is the lowest that wins.
CCardSet SheddingTable::ChoosePlay(const CCardSet& hand) const {
    if (TableCards().IsEmpty()) {
        const CCardSet straight = GetRunFrom(hand, hand[0].value, 1);
        return straight.Size() >= kShortestStraight ? straight
                                                    : hand.Slice(0, hand.CountValue(hand[0].value));
    }
    const int size = TableCards().Size();
    const int width = TableCards().CountValue(TableCards()[0].value);
    for (int first = 0; first < hand.Size(); ++first) {
        const CCardSet run = GetRunFrom(hand, hand[first].value, width).Slice(0, size);
        for (const CCardSet& play : {hand.Slice(first, size), run}) {
            if (play.Size() == size && IsLegal(play)) return play;
        }
    }
    return {};
}

void SheddingTable::OnPlayRequest(int chair, CPacket& request) {
    if (chair != TurnChair()) return;
    const CCardSet play = ReadCountedCards(request).SortedByValue();
    const bool held = std::ranges::all_of(play, [&](CCard card) { return hands_[chair].Contains(card); });
    if (!held || !IsLegal(play)) return AnnounceTurn();
    Play(chair, play);
}

void SheddingTable::OnPassRequest(int chair) {
    if (chair == TurnChair()) Pass(chair);
}

void SheddingTable::Play(int chair, const CCardSet& play) {
    EndTurn();
    hands_[chair].RemoveSet(play);
    tableCards_ = play;
    lastPlayer_ = chair;

    CPacket packet(types_.putCard);
    WriteCountedCards(packet.WriteInt(IdAt(chair)), play);
    Broadcast(packet.WriteInt(0));  // the cards stay on the table

    if (hands_[chair].IsEmpty()) {
        return roundTimers_.After(kSecondsToSeeLastPlay, [this, chair] { OnHandShed(chair); });
    }
    GiveTurn(NextChallenger(chair));
}

// Passing on a lead hands the lead on.
void SheddingTable::Pass(int chair) {
    passed_.insert(chair);
    const int challenger = tableCards_.IsEmpty() ? kNoChair : NextChallenger(chair);
    const bool trickOver = challenger == kNoChair;

    CPacket packet(types_.leftTurn);
    packet.WriteInt(IdAt(chair)).WriteInt(0).WriteInt(trickOver);
    if (trickOver) packet.WriteDouble(0);  // nobody pays for a chop here
    Broadcast(packet);

    if (!trickOver) return GiveTurn(challenger);
    const int leader = lastPlayer_ == kNoChair ? NextChair(chair) : lastPlayer_;
    StartTrick();
    GiveTurn(leader);
}

int SheddingTable::NextChallenger(int chair) const {
    for (int next = NextChair(chair); next != chair; next = NextChair(next)) {
        if (next != lastPlayer_ && !passed_.contains(next)) return next;
    }
    return kNoChair;
}

void SheddingTable::OpenHands() const {
    for (const int chair : TakenChairs()) {
        CPacket packet(types_.openCard);
        Broadcast(WriteCountedCards(packet.WriteInt(IdAt(chair)), hands_[chair]));
    }
}

void SheddingTable::PayForCardsLeft(int winner) {
    for (const int chair : TakenChairs()) {
        if (chair != winner) Pay(chair, winner, hands_[chair].Size() * static_cast<double>(Bet()));
    }
}

void SheddingTable::WriteResults(CPacket& packet, int winner) const {
    const std::vector<int> chairs = TakenChairs();
    packet.WriteInt(std::ssize(chairs));
    for (const int chair : chairs) WriteNamedResultRow(packet, chair, chair == winner ? 1 : 2);
}

void SheddingTable::WriteHands(CPacket& packet, int ownChair, bool withCounts) const {
    for (const int chair : TakenChairs()) {
        packet.WriteInt(IdAt(chair));
        if (withCounts) packet.WriteInt(hands_[chair].Size());
        if (chair == ownChair) WriteCards(packet, hands_[chair]);
    }
}

void SheddingTable::WriteTrick(CPacket& packet) const {
    packet.WriteInt(tableCards_.Size()).WriteInt(IdAt(lastPlayer_));
    WriteCards(packet, tableCards_).WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn());
}

}  // namespace standin
