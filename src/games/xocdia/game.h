// The rules object of a Xóc Đĩa table. The server settles every stake; this follows the totals, the bets and
// the money well enough to show them and to check the player's taps.
#pragma once

#include <optional>
#include <vector>

#include "core/state/game_logic.h"
#include "games/xocdia/doors.h"
#include "games/xocdia/messages.h"

// One chair's part in the round.
struct CXocDiaClient {
    bool HasPlayer() const { return client && client->occupied; }

    CGameClient* client = nullptr;
    double money = 0;  // as the server last reported it during the round
    xocdia::Stakes bets{};
};

class CXocDiaGame : public CGameLogic {
public:
    CXocDiaGame() : CGameLogic(GameId::kXocDia) {}

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int seconds) override;
    void ResetData() override;
    bool UsesWaitingNotices() const override { return false; }
    void UpdateClientJoinGame(CGameClient& player) override;
    void UpdateClientLeftGame(const CGameClient& player) override;
    std::string LeaveRefusal() const override;

    void RequestCallBet(xocdia::Door door, double amount);
    void RequestHuyCuoc();
    void RequestGapDoi();
    void RequestXinLamCai();  // applies for the bank
    void RequestSellBanker(xocdia::Sale sale);
    void RequestBuyClient(xocdia::Purchase purchase);

    // One for each chair, from the first reset on.
    const std::vector<CXocDiaClient>& Records() const { return records_; }
    // None for no player, and before the first reset.
    CXocDiaClient* RecordOf(const CGameClient* player);
    CXocDiaClient* XocDiaGetBanker();
    // Whether the local player takes part, and not as the banker.
    bool IsBettor() const { return IsPlaying() && !me->banker; }

    // The door that the banker has put up for sale in this round.
    std::optional<xocdia::Door> SoldDoor() const { return xocdia::DoorOf(lastSell_); }
    // Voids the stakes on a door that nobody bought.
    void ReturnStakes(xocdia::Door door);

    xocdia::Stakes totals{};
    xocdia::Coins coins{};         // of the last opened bowl
    std::optional<int> lastBuyer;  // a user id

private:
    void ProcessXocDiaGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
    void ProcessXocDiaBet(CPacket& packet);
    void ProcessXocDiaHuyCuoc(CPacket& packet);
    void ProcessXocDiaGapDoi(CPacket& packet);
    void ProcessXocDiaSetBanker(CPacket& packet);
    void ProcessXocDiaWantBanker();
    void ProcessXocDiaSell(CPacket& packet);
    void ProcessXocDiaBuy(CPacket& packet);
    void ProcessXocDiaOpenCard(CPacket& packet);
    void ProcessXocDiaGameResult(CPacket& packet);
    void ProcessXocDiaListResult(CPacket& packet);

    void ReadRound(CPacket& packet);
    void ReadSeatMoney(CPacket& packet);
    CXocDiaClient* ReadMoneyAfterBet(CPacket& packet, const CGameClient* player);
    void MarkBanker(CGameClient& player);
    void OfferBank();

    std::vector<CXocDiaClient> records_;
    xocdia::Sale lastSell_ = xocdia::Sale::kNone;
    bool bankRequested_ = false;  // by the local player
};
