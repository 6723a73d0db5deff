// Phỏm. A player lays down and sends after his fourth discard, and the round ends when all have. A hand that
// is Ù is laid down for its owner at once. An eaten card costs one bet; the losers pay the winner one bet for
// each place behind him, four for móm, and five against Ù.
#include "rules/phom/meld_search.h"
#include "rules/phom/messages.h"
#include "rules/phom/rule.h"
#include "standin/card_table.h"
#include "standin/server.h"

namespace standin {
namespace {

using phom::Outcome;
using phom::SubStage;

// Plays a round as a chain of turns, each a chair with a sub-stage that says which moves are open.
// GiveTurn starts a turn, and either a request checked by OnRequest or the expiry in
// MoveAutomatically ends it. Pick and Eat lead to AfterTaking, which asks for a discard or ends
// the round with Ù. Discard leads to laying down or straight to PassOn, which gives the next turn
// or ends the round. Settle then ranks and pays. cards_ holds hand, discards and laid cards by
// chair.
constexpr int kStageDealing = 2;
constexpr int kStagePlaying = 4;
constexpr int kDealSeconds = 3;
constexpr int kPhomResultSeconds = 8;
constexpr double kSecondsToSeeLastMove = 1.5;
constexpr int kBetsForMom = 4;
constexpr int kBetsForU = 5;

class PhomTable : public CardTable {
public:
    explicit PhomTable(const TableSetup& setup) : CardTable(setup) {}

private:
    void StartRound() override {
        const std::vector<int> chairs = TakenChairs();
        const int starter = random_.Pick(chairs);
        // The callback runs when the dealing time is over, after the cards below are dealt. It
        // goes through AfterTaking because the starter, with his extra card, stands as if he had
        // just drawn and may already have Ù.
        SetStage(kStageDealing, kDealSeconds, [this, starter] {
            SetStage(kStagePlaying);
            AfterTaking(starter);
        });
        stock_ = ShuffledDeck();
        cards_.assign(Chairs(), {});
        for (const int chair : chairs) {
            for (const CCard& card : Draw(stock_, phom::kHandSize + (chair == starter)))
                cards_[chair].hand.Add({card});
            CPacket deal(MT_TALA_SET_CARD);
            At(chair)->Send(WriteCountedCards(deal.WriteInt(IdAt(starter)), cards_[chair].hand));
        }
    }

    void OnRequest(int chair, CPacket& request) override {
        if (chair != TurnChair()) return;
        // Each type of request counts only in its own sub-stage, with drawing open in two, so a
        // late or repeated message changes nothing.
        const auto asks = [&](int type, SubStage subStage) {
            return request.Type() == type && subStage_ == subStage;
        };
        if (asks(MT_REQUEST_TALA_PICK_CARD, SubStage::kDraw)) return Pick(chair);
        if (asks(MT_REQUEST_TALA_PICK_CARD, SubStage::kEatOrDraw)) return Pick(chair);
        if (asks(MT_REQUEST_EAT_CARD, SubStage::kEatOrDraw)) return Eat(chair);
        if (asks(MT_REQUEST_TALA_PUT_CARD, SubStage::kDiscard))
            return OnDiscardRequest(chair, ReadCard(request));
        if (asks(MT_REQUEST_TALA_DOWN_CARD, SubStage::kLayDown)) return OnLayDownRequest(chair, request);
        if (asks(MT_REQUEST_TALA_CONTRIBUTE_CARD, SubStage::kLayDown)) return OnSendRequest(chair, request);
    }

    void WriteSnapshot(CPacket& packet, int ownChair) const override {
        const std::vector<int> chairs = TakenChairs();
        packet.WriteInt(std::ssize(chairs));
        for (const int chair : chairs) {
            packet.WriteInt(IdAt(chair)).WriteInt(cards_[chair].hand.Size());
            for (const CPhomCard& card : cards_[chair].hand) {
                // Another player's card is sent blank unless it was eaten, since everyone saw that
                // one being taken.
                WriteCard(packet, chair == ownChair || card.eaten ? CCard(card) : CCard())
                    .WriteInt(card.eaten);
            }
            phom::WriteLaidCards(WriteCountedCards(packet, cards_[chair].discards), cards_[chair].laid);
        }
        packet.WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn());
        // A viewer without a chair gets a message that is one number shorter.
        if (ownChair != kNoChair) packet.WriteInt(static_cast<int>(subStage_));
    }

    // --- Turns

    void GiveTurn(int chair, SubStage subStage) {
        // The announcement reads the sub-stage, the chair and the time left, so it has to come
        // after both steps.
        subStage_ = subStage;
        StartTurn(chair, [this, chair] { MoveAutomatically(chair); });
        AnnounceTurn();
    }

    void AnnounceTurn() const {
        CPacket turn(MT_TALA_SET_TURN);
        turn.WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn());
        Broadcast(turn.WriteInt(static_cast<int>(subStage_)).WriteInt(0));
    }

    void MoveAutomatically(int chair) {
        // Bots eat whenever they may. For a person whose time runs out, kEatOrDraw falls through
        // to the draw below.
        if (subStage_ == SubStage::kEatOrDraw && At(chair)->isBot) return Eat(chair);
        // The highest loose card goes. There is at least one, because AfterTaking asks for a
        // discard only with two or more.
        if (subStage_ == SubStage::kDiscard) return Discard(chair, std::ranges::max(LooseCards(chair)));
        if (subStage_ != SubStage::kLayDown) return Pick(chair);
        LayDownBest(chair);
        Send(chair, cards_[chair].hand);
        PassOn(chair);
    }

    void PassOn(int chair) {
        const int next = NextChair(chair);
        // The order matters: a hand emptied by laying down and sending is Ù even when the next
        // player has no discards left to make.
        if (cards_[chair].hand.IsEmpty()) return EndSoon(chair);
        // Turns go round in order, so a next player with all his discards means that everybody has
        // finished.
        if (cards_[next].discards.Size() == phom::kDiscardsEach) return EndSoon(kNoChair);
        previous_ = chair;
        // Tried on a copy, with the discard marked as eaten, to see whether the hand would still
        // have a solution. Eat doesn't check again. A player who has already laid down can have
        // another turn, if his last discard was taken from his row, but may then only draw.
        CPhomCardSet hand = cards_[next].hand;
        hand.Add({*cards_[chair].discards.GetLast(), /*eaten=*/true});
        const bool mayEat = cards_[next].laid.IsEmpty() && !phom::GetAllSolution(hand).empty();
        GiveTurn(next, mayEat ? SubStage::kEatOrDraw : SubStage::kDraw);
    }

    CPhomCardSet LooseCards(int chair) const {
        CPhomCardSet loose = cards_[chair].hand;
        loose.RemoveSet(CPhomRule::AutoDownCard(loose));
        return loose;
    }

    // --- Taking a card and discarding one

    void Pick(int chair) {
        const CCard card = stock_.Pick(0);
        cards_[chair].hand.Add({card});
        const auto drawn = [&](CCard shown) {
            CPacket packet(MT_TALA_PICK_CARD);
            return WriteCard(packet.WriteInt(IdAt(chair)), shown);
        };
        // The drawer sees the card and the others get a blank one.
        At(chair)->Send(drawn(card));
        BroadcastToOthers(*At(chair), drawn(CCard()));
        AfterTaking(chair);
    }

    void Eat(int chair) {
        // Whoever began this lap of discards makes up for the eaten one, so that the lap begins one chair on.
        CPhomCardSet& discards = cards_[previous_].discards;
        // Stops at previous_ at the latest, whose row has the full length, and must run before the
        // card is taken from that row. Suppose chairs 0 and 1 have discarded once and 2 eats from
        // 1: the search passes 2 and 3 and finds 0. Chair 0's discard moves to 1, and the counts
        // go from 1, 1, 0, 0 to 0, 1, 0, 0. Chair 0 will discard again, at the end of the lap.
        int giver = chair;
        while (cards_[giver].discards.Size() < discards.Size()) giver = NextChair(giver);

        const CCard card = discards.Pick(discards.Size() - 1);
        cards_[chair].hand.Add({card, /*eaten=*/true});
        CPacket eaten(MT_TALA_EAT_CARD);
        Broadcast(WriteCard(eaten.WriteInt(IdAt(chair)), card));

        // The bet for an eaten card is paid at once and not in Settle.
        const double paid = Pay(previous_, chair, Bet());
        Broadcast(Between(MT_TALA_EAT_CHICKEN, chair, previous_).WriteDouble(paid).WriteDouble(-paid));
        if (giver != previous_) {
            discards.Add(cards_[giver].discards.Pick(cards_[giver].discards.Size() - 1));
            CPacket moved = Between(MT_TALA_MOVE_CARD_DOWN, giver, previous_);
            Broadcast(WriteCard(moved, *discards.GetLast()));
        }
        AfterTaking(chair);
    }

    void AfterTaking(int chair) {
        // At most one card outside the melds is Ù: three melds of three and an odd card end the
        // round without a discard.
        if (LooseCards(chair).Size() > 1) return GiveTurn(chair, SubStage::kDiscard);
        LayDownBest(chair);
        EndSoon(chair);
    }

    void OnDiscardRequest(int chair, CCard card) {
        const CPhomCardSet& hand = cards_[chair].hand;
        // A refused move repeats the announcement, which tells the client that it is still its
        // turn. The clock isn't restarted.
        if (!hand.Contains(card) || !CPhomRule::CheckPutCard(hand, card)) return AnnounceTurn();
        Discard(chair, card);
    }

    void Discard(int chair, CCard card) {
        cards_[chair].hand.Remove(card);
        cards_[chair].discards.Add({card});
        CPacket packet(MT_TALA_PUT_CARD);
        Broadcast(WriteCard(packet.WriteInt(IdAt(chair)), card));
        const bool last = cards_[chair].discards.Size() == phom::kDiscardsEach;
        // With nothing to lay down or send, the turn passes on at once. A player who has laid
        // nothing by the end is then móm, unless somebody has Ù.
        if (last && CanLayDownOrSend(chair)) return GiveTurn(chair, SubStage::kLayDown);
        PassOn(chair);
    }

    // --- Laying down and sending

    bool CanLayDownOrSend(int chair) const {
        const CPhomClient& own = cards_[chair];
        // Sending needs melds of one's own on the table. The receivers include the player himself,
        // and empty chairs have nothing laid to send to.
        if (!CPhomRule::AutoDownCard(own.hand).IsEmpty()) return true;
        return !own.laid.IsEmpty() && std::ranges::any_of(cards_, [&](const CPhomClient& receiver) {
            return !CPhomRule::GetSendCards(receiver.laid, own.hand).IsEmpty();
        });
    }

    void OnLayDownRequest(int chair, CPacket& request) {
        request.Skip(2 * kIntSize);  // what the client makes of it
        const CPhomCardSet named = phom::ReadLaidCards(request);
        // Takes the server's own cards, with their eaten marks, so that cards named but not held
        // drop out.
        const CPhomCardSet chosen =
            cards_[chair].hand.Where([&](CCard card) { return named.Contains(card); });
        CPhomCardSet rest = cards_[chair].hand;
        rest.RemoveSet(chosen);
        // An eaten card must end up in a meld. The move is refused if it would leave one in a hand
        // that has no solution any more, and this is checked before LayDown changes the hand.
        const bool strandsEaten = !phom::GetEatenCards(rest).IsEmpty() && phom::GetAllSolution(rest).empty();
        if (strandsEaten || !LayDown(chair, chosen)) return AnnounceTurn();
        // The turn stays open while there is more to lay down or send.
        if (!CanLayDownOrSend(chair)) PassOn(chair);
    }

    void OnSendRequest(int chair, CPacket& request) {
        const CCardSet named = ReadCountedCards(request);
        Send(chair, cards_[chair].hand.Where(
                        [&](const CPhomCard& card) { return named.Contains(card) && !card.eaten; }));
        if (!CanLayDownOrSend(chair)) PassOn(chair);
    }

    void LayDownBest(int chair) { LayDown(chair, CPhomRule::AutoDownCard(cards_[chair].hand)); }

    bool LayDown(int chair, const CPhomCardSet& chosen) {
        CPhomClient& own = cards_[chair];
        CPhomCardSet melds = CPhomRule::SetGroupID(chosen, own.laid);
        // Nothing has been changed yet at this point, so callers can treat false as a refused
        // move.
        if (melds.IsEmpty()) return false;
        for (CPhomCard& card : melds) card.eaten = false;
        own.hand.RemoveSet(melds);
        own.laid.AddSet(melds);
        CPacket packet(MT_TALA_DOWN_GROUP);
        Broadcast(phom::WriteLaidCards(packet.WriteInt(IdAt(chair)).WriteInt(0).WriteInt(0), melds));
        return true;
    }

    // `offered` is a copy, so callers can pass the hand itself although the loop removes cards
    // from it. Each card sent leaves the copy too, so one that fits the melds of two players goes
    // to the first of them.
    void Send(int chair, CPhomCardSet offered) {
        if (cards_[chair].laid.IsEmpty()) return;
        for (const int receiver : TakenChairs()) {
            for (const CPhomCard& card : CPhomRule::GetSendCards(cards_[receiver].laid, offered)) {
                offered.Remove(card);
                cards_[chair].hand.Remove(card);
                cards_[receiver].laid.Add(card);
                CPacket packet = Between(MT_CONTRIBUTE_CARD, chair, receiver);
                Broadcast(WriteCard(packet, card).WriteInt(card.groupId));
            }
        }
    }

    // The start of a message about two players.
    CPacket Between(int type, int one, int other) const {
        return CPacket(type).WriteInt(IdAt(one)).WriteInt(IdAt(other));
    }

    // --- The end

    void EndSoon(int chairWithU) {
        // kNoMove closes every request while the last move is on show. The announcement needs a
        // turn to describe, so it comes before EndTurn, and it is skipped when the starter has Ù
        // from the deal and no turn was ever given.
        subStage_ = SubStage::kNoMove;
        if (TurnChair() != kNoChair) AnnounceTurn();
        EndTurn();
        roundTimers_.After(kSecondsToSeeLastMove, [this, chairWithU] { Settle(chairWithU); });
    }

    void Settle(int chairWithU) {
        const auto outcomeOf = [&](int chair) {
            if (chair == chairWithU) return Outcome::kU;
            // When somebody has Ù, nobody counts as móm.
            return chairWithU == kNoChair && cards_[chair].laid.IsEmpty() ? Outcome::kMom : Outcome::kRanked;
        };
        std::vector<int> ranking = TakenChairs();
        std::ranges::stable_sort(ranking, {}, [&](int chair) {
            // false sorts before true, so Ù comes first and móm last, with the lowest sum of loose
            // cards ahead in between. Equal sums keep the order of the chairs.
            return std::tuple(chair != chairWithU, outcomeOf(chair) == Outcome::kMom,
                              phom::GetSum(LooseCards(chair)));
        });
        // Nobody pays if even the first is móm, since then all are. With three ranked players and
        // one móm the winner gets 1 + 2 + 4 = 7 bets; with Ù against three players he gets 15.
        // Payment comes before the result message, which contains the earnings.
        for (int place = 1; place < std::ssize(ranking) && outcomeOf(ranking[0]) != Outcome::kMom; ++place) {
            const int bets = outcomeOf(ranking[place]) == Outcome::kMom ? kBetsForMom : place;
            Pay(ranking[place], ranking[0],
                static_cast<double>(Bet()) * (chairWithU == kNoChair ? bets : kBetsForU));
        }

        CPacket result(MT_TALA_GAME_RESULT);
        result.WriteInt(std::ssize(ranking));
        for (int rank = 1; const int chair : ranking) {
            CPacket opened(MT_TALA_OPEN_CARD);
            Broadcast(WriteCountedCards(opened.WriteInt(IdAt(chair)), cards_[chair].hand.SortedByValue()));
            result.WriteInt(IdAt(chair))
                .WriteInt(rank++)
                .WriteInt(0)
                .WriteInt(static_cast<int>(outcomeOf(chair)));
            WriteEarnings(result, chair)
                .WriteString(At(chair)->userName, kNameWidth)
                .WriteString(At(chair)->displayName, kNameWidth);
        }
        FinishRound(result, kPhomResultSeconds);
    }

    CCardSet stock_;
    std::vector<CPhomClient> cards_;
    SubStage subStage_ = SubStage::kNoMove;
    int previous_ = kNoChair;  // whose discard may be eaten
};

}  // namespace

void AddPhom(Server& server) {
    server.tables.AddGame<PhomTable>(GameId::kPhom);
}

}  // namespace standin
