// The rules object of a Ba Cây table. It follows the server's messages, drives the table's screen, and sends
// the local player's bets if both sides can pay them.
#pragma once

#include "rules/bacay/messages.h"
#include "rules/shared/per_chair.h"

// One chair's round.
struct CBaCayClient {
    bool inRound = false;  // the chair was occupied when the round began
    bool opened = false;
    CBaCayCardSet hand;
    double bet = 0;        // against the banker
    double committed = 0;  // what he stands to pay at worst
};

class CBaCayGame : public CGameLogic {
public:
    CBaCayGame();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;
    void ResetData() override;

    const CBaCayClient& RecordOf(const CGameClient& player) const { return records_[player]; }
    const CGameClient* GetBanker() const;
    bool CanSqueeze() const;

    // A bet that either side cannot cover is refused on the message line.
    void RequestBaCaySetBetGold(double amount);
    void RequestBaCayBetContribute(double amount, const CGameClient& other);
    void RequestBaCayBetFrontier(double amount, const CGameClient& other);
    void RequestBaCayOpenCard();

private:
    void OpenBetting();
    void BaCaySetGoldPay();
    void ShowCountdown(int milliseconds, const std::string& caption) const;
    // Whether the opponent and the local player can both commit that much more. It tells who cannot.
    bool CheckBet(double increase, const CGameClient* opponent, const std::string& opponentName) const;
    void SetBanker(CGameClient& banker);
    void SetBankerCommitted(double committed);
    void OpenHand(const CGameClient& player);

    void ProcessBaCaySelectBankerCard(CPacket& packet);
    void ProcessBaCaySetBanker(CPacket& packet);
    void ProcessBaCayBetGold(CPacket& packet);
    void ProcessBaCayAcceptBetCont(CPacket& packet);
    void ProcessBaCayAcceptBetFron(CPacket& packet);
    void ProcessBaCaySetCard(CPacket& packet);
    void ProcessBaCayOpenCard(CPacket& packet);
    void ProcessBaCayBetResult(CPacket& packet);
    void ProcessBaCayGameResult(CPacket& packet);

    // game_snapshot.cpp
    void ProcessGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
    // Enters the snapshot's stage and shows the round, unless it names somebody who is not at the table.
    bool RestoreRound(CPacket& packet, std::optional<int> myId);
    void RestorePlayer(const bacay::Snapshot::Player& entry, bool seated);
    void RestoreSideBet(const bacay::SideBet& sideBet);

    PerChair<CBaCayClient> records_;
    int playersInRound_ = 0;
};
