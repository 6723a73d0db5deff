// The finished Tài Xỉu rounds, and the answers about them. A bet wins its own amount and none is refunded.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "games/taixiu/rules.h"
#include "standin/accounts.h"

namespace standin {

struct TaiXiuBet {
    Account* player = nullptr;
    taixiu::Side side = taixiu::Side::kXiu;
    double amount = 0;
    std::string time;
};

struct TaiXiuRound {
    std::vector<TaiXiuBet> BetsOn(taixiu::Side side) const;
    // Of everybody, unless a player is given.
    double TotalOn(taixiu::Side side, const Account* player = nullptr) const;
    int BettorsOn(taixiu::Side side) const;
    taixiu::Side Winner() const;
    double ResultOf(const TaiXiuBet& bet) const { return bet.side == Winner() ? bet.amount : -bet.amount; }

    int number = 0;
    std::string time;
    taixiu::Dice dice{};
    std::vector<TaiXiuBet> bets;
};

class TaiXiuArchive {
public:
    void Add(const TaiXiuRound& round);

    CPacket& WriteRecentResults(CPacket& packet) const;
    CPacket Top() const;
    CPacket HistoryOf(const Account& player) const;
    CPacket Statistics() const;
    CPacket Detail(int number, int page) const;

private:
    std::deque<TaiXiuRound> rounds_;  // newest first
    std::map<const Account*, double> winnings_;
};

}  // namespace standin
