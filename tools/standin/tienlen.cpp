// Tiến Lên. The lowest card leads, four twos win as they are dealt, and each loser pays the winner one bet
// for every card that he has left.
#include "rules/tienlen/messages.h"
#include "rules/tienlen/plays.h"
#include "standin/server.h"
#include "standin/shedding_table.h"

namespace standin {
namespace {

constexpr int kStageDealing = 2;
constexpr int kDealSeconds = 3;

// A round goes from StartRound through the dealing timer to StartPlaying, which either settles at
// once or gives the first turn. After that the overrides supply legality, turn packets and the end
// of the round to SheddingTable, and both endings meet in Settle.
class TienLenTable : public SheddingTable {
public:
    explicit TienLenTable(const TableSetup& setup)
        : SheddingTable(setup, {.setCard = MT_TLMN_SET_CARD,
                                .putCard = MT_TLMN_PUT_CARD,
                                .leftTurn = MT_TLMN_LEFT_TURN,
                                .openCard = MT_TLMN_OPEN_CARD}) {}

private:
    void StartRound() override {
        SetStage(kStageDealing, kDealSeconds, [this] { StartPlaying(); });
        Deal(tienlen::kHandSize);
    }

    void StartPlaying() {
        for (const int chair : TakenChairs()) {
            // One hand at most can hold all four twos, so the order of the chairs does not matter.
            // Returning here keeps the table out of the playing stage, and no turn is given.
            if (Hand(chair).CountValue(kValueTwo) == kSuitCount) return Settle(chair, /*instantWin=*/true);
        }
        SetStage(tienlen::kStagePlaying);
        GiveTurn(HolderOfLowestCard());
    }

    void OnRequest(int chair, CPacket& request) override {
        if (request.Type() == MT_REQUEST_TLMN_PUT_CARD) OnPlayRequest(chair, request);
        if (request.Type() == MT_REQUEST_TLMN_LEFT_TURN) OnPassRequest(chair);
    }

    void WriteSnapshot(CPacket& packet, int chair) const override {
        packet.WriteInt(std::ssize(TakenChairs()));
        WriteHands(packet, chair);
        WriteTrick(packet);
    }

    bool IsLegal(const CCardSet& play) const override { return tienlen::IsLegalPlay(play, TableCards()); }

    void AnnounceTurn() override {
        Broadcast(CPacket(MT_TLMN_SET_TURN).WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn()));
    }

    void OnHandShed(int winner) override { Settle(winner, /*instantWin=*/false); }

    void Settle(int winner, bool instantWin) {
        // On an instant win no card has been played yet, so each loser pays for a full hand of
        // kHandSize cards.
        PayForCardsLeft(winner);
        OpenHands();

        CPacket result(MT_TLMN_GAME_RESULT);
        WriteResults(result, winner);
        // The flag goes out as 1 or 0 and the win code follows only a 1, so a reader must test the
        // flag before reading on.
        result.WriteInt(instantWin);
        if (instantWin) result.WriteInt(tienlen::kFirstInstantWinCode);
        FinishRound(result);
    }
};

}  // namespace

void AddTienLen(Server& server) {
    server.tables.AddGame<TienLenTable>(GameId::kTienLen);
}

}  // namespace standin
