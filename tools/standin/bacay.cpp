// Ba Cây, with the cards from the ace to the nine. The highest card draws the bank. The higher score wins a
// bet at even money, and a tie goes to the best card: by suit, then by value.
#include "rules/bacay/messages.h"
#include "standin/card_table.h"
#include "standin/server.h"

namespace standin {
namespace {

using bacay::SideBetKind;

constexpr ValueRange kValues{1, 9};
constexpr int kDrawSeconds = 4;
constexpr int kBettingSeconds = 20;
constexpr int kDealSeconds = 2;
constexpr int kSqueezeSeconds = 12;
constexpr int kShowdownSeconds = 1;
constexpr int kSlowestBotSeconds = 5;
// Limits one bet, own or side, in table bets: at a table bet of 100, MayBet takes amounts from 100
// to 2000.
constexpr int kMostTableBets = 20;
constexpr int kPanelRows = 4;

struct Player {
    CCardSet hand;
    double bet = 0;
    bool opened = false;
};

// A ké cửa backs the receiver against the banker, and a cược biên backs the sender against the receiver.
struct SideBet {
    bool IsFrontier() const { return kind == SideBetKind::kFrontier; }
    // Whether the chair's own money is at stake in it.
    bool IsHeldBy(int chair) const { return chair == sender || (chair == receiver && IsFrontier()); }

    SideBetKind kind;
    int sender;
    int receiver;
    double amount;
    // Rows count from 1 and are fixed when the bet is made, one in the sender's panel and one in
    // the receiver's.
    int senderRow;
    int receiverRow;
};

class BaCayTable : public CardTable {
public:
    explicit BaCayTable(const TableSetup& setup) : CardTable(setup) {}

private:
    int StageTime(int seconds) const override { return seconds * bacay::kMillisecondsPerSecond; }
    bool IsBanker(int chair) const override { return chair == banker_; }
    // Clears the role along with the chair, so that whoever sits there next is not taken for the
    // banker before a new draw.
    void OnChairLeft(int chair) override {
        if (IsBanker(chair)) banker_ = kNoChair;
    }

    // --- The round

    void StartRound() override {
        // Indexed by chair number. The bet starts at the table's, so a player who sets nothing
        // still plays for that much.
        players_.assign(Chairs(), {.bet = static_cast<double>(Bet())});
        sideBets_.clear();
        Broadcast(CPacket(MT_BA_CAY_START_GAME));
        SetStage(bacay::kStageBankerDraw, kDrawSeconds, [this] { OpenBetting(); });
        // This one card serves to pick the banker. It is shown after 1 second, OpenBetting
        // compares it when the stage ends at 4, and the deal in CloseBetting replaces it.
        Deal(MT_BA_CAY_SELECT_BANKER_CARD, 1);
        roundTimers_.After(1, [this] { Broadcast(CPacket(MT_BA_CAY_OPEN_BANKER_CARD)); });
    }

    // Each call shuffles a full deck, so the cards of the draw are back in it for the hands. Draw
    // takes them off this deck, so no two chairs share a card.
    void Deal(int messageType, int cardsEach) {
        CCardSet deck = ShuffledDeck(kValues);
        CPacket deal(messageType);
        deal.WriteInt(std::ssize(TakenChairs()));
        for (const int chair : TakenChairs()) {
            players_[chair].hand = Draw(deck, cardsEach);
            WriteCards(deal.WriteInt(IdAt(chair)), players_[chair].hand);
        }
        Broadcast(deal);
    }

    void OpenBetting() {
        // Uses the order of the cards themselves, not Beats, because a hand holds a single card
        // here. At least one chair must be taken, since std::ranges::max needs a range that is not
        // empty.
        banker_ = std::ranges::max(TakenChairs(), {}, [this](int chair) { return players_[chair].hand[0]; });
        Broadcast(CPacket(MT_BA_CAY_SET_BANKER).WriteInt(IdAt(banker_)));
        SetStage(bacay::kStageBetting, kBettingSeconds, [this] { CloseBetting(); });
        LetBotsMove([this](int chair) {
            // Five table bets lie within MayBet's limits. If the bot is the banker, both moves are
            // refused, and if the next chair is the banker, AddSideBet drops the side bet.
            if (random_.OneIn(2)) SetBet(chair, 5.0 * Bet());
            const auto kind = random_.OneIn(2) ? SideBetKind::kContribution : SideBetKind::kFrontier;
            AddSideBet(kind, chair, NextChair(chair), Bet());
        });
    }

    // The hands are dealt at once, while the stage for closed bets runs its 2 seconds. Squeezing
    // follows, and Open works only from then on, so the bots are set going inside the callback.
    // When the 12 seconds are up, whoever has not opened is opened.
    void CloseBetting() {
        SetStage(bacay::kStageBetsClosed, kDealSeconds, [this] {
            SetStage(bacay::kStageSqueezing, kSqueezeSeconds, [this] {
                for (const int chair : TakenChairs()) Open(chair);
            });
            LetBotsMove([this](int chair) { Open(chair); });
        });
        Deal(MT_BA_CAY_SET_CARD, bacay::kHandSize);
    }

    void LetBotsMove(const std::function<void(int chair)>& move) {
        for (const int chair : TakenChairs()) {
            if (!At(chair)->isBot) continue;
            // Copies `move`, since the function it refers to is a temporary of the caller and is
            // gone when the timer fires. The longest wait must stay shorter than the stage, or the
            // move comes too late and is refused.
            roundTimers_.After(random_.Between(1, kSlowestBotSeconds), [move, chair] { move(chair); });
        }
    }

    void Open(int chair) {
        // The stage is tested first, so a request that comes too early does not mark the hand as
        // opened. The exchange sets the mark and returns the old one, which turns a second request
        // away.
        if (Stage() != bacay::kStageSqueezing || std::exchange(players_[chair].opened, true)) return;
        Broadcast(CPacket(MT_BA_CAY_OPEN_CARD).WriteInt(IdAt(chair)));
        // A repeated opening has returned above, so the loop at the end of the stage cannot
        // schedule Settle again while this last second runs.
        if (std::ranges::count(players_, true, &Player::opened) == std::ssize(TakenChairs())) {
            roundTimers_.After(kShowdownSeconds, [this] { Settle(); });
        }
    }

    void OnRequest(int chair, CPacket& request) override {
        switch (request.Type()) {
            case MT_REQUEST_BA_CAY_SET_BET_GOLD: return SetBet(chair, request.ReadDouble());
            case MT_REQUEST_BA_CAY_BET_CONTRIBUTE:
                return OnSideBet(SideBetKind::kContribution, chair, request);
            case MT_REQUEST_BA_CAY_BET_FRONTIER: return OnSideBet(SideBetKind::kFrontier, chair, request);
            case MT_REQUEST_BA_CAY_OPEN_CARD: return Open(chair);
            default: return;
        }
    }

    // --- Bets

    bool MayBet(int chair, double amount) const {
        return Stage() == bacay::kStageBetting && !IsBanker(chair) && amount >= Bet() &&
               amount <= kMostTableBets * Bet();
    }

    // The chair's bet with all that others have added to it.
    double Pot(int chair) const {
        // With an own bet of 100 and contributions of 100 and 200 the pot is 400. Frontier bets
        // stay out, as they are settled between two players and not with the banker.
        double pot = players_[chair].bet;
        for (const SideBet& bet : sideBets_)
            pot += bet.receiver == chair && !bet.IsFrontier() ? bet.amount : 0;
        return pot;
    }

    // What the chair stands to lose. Say A and B each bet 100, B contributes 50 to A, and A sends
    // B a frontier bet of 200. Then A has committed 300, B 350, and the banker 250, the sum of the
    // pots of 150 and 100.
    double Committed(int chair) const {
        double total = 0;
        if (IsBanker(chair)) {
            for (const int other : TakenChairs()) total += other == chair ? 0 : Pot(other);
            return total;
        }
        for (const SideBet& bet : sideBets_) total += bet.IsHeldBy(chair) ? bet.amount : 0;
        return total + players_[chair].bet;
    }

    // Replaces the earlier bet and does not add to it. The banker's commitment goes out too,
    // because it changes with the bet.
    void SetBet(int chair, double amount) {
        if (!MayBet(chair, amount)) return;
        players_[chair].bet = amount;
        CPacket message(MT_BA_CAY_BET_GOLD);
        message.WriteInt(IdAt(chair)).WriteDouble(amount).WriteDouble(Pot(chair));
        Broadcast(message.WriteDouble(Committed(chair)).WriteDouble(Committed(banker_)));
    }

    void OnSideBet(SideBetKind kind, int sender, CPacket& request) {
        // Two statements fix the order of the reads, id before amount. As arguments of one call
        // they could be evaluated in either order.
        const int userId = request.ReadInt();
        const double amount = request.ReadDouble();
        for (const int chair : TakenChairs()) {
            if (IdAt(chair) == userId) AddSideBet(kind, sender, chair, amount);
        }
    }

    // The next row in the column of the chair's panel that takes a bet which he sends, or receives.
    int NextRow(SideBetKind kind, int chair, int SideBet::*role) const {
        // Frontier bets share one column whichever way they go, while contributions sent and
        // received have one each. After one contribution sent and two received, the next goes to
        // row 2 as sender or row 3 as receiver.
        return 1 + std::ranges::count_if(sideBets_, [=](const SideBet& bet) {
                   return bet.kind == kind && (bet.IsFrontier() ? bet.IsHeldBy(chair) : bet.*role == chair);
               });
    }

    void AddSideBet(SideBetKind kind, int sender, int receiver, double amount) {
        // The rows are counted before the bet is stored, so it does not count itself.
        const SideBet bet{kind,
                          sender,
                          receiver,
                          amount,
                          NextRow(kind, sender, &SideBet::sender),
                          NextRow(kind, receiver, &SideBet::receiver)};
        if (!MayBet(sender, amount) || receiver == sender || IsBanker(receiver)) return;
        // One full panel is enough to refuse: sender's row 2 with receiver's row 5 drops the bet.
        if (std::max(bet.senderRow, bet.receiverRow) > kPanelRows) return;
        // Must come before the message, whose Pot and Committed have to include this bet.
        sideBets_.push_back(bet);

        CPacket message(bet.IsFrontier() ? MT_BA_CAY_ACCEPT_BET_FRON : MT_BA_CAY_ACCEPT_BET_CONT);
        message.WriteInt(IdAt(sender)).WriteInt(IdAt(receiver)).WriteDouble(amount);
        if (!bet.IsFrontier()) message.WriteDouble(Pot(receiver));
        message.WriteInt(bet.senderRow).WriteInt(bet.receiverRow).WriteDouble(Committed(sender));
        // Ends with the other party whose risk has grown: the receiver for a frontier bet, the
        // banker for a contribution.
        Broadcast(message.WriteDouble(Committed(bet.IsFrontier() ? receiver : banker_)));
    }

    // --- The result

    bool Beats(int chair, int other) const {
        // Pairs compare from left to right: score, then suit, then value. With equal scores, a
        // best card of suit 3 and value 2 beats one of suit 2 and value 9. All hands come from one
        // deck, so two chairs never tie.
        const auto strength = [this](int each) {
            const auto bySuit = [](CCard card) { return std::pair(card.suit, card.value); };
            const CCardSet& hand = players_[each].hand;
            return std::pair(bacay::GetScore(hand), bySuit(std::ranges::max(hand, {}, bySuit)));
        };
        return strength(chair) > strength(other);
    }

    // A contribution follows the receiver's cards against the banker; the sender's own hand plays
    // no part.
    bool SenderWins(const SideBet& bet) const {
        return bet.IsFrontier() ? Beats(bet.sender, bet.receiver) : Beats(bet.receiver, banker_);
    }

    void Settle() {
        // Pay stops at what the payer has, so the order matters: own bets first, then side bets as
        // they were made. A loser with 150 who owes 100 on each pays 100 and then 50.
        const auto settle = [this](int chair, int opponent, bool won, double amount) {
            Pay(won ? opponent : chair, won ? chair : opponent, amount);
        };
        const std::vector<int> chairs = TakenChairs();
        for (const int chair : chairs) {
            if (!IsBanker(chair)) settle(chair, banker_, Beats(chair, banker_), players_[chair].bet);
        }
        for (const SideBet& bet : sideBets_) {
            settle(bet.sender, bet.IsFrontier() ? bet.receiver : banker_, SenderWins(bet), bet.amount);
        }

        CPacket sideResults(MT_BA_CAY_BET_RESULT);
        CPacket result(MT_BA_CAY_GAME_RESULT);
        sideResults.WriteInt(std::ssize(chairs));
        result.WriteInt(std::ssize(chairs));
        for (const int chair : chairs) {
            WriteSideBets(sideResults.WriteInt(IdAt(chair)), chair, /*settled=*/true);
            WriteResultRow(result, chair, /*rank=*/0);
        }
        Broadcast(sideResults);
        FinishRound(result);
    }

    // One entry for each bet that the chair holds, with the fields of both kinds.
    void WriteSideBets(CPacket& packet, int chair, bool settled) const {
        packet.WriteInt(
            std::ranges::count_if(sideBets_, [=](const SideBet& bet) { return bet.IsHeldBy(chair); }));
        for (const SideBet& bet : sideBets_) {
            if (!bet.IsHeldBy(chair)) continue;
            const bool sent = chair == bet.sender;
            packet.WriteInt(IdAt(sent ? bet.receiver : bet.sender));
            // Each entry has the same length: both kinds are written with the same row and amount,
            // and the first flag marks the one that applies.
            for (const SideBetKind kind : {SideBetKind::kContribution, SideBetKind::kFrontier}) {
                packet.WriteInt(kind == bet.kind).WriteInt(sent ? bet.senderRow : bet.receiverRow);
                // Gives 1 if this chair won: the sender when SenderWins is true, the receiver when
                // it is false.
                if (settled) packet.WriteInt(SenderWins(bet) == sent);
                packet.WriteDouble(bet.amount);
            }
            if (!settled) packet.WriteInt(/*taken*/ sent);
        }
    }

    void WriteSnapshot(CPacket& packet, int ownChair) const override {
        packet.WriteInt(Stage()).WriteInt(SecondsLeftInStage());
        // During the draw, banker_ may still be the one from the last round, so neither he nor the
        // bets are written.
        const bool drawing = Stage() == bacay::kStageBankerDraw;
        if (!drawing) packet.WriteInt(IdAt(banker_));
        for (const int chair : TakenChairs()) {
            const Player& player = players_[chair];
            packet.WriteInt(IdAt(chair));
            if (!drawing) packet.WriteDouble(player.bet);
            if (!drawing && ownChair != kNoChair) packet.WriteDouble(Pot(chair));
            // While bets are taken, the hands still hold the cards of the draw, so they are left
            // out.
            if (Stage() != bacay::kStageBetting) {
                packet.WriteInt(player.hand.Size());
                if (Stage() == bacay::kStageSqueezing) packet.WriteInt(player.opened);
                WriteCards(packet, player.hand);
            }
            if (!drawing && chair == ownChair) WriteSideBets(packet, chair, /*settled=*/false);
        }
    }

    std::vector<Player> players_;  // by chair
    // In the order in which they were made, which Settle keeps when it pays.
    std::vector<SideBet> sideBets_;
    int banker_ = kNoChair;
};

}  // namespace

void AddBaCay(Server& server) {
    server.tables.AddGame<BaCayTable>(GameId::kBaCay);
}

}  // namespace standin
