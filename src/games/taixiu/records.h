// What the server tells of past Tài Xỉu rounds. The members are in wire order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/shared/rows.h"
#include "games/taixiu/rules.h"

namespace taixiu {

inline constexpr int kTopRows = 15;
inline constexpr int kHistoryRows = 20;

Dice ReadDice(CPacket& packet);

struct TopRow {
    static constexpr int kWireSize = 2 * kNameWidth + kDoubleSize;
    static TopRow Read(CPacket& packet);

    std::string userName;
    std::string displayName;
    double won = 0;
};

// One of the player's own bets.
struct HistoryRow {
    static constexpr int kWireSize = 3 * kIntSize + kTimeWidth + 3 * kDoubleSize;
    static HistoryRow Read(CPacket& packet);

    int round = 0;
    std::string time;
    Side side = Side::kXiu;
    int sum = 0;
    double bet = 0;
    double refund = 0;
    double result = 0;  // negative for a loss
};

struct PastRound {
    static constexpr int kWireSize = 4 * kIntSize;
    static PastRound Read(CPacket& packet);

    int round = 0;
    Dice dice{};
};

struct Bettor {
    static constexpr int kWireSize = kTimeWidth + kNameWidth + 2 * kDoubleSize;
    static Bettor Read(CPacket& packet);

    std::string time;
    std::string name;
    double bet = 0;
    double refund = 0;
};

// One round, with one page of its bettors in two columns.
struct RoundDetail {
    struct Column {
        double totalBet = 0;
        double totalRefund = 0;
        std::vector<Bettor> bettors;
    };

    static RoundDetail Read(CPacket& packet);

    int round = 0;
    int page = 1;
    std::string time;
    Dice dice{};
    std::array<Column, 2> columns;
    int pageCount = 0;
};

}  // namespace taixiu
