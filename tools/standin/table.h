// What every table game shares: chairs, the host, viewers, bots, and the way from one round to the next.
//
// A table waits (stage 0) until a person has company, counts down and calls StartRound. The game then runs
// its own stages and calls EndRound; the result stays up for a while (stage 5), and the table waits again.
// From StartRound to EndRound the chairs do not change: a newcomer watches, a wish to leave is noted, and
// whoever loses the connection keeps the chair. So a game only has to move for a person whose time is up.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "standin/accounts.h"
#include "standin/clock.h"
#include "standin/random.h"
#include "standin/table_list.h"
#include "standin/table_messages.h"

namespace standin {

class Table {
public:
    static constexpr int kStageWaiting = 0;
    static constexpr int kStageResult = 5;
    static constexpr double kCountdownSeconds = 6;  // after someone sits down; the client shows it
    static constexpr double kSecondsBetweenRounds = 3;
    static constexpr double kSecondsUntilBot = 2;
    static constexpr int kFewestBots = 2;  // that come to a person who sits alone

    explicit Table(const TableSetup& setup);
    virtual ~Table();

    GameId Game() const { return setup_.game; }
    int Id() const { return setup_.id; }
    int Bet() const { return setup_.bet; }
    int MinimumGold() const;
    bool IsLocked() const { return setup_.company == Company::kLocked; }
    int Stage() const { return stage_; }
    bool IsRoundRunning() const { return phase_ == Phase::kPlaying; }

    int Chairs() const { return std::ssize(chairs_); }
    // Who sits on a chair, if anybody does.
    Account* At(int chair) const;
    int ChairOf(const Account& player) const;
    std::vector<int> TakenChairs() const;
    // The next taken chair, going up and around.
    int NextChair(int chair) const;
    Account* Host() const { return host_; }
    // Those who sit, and those who watch until they may.
    int Guests() const { return std::ssize(Everybody()); }
    bool IsFull() const { return Guests() >= Chairs(); }
    // Whether a running round holds the player on a chair.
    bool IsPlaying(const Account& player) const { return IsRoundRunning() && ChairOf(player) != kNoChair; }

    // To those who sit and those who watch.
    void Broadcast(const CPacket& packet) const;

    // The table must not be full, and the player at no other.
    void Join(Account& player);
    void AddBot();
    // The player must not be playing.
    void Leave(Account& player);
    // Skips the wait. It needs two players, who may be bots.
    void BeginRound();

    // What the server passes on.
    void Receive(Account& player, CPacket& request);
    void AskToLeave(Account& player);
    void AskToKick(const Account& asker, int userId);
    void LoseConnection(Account& player);
    // Sends all that the player's client needs to show the table as it stands.
    void ShowTo(Account& player);

protected:
    // --- What a game supplies

    virtual void StartRound() = 0;
    // A request of the game's own, from a seated player, in any stage.
    virtual void OnRequest(int chair, CPacket& request) = 0;
    // The running round as the player on `chair` may see it, or a viewer for kNoChair.
    virtual void WriteSnapshot(CPacket& packet, int chair) const = 0;

    // The player has just been shown the table: on coming to watch, on sitting down and on rejoining.
    virtual void OnArrived(Account& /*player*/) {}
    virtual void OnChairLeft(int /*chair*/) {}
    virtual bool IsBanker(int /*chair*/) const { return false; }
    // A stage's length in the unit that the game's stage message uses.
    virtual int StageTime(int seconds) const { return seconds; }

    // --- What a game uses

    // Announces a stage. `then`, when given, follows once its time is up.
    void SetStage(int stage, int seconds = 0, std::function<void()> then = {});
    int SecondsLeftInStage() const;
    // Cancels the round's timers and announces the result stage. From here on players may leave.
    void EndRound(int resultSeconds);
    // For the viewers' version of what each player is told in private.
    void BroadcastToViewers(const CPacket& packet) const;
    // Tells everybody the gold of all who sit.
    void BroadcastGold() const;
    void BroadcastToOthers(const Account& player, const CPacket& packet) const;

    Clock& clock_;
    Timers roundTimers_;  // for turns and the moves of bots; none of them reaches the next round
    Random random_;

private:
    enum class Phase { kWaiting, kPlaying, kResult };
    enum class KickReason { kByHost = 1, kOutOfGold = 2 };

    std::vector<Account*> Everybody() const;
    bool HasPerson() const;
    CPacket Introduction(const Account& player) const;

    void SitDown(Account& player);
    void Remove(Account& player);
    void Kick(Account& player, KickReason reason);
    double BotGold();

    void Wait(double seconds);
    void ClearUpAfterRound();

    const TableSetup setup_;
    Timers pause_;  // until the next bot, round or wait
    std::vector<Account*> chairs_;
    std::vector<Account*> viewers_;
    std::set<int> leaving_;  // the ids of those who leave after this round
    Account* host_ = nullptr;
    Phase phase_ = Phase::kWaiting;
    int stage_ = kStageWaiting;
    double stageEnd_ = 0;
};

}  // namespace standin
