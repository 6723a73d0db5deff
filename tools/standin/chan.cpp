// Chắn. A person deals when there is one. Nobody is ever penalised, and the winner is taken at his word: each
// loser pays a bet for every point, and a win is worth two points and one more for each combination called.
// Only a winner who calls nothing at all has declared falsely, and pays.
#include "rules/chan/checks.h"
#include "rules/chan/declaration.h"
#include "rules/chan/messages.h"
#include "standin/card_table.h"
#include "standin/chan_deck.h"
#include "standin/server.h"

namespace standin {
namespace {

using chan::TurnKind;
using Meld = CChanCard::Meld;
using Origin = CChanCard::Origin;

constexpr double kSpreadSeconds = 3;  // the client's animations
constexpr double kPilesFlySeconds = 2.5;
constexpr int kArrangeSeconds = 2;
constexpr double kBotCallSeconds = 1;  // for a chíu or a win out of turn
constexpr double kPersonCallSeconds = 8;
constexpr int kClaimSeconds = 3;
constexpr int kDeclareSeconds = 30;
constexpr int kBotDeclareSeconds = 4;
constexpr int kBoardSeconds = 8;

constexpr int kPlainWinPoints = 2;
// What a false winner pays to each of the others, in table bets.
constexpr int kFalseWinPoints = 12;

CPacket& WriteCards(CPacket& packet, const CChanCardSet& cards) {
    for (const CChanCard& card : cards) chan::WriteCard(packet, card);
    return packet;
}

CPacket& WriteCountedCards(CPacket& packet, const CChanCardSet& cards) {
    return WriteCards(packet.WriteInt(cards.Size()), cards);
}

class ChanTable : public CardTable {
public:
    explicit ChanTable(const TableSetup& setup) : CardTable(setup) {}

private:
    void OnRequest(int chair, CPacket& request) override {
        // Answered in any stage and whoever's turn it is, and to the sender alone. Other requests
        // are sorted by stage below, and those that fit none are ignored.
        if (request.Type() == MT_REQUEST_CHAN_ARRANGE) {
            return At(chair)->Send(CPacket(MT_CHAN_ARRANGE_CARD).WriteInt(IdAt(chair)));
        }
        if (Stage() == chan::kStageRitual && chair == TurnChair()) return OnPileRequest(request);
        if (Stage() == chan::kStagePlaying) return OnMoveRequest(chair, request);
        if (Stage() == chan::kStageDeclaring && chair == winner_ && request.Type() == MT_REQUEST_CHAN_XUONG) {
            CChanDeclaration declaration;
            declaration.Read(request);
            Settle(declaration);
        }
    }

    // --- The ritual and the deal

    void StartRound() override {
        const std::vector<int> chairs = TakenChairs();
        // The first person in chair order deals. Among bots alone, one is picked at random.
        const auto person = std::ranges::find_if(chairs, [this](int chair) { return !At(chair)->isBot; });
        dealer_ = person != chairs.end() ? *person : random_.Pick(chairs);
        players_.assign(Chairs(), {});
        stockPile_ = 0;
        openRow_ = winner_ = kNoChair;

        SetStage(chan::kStageRitual);
        NameChooser();
        // Nobody has the turn while the cards are spread, so a choice of pile is ignored until the
        // 3 seconds are over. A dealer who then does nothing gets the last pile as the stock.
        roundTimers_.After(kSpreadSeconds,
                           [this] { StartTurn(dealer_, [this] { ChooseStock(chan::kPileCount); }); });
    }

    void NameChooser() { Broadcast(CPacket(MT_CHAN_DISTRIBUTE_INFO).WriteInt(IdAt(dealer_))); }

    // A player who arrives during the ritual has missed the message that names the dealer, so it
    // is sent again. Watchers do not trigger it.
    void OnArrived(Account& player) override {
        if (Stage() == chan::kStageRitual && IsPlaying(player)) NameChooser();
    }

    void OnPileRequest(CPacket& request) {
        const int pile = request.ReadInt();
        // Piles are numbered from 1, which leaves 0 to mean that no stock is chosen yet. Once it
        // is chosen, the same pile cannot be named for the draw.
        if (pile < 1 || pile > chan::kPileCount || pile == stockPile_) return;
        if (request.Type() == MT_CHAN_CHON_NOC && stockPile_ == 0) return ChooseStock(pile);
        if (request.Type() == MT_CHAN_BOC_CAI && stockPile_ != 0) DrawDealCard(pile);
    }

    void ChooseStock(int pile) {
        stockPile_ = pile;
        Broadcast(CPacket(MT_CHAN_CHON_NOC).WriteInt(pile));
        // If time runs out, the pile after the stock is drawn from, with the last wrapping to 1:
        // stock 2 gives pile 3.
        StartTurn(dealer_, [this] { DrawDealCard(stockPile_ % chan::kPileCount + 1); });
    }

    void DrawDealCard(int pile) {
        // Takes the turn away, so a second request cannot start another deal while the piles fly.
        EndTurn();
        // The pile goes no further than the message; the cards come from this shuffle. The card
        // shown is one of the hand that the dealer then gets, so the hand is kept for Deal.
        const CChanCardSet hand = deck_.Shuffle(random_);
        const CChanCard& card = hand[random_.Between(0, hand.Size() - 1)];
        Broadcast(CPacket(MT_CHAN_BOC_CAI)
                      .WriteInt(pile)
                      .WriteInt(card.value)
                      .WriteInt(card.suit)
                      .WriteInt(IdAt(dealer_)));
        roundTimers_.After(kPilesFlySeconds, [this, hand] { Deal(hand); });
    }

    void Deal(const CChanCardSet& dealersHand) {
        for (const int chair : TakenChairs()) {
            players_[chair].hand = chair == dealer_ ? dealersHand : deck_.DealHand();
            CPacket deal(MT_CHAN_SET_CARD);
            // Each player is sent his own cards and no one else's.
            At(chair)->Send(WriteCountedCards(deal.WriteInt(IdAt(dealer_)), players_[chair].hand));
        }
        SetStage(chan::kStageArranging, kArrangeSeconds, [this] {
            SetStage(chan::kStagePlaying);
            // The dealer moves first, with a discard into his own row.
            AskToDiscard(dealer_, dealer_);
        });
    }

    // --- Turns

    void GiveTurn(int chair, TurnKind kind) {
        // Set first, since both the announcement and the automatic move go by it.
        turnKind_ = kind;
        StartTurn(chair, [this, chair] { MoveFor(chair); });
        AnnounceTurn();
    }

    void AnnounceTurn() {
        CPacket turn(MT_CHAN_SET_TURN);
        turn.WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn()).WriteInt(static_cast<int>(turnKind_));
        Broadcast(turn.WriteInt(WinsOnHand(TurnChair())).WriteInt(deck_.Stock().Size()));
    }

    void AskToDiscard(int chair, int row) {
        // No card can be taken until the discard is laid. The row is given separately because
        // after a chíu it may be another player's.
        openRow_ = kNoChair;
        discardRow_ = row;
        GiveTurn(chair, TurnKind::kDiscard);
    }

    // A card has been laid in the row. Whoever else can call it gets a moment before the turn goes on.
    void Offer(int row, const CChanCard& card, int next, TurnKind kind) {
        // Nobody has the turn while the others may call, so OnMoveRequest lets through nothing but
        // a win or a chíu.
        EndTurn();
        players_[row].frontRow.Add(card);
        openRow_ = row;
        for (const int chair : TakenChairs()) {
            // The next player is passed over, as he can call in his own turn. The first other
            // chair that can call decides the wait: 1 second until a bot calls by itself, or 8
            // seconds in which a person may. With no such chair the turn goes on at once.
            if (chair == next || !(CanWin(chair) || CanChiu(chair))) continue;
            if (!At(chair)->session)
                return roundTimers_.After(kBotCallSeconds, [this, chair] { Call(chair); });
            return roundTimers_.After(kPersonCallSeconds, [this, next, kind] { GiveTurn(next, kind); });
        }
        GiveTurn(next, kind);
    }

    // Ends the turn, or the moment for a call.
    void Interrupt() {
        // Either timer may be pending, the turn's or the one set by Offer. If the second were
        // left, it would hand out a turn after the card had been taken.
        EndTurn();
        roundTimers_.Cancel();
    }

    // Needs an open row: callers check openRow_ or are reached only when there is one.
    CChanCard OpenCard() const { return *players_[openRow_].frontRow.GetLast(); }

    bool WinsOnHand(int chair) const {
        return chan::CheckCardU(players_[chair], std::nullopt) == chan::WinCheck::kYes;
    }

    bool CanWin(int chair) const {
        // During a discard no card is open, so the hand has to win by itself.
        if (openRow_ == kNoChair) return WinsOnHand(chair);
        return chan::CheckCardU(players_[chair], OpenCard()) == chan::WinCheck::kYes;
    }

    // Both leave the player a card to discard.
    bool CanChiu(int chair) const {
        const CChanClient& player = players_[chair];
        return openRow_ != kNoChair && player.hand.Size() >= chan::kCopies &&
               chan::CheckCanChiu(player, OpenCard());
    }

    bool CanEat(int chair, const CChanCard& own) const {
        // The value must match, but not the suit. As no row is open during a discard, this also
        // rules out eating then.
        return openRow_ != kNoChair && players_[chair].hand.Size() > 1 && own.value == OpenCard().value;
    }

    void OnMoveRequest(int chair, CPacket& request) {
        const int type = request.Type();
        // A win and a chíu are allowed out of turn, so they come before the test for the turn.
        if (type == MT_REQUEST_CHAN_U && CanWin(chair)) return Claim(chair);
        if (type == MT_REQUEST_CHAN_CHIU_CARD && CanChiu(chair)) return Chiu(chair);
        if (chair != TurnChair()) return;
        if (type == MT_REQUEST_CHAN_PICK_CARD && turnKind_ == TurnKind::kEatOrDraw) return Pick(chair);
        if (type == MT_REQUEST_CHAN_UNDER_CARD && turnKind_ == TurnKind::kEatOrPass) return Pass(chair);

        const CChanCard card = chan::ReadCard(request);
        const bool held = chan::GetCardIndex(players_[chair].hand, card) >= 0;
        if (type == MT_REQUEST_CHAN_PUT_CARD && held && turnKind_ == TurnKind::kDiscard)
            return Discard(chair, card);
        if (type == MT_REQUEST_CHAN_EAT_CARD && held && CanEat(chair, card)) return Eat(chair, card);
        // Refused. This gives the player his buttons back.
        AnnounceTurn();
    }

    // A win goes before a chíu. The chíu is not checked again: callers have found that one of the
    // two is possible, and Interrupt cancels a waiting bot's call if someone else is faster.
    void Call(int chair) { CanWin(chair) ? Claim(chair) : Chiu(chair); }

    // Eats only to make a chắn, and discards a lone card.
    void MoveFor(int chair) {
        if (CanWin(chair) || CanChiu(chair)) return Call(chair);
        const CChanCardSet& hand = players_[chair].hand;
        if (turnKind_ == TurnKind::kDiscard) return Discard(chair, *chan::SortGetCardAlone(hand).GetLast());
        // One copy in the hand makes a pair with the open card, while two are a pair already and
        // gain nothing. The discard has returned above, so a card is open here.
        if (chan::CountKind(hand, OpenCard()) == 1) {
            const CChanCard twin = hand[hand.GetCardIndex(OpenCard())];
            if (CanEat(chair, twin)) return Eat(chair, twin);
        }
        turnKind_ == TurnKind::kEatOrDraw ? Pick(chair) : Pass(chair);
    }

    // --- Moves

    void Discard(int chair, const CChanCard& card) {
        chan::RemoveCard(players_[chair].hand, card);
        CPacket move(MT_CHAN_PUT_CARD);
        move.WriteInt(IdAt(chair)).WriteInt(IdAt(discardRow_));
        Broadcast(chan::WriteCard(move, card).WriteInt(0 /*bỏ ù*/).WriteInt(0 /*báo*/));
        // Play goes on from the row, not from the player who discards. If chair 3 has made a chíu
        // from row 0 and pays it back, the turn goes to the chair after 0.
        Offer(discardRow_, card.From(Origin::kDiscarded), NextChair(discardRow_), TurnKind::kEatOrDraw);
    }

    // The last card of the stock is never drawn.
    void Pick(int chair) {
        // No winner has been set at this point, so Settle ends the round as a draw.
        if (deck_.Stock().Size() <= 1) return Settle({});
        const CChanCard card = deck_.Draw(players_[dealer_].hand, chair == dealer_);
        CPacket move(MT_CHAN_PICK_CARD);
        Broadcast(chan::WriteCard(move.WriteInt(IdAt(chair)), card).WriteInt(deck_.Stock().Size()));
        // Whoever draws a card comes first for it: he is next himself, and may eat it or pass it
        // on.
        Offer(chair, card.From(Origin::kDrawn), chair, TurnKind::kEatOrPass);
    }

    void Pass(int chair) {
        Broadcast(CPacket(MT_CHAN_UNDER_CARD).WriteInt(IdAt(chair)));
        // The card stays open for the next player to eat. Offer is not used again, as the others
        // have had their moment for this card.
        GiveTurn(NextChair(chair), TurnKind::kEatOrDraw);
    }

    // Moves the open card and the player's own into a new group, and returns its number.
    int TakeOpenCard(int chair, const CChanCardSet& own, Meld meld) {
        CChanClient& player = players_[chair];
        // Groups count from 1, and the newest is last in the row, so the next number is one higher
        // than its group.
        const int group = player.eatenRow.IsEmpty() ? 1 : player.eatenRow.GetLast()->group + 1;
        CChanCardSet& row = players_[openRow_].frontRow;
        // The open card comes first, at index 0, and alone carries the kind of meld; the player's
        // own cards follow from index 1 without one. WriteRows thus flags a meld once per group.
        player.eatenRow.Add(row.Pick(row.Size() - 1).InGroup(meld, group, 0));
        for (const CChanCard& card : own) {
            chan::RemoveCard(player.hand, card);
            player.eatenRow.Add(card.InGroup(Meld::kNone, group, player.eatenRow.GetLast()->groupIndex + 1));
        }
        return group;
    }

    void Eat(int chair, const CChanCard& own) {
        const auto source = openRow_ == chair ? chan::EatSource::kOwnRow : chan::EatSource::kPreviousPlayer;
        CPacket move(MT_CHAN_EAT_CARD);
        // Written before TakeOpenCard, which takes the card out of its row; after that OpenCard
        // would no longer give it.
        WriteCards(move.WriteInt(IdAt(chair)), {own, OpenCard()});
        move.WriteInt(TakeOpenCard(chair, {own}, Meld::kEaten)).WriteInt(static_cast<int>(source));
        Broadcast(move.WriteInt(0 /*treo tranh*/).WriteInt(0 /*báo*/));
        AskToDiscard(chair, chair);
    }

    // The player pays the row back with his discard (trả cửa), and the play goes on from there.
    void Chiu(int chair) {
        Interrupt();
        // Copied because the card leaves its row below, while the message still needs it.
        const CChanCard card = OpenCard();
        const CChanCardSet three =
            players_[chair].hand.Where([&](const CChanCard& own) { return own.IsSameKind(card); });
        CPacket move(MT_CHAN_CHIU_CARD);
        move.WriteInt(IdAt(chair))
            .WriteInt(IdAt(openRow_))
            .WriteInt(chan::kChiuFromFrontRow)
            .WriteInt(-1 /*old group*/);
        chan::WriteCard(move, card).WriteInt(TakeOpenCard(chair, three, Meld::kChiu));
        Broadcast(WriteCards(chan::WriteCard(move, {} /*nothing goes back*/), three));
        // The row is passed by value, so AskToDiscard can close openRow_ and still keep the row
        // for the discard.
        AskToDiscard(chair, openRow_);
    }

    // --- The end

    void Claim(int chair) {
        Interrupt();
        winner_ = chair;
        // Keeps a copy for the messages to come. Without an open card the win rests on the hand,
        // and an empty card stands in.
        winningCard_ = openRow_ == kNoChair ? CChanCard{} : OpenCard();
        // Leaving the playing stage shuts out further moves, so the first claim decides the round.
        SetStage(chan::kStageClaims, kClaimSeconds, [this] { AskToDeclare(); });
        CPacket claims(MT_CHAN_U);
        Broadcast(WriteClaim(claims.WriteInt(1)));
    }

    CPacket& WriteClaim(CPacket& packet) const {
        return chan::WriteCard(packet.WriteInt(IdAt(winner_)), winningCard_);
    }

    void AskToDeclare() {
        CPacket hands(MT_CHAN_XUONG);
        WriteCountedCards(WriteClaim(hands), players_[winner_].hand);
        WriteCountedCards(hands, deck_.Stock());
        for (const int chair : TakenChairs()) {
            // The winner's cards have been written already, so his chair is left out here.
            if (chair != winner_) WriteCountedCards(hands.WriteInt(IdAt(chair)), players_[chair].hand);
        }
        Broadcast(hands);
        // A bot sends no declaration, so this callback ends its round after 4 seconds. It calls
        // the plain win alone, worth 2 points, because calling nothing would make the winner pay.
        SetStage(chan::kStageDeclaring, At(winner_)->session ? kDeclareSeconds : kBotDeclareSeconds, [this] {
            CChanDeclaration plainWin;
            plainWin.Toggle(CChanDeclaration::kXuong);
            Settle(plainWin);
        });
    }

    // Without a winner the round is drawn.
    void Settle(const CChanDeclaration& declaration) {
        int points = kPlainWinPoints;
        // The plain win is in the 2 points already, so counting starts after it. Two further
        // combinations make 4 points, and at a table bet of 100 each loser pays 400.
        for (int i = CChanDeclaration::kXuong + 1; i < CChanDeclaration::kCombinations; ++i)
            points += declaration.IsDeclared(i);
        const std::vector<int> chairs = TakenChairs();
        for (const int chair : chairs) {
            if (winner_ == kNoChair || chair == winner_) continue;
            // Pay takes no more than the payer has. A false winner who runs out of gold therefore
            // pays the first chairs in full and the later ones less or nothing.
            declaration.Text().empty() ? Pay(winner_, chair, kFalseWinPoints * Bet())
                                       : Pay(chair, winner_, points * Bet());
        }

        CPacket result(MT_CHAN_RESULT);
        result.WriteInt(std::ssize(chairs))
            .WriteInt(winner_ == kNoChair)
            .WriteInt(IdAt(winner_))
            .WriteInt(points);
        declaration.Write(result);
        // The rows show balances and winnings, so they follow the payments.
        for (const int chair : chairs) {
            result.WriteInt(IdAt(chair)).WriteInt(ExperienceTotal(chair)).WriteInt(ExperienceGained(chair));
            result.WriteDouble(At(chair)->gold).WriteDouble(Winnings(chair));
        }
        FinishRound(result.WriteInt(static_cast<int>(chan::FalseWin::kDeclaration)), kBoardSeconds);
    }

    // --- Snapshots

    void WriteSnapshot(CPacket& packet, int chair) const override {
        const std::vector<int> chairs = TakenChairs();
        packet.WriteInt(Stage()).WriteInt(SecondsLeftInStage()).WriteInt(std::ssize(chairs));
        // In these stages nothing lies on the table yet, so the stock and the rows are left out.
        const bool dealing = Stage() == chan::kStageRitual || Stage() == chan::kStageArranging;
        const bool playing = Stage() == chan::kStagePlaying;
        if (playing) packet.WriteInt(IdAt(TurnChair())).WriteInt(SecondsLeftInTurn());
        if (!dealing) packet.WriteInt(deck_.Stock().Size());
        if (playing) packet.WriteInt(static_cast<int>(turnKind_));

        for (const int other : chairs) {
            packet.WriteInt(IdAt(other)).WriteInt(players_[other].hand.Size());
            if (!dealing) WriteRows(packet, players_[other]);
            // Others see how many cards a hand has, but the cards themselves go to their owner.
            if (other == chair) WriteCards(packet, players_[other].hand);
        }

        // Left out for someone who only watches, as he has no hand that could win.
        if (playing && chair != kNoChair)
            packet.WriteInt(static_cast<int>(turnKind_)).WriteInt(WinsOnHand(chair));
        if (Stage() == chan::kStageClaims) WriteClaim(packet.WriteInt(1));
        if (Stage() == chan::kStageDeclaring) WriteCountedCards(WriteClaim(packet), players_[winner_].hand);
    }

    static void WriteRows(CPacket& packet, const CChanClient& player) {
        packet.WriteInt(player.frontRow.Size()).WriteInt(player.eatenRow.Size());
        for (const CChanCard& card : player.frontRow)
            chan::WriteCard(packet, card).WriteInt(card.origin == Origin::kDrawn);
        for (const CChanCard& card : player.eatenRow) {
            chan::WriteCard(packet, card)
                .WriteInt(card.group)
                .WriteInt(card.origin == Origin::kDrawn)
                .WriteInt(0);
            packet.WriteInt(card.meld == Meld::kEaten).WriteInt(card.meld == Meld::kChiu);
        }
    }

    ChanDeck deck_;
    std::vector<CChanClient> players_;  // by chair
    int dealer_ = kNoChair;
    int stockPile_ = 0;  // none until it is chosen
    TurnKind turnKind_ = TurnKind::kNone;
    int openRow_ = kNoChair;  // the chair whose last front card can still be taken
    // Where the next discard goes: the player's own row, or after a chíu the row that the card
    // came from.
    int discardRow_ = kNoChair;
    // Still kNoChair when Settle runs if the stock ran out.
    int winner_ = kNoChair;
    CChanCard winningCard_;  // hidden for a win on the hand alone
};

}  // namespace

void AddChan(Server& server) {
    server.tables.AddGame<ChanTable>(GameId::kChan);
}

}  // namespace standin
