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
        const std::vector<int> chairs = TakenChairs();
        for (const int chair : chairs) {
            if (Hand(chair).CountValue(kValueTwo) == kSuitCount) return Settle(chair, /*instantWin=*/true);
        }
        SetStage(tienlen::kStagePlaying);
        GiveTurn(std::ranges::min(chairs, {}, [this](int chair) { return Hand(chair)[0]; }));
    }

    void OnRequest(int chair, CPacket& request) override {
        if (request.Type() == MT_REQUEST_TLMN_PUT_CARD) OnPlayRequest(chair, request);
        if (request.Type() == MT_REQUEST_TLMN_LEFT_TURN) OnPassRequest(chair);
    }

    void WriteSnapshot(CPacket& packet, int chair) const override {
        WriteHands(packet, chair);
        WriteTrick(packet);
    }

    bool IsLegal(const CCardSet& play) const override { return tienlen::IsLegalPlay(play, TableCards()); }

    // A lead gets rid of the lowest card, in a straight or with its fellows. An answer is the lowest that
    // wins.
    CCardSet ChoosePlay(const CCardSet& hand) const override {
        if (TableCards().IsEmpty()) {
            const CCardSet straight = GetRunFrom(hand, hand[0].value, 1);
            return straight.Size() >= kShortestStraight ? straight
                                                        : hand.Slice(0, hand.CountValue(hand[0].value));
        }
        const int size = TableCards().Size();
        const int width = TableCards().CountValue(TableCards()[0].value);
        for (int first = 0; first < hand.Size(); ++first) {
            const CCardSet run = GetRunFrom(hand, hand[first].value, width).Slice(0, size);
            for (const CCardSet& play : {hand.Slice(first, size), run}) {
                if (play.Size() == size && IsLegal(play)) return play;
            }
        }
        return {};
    }

    void AnnounceTurn() override {
        Broadcast(CPacket(MT_TLMN_SET_TURN).WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn()));
    }

    void OnHandShed(int winner) override { Settle(winner, /*instantWin=*/false); }

    void Settle(int winner, bool instantWin) {
        const std::vector<int> chairs = TakenChairs();
        for (const int chair : chairs) {
            if (chair != winner) Pay(chair, winner, Hand(chair).Size() * static_cast<double>(Bet()));
        }
        OpenHands();

        CPacket result(MT_TLMN_GAME_RESULT);
        result.WriteInt(std::ssize(chairs));
        for (const int chair : chairs) WriteNamedResultRow(result, chair, chair == winner ? 1 : 2);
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
