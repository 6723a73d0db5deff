// Mini Poker. Card n has the rank n / 4, from the two up to the ace, and the suit n % 4. The prizes are the
// stand-in's own, and every straight flush takes the jackpot.
#include <deque>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "games/minipoker/records.h"
#include "standin/lists.h"
#include "standin/random.h"
#include "standin/server.h"

namespace standin {
namespace {

using minipoker::Cards;
using minipoker::Hand;
using minipoker::kCosts;

// Runs Mini Poker for all players from one MiniPoker object, which holds the jackpots, the spin
// counter, each player's history and the list of big wins. The handlers registered at the end pass
// requests to it. Play checks the level and the gold, then Deal draws the cards, has Judge name
// the hand, and updates the jackpot and the lists. The constructor sends bot spins through the
// same Deal, so jackpots and lists are already filled when the first player comes.
constexpr int kSuits = 4;
constexpr int kJack = 9;
constexpr int kAce = 12;

// In stakes, by hand.
constexpr std::array kPrizes = {0, 0, 0, 2, 5, 8, 13, 20, 50, 150};
constexpr double kFreshJackpotStakes = 5000;
constexpr double kJackpotShare = 0.1;

constexpr int kRandomStream = MT_MINI_POKER_QUAY;
constexpr int kBots = 8;
constexpr double kBotGold = 500'000;
constexpr int kEarlierSpins = 900;
constexpr int kSecondsBetweenEarlierSpins = 47;

Hand Judge(Cards cards) {
    // The suits have to be compared now, because the next step reduces the cards to ranks.
    const bool flush =
        std::ranges::all_of(cards, [&](int card) { return card % kSuits == cards[0] % kSuits; });
    for (int& card : cards) card /= kSuits;
    std::ranges::sort(cards);

    // Every two cards of one rank make a match, so that each hand with a pair has a count of its own.
    int matches = 0;
    for (auto card = cards.begin(); card != cards.end(); ++card)
        matches += std::count(card + 1, cards.end(), *card);
    // One pair gives 1 match, two pairs 2, three of a kind 3, a full house 3 + 1 = 4 and four of a
    // kind 6. A lone pair counts from the jacks up.
    switch (matches) {
        case 1: return *std::ranges::adjacent_find(cards) >= kJack ? Hand::kHighPair : Hand::kNothing;
        case 2: return Hand::kTwoPairs;
        case 3: return Hand::kThreeOfAKind;
        case 4: return Hand::kFullHouse;
        case 6: return Hand::kFourOfAKind;
        default: break;
    }
    // The ranks are all different by now, so a distance of 4 between the ends means five in a row.
    // The second test is for the ace below the two: cards 0, 5, 10, 15 and 48 have ranks 0, 1, 2,
    // 3 and 12.
    const bool straight = cards.back() - cards.front() == 4 || cards == Cards{0, 1, 2, 3, kAce};
    if (straight) return flush ? Hand::kStraightFlush : Hand::kStraight;
    return flush ? Hand::kFlush : Hand::kNothing;
}

struct Spin {
    // Not owned, and also used as the key of histories_, so an account must keep its address as
    // long as this game exists.
    const Account* player = nullptr;
    std::string time;
    Cards cards{};
    Hand hand = Hand::kNothing;
    double stake = 0;
    double paid = 0;
};

// Levels count from 1 and arrays from 0; this check has to come before any use of level - 1 as an
// index.
bool IsLevel(int level) {
    return level >= 1 && level <= std::ssize(kCosts);
}

class MiniPoker {
public:
    explicit MiniPoker(Server& server) : server_(server), random_(server.options.seed, kRandomStream) {
        std::iota(deck_.begin(), deck_.end(), 0);
        for (size_t level = 0; level < kCosts.size(); ++level)
            jackpots_[level] = kFreshJackpotStakes * kCosts[level];

        std::vector<const Account*> bots(kBots);
        for (const Account*& bot : bots) bot = &server.accounts.AddBot(kBotGold);
        // Goes from the oldest spin, 42,300 seconds ago, to the newest, 47 seconds ago, so that
        // spins are remembered in order of time. The jackpots must be set before this, as each
        // spin adds to one. The bots' gold stays as it is, because Deal changes no balance.
        for (int age = kEarlierSpins; age > 0; --age) {
            const Account& bot = *random_.Pick(bots);
            Deal(bot, random_.Between(1, std::ssize(kCosts)), age * kSecondsBetweenEarlierSpins);
        }
    }

    void Play(Account& player, int level) {
        // An unknown level or too little gold gets no reply.
        if (!IsLevel(level) || player.gold < kCosts[level - 1]) return;
        const Spin spin = Deal(player, level, 0);
        // spin.paid includes the stake, so a prize of 5 on a stake of 100 takes 1000 gold to 900
        // and then to 1400. The client is sent both amounts.
        const double afterStake = player.gold - spin.stake;
        player.gold = afterStake + spin.paid;

        CPacket packet(MT_MINI_POKER_QUAY);
        packet.WriteInt(static_cast<int>(spin.hand)).WriteInt(spins_);
        for (const int card : spin.cards) packet.WriteInt(card);
        player.Send(packet.WriteInt(player.id)
                        .WriteDouble(afterStake)
                        .WriteDouble(player.gold)
                        .WriteDouble(spin.paid));
        SendJackpot(player, level);
    }

    void SendJackpot(const Account& player, int level) const {
        if (IsLevel(level))
            player.Send(CPacket(MT_MINI_POKER_NOTIFY).WriteInt(level).WriteDouble(jackpots_[level - 1]));
    }

    CPacket Top() const {
        CPacket packet(MT_MINI_POKER_TOP);
        packet.WriteInt(std::ssize(bigWins_));
        for (const Spin& spin : bigWins_) {
            packet.WriteString(spin.time, kTimeWidth).WriteString(spin.player->userName, kNameWidth);
            packet.WriteString(spin.player->displayName, kNameWidth);
            packet.WriteDouble(spin.stake)
                .WriteDouble(spin.paid - spin.stake)
                .WriteInt(static_cast<int>(spin.hand));
        }
        return packet;
    }

    // Not const, because operator[] creates an empty history for a player who hasn't spun, who
    // then gets a list of 0 rows.
    CPacket HistoryOf(const Account& player) {
        CPacket packet(MT_MINI_POKER_LICH_SU);
        packet.WriteInt(std::ssize(histories_[&player]));
        for (const Spin& spin : histories_[&player]) {
            packet.WriteString(spin.time, kTimeWidth)
                .WriteDouble(spin.stake)
                .WriteDouble(spin.paid - spin.stake);
            packet.WriteString(fmt::format("{}", fmt::join(spin.cards, ",")), minipoker::kCardListWidth);
        }
        return packet;
    }

private:
    Spin Deal(const Account& player, int level, int secondsAgo) {
        Spin spin{.player = &player, .time = server_.clock.TimeText(secondsAgo)};
        // Taking the first five of a shuffled deck keeps a card from appearing twice in one hand.
        random_.Shuffle(deck_);
        std::copy_n(deck_.begin(), spin.cards.size(), spin.cards.begin());
        spin.hand = Judge(spin.cards);
        spin.stake = kCosts[level - 1];

        double& jackpot = jackpots_[level - 1];
        // The share goes in before the prize is worked out, so a winner also takes the share of
        // his own spin. At a stake of 100 a fresh jackpot of 500,000 pays 500,010 and returns to
        // 500,000.
        jackpot += kJackpotShare * spin.stake;
        spin.paid = spin.hand == Hand::kStraightFlush
                        ? std::exchange(jackpot, kFreshJackpotStakes * spin.stake)
                        : spin.stake * kPrizes[static_cast<int>(spin.hand)];
        ++spins_;
        Remember(histories_[&player], spin, minipoker::kListRows);
        // Relies on Hand running from weak to strong.
        if (spin.hand >= Hand::kThreeOfAKind) Remember(bigWins_, spin, minipoker::kListRows);
        return spin;
    }

    Server& server_;
    Random random_;
    std::array<int, minipoker::kDeckSize> deck_{};
    std::array<double, kCosts.size()> jackpots_{};
    int spins_ = 0;
    std::deque<Spin> bigWins_;
    std::map<const Account*, std::deque<Spin>> histories_;
};

}  // namespace

void AddMiniPoker(Server& server) {
    // The game is looked up anew at each request, and the handlers hold a reference to the server,
    // which must outlive them.
    const auto game = [&server]() -> MiniPoker& { return server.Feature<MiniPoker>(); };
    server.On(MT_MINI_POKER_QUAY,
              [game](Account& player, CPacket& request) { game().Play(player, request.ReadInt()); });
    server.On(MT_MINI_POKER_NOTIFY,
              [game](Account& player, CPacket& request) { game().SendJackpot(player, request.ReadInt()); });
    server.On(MT_MINI_POKER_TOP, [game](Account& player, CPacket&) { player.Send(game().Top()); });
    server.On(MT_MINI_POKER_LICH_SU,
              [game](Account& player, CPacket&) { player.Send(game().HistoryOf(player)); });
}

}  // namespace standin
