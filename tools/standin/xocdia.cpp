// Xóc Đĩa. The richest bot holds the bank, unless a person has applied: then he holds it for two rounds. A
// winning stake earns its door's cover factor. The buyer of a sold door takes the banker's place on it, and
// a door that nobody buys is returned.
#include <utility>

#include "games/xocdia/doors.h"
#include "games/xocdia/messages.h"
#include "standin/lists.h"
#include "standin/server.h"
#include "standin/table.h"

namespace standin {
namespace {

using namespace xocdia;

constexpr int kShakeSeconds = 3;
constexpr int kBettingSeconds = 18;
constexpr int kSellingSeconds = 7;
constexpr int kResultSeconds = 7;
constexpr double kSecondsUntilBotSells = 2;
// A bot's sale at 2 s is answered by a bot at 2 + 3 = 5 s, inside the 7 s of the selling stage.
// When a person sells later than 4 s in, the bot comes too late and Buy refuses him.
constexpr double kSecondsUntilBotBuys = 3;

constexpr int kRoundsAsBanker = 2;
constexpr std::size_t kHistoryLength = 24;
constexpr int kExperiencePerRound = 2;
constexpr int kMostBotBets = 5;
// Repeats are weights: of the twelve entries kChan and kLe have three each, k3Xanh and k3Do two
// each, k4Xanh and k4Do one each.
constexpr std::array kBotDoors{kChan, kChan, kChan, kLe, kLe, kLe, k3Xanh, k3Do, k3Xanh, k3Do, k4Xanh, k4Do};

// Timers lead a round from shaking through betting and selling to OpenBowl. Accept takes stakes
// out of the players' gold and keeps them in bets_ until CancelBets or Settle gives them back,
// Settle together with the gain or loss. Bots go through PlaceBet, Sell and Buy as people do, so
// the same checks apply to them.
class XocDiaTable : public Table {
public:
    explicit XocDiaTable(const TableSetup& setup) : Table(setup), bets_(Chairs()) {}

private:
    // --- The round

    void StartRound() override {
        std::ranges::fill(bets_, Stakes{});
        sale_ = Sale::kNone;
        buyer_ = kNoChair;
        Broadcast(CPacket(MT_XOC_DIA_START_GAME));
        ChooseBanker();
        SetStage(kStageShaking, kShakeSeconds, [this] { StartBetting(); });
    }

    void ChooseBanker() {
        // The counter goes down only for a person. Set to 2, it reaches 1 at the next round and he
        // stays; at the one after it reaches 0 and a new choice is made. A bot is chosen afresh
        // every round.
        if (banker_ != kNoChair && !At(banker_)->isBot && --roundsLeftAsBanker_ > 0) return;
        // The application is used up here. Until then it waits out the rounds of a person who
        // holds the bank.
        int next = std::exchange(applicant_, kNoChair);
        if (next == kNoChair) next = RichestBot();
        roundsLeftAsBanker_ = kRoundsAsBanker;
        if (std::exchange(banker_, next) == next) return;
        Broadcast(CPacket(MT_XOC_DIA_SET_BANKER).WriteInt(At(next) ? At(next)->id : -1));
    }

    int RichestBot() const {
        const std::vector<int> bots = Bots();
        if (bots.empty()) return kNoChair;
        return std::ranges::max(bots, {}, [this](int chair) { return At(chair)->gold; });
    }

    std::vector<int> Bots() const {
        std::vector<int> chairs = TakenChairs();
        std::erase_if(chairs, [this](int chair) { return !At(chair)->isBot; });
        return chairs;
    }

    void StartBetting() {
        SetStage(kStageBetting, kBettingSeconds, [this] { StartSelling(); });
        for (const int chair : Bots()) {
            for (int bets = random_.Between(2, kMostBotBets); bets > 0; --bets) {
                // Delays run from 10 / 10 = 1 s to 160 / 10 = 16 s, so the last bot bets two
                // seconds before betting closes. A bot that holds the bank is scheduled too, but
                // Accept turns him away.
                roundTimers_.After(random_.Between(10, 10 * (kBettingSeconds - 2)) / 10.0, [this, chair] {
                    const Door door = random_.Pick(kBotDoors);
                    PlaceBet(chair, door, static_cast<double>(Bet()) * random_.Pick(kChipValues));
                });
            }
        }
    }

    void StartSelling() {
        // Without a banker there is nobody to sell a door, so the selling stage is skipped.
        if (banker_ == kNoChair) return OpenBowl();
        SetStage(kStageSelling, kSellingSeconds, [this] { OpenBowl(); });
        if (!At(banker_)->isBot) return;
        roundTimers_.After(kSecondsUntilBotSells, [this] {
            Sell(random_.Pick(std::array{Sale::kChan, Sale::kLe, Sale::kCanTat}));
        });
    }

    void OpenBowl() {
        Coins coins;
        CPacket opening(MT_XOC_DIA_OPEN_CARD);
        for (int& face : coins) opening.WriteInt(face = random_.Between(kFaceXanh, kFaceDo));
        // Dropping the oldest entry before adding the new one keeps the list at kHistoryLength or
        // less.
        if (history_.size() == kHistoryLength) history_.erase(history_.begin());
        history_.push_back(Wins(kLe, coins));

        EndRound(kResultSeconds);
        Broadcast(opening);
        Broadcast(Settle(coins));
        Broadcast(History());
    }

    // The stakes left the players' gold as they were placed.
    CPacket Settle(const Coins& coins) {
        std::vector<double> changes(Chairs());
        for (const Door door : kDoors) {
            const int holder = door == SoldDoor() ? buyer_ : banker_;
            // Nothing is added to changes for this door, so its stakes simply come back when the
            // gold is worked out below.
            if (door == SoldDoor() && holder == kNoChair) continue;
            for (const int chair : TakenChairs()) {
                const double won = bets_[chair][door] * (Wins(door, coins) ? CoverFactor(door) : -1);
                changes[chair] += won;
                // The holder's side mirrors the player's, so a buyer's own stake on the sold door
                // cancels out to 0. With no banker the players win or lose with nobody on the
                // other side.
                if (holder != kNoChair) changes[holder] -= won;
            }
        }

        CPacket result(MT_XOC_DIA_GAME_RESULT);
        result.WriteInt(std::ssize(TakenChairs()));
        for (const int chair : TakenChairs()) {
            Account& player = *At(chair);
            // The entries in changes are net, so the stake is added back first. A player with 1000
            // who staked 100 stands at 900: a win at factor 1 gives 900 + 100 + 100 = 1100, a loss
            // 900 + 100 - 100 = 900. The floor of 0 matters to a holder who owes more than he has.
            player.gold = std::max(0.0, player.gold + Sum(bets_[chair]) + changes[chair]);
            player.experience += kExperiencePerRound;
            result.WriteInt(player.id).WriteInt(player.experience).WriteInt(kExperiencePerRound);
            result.WriteDouble(player.gold).WriteDouble(changes[chair]);
        }
        return result;
    }

    // --- The players' moves

    void OnRequest(int chair, CPacket& request) override {
        switch (request.Type()) {
            case MT_XOC_DIA_BET:
                if (const auto door = DoorOfCode(request.ReadInt()))
                    PlaceBet(chair, *door, request.ReadDouble());
                return;
            case MT_XOC_DIA_GAP_DOI: return DoubleBets(chair);
            case MT_XOC_DIA_HUY_CUOC: return CancelBets(chair);
            case MT_XOC_DIA_WANT_BANKER: return Apply(chair);
            case MT_XOC_DIA_BUY: return Buy(chair);
            case MT_XOC_DIA_SELL:
                if (chair == banker_) Sell(Sale{request.ReadInt()});
                return;
            default: return;
        }
    }

    // Takes the stakes on all doors or on none, as the checks come before any change. MoneyOf
    // already leaves out what earlier stakes tie up, so a banker with 10000 gold and 4000 tied up
    // can take on stakes whose cover is at most 6000.
    bool Accept(int chair, const Stakes& more) {
        if (Stage() != kStageBetting || chair == banker_ || Sum(more) > At(chair)->gold) return false;
        if (banker_ != kNoChair && Cover(more) > MoneyOf(banker_)) return false;
        At(chair)->gold -= Sum(more);
        for (const Door door : kDoors) bets_[chair][door] += more[door];
        return true;
    }

    void PlaceBet(int chair, Door door, double amount) {
        Stakes more{};
        more[door] = amount;
        // A negative amount would pass the gold check in Accept, and subtracting it would add to
        // the player's gold.
        if (amount <= 0 || !Accept(chair, more)) return;
        Announce(CPacket(MT_XOC_DIA_BET).WriteInt(At(chair)->id).WriteInt(WireCode(door)).WriteDouble(amount),
                 chair);
    }

    void DoubleBets(int chair) {
        // The present stakes are offered a second time as a whole: 100 and 50 on two doors need
        // 150 more gold, or neither is doubled.
        if (Accept(chair, Stakes(bets_[chair])))
            Announce(CPacket(MT_XOC_DIA_GAP_DOI).WriteInt(At(chair)->id), chair);
    }

    void CancelBets(int chair) {
        if (Stage() != kStageBetting) return;
        At(chair)->gold += Sum(std::exchange(bets_[chair], {}));
        Announce(CPacket(MT_XOC_DIA_HUY_CUOC).WriteInt(At(chair)->id), chair);
    }

    // Callers change gold and stakes first, so the amounts sent are the new ones. The banker's
    // amount is left out when there is no banker.
    void Announce(CPacket& packet, int chair) const {
        packet.WriteDouble(MoneyOf(chair));
        if (banker_ != kNoChair) packet.WriteDouble(MoneyOf(banker_));
        Broadcast(packet);
    }

    void Apply(int chair) {
        if (At(chair)->gold < static_cast<double>(kBetsToBank) * Bet()) return;
        // A later application replaces an earlier one.
        applicant_ = chair;
        At(chair)->Send(CPacket(MT_XOC_DIA_WANT_BANKER));
    }

    void Sell(Sale sale) {
        if (Stage() != kStageSelling || sale_ != Sale::kNone) return;
        sale_ = sale;
        Broadcast(CPacket(MT_XOC_DIA_SELL).WriteInt(static_cast<int>(sale)));
        roundTimers_.After(kSecondsUntilBotBuys, [this] {
            if (const std::vector<int> bots = Bots(); !bots.empty()) Buy(random_.Pick(bots));
        });
    }

    void Buy(int chair) {
        const std::optional<Door> door = SoldDoor();
        if (Stage() != kStageSelling || !door || buyer_ != kNoChair || chair == banker_) return;
        if (At(chair)->gold < Totals()[*door]) return;
        buyer_ = chair;
        const Purchase purchase = door == kChan ? Purchase::kChan : Purchase::kLe;
        Broadcast(CPacket(MT_XOC_DIA_BUY).WriteInt(At(chair)->id).WriteInt(static_cast<int>(purchase)));
    }

    // --- The table as it stands

    std::optional<Door> SoldDoor() const { return DoorOf(sale_); }

    Stakes Totals() const {
        Stakes totals{};
        for (const Stakes& bets : bets_) {
            for (const Door door : kDoors) totals[door] += bets[door];
        }
        return totals;
    }

    // The banker's is what the stakes have not tied up.
    double MoneyOf(int chair) const { return At(chair)->gold - (chair == banker_ ? Cover(Totals()) : 0); }

    CPacket History() const {
        CPacket packet(MT_XOC_DIA_LIST_RESULT);
        return WriteInts(packet, history_);
    }

    void WriteSnapshot(CPacket& packet, int chair) const override {
        WriteInts(packet.WriteInt(Stage()).WriteInt(SecondsLeftInStage()), history_);
        // In a stage without stakes the packet ends here. Otherwise a viewer's packet still
        // differs from a player's, as it lacks the row of own stakes.
        if (!HasStakes(Stage())) return;
        for (const double total : Totals()) packet.WriteDouble(total);
        if (chair != kNoChair) {
            for (const double bet : bets_[chair]) packet.WriteDouble(bet);
        }
        packet.WriteInt(std::ssize(TakenChairs()));
        for (const int taken : TakenChairs()) packet.WriteInt(At(taken)->id).WriteDouble(MoneyOf(taken));
    }

    void OnArrived(Account& player) override { player.Send(History()); }
    bool IsBanker(int chair) const override { return chair == banker_; }

    void OnChairLeft(int chair) override {
        // The round goes on without a banker: Accept skips the cover check and StartSelling opens
        // the bowl at once. Clearing the chair also keeps ChooseBanker from looking up an account
        // at an empty chair.
        if (banker_ == chair) banker_ = kNoChair;
        if (applicant_ == chair) applicant_ = kNoChair;
    }

    std::vector<Stakes> bets_;  // by chair
    std::vector<int> history_;  // 0 for chẵn and 1 for lẻ, oldest first
    int banker_ = kNoChair;
    int applicant_ = kNoChair;
    int roundsLeftAsBanker_ = 0;
    Sale sale_ = Sale::kNone;
    int buyer_ = kNoChair;
};

}  // namespace

void AddXocDia(Server& server) {
    server.tables.AddGame<XocDiaTable>(GameId::kXocDia);
}

}  // namespace standin
