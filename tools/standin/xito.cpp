// Xì Tố, with the cards from seven to ace. There is a round of betting after each of the second to the fifth
// card. Of equal hands the first wins.
#include <cmath>

#include "rules/xito/messages.h"
#include "standin/betting_table.h"
#include "standin/server.h"

namespace standin {
namespace {

using namespace xito;

constexpr ValueRange kDeck{7, kValueAce};
constexpr int kTaskSeconds = 12;
// The order is part of the packet: WriteRaises sends the flags and then the amounts in this
// sequence.
constexpr BetCode kRaises[] = {BetCode::kRaise, BetCode::kRaiseHalf, BetCode::kRaiseQuarter,
                               BetCode::kRaiseDouble, BetCode::kAllIn};

// How often each value occurs, and the value: the most frequent first, and then the highest.
using Groups = std::vector<std::pair<int, int>>;

// The cards 9 9 8 8 7 give (2,9), (2,8), (1,7). Two such lists compare from the front, so between
// hands of one type the higher pair decides before the odd card does.
Groups GroupsOf(const CCardSet& hand) {
    Groups groups;
    for (int value = kDeck.lowest; value <= kDeck.highest; ++value) {
        if (const int count = hand.CountValue(value); count > 0) groups.emplace_back(count, value);
    }
    std::ranges::sort(groups, std::greater());
    return groups;
}

// The hand needs at least one card within kDeck, because groups[0] is read unchecked. Shorter
// hands are typed too, but without straights and flushes, which are tested after the size check.
HandType TypeOf(const CCardSet& hand) {
    const Groups groups = GroupsOf(hand);
    const bool withPair = groups.size() > 1 && groups[1].first == 2;
    if (groups[0].first == 4) return HandType::kTuQuy;
    if (groups[0].first == 3) return withPair ? HandType::kCuLu : HandType::kSamCo;
    if (groups[0].first == 2) return withPair ? HandType::kThu : HandType::kDoi;
    if (hand.Size() < kFullHand) return HandType::kMauThau;

    // The five values all differ by now, so a span of four means a run: 7 to 11 gives 11 - 7 = 4,
    // while 7, 8, 9, 10, 12 gives 5.
    const bool straight = groups.front().second - groups.back().second == kFullHand - 1;
    const bool flush = std::ranges::count(hand, hand[0].suit, &CCard::suit) == kFullHand;
    if (flush) return straight ? HandType::kThungPhaSanh : HandType::kThung;
    return straight ? HandType::kSanh : HandType::kMauThau;
}

// StartRound deals, StartChoice lets each player pick his open card, and betting begins. When a
// round of betting ends, OnBettingOver either deals another card through DealOneMore or, with full
// hands, picks the winner. The fifth card passes through StartSqueeze before its betting.
class XiToTable : public BettingTable {
public:
    explicit XiToTable(const TableSetup& setup)
        : BettingTable(setup, {.callBet = MT_XITO_CALL_BET,
                               .close = MT_XITO_CLOSE_CARD,
                               .setGoldBet = MT_XITO_SET_GOLD_BET,
                               .setTurn = MT_XITO_SET_TURN}) {}

private:
    CCardSet& Hand(int chair) { return bettors_[chair].hand; }
    // The first taken chair speaks for the whole table, which works because DealOneMore lengthens
    // the hand at every taken chair. At least one chair must be taken.
    int CardsEach() const { return bettors_[TakenChairs()[0]].hand.Size(); }

    void StartRound() override {
        SetStage(betting::kStageDealing, kDealSeconds, [this] { StartChoice(); });
        TakeAntes();
        deck_ = ShuffledDeck(kDeck);
        for (const int chair : TakenChairs()) {
            Hand(chair) = Draw(deck_, kFirstCards);
            SendFirstCards(chair);
        }
    }

    void SendFirstCards(int chair) {
        CPacket packet(MT_XITO_SET_CARD);
        At(chair)->Send(WriteCountedCards(packet, Hand(chair)));
    }

    // The snapshot of the deal has no room for the player's cards.
    void OnArrived(Account& player) override {
        if (IsPlaying(player) && Stage() == betting::kStageDealing) SendFirstCards(ChairOf(player));
    }

    void StartChoice() {
        const auto showSecond = [this](int chair) {
            CPacket packet(MT_XITO_OPEN_CARD);
            Broadcast(WriteCard(packet.WriteInt(IdAt(chair)), Hand(chair)[1]));
        };
        StartTask(kStageChoosing, kTaskSeconds, showSecond, [this] {
            AnnounceStakes();
            StartBetting();
        });
    }

    void DealOneMore() {
        // A folded hand gets a blank instead of a card from the deck, so that the hands stay
        // equally long for CardsEach.
        for (const int chair : TakenChairs())
            Hand(chair).Add(bettors_[chair].folded ? CCard{} : deck_.Pick(0));
        SetStage(betting::kStageDealingMore, kDealSeconds,
                 [this] { CardsEach() == kFullHand ? StartSqueeze() : StartBetting(); });
        for (const int chair : TakenChairs()) At(chair)->Send(NewCards(chair));
        BroadcastToViewers(NewCards(kNoChair));
    }

    // A player learns the type of his own hand only, and without the card that he has yet to squeeze.
    CPacket NewCards(int ownChair) {
        CPacket packet(MT_XITO_SET_CARD_CONTINUE);
        // Counts from 0 for the third card: 3 - 2 - 1 = 0, then 1 and 2. It relies on the new
        // cards being in the hands already.
        const int deal = CardsEach() - kFirstCards - 1;
        packet.WriteInt(deal);
        if (deal != kDealFromHost) packet.WriteInt(IdAt(Contenders()[0]));
        packet.WriteInt(std::ssize(TakenChairs()));
        for (const int chair : TakenChairs()) {
            WriteCard(packet.WriteInt(IdAt(chair)), *Hand(chair).GetLast());
            // At most four cards are passed, so TypeOf cannot report a straight or a flush here.
            packet.WriteInt(chair == ownChair ? static_cast<int>(TypeOf(Hand(chair).Slice(0, kFullHand - 1)))
                                              : 0);
        }
        return packet;
    }

    void StartSqueeze() {
        const auto showFifth = [this](int chair) {
            const int type = static_cast<int>(TypeOf(Hand(chair)));
            Broadcast(CPacket(MT_XITO_OPEN_CARD_CONTINUE).WriteInt(IdAt(chair)).WriteInt(type));
        };
        StartTask(kStageSqueezing, kTaskSeconds, showFifth, [this] { StartBetting(); });
    }

    void OnRequest(int chair, CPacket& request) override {
        if (request.Type() == MT_REQUEST_OPENT_CARD && Stage() == kStageChoosing && HasTask(chair)) {
            // Index 1 is the open card. A 0 asks for the first card to be shown, so the two change
            // places before DoTask runs. HasTask above bars a swap once the choice is made.
            if (request.ReadInt() == 0) std::swap(Hand(chair)[0], Hand(chair)[1]);
            DoTask(chair);
        } else if (request.Type() == MT_REQUEST_OPENT_CARD_CONTINUE && Stage() == kStageSqueezing) {
            DoTask(chair);
        } else if (request.Type() == MT_REQUEST_XI_TO_CALL_BET && chair == TurnChair()) {
            const BetCode code{request.ReadInt()};
            OnMoveRequest(chair, code, RaiseOf(chair, code));
        }
    }

    // The raise comes on top of the amount to call. With a pot of 1010 a quarter is floor(252.5) =
    // 252. With a bet of 100 and 300 to call, double is 2 * 300 = 600, and with nothing to call it
    // is 200. Codes that are no raise give 0.
    double RaiseOf(int chair, BetCode code) const {
        switch (code) {
            case BetCode::kRaise: return Bet();
            case BetCode::kRaiseQuarter: return std::floor(Pot() / 4);
            case BetCode::kRaiseHalf: return std::floor(Pot() / 2);
            case BetCode::kRaiseDouble: return 2 * std::max<double>(AmountToCall(chair), Bet());
            case BetCode::kAllIn: return Money(chair) - AmountToCall(chair);
            default: return 0;
        }
    }

    void WriteRaises(CPacket& packet, int chair) const override {
        const double toCall = AmountToCall(chair);
        // Call and raise must fit together: with 1000 in hand and 300 to call, a raise of 700 is
        // allowed and 701 is not.
        for (const BetCode code : kRaises) packet.WriteInt(toCall + RaiseOf(chair, code) <= Money(chair));
        for (const BetCode code : kRaises) packet.WriteDouble(RaiseOf(chair, code));
        packet.WriteDouble(toCall);
    }

    CPacket Result(bool othersFolded) const {
        return CPacket(MT_XITO_GAME_RESULT).WriteInt(std::ssize(TakenChairs())).WriteInt(othersFolded);
    }

    void OnOthersFolded(int winner) override { Settle(winner, Result(true), /*withCards=*/false); }

    void OnBettingOver() override {
        if (CardsEach() < kFullHand) return DealOneMore();
        // HandType has to run from weakest to strongest, because the type is compared first and
        // the groups only break ties. Two hands with a pair of nines are parted by their odd
        // cards, (1,12) beating (1,11), and suits do not count.
        const int winner = std::ranges::max(Contenders(), {}, [this](int chair) {
            return std::pair(TypeOf(Hand(chair)), GroupsOf(Hand(chair)));
        });
        Settle(winner, Result(false).WriteInt(static_cast<int>(TypeOf(Hand(winner)))), /*withCards=*/true);
    }

    // A viewer passes kNoChair, which matches no chair, so he sees each hand as an opponent does.
    // While a player is still choosing, his whole hand is hidden, since it is not settled which
    // card will be open.
    CCardSet HandAsSeen(int chair, int ownChair) const {
        CCardSet hand = bettors_[chair].hand;
        if (chair == ownChair) return hand;
        if (bettors_[chair].folded || (Stage() == kStageChoosing && HasTask(chair))) {
            return CCardSet::Hidden(hand.Size());
        }
        hand[0] = CCard{};
        return hand;
    }

    void WriteSnapshot(CPacket& packet, int ownChair) const override {
        WriteSnapshotHeader(packet);
        if (Stage() != betting::kStageDealing && Stage() != kStageChoosing)
            return WriteBettors(packet, ownChair);
        for (const int chair : TakenChairs()) {
            packet.WriteInt(IdAt(chair));
            if (Stage() != kStageChoosing) continue;
            const CCardSet hand = HandAsSeen(chair, ownChair);
            ownChair == kNoChair ? WriteCard(packet, hand[1])
                                 : WriteCards(packet.WriteInt(!HasTask(chair)), hand);
        }
    }

    void WriteBettors(CPacket& packet, int ownChair) const {
        const bool isBetting = Stage() == betting::kStageBetting;
        if (isBetting) packet.WriteInt(IdAt(TurnChair()));
        packet.WriteDouble(Pot()).WriteInt(CardsEach());
        for (const int chair : TakenChairs()) {
            WriteStake(packet, chair).WriteInt(bettors_[chair].folded);
            // Set once a player with a full hand has finished squeezing. The field is absent while
            // another card is being dealt.
            if (Stage() != betting::kStageDealingMore)
                packet.WriteInt(CardsEach() == kFullHand && !HasTask(chair));
            WriteCards(packet, HandAsSeen(chair, ownChair));
        }
        if (isBetting && ownChair != kNoChair) WriteTurnOptions(packet.WriteInt(0));
    }

    CCardSet deck_;
};

}  // namespace

void AddXiTo(Server& server) {
    server.tables.AddGame<XiToTable>(GameId::kXiTo);
}

}  // namespace standin
