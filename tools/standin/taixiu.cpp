// The endless Tài Xỉu rounds (wait, bet, shake, result), and the lobby chat. Whoever peeks learns his result
// when he lifts the bowl, or shortly before the round ends.
#include <cmath>

#include "standin/server.h"
#include "standin/table.h"
#include "standin/taixiu_archive.h"

namespace standin {
namespace {

using taixiu::Side;
using taixiu::Stage;

constexpr int kWaitingSeconds = 2;
constexpr int kBettingSeconds = 30;
constexpr int kShakingSeconds = 2;
constexpr int kResultSeconds = 12;
// Counted from the start of the result stage. It must stay below kResultSeconds, because the next
// wait clears the bets that the late settling still reads; 9 of 12 seconds leaves 3 to spare.
constexpr int kPeekingSeconds = 9;
// 46 seconds, the spacing of the made-up rounds.
constexpr int kRoundSeconds = kWaitingSeconds + kBettingSeconds + kShakingSeconds + kResultSeconds;

constexpr int kRandomStream = MT_TAI_XIU_GAME;
constexpr int kFirstRound = 48'100;
constexpr int kEarlierRounds = 100;
constexpr int kBots = 20;
constexpr double kBotGold = 500'000;
constexpr int kFewestBotBets = 12;
constexpr int kMostBotBets = 40;
constexpr std::array kBotAmounts = {1'000, 2'000, 5'000, 10'000, 20'000, 50'000, 100'000};
constexpr std::array kRemarks = {"Phiên này theo Tài nhé", "Cầu đẹp quá!",  "Xỉu đi anh em ơi",
                                 "Chúc cả nhà may mắn",    "Bẻ cầu thôi",   "Ai chơi Tiến Lên không?",
                                 "Nặn hồi hộp thật đấy",   "Hôm nay đỏ ghê"};

// The id and name come from the account, not from the request. The width counts bytes rather than
// letters, which matters for Vietnamese text, plus one.
CPacket ChatLine(const Account& speaker, std::string_view text) {
    return CPacket(MT_LOBBY_CHAT)
        .WriteInt(speaker.id)
        .WriteString(speaker.displayName, kNameWidth)
        .WriteString(text, std::ssize(text) + 1);
}

// The lobby figure goes to the player alone; the one for the table goes to everybody there.
void SendGold(const Account& player) {
    player.Send(CPacket(MT_TAI_XIU_UPDATE_GOLD_LOBBY).WriteInt(player.id).WriteDouble(player.gold));
    if (!player.table) return;
    player.table->Broadcast(
        CPacket(MT_TAI_XIU_UPDATE_GOLD_IN_GAME).WriteInt(player.id).WriteDouble(player.gold));
}

// Runs the rounds on timers, whether or not anybody plays: each stage schedules the next, and the
// wait starts the circle again. Requests act on the round in progress, and a finished round is
// copied to the archive before anyone is paid.
class TaiXiu {
public:
    // The order counts. The made-up rounds draw their bettors from the bots, and they leave round_
    // at number 48,099, from which the first live betting counts on to 48,100. The wait comes last
    // because it starts the timers.
    explicit TaiXiu(Server& server)
        : server_(server), timers_(server.clock), random_(server.options.seed, kRandomStream) {
        for (int bot = 0; bot < kBots; ++bot) bots_.push_back(&server.accounts.AddBot(kBotGold));
        MakeUpEarlierRounds();
        server.taiXiuStage = [this] {
            // Rounded up, so that 0.2 seconds left is still reported as 1.
            return TimedStage{static_cast<int>(stage_),
                              static_cast<int>(std::ceil(stageEnd_ - server_.clock.Now()))};
        };
        // A login drops the peeking choice, so the player settles with the others until his client
        // asks for it again.
        server.OnLogin([this](Account& player) { peekers_.erase(&player); });
        Wait();
    }

    void SendRound(Account& player, CPacket& /*request*/) {
        CPacket packet(MT_TAI_XIU_GAME);
        packet.WriteInt(round_.number)
            .WriteInt(round_.BettorsOn(Side::kTai))
            .WriteInt(round_.BettorsOn(Side::kXiu));
        packet.WriteDouble(round_.TotalOn(Side::kTai)).WriteDouble(round_.TotalOn(Side::kXiu));
        packet.WriteDouble(round_.TotalOn(Side::kTai, &player))
            .WriteDouble(round_.TotalOn(Side::kXiu, &player));
        WriteDice(packet.WriteDouble(player.gold));
        player.Send(archive_.WriteRecentResults(packet));
    }

    void TakeBet(Account& player, CPacket& request) {
        const auto side = Side{request.ReadInt()};
        // Fractions of gold are dropped: 1,500.9 becomes 1,500.
        const double amount = std::floor(request.ReadDouble());
        // The cast above accepts any number as a side, so both known values are checked for here.
        if (stage_ != Stage::kBetting || (side != Side::kTai && side != Side::kXiu)) return;
        if (amount < taixiu::kMinimumBet || amount > player.gold) return;
        // A player may add to his side during a round but not bet on the other.
        if (round_.TotalOn(side == Side::kTai ? Side::kXiu : Side::kTai, &player) > 0) return;
        // The stake leaves the account now, which is why settling pays back double the winning
        // bets.
        player.gold -= amount;
        Place({&player, side, amount, server_.clock.TimeText()});
        SendGold(player);
    }

    // The choice lasts across rounds. Switching it off during the result does not settle the
    // player at once; he still has to lift the bowl or wait for the late settling.
    void SetPeeking(Account& player, CPacket& request) {
        if (request.ReadInt() != 0) {
            peekers_.insert(&player);
        } else {
            peekers_.erase(&player);
        }
    }

    // Lifting it again repeats the open message, but Settle does not pay a second time.
    void LiftBowl(Account& player, CPacket& /*request*/) {
        if (stage_ == Stage::kResult) Open(player);
    }

    void SendTop(Account& player, CPacket& /*request*/) { player.Send(archive_.Top()); }
    void SendHistory(Account& player, CPacket& /*request*/) { player.Send(archive_.HistoryOf(player)); }
    void SendStatistics(Account& player, CPacket& /*request*/) { player.Send(archive_.Statistics()); }
    void SendDetail(Account& player, CPacket& request) {
        // Read in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated, and the number comes before the page in the request.
        const int number = request.ReadInt();
        player.Send(archive_.Detail(number, request.ReadInt()));
    }

private:
    void MakeUpEarlierRounds() {
        for (int age = kEarlierRounds; age > 0; --age) {
            // Ages run from the oldest round to the newest, so they enter the archive in the order
            // live rounds would. The newest, at age 1, began 92 seconds ago.
            const int start = (age + 1) * kRoundSeconds;
            round_ = {.number = kFirstRound - age, .time = server_.clock.TimeText(start)};
            const int bets = random_.Between(kFewestBotBets, kMostBotBets);
            // Spreads the bets evenly over the betting time: with 15 bets, the one at index 5 is
            // dated 10 seconds after the start. round_ is set beforehand because BotBet looks
            // there for a bot's earlier side.
            for (int bet = 0; bet < bets; ++bet)
                round_.bets.push_back(BotBet(start - bet * kBettingSeconds / bets));
            RollDice();
            archive_.Add(round_);
        }
    }

    // Sets the stage and its end before telling the clients, then books the next step. Bets are
    // checked against stage_, so betting closes as soon as the next stage is entered.
    void Enter(Stage stage, int seconds, void (TaiXiu::*next)()) {
        stage_ = stage;
        stageEnd_ = server_.clock.Now() + seconds;
        server_.Broadcast(CPacket(MT_TAI_XIU_STAGE).WriteInt(static_cast<int>(stage)).WriteInt(seconds));
        timers_.After(seconds, [this, next] { (this->*next)(); });
    }

    void Wait() {
        // The number and dice stay: the next round counts on from the number, and a client that
        // asks during the wait still gets the last dice.
        round_.bets.clear();
        Enter(Stage::kWaiting, kWaitingSeconds, &TaiXiu::OpenBetting);
    }

    // The client counts the round on by itself when the betting opens, and is told the number afterwards.
    void OpenBetting() {
        // The old number is read before the assignment replaces the round, which also empties the
        // bets.
        round_ = {.number = round_.number + 1, .time = server_.clock.TimeText()};
        Enter(Stage::kBetting, kBettingSeconds, &TaiXiu::Shake);
        server_.Broadcast(RecentResults());
        // The number of bets is drawn once, but each bot, side and amount is drawn when its timer
        // fires, so a bot's side can follow bets placed meanwhile.
        for (int bets = random_.Between(kFewestBotBets, kMostBotBets); bets > 0; --bets)
            timers_.After(SomeTimeInBetting(), [this] { Place(BotBet(0)); });
        timers_.After(SomeTimeInBetting(), [this] {
            const Account& speaker = *random_.Pick(bots_);
            server_.Broadcast(ChatLine(speaker, random_.Pick(kRemarks)));
        });
    }

    void Shake() {
        // The dice are rolled after betting has run its time and before they are sent out, and
        // they stand until the next betting opens.
        RollDice();
        Enter(Stage::kShaking, kShakingSeconds, &TaiXiu::ShowResult);
        CPacket dice(MT_TAI_XIU_BALL_RESULT);
        server_.Broadcast(WriteDice(dice));
    }

    void ShowResult() {
        // Comes before any settling, because the recent results that each player is sent then must
        // include this round.
        archive_.Add(round_);
        Enter(Stage::kResult, kResultSeconds, &TaiXiu::Wait);
        // Must be emptied before the loop, or those settled last round would be passed over.
        settled_.clear();
        for (Account& player : server_.accounts.All()) {
            if (!player.isBot && !peekers_.contains(&player)) Settle(player);
        }
        // Reaches those who peek and have not lifted the bowl. Whoever has lifted it is in
        // settled_ and gets no second message.
        timers_.After(kPeekingSeconds, [this] {
            for (Account& player : server_.accounts.All()) {
                if (!player.isBot && !settled_.contains(&player)) Open(player);
            }
        });
    }

    void Open(Account& player) {
        player.Send(CPacket(MT_TAI_XIU_OPEN));
        Settle(player);
    }

    // Pays a person once per round, whichever path gets here first: the start of the result, his
    // own lifting or the late timer. A winning bet of 5,000 was taken when placed, so paying
    // 10,000 leaves him 5,000 up; a losing one pays 0.
    void Settle(Account& player) {
        if (!settled_.insert(&player).second) return;
        player.Send(RecentResults());
        const double staked = round_.TotalOn(Side::kTai, &player) + round_.TotalOn(Side::kXiu, &player);
        if (staked == 0) return;
        const double paid = 2 * round_.TotalOn(round_.Winner(), &player);
        player.gold += paid;
        player.Send(CPacket(MT_TAI_XIU_END_GAME)
                        .WriteDouble(paid)
                        .WriteDouble(-staked)
                        .WriteDouble(0)
                        .WriteDouble(0));
        SendGold(player);
    }

    // Records and announces a bet but moves no gold. TakeBet charges a person beforehand; a bot is
    // neither charged here nor paid in Settle. A second bet by the same player raises the total,
    // not the number of bettors.
    void Place(const TaiXiuBet& bet) {
        round_.bets.push_back(bet);
        CPacket packet(MT_TAI_XIU_BET);
        packet.WriteInt(bet.player->paymentId).WriteInt(static_cast<int>(bet.side));
        packet.WriteInt(round_.BettorsOn(Side::kTai))
            .WriteInt(round_.BettorsOn(Side::kXiu))
            .WriteDouble(bet.amount);
        server_.Broadcast(
            packet.WriteDouble(round_.TotalOn(Side::kTai)).WriteDouble(round_.TotalOn(Side::kXiu)));
    }

    // A bot keeps to the side of its first bet in the round.
    TaiXiuBet BotBet(int secondsAgo) {
        Account* bot = random_.Pick(bots_);
        const auto earlier = std::ranges::find(round_.bets, bot, &TaiXiuBet::player);
        const Side side = earlier != round_.bets.end() ? earlier->side : Side{random_.Between(0, 1)};
        return {bot, side, static_cast<double>(random_.Pick(kBotAmounts)),
                server_.clock.TimeText(secondsAgo)};
    }

    // Between 0.1 and 29.9 seconds, so that bots bet after the opening and before the dice are
    // rolled.
    double SomeTimeInBetting() { return random_.Between(1, 10 * kBettingSeconds - 1) / 10.0; }

    void RollDice() {
        for (int& die : round_.dice) die = random_.Between(1, taixiu::kDieFaces);
    }

    CPacket& WriteDice(CPacket& packet) const {
        for (const int die : round_.dice) packet.WriteInt(die);
        return packet;
    }

    CPacket RecentResults() const {
        CPacket packet(MT_TAI_XIU_CONFIG);
        return archive_.WriteRecentResults(packet.WriteInt(round_.number));
    }

    Server& server_;
    Timers timers_;
    Random random_;
    std::vector<Account*> bots_;
    TaiXiuArchive archive_;

    TaiXiuRound round_;
    Stage stage_ = Stage::kWaiting;
    double stageEnd_ = 0;
    std::set<const Account*> peekers_;
    std::set<const Account*> settled_;
};

}  // namespace

void AddTaiXiu(Server& server) {
    // The handlers look the game up on each request instead of holding a reference to it.
    const auto answer = [&server](int type, void (TaiXiu::*member)(Account&, CPacket&)) {
        server.On(type, [&server, member](Account& player, CPacket& request) {
            (server.Feature<TaiXiu>().*member)(player, request);
        });
    };
    answer(MT_TAI_XIU_GAME, &TaiXiu::SendRound);
    answer(MT_TAI_XIU_BET, &TaiXiu::TakeBet);
    answer(MT_TAI_XIU_ON_OFF_NAN, &TaiXiu::SetPeeking);
    answer(MT_TAI_XIU_OPEN, &TaiXiu::LiftBowl);
    answer(MT_TAI_XIU_TOP, &TaiXiu::SendTop);
    answer(MT_TAI_XIU_LICH_SU, &TaiXiu::SendHistory);
    answer(MT_TAI_XIU_THONG_KE, &TaiXiu::SendStatistics);
    answer(MT_TAI_XIU_THONG_KE_PHIEN, &TaiXiu::SendDetail);

    server.On(MT_LOBBY_CHAT, [&server](Account& player, CPacket& request) {
        request.Skip(kIntSize + kNameWidth);  // who the sender says he is
        server.Broadcast(ChatLine(player, request.ReadString(request.BytesLeft())));
    });
    if (server.options.startsTaiXiu) server.Feature<TaiXiu>();
}

}  // namespace standin
