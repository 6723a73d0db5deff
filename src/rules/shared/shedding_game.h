// The rules object of a game in which players race to shed their cards by beating the last play: Tiến Lên
// and Sâm. It keeps the hands, the cards to beat and the local player's selection, and reads what the two
// games' messages have in common. A message that names a player who is not at the table is ignored.
#pragma once

#include "core/net/packet.h"
#include "core/state/game_logic.h"
#include "rules/shared/card_list.h"
#include "rules/shared/per_chair.h"

class CGrSheddingTable;

// One chair's round. The other players' cards are hidden until it ends.
struct CSheddingClient {
    CCardSet hand;
};

class CSheddingGame : public CGameLogic {
public:
    void SetGameStage(int newStage, int time) final;
    void ResetData() override;

    int HandSize() const { return handSize_; }
    const CCardSet& HandOf(const CGameClient& player) const { return clients_[player].hand; }
    // The last play of the trick; none when the next player leads.
    const CCardSet& TableCards() const { return tableCards_; }
    bool IsMyTurn() const { return me && turnHolder == me; }

    const CCardSet& SelectedCards() const { return selected_; }
    bool CheckCardSelected(CCard card) const { return selected_.Contains(card); }
    // Only a card of the local player's hand can be selected, and none while he watches.
    void SelectCard(CCard card);
    void UnselectCard(CCard card) { selected_.Remove(card); }
    void UnselectAllCard() { selected_.Reset(); }
    // Orders the local player's hand by value and in groups by turns.
    void ArrangeCard();

protected:
    // A game's way of arranging a hand in groups.
    using GroupArrangement = void (*)(CCardSet& hand);

    CSheddingGame(GameId game, CGrSheddingTable& screen, int handSize, GroupArrangement sortByColor);

    // What the game adds to a change of stage.
    virtual void OnStageEntered() = 0;

    static void SendPlay(int type, const CCardSet& cards);

    CCardSet& MyHand() { return clients_[*me].hand; }

    // Whole messages.
    void ProcessSetCard(CPacket& packet);
    void ProcessPutCard(CPacket& packet);
    // Returns whether gold changed hands.
    bool ProcessLeftTurn(CPacket& packet);
    void ProcessOpenCard(CPacket& packet);

    // Reads a player and his seconds, and gives him the turn. Returns whether he is at the table.
    bool ReadTurn(CPacket& packet);
    // Reads the rows of a result, and shows each on its player's seat.
    void ReadResults(CPacket& packet);

    // For the snapshots of a running round, which a player gets on rejoining and on watching.
    enum class Snapshot { kRejoining, kWatching };
    void BeginSnapshot(Snapshot kind);
    static int ReadPlayerCount(CPacket& packet) { return packet.ReadCount(kIntSize); }
    // Reads and lays out so many hands. `fullHands` is for the snapshots that carry no card counts.
    void ReadHands(CPacket& packet, int players, Snapshot kind, bool fullHands = false);
    // Reads the cards to beat and the turn.
    void ReadTrick(CPacket& packet, Snapshot kind);

private:
    CCardSet HiddenHand(int count) const;
    void CloseTrick();
    bool ReadTrickPayment(CPacket& packet, CGameClient& passer);

    CGrSheddingTable& screen_;
    const int handSize_;
    const GroupArrangement sortByColor_;
    PerChair<CSheddingClient> clients_;
    CCardSet tableCards_;
    CCardSet selected_;
    bool groupsNext_ = false;  // which order `ArrangeCard` gives next
};
