/*
 * Runs a hand on one Bettor record per chair, from the antes through betting and shared tasks to
 * the payment. TakeAntes must come first, as it sizes the records that the other methods index. In
 * a betting round control circles from PassTurn to a move, made by the player or by the turn
 * timer, then to Move and back to PassTurn. The circle ends when toMove_ is empty or one contender
 * is left, and the game takes over through OnBettingOver or OnOthersFolded.
 */
#include "standin/betting_table.h"

#include <cmath>

namespace standin {
namespace {

// Counts the raises of all players together, not of each.
constexpr int kMostRaisesInRound = 3;
constexpr double kPauseSeconds = 1.2;
constexpr int kBetsThatScareBots = 10;

bool IsRaise(BetCode code) {
    return code != BetCode::kCheck && code != BetCode::kCall && code != BetCode::kFold;
}

}  // namespace

BettingTable::BettingTable(const TableSetup& setup, MessageTypes types) : CardTable(setup), types_(types) {}

void BettingTable::TakeAntes() {
    bettors_.assign(Chairs(), {});
    for (const int chair : TakenChairs()) {
        // A player with 60 at a table bet of 100 stakes 60 and is all in. Chairs that are not
        // taken now keep inHand false and stay out of Contenders.
        bettors_[chair] = {.inHand = true, .stake = std::min<double>(Bet(), At(chair)->gold)};
    }
}

void BettingTable::AnnounceStakes() const {
    CPacket packet(types_.setGoldBet);
    packet.WriteInt(std::ssize(TakenChairs()));
    for (const int chair : TakenChairs()) WriteStake(packet, chair);
    Broadcast(packet.WriteDouble(Pot()));
}

std::vector<int> BettingTable::Contenders() const {
    std::vector<int> chairs = TakenChairs();
    std::erase_if(chairs, [this](int chair) { return !bettors_[chair].inHand || bettors_[chair].folded; });
    return chairs;
}

double BettingTable::Money(int chair) const {
    // The stake is still part of the balance, so it is taken off here: 1000 in gold with 300
    // staked leaves 700 to bet.
    return std::max(0.0, At(chair)->gold - bettors_[chair].stake);
}

double BettingTable::Pot() const {
    double pot = 0;
    for (const Bettor& bettor : bettors_) pot += bettor.stake;
    return pot;
}

double BettingTable::AmountToCall(int chair) const {
    // Folded players count towards the highest bet too. With 300 as the highest and 100 put in,
    // 200 is due, which may be more than the player has.
    return std::ranges::max_element(bettors_, {}, &Bettor::roundBet)->roundBet - bettors_[chair].roundBet;
}

// --- A round of betting

bool BettingTable::CanRaise(int chair) const {
    // Something must be left after the call: with 200 to call and 200 in hand, the player can call
    // but not raise.
    return raises_ < kMostRaisesInRound && Money(chair) > AmountToCall(chair);
}

void BettingTable::StartBetting() {
    // Stakes carry over from round to round; only the amounts to be matched start again.
    for (Bettor& bettor : bettors_) bettor.roundBet = 0;
    const std::vector<int> contenders = Contenders();
    toMove_ = {contenders.begin(), contenders.end()};
    raises_ = 0;
    SetStage(betting::kStageBetting);
    PassTurn(ChairOf(*Host()));
}

void BettingTable::PassTurn(int after) {
    EndTurn();
    // Tested before toMove_, because the last one left may still be due to move, and he must win
    // without being asked.
    if (const std::vector<int> left = Contenders(); left.size() == 1) {
        return roundTimers_.After(kPauseSeconds, [this, winner = left[0]] { OnOthersFolded(winner); });
    }
    if (toMove_.empty()) return roundTimers_.After(kPauseSeconds, [this] { OnBettingOver(); });

    // Finds the next higher chair that owes a move, or wraps to the lowest: with 0, 2 and 5
    // waiting, 5 follows 2 and 0 follows 5.
    const auto next = toMove_.upper_bound(after);
    const int chair = next != toMove_.end() ? *next : *toMove_.begin();
    StartTurn(chair, [this, chair] { MoveAutomatically(chair); });
    AnnounceTurn();
}

void BettingTable::AnnounceTurn() const {
    CPacket packet(types_.setTurn);
    WriteTurnOptions(packet.WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn()));
    Broadcast(packet);
}

void BettingTable::WriteTurnOptions(CPacket& packet) const {
    const int chair = TurnChair();
    // A snapshot can be written between turns, when there is no chair to look up. It then shows no
    // raise and nothing to call.
    const bool canRaise = chair != kNoChair && CanRaise(chair);
    const double toCall = chair != kNoChair ? AmountToCall(chair) : 0;
    packet.WriteInt(canRaise).WriteInt(toCall == 0).WriteDouble(toCall).WriteDouble(Pot());
    if (canRaise) WriteRaises(packet, chair);
}

// Bots pay no heed to their cards. A person whose time is up stays in only if that costs him nothing.
void BettingTable::MoveAutomatically(int chair) {
    const double toCall = AmountToCall(chair);
    const bool isBot = At(chair)->isBot;
    if (isBot && raises_ == 0 && CanRaise(chair) && random_.OneIn(4)) {
        return Move(chair, BetCode::kRaise, Bet());
    }
    if (toCall == 0) return Move(chair, BetCode::kCheck);
    // Below ten table bets a bot folds one time in 7, otherwise one time in 2. A person who is
    // already all in calls, which costs him nothing.
    const bool folds = isBot ? random_.OneIn(toCall < kBetsThatScareBots * Bet() ? 7 : 2) : Money(chair) > 0;
    Move(chair, folds ? BetCode::kFold : BetCode::kCall);
}

void BettingTable::OnMoveRequest(int chair, BetCode code, double raise) {
    if (chair != TurnChair()) return;
    const bool allowed =
        IsRaise(code) ? CanRaise(chair) && raise >= 1 : code != BetCode::kCheck || AmountToCall(chair) == 0;
    allowed ? Move(chair, code, IsRaise(code) ? std::floor(raise) : 0) : AnnounceTurn();
}

void BettingTable::Move(int chair, BetCode code, double raise) {
    Bettor& bettor = bettors_[chair];
    if (IsRaise(code)) {
        ++raises_;
        // A raise makes everybody still in owe a move again. The player himself is put back as
        // well, so the erase must follow.
        for (const int contender : Contenders()) toMove_.insert(contender);
    }
    toMove_.erase(chair);

    if (code == BetCode::kFold) {
        bettor.folded = true;
        Broadcast(CPacket(types_.close).WriteInt(IdAt(chair)));
    } else {
        // Caps the payment at an all-in: with 200 to call, a raise of 500 and 600 left, the player
        // pays 600.
        const double paid = std::min(AmountToCall(chair) + raise, Money(chair));
        bettor.stake += paid;
        bettor.roundBet += paid;
        CPacket packet(types_.callBet);
        packet.WriteInt(IdAt(chair)).WriteInt(static_cast<int>(code));
        Broadcast(packet.WriteDouble(bettor.stake).WriteDouble(Money(chair)).WriteDouble(Pot()));
    }
    PassTurn(chair);
}

// --- What everybody does at once

void BettingTable::StartTask(int stage, int seconds, std::function<void(int)> doIt,
                             std::function<void()> then) {
    doTask_ = std::move(doIt);
    afterTasks_ = std::move(then);
    SetStage(stage, seconds);
    for (const int chair : Contenders()) {
        tasks_.insert(chair);
        const double wait = At(chair)->session ? seconds : random_.Between(10, 25) / 10.0;
        roundTimers_.After(wait, [this, chair] { DoTask(chair); });
    }
}

void BettingTable::DoTask(int chair) {
    // A task runs once, whether by request or by timer; the later of the two finds nothing to
    // erase.
    if (!tasks_.erase(chair)) return;
    doTask_(chair);
    if (!tasks_.empty()) return;
    // Drops the timers of those who acted early. Left running, they could carry out a task of the
    // next stage ahead of its time.
    roundTimers_.Cancel();
    roundTimers_.After(kPauseSeconds, afterTasks_);
}

// --- Snapshots and the result

void BettingTable::WriteSnapshotHeader(CPacket& packet) const {
    const int seconds = Stage() == betting::kStageBetting ? SecondsLeftInTurn() : SecondsLeftInStage();
    packet.WriteInt(Stage()).WriteInt(seconds).WriteInt(std::ssize(TakenChairs()));
}

CPacket& BettingTable::WriteStake(CPacket& packet, int chair) const {
    return packet.WriteInt(IdAt(chair)).WriteDouble(Money(chair)).WriteDouble(bettors_[chair].stake);
}

void BettingTable::Settle(int winner, CPacket result, bool withCards) {
    // Must be worked out before the first payment, which would give an all-in winner money again.
    // If he staked 300 against 500 and 200, he takes 300 and 200.
    const double most = Money(winner) > 0 ? Pot() : bettors_[winner].stake;
    for (const int chair : TakenChairs()) {
        if (chair != winner) Pay(chair, winner, std::min(bettors_[chair].stake, most));
    }
    for (const int chair : TakenChairs()) {
        result.WriteInt(IdAt(chair)).WriteInt(chair == winner);
        result.WriteDouble(std::abs(Winnings(chair))).WriteDouble(At(chair)->gold);
        if (withCards) WriteCards(result, bettors_[chair].hand);
        result.WriteInt(ExperienceTotal(chair)).WriteInt(ExperienceGained(chair));
    }
    FinishRound(result);
}

}  // namespace standin
