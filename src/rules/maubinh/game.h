// The rules object of a Mậu Binh table. It follows the server's messages, drives the table's screen, and
// sends the arrangement that the local player has made there.
#pragma once

#include <optional>

#include "rules/maubinh/messages.h"
#include "rules/shared/per_chair.h"

// One player's round.
struct CBinhClient {
    bool IsAllPlaced() const { return arrangement.Size() == binh::kHandSize; }
    // Both append, and keep the order of the cards.
    void PlaceAll();
    void TakeAllBack();

    CBinhCardSet hand;         // not yet placed
    CBinhCardSet arrangement;  // in slot order
    CBinhCardSet revealed;     // in slot order
    bool done = false;
    bool busted = false;
    binh::BustReason bustReason = binh::BustReason::kInvalid;
    std::optional<binh::Result> result;
};

class CBinhGame : public CGameLogic {
public:
    enum class SortMode { kByValue, kBySuit };

    CBinhGame();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;
    void ResetData() override;

    CBinhClient& RecordOf(const CGameClient& player) { return records_[player]; }
    // None while the local player has no chair.
    CBinhClient* MyRecord() { return me ? &records_[*me] : nullptr; }
    bool CanArrange() const;
    // Sorts the cards that the local player has not placed.
    void ArrangeCard(SortMode mode);

    // Sends the placed cards and then the rest.
    void RequestBinhDownCard(binh::SpecialWin declared);
    static void RequestBinhContinuePlay();

private:
    void ProcessBinhSetCard(CPacket& packet);
    void ProcessBinhDownCard(CPacket& packet);
    void ProcessBinhNotifyDownCard(CPacket& packet);
    void ProcessBinhOpenCard(CPacket& packet);
    void ProcessBinhGameResult(CPacket& packet);
    void ProcessBinhGameData(CPacket& packet);
    void ProcessViewerData(CPacket& packet);
    // One entry of a snapshot. Returns its player, who is given a hidden hand, if he is at the table.
    const CGameClient* ReadProgress(CPacket& packet);

    PerChair<CBinhClient> records_;
};
