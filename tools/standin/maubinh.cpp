// Mậu Binh. Every player pays every other one bet for each chi that he loses to him. A busted hand loses all
// three, and a special win takes all three without being declared.
#include <bit>

#include "rules/maubinh/messages.h"
#include "standin/card_table.h"
#include "standin/server.h"

namespace standin {
namespace {

using binh::BustReason;
using binh::ChiType;
using binh::SpecialWin;

// Deals each round, collects one arrangement from every player, then compares the hands two by two
// and settles the bets. Players' arrangements come in through OnRequest and the bots' through
// timers, and both end in Accept, which marks the hand as done. Compare runs a second after the
// last hand is done, or when the arranging stage runs out. It reveals first, pays next and writes
// the result last, as the result contains the gold and winnings after payment. The state of the
// round is in hands_, indexed by chair.
constexpr int kArrangingSeconds = 90;
constexpr int kComparingSeconds = 20;
constexpr int kQuickestBotSeconds = 4;
constexpr int kSlowestBotSeconds = 12;

// The defaulted comparison goes through the members in the order of declaration, so the type
// decides first and the values only break ties. This needs the enumerators of ChiType to run from
// weak to strong. The default value is below that of any real chi.
struct Strength {
    auto operator<=>(const Strength&) const = default;

    ChiType type = ChiType::kHighCard;
    std::array<int, binh::kLongChiSize> values{};  // those of the largest group first, then the highest
};

// `groups` is the number of different values. If each other group were a single card, size -
// largest would be groups - 1, so anything more means a second pair. K K 7 7 2 gives 5 - 2 >= 3,
// two pairs; K K 9 7 2 gives 3 >= 4, which is false, so one pair.
ChiType TypeByGroups(int largest, int groups, int size) {
    const bool secondGroup = size - largest >= groups;
    switch (largest) {
        case 1: return ChiType::kHighCard;
        case 2: return secondGroup ? ChiType::kTwoPairs : ChiType::kPair;
        case 3: return secondGroup ? ChiType::kFullHouse : ChiType::kThreeOfAKind;
        default: return ChiType::kFourOfAKind;
    }
}

Strength StrengthOf(const CCardSet& chi) {
    std::array<int, binh::kValueAce + 1> counts{};
    for (const CCard& card : chi) ++counts[card.value];
    Strength strength;
    auto& values = strength.values;
    int groups = 0;
    // Larger groups come first and higher values first within a size, so 7 7 K 3 2 is listed as 7,
    // K, 3, 2 and a pair is compared before its side cards. Unused places stay 0.
    for (int count = kSuitCount; count > 0; --count) {
        for (int value = binh::kValueAce; value > 0; --value) {
            if (counts[value] == count) values[groups++] = value;
        }
    }
    strength.type = TypeByGroups(counts[values[0]], groups, chi.Size());
    // Fewer than five different values means a repeated value or the three-card chi, and neither
    // can be a straight or a flush.
    if (groups < binh::kLongChiSize) return strength;

    // Here A 5 4 3 2 has the ace on top. Moving it to 0 makes the difference of the ends 4, as in
    // other straights, and ranks this one lowest by its five.
    if (values == std::array{binh::kValueAce, 4, 3, 2, 1}) values = {4, 3, 2, 1, 0};
    const bool straight = values.front() - values.back() == binh::kLongChiSize - 1;
    const bool flush = std::ranges::count(chi, chi[0].suit, &CCard::suit) == binh::kLongChiSize;
    if (straight) strength.type = flush ? ChiType::kStraightFlush : ChiType::kStraight;
    if (flush && !straight) strength.type = ChiType::kFlush;
    return strength;
}

// Tries each choice of five cards as a bit mask: 1287 of the 8192 masks for 13 cards. The chosen
// cards are removed from `cards`, so the next call works on the rest.
CCardSet TakeStrongestChi(CCardSet& cards) {
    CCardSet best;
    Strength bestStrength;
    for (unsigned choice = 0; choice < 1U << cards.Size(); ++choice) {
        if (std::popcount(choice) != binh::kLongChiSize) continue;
        CCardSet chi;
        for (int index = 0; index < cards.Size(); ++index) {
            if (choice >> index & 1) chi.Add(cards[index]);
        }
        if (const Strength strength = StrengthOf(chi); strength > bestStrength) {
            best = chi;
            bestStrength = strength;
        }
    }
    cards.RemoveSet(best);
    return best;
}

// The result can't be busted: the second chi comes from cards that the first choice could also
// have used, and the last three were available to the second choice, where any five cards that
// include them are at least as strong.
CCardSet ArrangeGreedily(CCardSet cards) {
    CCardSet arrangement = TakeStrongestChi(cards);
    arrangement.AddSet(TakeStrongestChi(cards));
    arrangement.AddSet(cards);
    return arrangement;
}

struct Hand {
    // `chi` counts from 0.
    Strength Chi(int chi) const {
        return StrengthOf(cards.Slice(chi * binh::kLongChiSize, binh::kLongChiSize));
    }
    // 1 for a special win, 0 for an ordinary hand and -1 for a busted one.
    int Standing() const { return busted ? -1 : specialWin != SpecialWin::kNone; }

    CCardSet cards;  // in slot order once it is done
    SpecialWin specialWin = SpecialWin::kNone;
    bool done = false;
    bool busted = false;
    BustReason bustReason = BustReason::kInvalid;
};

// 1 when the first hand wins that chi, and -1 when it loses it.
int CompareChi(const Hand& hand, const Hand& other, int chi) {
    // Unless both hands are ordinary, their standings decide all three chis alike; two special
    // wins or two busted hands draw.
    const bool ordinary = hand.Standing() == 0 && other.Standing() == 0;
    const auto order = ordinary ? hand.Chi(chi) <=> other.Chi(chi) : hand.Standing() <=> other.Standing();
    return (order > 0) - (order < 0);
}

class MauBinhTable : public CardTable {
public:
    explicit MauBinhTable(const TableSetup& setup) : CardTable(setup), hands_(Chairs()) {}

private:
    void StartRound() override {
        CCardSet deck = ShuffledDeck();
        for (const int chair : TakenChairs()) {
            const CCardSet cards = Draw(deck, binh::kHandSize);
            hands_[chair] = {.cards = cards, .specialWin = binh::GetSpecialWin(cards)};
            CPacket deal(MT_BINH_SET_CARD);
            At(chair)->Send(WriteCountedCards(deal, cards));
            if (!At(chair)->isBot) continue;
            // The timer keeps its own copy of the dealt cards, and the slowest bot is done long
            // before the stage ends.
            roundTimers_.After(random_.Between(kQuickestBotSeconds, kSlowestBotSeconds),
                               [this, chair, cards] { Accept(chair, ArrangeGreedily(cards)); });
        }
        SetStage(binh::kStageArranging, kArrangingSeconds, [this] { Compare(); });
    }

    void OnRequest(int chair, CPacket& request) override {
        if (request.Type() != MT_BINH_DOWN_CARD || !IsRoundRunning() || hands_[chair].done) return;
        request.Skip(kIntSize);  // the declaration
        const CCardSet arrangement = ReadCards(request, binh::kHandSize);
        // Sorting both sides ignores the slots, so the player may reorder the dealt cards but not
        // swap in others. Any other arrangement gets no answer and leaves the hand open for
        // another try.
        if (arrangement.SortedByValue() == hands_[chair].cards.SortedByValue()) Accept(chair, arrangement);
    }

    void Accept(int chair, const CCardSet& arrangement) {
        Hand& hand = hands_[chair];
        // The cards must be stored before the bust check, as Chi reads them by slot. Chi 0 must be
        // the strongest and chi 2 the weakest, with equal strength allowed.
        hand.cards = arrangement;
        hand.done = true;
        hand.busted =
            hand.specialWin == SpecialWin::kNone && (hand.Chi(0) < hand.Chi(1) || hand.Chi(1) < hand.Chi(2));
        CPacket accepted(MT_BINH_DOWN_CARD);
        At(chair)->Send(WriteCards(accepted.WriteInt(static_cast<int>(SpecialWin::kNone)), arrangement));
        Broadcast(CPacket(MT_BINH_NOTIFY_DOWN_CARD).WriteInt(IdAt(chair)).WriteInt(hand.busted));
        if (std::ranges::all_of(TakenChairs(), [this](int each) { return hands_[each].done; })) {
            roundTimers_.After(1, [this] { Compare(); });
        }
    }

    void Reveal(int chair) {
        Hand& hand = hands_[chair];
        // Time ran out for this hand. Members not named here return to their defaults, so
        // specialWin becomes kNone and the hand loses to every hand that isn't busted.
        if (!hand.done)
            hand = {.cards = hand.cards, .done = true, .busted = true, .bustReason = BustReason::kTimeUp};
        CPacket reveal(MT_BINH_OPEN_CARD);
        WriteCards(reveal.WriteInt(IdAt(chair)), hand.cards).WriteInt(/*ask to continue*/ 0);
        Broadcast(reveal.WriteInt(hand.busted).WriteInt(static_cast<int>(hand.bustReason)));
    }

    void Compare() {
        const std::vector<int> chairs = TakenChairs();
        for (const int chair : chairs) Reveal(chair);

        std::vector<std::array<int, binh::kChiCount>> outcomes(Chairs());
        // Each pair is met twice with opposite signs, and paying only on a win moves each bet
        // once; a hand against itself draws. If A wins two chis against B and loses one, A's
        // outcomes add up to 1: B pays two bets and A pays one.
        for (const int chair : chairs) {
            for (const int other : chairs) {
                for (int chi = 0; chi < binh::kChiCount; ++chi) {
                    const int outcome = CompareChi(hands_[chair], hands_[other], chi);
                    outcomes[chair][chi] += outcome;
                    if (outcome > 0) Pay(other, chair, Bet());
                }
            }
        }

        CPacket result(MT_BINH_GAME_RESULT);
        result.WriteInt(std::ssize(chairs)).WriteInt(/*new match*/ 0);
        for (const int chair : chairs) WriteResult(result, chair, outcomes[chair]);
        FinishRound(result, kComparingSeconds);
    }

    void WriteResult(CPacket& packet, int chair, const std::array<int, binh::kChiCount>& outcomes) const {
        const Hand& hand = hands_[chair];
        constexpr int kSpare = 0;
        packet.WriteInt(IdAt(chair)).WriteInt(/*rank*/ 0);
        packet.WriteInt(ExperienceTotal(chair)).WriteInt(ExperienceGained(chair));
        const int balance = outcomes[0] + outcomes[1] + outcomes[2];
        packet.WriteInt(kSpare).WriteInt(kSpare).WriteInt(balance).WriteInt(kSpare);
        packet.WriteDouble(At(chair)->gold).WriteDouble(Winnings(chair)).WriteDouble(kSpare);
        packet.WriteInt(static_cast<int>(hand.specialWin));
        for (int chi = 0; chi < binh::kChiCount; ++chi) packet.WriteInt(static_cast<int>(hand.Chi(chi).type));
        for (const int outcome : outcomes) packet.WriteInt(outcome);
    }

    void WriteSnapshot(CPacket& packet, int ownChair) const override {
        const std::vector<int> chairs = TakenChairs();
        packet.WriteInt(SecondsLeftInStage()).WriteInt(std::ssize(chairs));
        for (const int chair : chairs) {
            const Hand& hand = hands_[chair];
            packet.WriteInt(IdAt(chair)).WriteInt(hand.done).WriteInt(hand.busted);
            packet.WriteInt(static_cast<int>(hand.bustReason));
            // Other players learn whether a hand is done and busted, but the cards go to their
            // owner alone.
            if (chair == ownChair) WriteCards(packet, hand.cards);
        }
    }

    std::vector<Hand> hands_;  // by chair
};

}  // namespace

void AddMauBinh(Server& server) {
    server.tables.AddGame<MauBinhTable>(GameId::kMauBinh);
}

}  // namespace standin
