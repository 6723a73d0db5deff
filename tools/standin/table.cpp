/*
 * Seats accounts at a table and leads it from waiting through playing to the result and back. Join
 * gives out chairs only while the table waits; during a round newcomers become viewers, who get
 * their chairs in ClearUpAfterRound. Two timers drive this: pause_ holds the next step between
 * rounds, and roundTimers_ holds the steps within a round, which EndRound cancels.
 */
#include "standin/table.h"

#include <cmath>

#include "standin/server.h"

namespace standin {
namespace {

constexpr int kBetsToSitDown = 20;
// Far above the 20 bets needed to sit down, so a new or refilled bot can afford the table.
constexpr int kFewestBotBets = 300;
constexpr int kMostBotBets = 3000;

}  // namespace

Table::Table(const TableSetup& setup)
    : clock_(setup.server.clock),
      roundTimers_(clock_),
      random_(setup.server.options.seed, setup.id),
      setup_(setup),
      pause_(clock_),
      chairs_(CCommon::GetMaxClient(setup.game)) {}

Table::~Table() {
    // Guests point back at their table and would otherwise be left with a dangling pointer.
    for (Account* guest : Everybody()) guest->table = nullptr;
}

int Table::MinimumGold() const {
    return kBetsToSitDown * Bet();
}

// --- Who is here

Account* Table::At(int chair) const {
    return chair >= 0 && chair < Chairs() ? chairs_[chair] : nullptr;
}

int Table::ChairOf(const Account& player) const {
    const auto found = std::ranges::find(chairs_, &player);
    return found == chairs_.end() ? kNoChair : static_cast<int>(found - chairs_.begin());
}

std::vector<int> Table::TakenChairs() const {
    std::vector<int> taken;
    for (int chair = 0; chair < Chairs(); ++chair) {
        if (At(chair)) taken.push_back(chair);
    }
    return taken;
}

int Table::NextChair(int chair) const {
    // The last step comes back to the chair itself, so a lone player is his own successor and only
    // an empty table gives kNoChair. With chairs 1 and 3 of four taken, 3 is followed by 1.
    for (int step = 1; step <= Chairs(); ++step) {
        if (const int next = (chair + step) % Chairs(); At(next)) return next;
    }
    return kNoChair;
}

std::vector<Account*> Table::Everybody() const {
    // The list is a copy, which lets ClearUpAfterRound remove guests while walking through it.
    std::vector<Account*> guests = chairs_;
    std::erase(guests, nullptr);
    guests.insert(guests.end(), viewers_.begin(), viewers_.end());
    return guests;
}

bool Table::HasPerson() const {
    return !std::ranges::all_of(Everybody(), &Account::isBot);
}

// --- Telling them

void Table::Broadcast(const CPacket& packet) const {
    for (const Account* guest : Everybody()) guest->Send(packet);
}

void Table::BroadcastToOthers(const Account& player, const CPacket& packet) const {
    for (const Account* guest : Everybody()) {
        if (guest != &player) guest->Send(packet);
    }
}

void Table::BroadcastToViewers(const CPacket& packet) const {
    for (const Account* viewer : viewers_) viewer->Send(packet);
}

void Table::BroadcastGold() const {
    const std::vector<int> taken = TakenChairs();
    CPacket packet(MT_UPDATE_MONEY);
    packet.WriteInt(std::ssize(taken));
    for (const int chair : taken) packet.WriteInt(At(chair)->id).WriteDouble(At(chair)->gold);
    Broadcast(packet);
}

CPacket Table::Introduction(const Account& player) const {
    const int chair = ChairOf(player);
    return PlayerJoined(
        player,
        {.chair = chair, .isHost = &player == host_, .isBanker = chair != kNoChair && IsBanker(chair)});
}

// The player comes first, because the client lays out the other seats from the player's own chair.
void Table::ShowTo(Account& player) {
    if (player.isBot) return;
    player.Send(
        JoinResult({.game = Game(), .tableId = Id(), .stage = stage_, .bet = static_cast<double>(Bet())}));
    player.Send(Introduction(player));
    for (const Account* other : chairs_) {
        if (other && other != &player) player.Send(Introduction(*other));
    }
    if (IsRoundRunning()) {
        const int chair = ChairOf(player);
        CPacket snapshot(chair == kNoChair ? MT_VIEWER_DATA : MT_GAME_DATA);
        WriteSnapshot(snapshot, chair);
        player.Send(snapshot);
    }
    OnArrived(player);
}

// --- Coming and going

void Table::Join(Account& player) {
    // Bots do not play unwatched, so a table that is always found playing starts as someone comes.
    const bool resting = phase_ == Phase::kWaiting && !HasPerson() && Guests() >= kFewestBots;
    // BeginRound moves the phase to playing, so the person who set it off fails the waiting test
    // below, watches the round and gets a chair once it is cleared up.
    if (setup_.company == Company::kPlaying && resting && !player.isBot) BeginRound();

    player.table = this;
    if (phase_ == Phase::kWaiting) return SitDown(player);
    viewers_.push_back(&player);
    ShowTo(player);
}

void Table::AddBot() {
    Join(setup_.server.accounts.AddBot(BotGold()));
}

double Table::BotGold() {
    return static_cast<double>(Bet()) * random_.Between(kFewestBotBets, kMostBotBets);
}

void Table::SitDown(Account& player) {
    // Takes the lowest free chair; with none left, at() throws instead of writing past the end.
    chairs_.at(std::ranges::find(chairs_, nullptr) - chairs_.begin()) = &player;
    if (!host_) host_ = &player;
    BroadcastToOthers(player, Introduction(player));
    ShowTo(player);
    Wait(kCountdownSeconds);
}

void Table::Leave(Account& player) {
    Remove(player);
    // In the other phases the next step is already planned and must not be replaced by a
    // countdown.
    if (phase_ == Phase::kWaiting) Wait(kCountdownSeconds);
}

void Table::Remove(Account& player) {
    const int chair = ChairOf(player);
    const CPacket left = CPacket(MT_GAME_CLIENT_LEFT).WriteInt(player.id);
    // The leaver is told directly, since the broadcast below no longer reaches him. A viewer's
    // going is not announced to the others.
    player.Send(left);
    player.SendGold();
    player.table = nullptr;
    leaving_.erase(player.id);
    std::erase(viewers_, &player);
    if (chair == kNoChair) return;

    chairs_[chair] = nullptr;
    Broadcast(left);
    if (host_ == &player) {
        // The chair is already empty, so the search cannot find the leaver. Null means that nobody
        // is seated, and the next to sit down becomes host.
        host_ = At(NextChair(chair));
        if (host_) Broadcast(CPacket(MT_SET_HOST).WriteInt(host_->id));
    }
    OnChairLeft(chair);
}

void Table::Kick(Account& player, KickReason reason) {
    player.Send(CPacket(MT_KICK).WriteInt(player.id).WriteInt(static_cast<int>(reason)));
    Leave(player);
}

void Table::Receive(Account& player, CPacket& request) {
    if (const int chair = ChairOf(player); chair != kNoChair) OnRequest(chair, request);
}

// Asking a second time during a round takes the wish back.
void Table::AskToLeave(Account& player) {
    if (!IsPlaying(player)) return Leave(player);
    const bool leaves = leaving_.insert(player.id).second;
    if (!leaves) leaving_.erase(player.id);
    player.Send(CPacket(MT_PLAYING_QUIT).WriteInt(leaves));
}

void Table::AskToKick(const Account& asker, int userId) {
    Account* target = setup_.server.accounts.FindById(userId);
    if (&asker != host_ || IsRoundRunning() || !target || target == host_ || target->table != this) return;
    Kick(*target, KickReason::kByHost);
}

void Table::LoseConnection(Account& player) {
    leaving_.erase(player.id);  // a client that comes back has forgotten it
    // Someone in a round keeps his chair, and ClearUpAfterRound removes him if he has no session
    // by then.
    if (!IsPlaying(player)) Leave(player);
}

// --- From round to round

void Table::Wait(double seconds) {
    pause_.Cancel();
    // Without a person nothing is planned, and the table rests until one joins.
    if (!HasPerson()) return;
    // A bot that sits down calls Wait again, so bots come one at a time until there are enough
    // guests for the countdown.
    if (Guests() <= kFewestBots && !IsFull()) {
        pause_.After(kSecondsUntilBot, [this] { AddBot(); });
    } else {
        pause_.After(seconds, [this] { BeginRound(); });
    }
}

void Table::BeginRound() {
    pause_.Cancel();
    phase_ = Phase::kPlaying;
    StartRound();
}

void Table::SetStage(int stage, int seconds, std::function<void()> then) {
    stage_ = stage;
    stageEnd_ = clock_.Now() + seconds;
    Broadcast(CPacket(MT_SET_GAME_STAGE).WriteInt(stage).WriteInt(StageTime(seconds)));
    if (then) roundTimers_.After(seconds, std::move(then));
}

int Table::SecondsLeftInStage() const {
    // Rounds to the nearest second: 2.6 left gives 3, and a stage that is over gives 0.
    return std::max(0, static_cast<int>(std::lround(stageEnd_ - clock_.Now())));
}

void Table::EndRound(int resultSeconds) {
    roundTimers_.Cancel();
    phase_ = Phase::kResult;
    SetStage(kStageResult, resultSeconds);
    pause_.After(resultSeconds, [this] { ClearUpAfterRound(); });
}

void Table::ClearUpAfterRound() {
    roundTimers_.Cancel();
    for (Account* guest : Everybody()) {
        const bool broke = guest->gold < MinimumGold();
        if (guest->isBot) {
            if (broke) guest->gold = BotGold();
        } else if (!guest->session || leaving_.contains(guest->id)) {
            Remove(*guest);
        } else if (broke) {
            Kick(*guest, KickReason::kOutOfGold);
        }
    }

    // Set only after the loop: in the waiting phase each Kick would make Leave plan a new start
    // while guests are still being cleared.
    phase_ = Phase::kWaiting;
    BroadcastGold();
    SetStage(kStageWaiting);
    // Each viewer seated below replaces this pause with the countdown from SitDown. The viewers'
    // list is emptied before they sit, or they would be listed twice and get each broadcast twice.
    Wait(kSecondsBetweenRounds);
    // A viewer's seats all shift once he has a chair, so he is shown the table afresh.
    for (Account* viewer : std::exchange(viewers_, {})) SitDown(*viewer);
}

}  // namespace standin
