/*
 * Looks up a game's name and number of chairs in one constant table. Both public functions go
 * through InfoOf, so a new row serves them together.
 */
#include "core/common/game_id.h"

#include <algorithm>
#include <array>

namespace {

struct GameInfo {
    GameId id;
    std::string_view name;
    int chairs;
};

// The answer for a number without a row, GameId::kNone included: the name "Phòng chờ" and 4
// chairs.
constexpr GameInfo kWaitingRoom{GameId::kNone, "Phòng chờ", 4};

// The bare numbers are games that the server knows and this client cannot play.
constexpr auto kGames = std::to_array<GameInfo>({
    {GameId::kBaCay, "BA CÂY", 6},
    {GameId::kPhom, "PHỎM", 4},
    {GameId::kTienLen, "TIẾN LÊN", 4},
    {GameId::kMauBinh, "MẬU BINH", 4},
    {GameId{7}, kWaitingRoom.name, 2},
    {GameId::kXiTo, "XÌ TỐ", 5},
    {GameId{9}, "Bia", 2},
    {GameId{10}, "Bầu cua", 6},
    {GameId::kLoto, "Lô tô", 200},
    {GameId::kSam, "XÂM LỐC", 5},
    {GameId::kChan, "CHẮN", 4},
    {GameId{14}, "Joker", 9},
    {GameId::kLieng, "LIÊNG", 5},
    {GameId{16}, "Oẳn tù tì", 4},
    {GameId::kXocDia, "XÓC ĐĨA", 9},
});

// The reference points at a constant with static storage, so the name handed out by GetAppName
// stays valid.
const GameInfo& InfoOf(GameId game) {
    const auto found = std::ranges::find(kGames, game, &GameInfo::id);
    return found != kGames.end() ? *found : kWaitingRoom;
}

}  // namespace

std::string_view CCommon::GetAppName(GameId game) {
    return InfoOf(game).name;
}

int CCommon::GetMaxClient(GameId game) {
    return InfoOf(game).chairs;
}
