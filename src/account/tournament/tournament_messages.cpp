// The tournament's lists, and the result that ends one of its rounds.

#include <optional>

#include <fmt/core.h>

#include "core/messages/packet_handler.h"
#include "core/net/packet.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

// The row sizes count what the loops below consume, the flag included as one integer. A change to
// a row's fields must change its size too.
constexpr int kChampionRowSize = 3 * kIntSize + 2 * kNameWidth;
constexpr int kPlayerRowSize = 4 * kIntSize + 2 * kNameWidth;

enum class Outcome { kBye = 1, kWalkover = 2, kPlayed = 3, kPlayedOut = 4 };

// Serves the online list and the ranking, whose rows have the same shape. The skipped integers are
// not kept, but hold the later fields in place.
std::vector<CTournamentPlayer> ReadPlayers(CPacket& packet) {
    std::vector<CTournamentPlayer> players(packet.ReadCount(kPlayerRowSize));
    for (CTournamentPlayer& player : players) {
        player.key = packet.ReadInt();
        packet.Skip(kIntSize);
        player.userName = packet.ReadString(kNameWidth);
        player.displayName = packet.ReadString(kNameWidth);
        packet.Skip(2 * kIntSize);
    }
    return players;
}

// `passed` matters only when a match was played. A bye or a walkover congratulates in any case.
// Each remark ends with its own space, so that an empty one leaves no gap in the sentence.
std::optional<std::string> OutcomeText(Outcome outcome, bool passed, long long round) {
    const auto congratulation = [round](std::string_view remark) {
        return fmt::format("Xin chúc mừng! Bạn đã vượt qua vòng {}. {}Hẹn gặp bạn ở vòng đấu tiếp theo.",
                           round, remark);
    };
    switch (outcome) {
        case Outcome::kBye: return congratulation("Bạn không phải đấu vì xếp cặp đấu lẻ. ");
        case Outcome::kWalkover: return congratulation("");
        case Outcome::kPlayed:
        case Outcome::kPlayedOut:
            if (passed) return congratulation("");
            return "Xin chia buồn! Bạn đã bị loại khỏi giải đấu. Xin chờ báo danh lại ở vòng đấu tiếp theo.";
    }
    // Reached when the server's number matches no enumerator. The caller then shows no popup.
    return std::nullopt;
}

}  // namespace

void CPacketHandler::ProcessChampionList(CPacket& packet) {
    std::vector<CChampion>& champions = CLobby::Inst().champions;
    champions.resize(packet.ReadCount(kChampionRowSize));
    for (CChampion& champion : champions) {
        // Braces matter here: they evaluate the reads from left to right, in wire order, which the
        // arguments of an ordinary call would not promise.
        champion = {packet.ReadInt(), packet.ReadString(kNameWidth), packet.ReadString(kNameWidth),
                    GameId{packet.ReadInt()}, packet.ReadFlag()};
    }
}

void CPacketHandler::ProcessOnlineList(CPacket& packet) {
    CLobby::Inst().onlineList = ReadPlayers(packet);
    CGui::Inst().HidePopups();
}

void CPacketHandler::ProcessRankingList(CPacket& packet) {
    CLobby::Inst().rankingList = ReadPlayers(packet);
    CGui::Inst().HidePopups();
}

// The server has already taken the player from his table.
void CPacketHandler::ProcessTournamentResult(CPacket& packet) {
    // The cast accepts any integer, so an unknown outcome arrives here intact and is sorted out by
    // OutcomeText.
    const auto outcome = Outcome{packet.ReadInt()};
    const bool passed = packet.ReadFlag();
    const int nextRound = packet.ReadInt();
    CLobby::Inst().me.tournamentRound = nextRound;

    CGui& gui = CGui::Inst();
    CGlobal::Inst().screenState = ScreenState::kLobby;
    gui.CloseTable();
    gui.ShowLobby();
    gui.Lobby().HideLobbyPopups();
    // The popup comes last, after the lobby is shown and its popups hidden. The text names the
    // round just finished: a next round of 4 gives 3. The subtraction is done in `long long`, so
    // even the lowest `int` does not overflow.
    if (const auto text = OutcomeText(outcome, passed, nextRound - 1LL)) gui.ShowPopupOk(*text);
}
