// Liêng. Suits break no ties, so ties are common: those who drew are dealt again for the same pot, and the
// others may buy in for half of it.
#include <cmath>

#include "rules/lieng/hands.h"
#include "rules/lieng/messages.h"
#include "standin/betting_table.h"
#include "standin/server.h"

namespace standin {
namespace {

using namespace lieng;

constexpr int kSqueezeSeconds = 15;
// Must stay longer than the 5 seconds that a bot may wait in StartBuyIn, or its late request is
// refused.
constexpr int kBuyInSeconds = 8;

// Hands of one kind compare by their points, or else by their middle card.
std::pair<ChiType, int> Strength(CCardSet hand) {
    // Pairs compare by the kind first, and the second number matters only between equal kinds. Two
    // hands of kPoints with 7 and 5 points give a win to the 7, while two with 7 each are equal.
    const ChiType type = GetChiType(hand);
    return {type, type == ChiType::kPoints ? GetPoints(hand) : hand[1].value};
}

// A round goes from dealing to squeezing to betting. OnBettingOver then settles on the single best
// hand, or opens the buying in when several are equal. After that DealAgain leads back to
// squeezing, so a round can pass through several ties before it is settled.
class LiengTable : public BettingTable {
public:
    explicit LiengTable(const TableSetup& setup)
        : BettingTable(setup, {.callBet = MT_LIENG_CALL_BET,
                               .close = MT_LIENG_CLOSE,
                               .setGoldBet = MT_LIENG_SET_GOLD_BET,
                               .setTurn = MT_LIENG_SET_TURN}) {}

private:
    void StartRound() override {
        SetStage(betting::kStageDealing, kDealSeconds, [this] { StartSqueeze(); });
        TakeAntes();
        Deal(CPacket(MT_LIENG_SET_CARD).WriteInt(kHandSize));
        AnnounceStakes();
    }

    // Takes no antes, unlike StartRound. Who plays on is read from `inHand`, which StartBuyIn and
    // BuyIn have set.
    void DealAgain() {
        SetStage(betting::kStageDealingMore, kDealSeconds, [this] { StartSqueeze(); });
        CPacket opening(MT_LIENG_SET_CARD_CONTINUE);
        opening.WriteInt(std::ssize(TakenChairs()));
        for (const int chair : TakenChairs()) opening.WriteInt(IdAt(chair)).WriteInt(bettors_[chair].inHand);
        Deal(opening);
        // WriteCards appends to `opening` itself, so this must follow Deal, which copies the
        // packet for each player.
        BroadcastToViewers(WriteCards(opening, CCardSet::Hidden(kHandSize)));
    }

    // Sends each player `opening`, followed by his cards.
    void Deal(const CPacket& opening) {
        // Each deal uses a new full deck, so cards of the tied hands can come again.
        CCardSet deck = ShuffledDeck({2, kValueAce});
        for (const int chair : TakenChairs()) {
            Bettor& bettor = bettors_[chair];
            // Someone who folded and then bought in must be able to bet again. Those who stay out
            // are marked by `inHand`, not by this flag.
            bettor.folded = false;
            bettor.hand = bettor.inHand ? Draw(deck, kHandSize) : CCardSet::Hidden(kHandSize);
            CPacket packet = opening;
            At(chair)->Send(WriteCards(packet, bettor.hand));
        }
    }

    void StartSqueeze() {
        const auto open = [this](int chair) { Broadcast(CPacket(MT_LIENG_OPEN_CARD).WriteInt(IdAt(chair))); };
        StartTask(kStageSqueezing, kSqueezeSeconds, open, [this] { StartBetting(); });
    }

    void OnRequest(int chair, CPacket& request) override {
        if (request.Type() == MT_REQUEST_LIENG_OPEN_CARD) DoTask(chair);
        if (request.Type() == MT_REQUEST_LIENG_BUY_CARD) BuyIn(chair);
        if (request.Type() != MT_REQUEST_LIENG_CALL_BET) return;
        const BetCode code{request.ReadInt()};
        // The amount is read only for a raise; every other code passes 0.
        OnMoveRequest(chair, code, code == BetCode::kRaise ? request.ReadDouble() : 0);
    }

    // Offers a single raise, the table's bet: a count of 1, then the amount.
    void WriteRaises(CPacket& packet, int /*chair*/) const override { packet.WriteInt(1).WriteDouble(Bet()); }

    CPacket Result(bool othersFolded) const {
        return CPacket(MT_LIENG_GAME_RESULT)
            .WriteInt(std::ssize(TakenChairs()))
            .WriteInt(0 /*no tie*/)
            .WriteInt(othersFolded);
    }

    // No hand is compared here, so the result carries neither the winning kind nor the cards.
    void OnOthersFolded(int winner) override { Settle(winner, Result(true), /*withCards=*/false); }

    void OnBettingOver() override {
        std::vector<int> best = Contenders();
        const auto strength = [this](int chair) { return Strength(bettors_[chair].hand); };
        const auto top = strength(std::ranges::max(best, {}, strength));
        // Keeps the chairs that equal the top. With 7, 7 and 4 points two remain and buying in
        // starts; with 7, 5 and 4 one remains and wins.
        std::erase_if(best, [&](int chair) { return strength(chair) != top; });
        if (best.size() > 1) return StartBuyIn(best);
        Settle(best[0], Result(false).WriteInt(static_cast<int>(top.first)), /*withCards=*/true);
    }

    void StartBuyIn(const std::vector<int>& tied) {
        // Half the pot rounded down, so a pot of 25 gives 12. It is set once per tie, so everyone
        // who buys in pays the same.
        price_ = std::floor(Pot() / 2);
        CPacket packet(MT_LIENG_BUY_CARD_INFOR);
        packet.WriteInt(std::ssize(TakenChairs())).WriteDouble(price_);
        for (const int chair : TakenChairs()) {
            const bool drew = std::ranges::count(tied, chair) > 0;
            // Puts all but the tied players out of the next deal, including those who had not
            // folded. Only BuyIn brings them back.
            bettors_[chair].inHand = drew;
            WriteCards(packet.WriteInt(IdAt(chair)).WriteInt(drew).WriteInt(drew), bettors_[chair].hand);
            if (!drew && At(chair)->isBot && random_.OneIn(2)) {
                // The delay is at least 2 seconds, so the stage set below is in force when the
                // bot's request is checked.
                roundTimers_.After(random_.Between(2, 5), [this, chair] { BuyIn(chair); });
            }
        }
        Broadcast(packet);
        SetStage(kStageBuyingIn, kBuyInSeconds, [this] { DealAgain(); });
    }

    void BuyIn(int chair) {
        CPacket answer(MT_LIENG_BUY_CARD);
        answer.WriteInt(IdAt(chair));
        // Refuses a request that comes outside the stage, from someone who drew or has already
        // bought in, or from someone who cannot pay. Only he hears of it, and nothing changes.
        if (Stage() != kStageBuyingIn || bettors_[chair].inHand || Money(chair) < price_) {
            return At(chair)->Send(answer.WriteInt(0));
        }
        bettors_[chair].inHand = true;
        // The price joins his stake before the figures for the broadcast are read.
        bettors_[chair].stake += price_;
        answer.WriteInt(1).WriteDouble(bettors_[chair].stake);
        Broadcast(answer.WriteDouble(Money(chair)).WriteDouble(Pot()));
    }

    // The layout depends on the stage and on who reads it, so each condition here shapes the
    // packet. With kNoChair the reader is a viewer: he gets stakes and, during betting, who
    // folded, but no cards and no turn options.
    void WriteSnapshot(CPacket& packet, int ownChair) const override {
        const bool isBetting = Stage() == betting::kStageBetting;
        WriteSnapshotHeader(packet);
        if (isBetting) packet.WriteInt(IdAt(TurnChair()));
        packet.WriteDouble(Pot());
        for (const int chair : TakenChairs()) {
            const Bettor& bettor = bettors_[chair];
            WriteStake(packet, chair);
            if (ownChair == kNoChair) {
                if (isBetting) packet.WriteInt(bettor.folded);
                continue;
            }
            packet.WriteInt(bettor.inHand);
            // 1 means that the player has opened his cards, as his task is then done.
            if (Stage() == kStageSqueezing) packet.WriteInt(!HasTask(chair));
            if (isBetting || Stage() == kStageBuyingIn) packet.WriteInt(bettor.folded);
            // A player sees his own hand at any stage, and the others' hands only during the
            // buying in, when StartBuyIn has shown them to all.
            if (chair == ownChair || Stage() == kStageBuyingIn) WriteCards(packet, bettor.hand);
        }
        if (isBetting && ownChair != kNoChair) WriteTurnOptions(packet);
    }

    double price_ = 0;  // of buying in
};

}  // namespace

void AddLieng(Server& server) {
    server.tables.AddGame<LiengTable>(GameId::kLieng);
}

}  // namespace standin
