// The messages of a Mậu Binh table, its stage, and the codes and records that they carry.
#pragma once

#include <array>

#include "rules/maubinh/hands.h"
#include "rules/shared/result_row.h"

enum BinhMessageType : int {
    MT_REQUEST_BINH_CONTINUE_PLAY = 14,
    MT_BINH_SET_CARD = 209,
    MT_BINH_DOWN_CARD = 210,
    MT_BINH_OPEN_CARD = 212,
    MT_BINH_GAME_RESULT = 213,
    MT_BINH_NOTIFY_DOWN_CARD = 215,
};

namespace binh {

// The hands are compared during the result stage of every table.
inline constexpr int kStageArranging = 3;

// The server may send other numbers too.
enum class ChiType {
    kNone = 0,
    kHighCard = 2,
    kPair,
    kTwoPairs,
    kThreeOfAKind,
    kStraight,
    kFlush,
    kFullHouse,
    kFourOfAKind,
    kStraightFlush,
};

// Why an arrangement is busted ("lủng"). From 0 up it is the special win that its player failed to declare.
enum class BustReason { kTimeUp = -3, kFalseClaim = -2, kInvalid = -1 };

struct Result : ResultRow {
    int chiBalance = 0;  // the chi won, less those lost
    SpecialWin specialWin = SpecialWin::kNone;
    std::array<ChiType, kChiCount> chiTypes{};
    std::array<int, kChiCount> chiResults{};  // above 0 won, below 0 lost
};

// Reads what follows the user id in a record of the result message.
Result ReadResult(CPacket& packet, int userId);

}  // namespace binh
