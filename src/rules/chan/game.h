// The rules object of Chắn. Each of up to four players gets 19 cards, the dealer 20, and the rest is the
// stock (nọc). Every card that is drawn or discarded lies in a front row, where the player whose turn it is
// may eat it with a card of the same value. Whoever completes his pairs claims the win and declares his
// combinations. A message that names a player who is not at the table is ignored.
#pragma once

#include <optional>

#include "core/state/game_logic.h"
#include "rules/chan/checks.h"
#include "rules/chan/declaration.h"
#include "rules/chan/messages.h"
#include "rules/shared/per_chair.h"

class CGrChan;
enum class ChanMove;

class CChanGame : public CGameLogic {
public:
    CChanGame();

    void OnReceive(CPacket& packet) override;
    void SetGameStage(int newStage, int time) override;
    void ResetData() override;

    bool IsMe(const CGameClient& player) const { return IsPlaying() && &player == me; }
    CChanClient& CardsOf(const CGameClient& player) { return chairs_[player]; }
    // The dealer, until his first discard.
    const CGameClient* GetPlayerFirstTurn() const;
    // The player who picks the piles of the ritual.
    const CGameClient* Chooser() { return chooserId_ ? GetGameClientById(*chooserId_) : nullptr; }

    chan::TurnKind TurnKind() const { return turnKind_; }
    // Whether the player to move may win on his hand as it stands.
    bool MayWinOnHand() const { return mayWinOnHand_; }
    // The last card drawn or discarded.
    const CChanCard& TableCard() const { return tableCard_; }
    // The card that this turn offers the local player, who must be playing.
    std::optional<CChanCard> CardToEat();
    // Whether the local player, who must be playing, can win now.
    chan::WinCheck CheckCanU();

    int StockCount() const { return stockCount_; }
    // What was left of the stock, once someone has won.
    const CChanCardSet& ShownStock() const { return shownStock_; }
    CChanDeclaration& Declaration() { return declaration_; }

    const std::optional<CChanCard>& SelectedCard() const { return selected_; }
    bool CheckCardSelected(const CChanCard& card) const { return selected_ && selected_->IsSameCard(card); }
    // Selects a card of the local player's hand in place of any other, or unselects it. Tells whether he
    // holds it.
    bool ToggleSelection(const CChanCard& card);

    void RequestChonNoc(int pile) const;
    void RequestBocCai(int pile) const;
    void RequestChanArrange() const;
    void RequestChanPutCard(const CChanCard& card) const;
    void RequestChanPickCard() const;
    void RequestChanEatCard(const CChanCard& ownCard) const;
    void RequestChanChiuCard() const;
    void RequestChanUnderCard() const;
    void RequestChanU() const;
    void RequestChanXuong() const;

private:
    static constexpr int kClaimSize = kIntSize + chan::kCardSize;

    static CGrChan& Screen();
    static CChanCardSet HiddenHand(int count);

    // Before and after the play (game.cpp).
    void ProcessBocCai(CPacket& packet);
    void ProcessSetCard(CPacket& packet);
    void ProcessUpdateCardCount(CPacket& packet);
    void ProcessArrangeCard(CPacket& packet);
    void ProcessXuong(CPacket& packet);
    void ProcessResult(CPacket& packet);
    // Reads the winner, his winning card and his hand, and starts his declaration. Returns whether he is at
    // the table.
    bool ReadWinner(CPacket& packet);

    // The play (game_play.cpp).
    void ProcessSetTurn(CPacket& packet);
    void ProcessPutCard(CPacket& packet);
    void ProcessPickCard(CPacket& packet);
    void ProcessEatCard(CPacket& packet);
    void ProcessChiuCard(CPacket& packet);
    void ProcessUnderCard(CPacket& packet);
    void ProcessU(CPacket& packet);
    void ProcessBoU(CPacket& packet);
    void GiveTurn(CGameClient& player, int seconds);
    // Returns the claimant, if he is at the table.
    const CGameClient* ReadClaim(CPacket& packet);
    void ReadBao(CPacket& packet, const CGameClient& mover);
    void MarkBoU(const CGameClient& player, const std::string& notice);
    void BreakUpPair(const CGameClient& giver, int group, const CChanCard& taken);
    void FinishMove(const CGameClient& mover, ChanMove move);
    void SetButtonsAfter(const CGameClient& mover, ChanMove move);
    void DisableButtonsIfBao();

    // The running round, for a player who rejoins or comes to watch (game_snapshot.cpp).
    enum class Snapshot { kRejoining, kWatching };
    void ProcessSnapshot(CPacket& packet, Snapshot kind);
    void ReadDealSnapshot(CPacket& packet, Snapshot kind, int players);
    void ReadPlaySnapshot(CPacket& packet, Snapshot kind, int players);
    void ReadPlayerRecords(CPacket& packet, Snapshot kind, int players);
    void ReadStockCount(CPacket& packet);
    static CChanCardSet ReadHand(CPacket& packet, Snapshot kind, int userId, int size);

    PerChair<CChanClient> chairs_;
    std::optional<int> chooserId_;
    chan::TurnKind turnKind_ = chan::TurnKind::kNone;
    bool mayWinOnHand_ = false;
    CChanCard tableCard_;
    int stockCount_ = 0;
    CChanCardSet shownStock_;
    std::optional<CChanCard> selected_;
    CChanDeclaration declaration_;
};
