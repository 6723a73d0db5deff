// Sâm. The first person to declare leads, and wins twenty bets from everybody if nobody beats a play of his;
// otherwise he pays that to each. Without a declaration the lowest card leads, and each loser pays the winner
// one bet for every card that he has left. Bots never declare.
#include "rules/sam/messages.h"
#include "rules/sam/plays.h"
#include "standin/server.h"
#include "standin/shedding_table.h"

namespace standin {
namespace {

constexpr int kDealSeconds = 3;
constexpr int kDeclaringSeconds = 10;
constexpr double kPauseSeconds = 1;
constexpr double kBetsForSam = 20;

class SamTable : public SheddingTable {
public:
    explicit SamTable(const TableSetup& setup)
        : SheddingTable(setup, {.setCard = MT_SAM_SET_CARD,
                                .putCard = MT_SAM_PUT_CARD,
                                .leftTurn = MT_SAM_LEFT_TURN,
                                .openCard = MT_SAM_OPEN_CARD}) {}

private:
    void StartRound() override {
        declarer_ = kNoChair;
        undecided_.clear();
        SetStage(sam::kStageDealt, kDealSeconds, [this] { OpenDeclarations(); });
        Deal(sam::kHandSize);
    }

    void OpenDeclarations() {
        for (const int chair : TakenChairs()) {
            if (!At(chair)->isBot) undecided_.insert(chair);
        }
        SetStage(sam::kStageDeclaring, kDeclaringSeconds, [this] { StartPlaying(); });
    }

    void Decide(int chair, bool declares) {
        if (Stage() != sam::kStageDeclaring || !undecided_.erase(chair)) return;
        if (declares) {
            declarer_ = chair;
            undecided_.clear();
            Broadcast(CPacket(MT_SAM_REGISTER).WriteInt(IdAt(chair)));
        }
        if (!undecided_.empty()) return;
        roundTimers_.Cancel();
        roundTimers_.After(kPauseSeconds, [this] { StartPlaying(); });
    }

    void StartPlaying() {
        SetStage(sam::kStagePlaying);
        GiveTurn(declarer_ != kNoChair ? declarer_ : HolderOfLowestCard());
    }

    void OnRequest(int chair, CPacket& request) override {
        switch (request.Type()) {
            case MT_SAM_REQUEST_REGISTER: return Decide(chair, true);
            case MT_REQUEST_LEFT_SAM_REGISTER: return Decide(chair, false);
            case MT_SAM_REQUEST_PUT_CARD: return OnPlayRequest(chair, request);
            case MT_SAM_REQUEST_LEFT_TURN: return OnPassRequest(chair);
            default: return;
        }
    }

    void WriteSnapshot(CPacket& packet, int chair) const override {
        const bool declaring = Stage() == sam::kStageDeclaring;
        packet.WriteInt(std::ssize(TakenChairs()));
        if (declaring && chair != kNoChair) packet.WriteInt(SecondsLeftInStage());
        WriteHands(packet, chair, /*withCounts=*/Stage() != sam::kStageDealt);
        if (Stage() == sam::kStagePlaying) WriteTrick(packet);
        if (!declaring) return;
        packet.WriteInt(declarer_ != kNoChair);
        if (declarer_ != kNoChair) packet.WriteInt(IdAt(declarer_));
    }

    bool IsLegal(const CCardSet& play) const override { return sam::IsLegalPlay(play, TableCards()); }

    // Whoever else has played since a declaration has foiled it.
    int FindFoiler() const {
        if (declarer_ == kNoChair) return kNoChair;
        for (const int chair : TakenChairs()) {
            if (chair != declarer_ && Hand(chair).Size() < sam::kHandSize) return chair;
        }
        return kNoChair;
    }

    void AnnounceTurn() override {
        if (const int foiler = FindFoiler(); foiler != kNoChair) {
            EndTurn();
            return roundTimers_.After(kPauseSeconds, [this, foiler] { Settle(foiler); });
        }
        Broadcast(CPacket(MT_SAM_SET_TURN)
                      .WriteInt(IdAt(TurnChair()))
                      .WriteInt(SecondsLeftInTurn())
                      .WriteInt(/*leads*/ TableCards().IsEmpty()));
    }

    void OnHandShed(int winner) override { Settle(winner); }

    sam::Declaration PayOut(int winner) {
        if (declarer_ == kNoChair) {
            PayForCardsLeft(winner);
            return sam::Declaration::kNone;
        }
        const bool succeeded = winner == declarer_;
        for (const int chair : TakenChairs()) {
            if (chair == declarer_) continue;
            Pay(succeeded ? chair : declarer_, succeeded ? declarer_ : chair, kBetsForSam * Bet());
        }
        return succeeded ? sam::Declaration::kSucceeded : sam::Declaration::kFailed;
    }

    void Settle(int winner) {
        const sam::Declaration declaration = PayOut(winner);
        OpenHands();

        CPacket result(MT_SAM_GAME_RESULT);
        WriteResults(result, winner);
        result.WriteInt(static_cast<int>(declaration));
        if (declaration != sam::Declaration::kNone) result.WriteInt(/*code*/ 0);
        FinishRound(result);
    }

    int declarer_ = kNoChair;
    std::set<int> undecided_;  // the chairs of the people who may still declare
};

}  // namespace

void AddSam(Server& server) {
    server.tables.AddGame<SamTable>(GameId::kSam);
}

}  // namespace standin
