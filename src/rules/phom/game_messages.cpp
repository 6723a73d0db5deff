// What the server tells a Phỏm table.

#include "core/net/message_type.h"
#include "core/services/sound.h"
#include "core/state/lobby.h"
#include "rules/phom/game.h"
#include "rules/shared/card_wire.h"
#include "rules/shared/round_result.h"
#include "tables/phom/table.h"
#include "tables/shared/card_holder.h"
#include "ui/gui.h"

using phom::SubStage;

namespace {

// No round comes near these. They keep faulty messages from making the meld search slow.
constexpr int kMostInHand = 13;
constexpr int kMostLaid = 28;

// One int for the player and one for the count of each of his three lists, as in a block where he
// holds, has discarded and has laid nothing.
constexpr int kPlayerBlockSize = 4 * kIntSize;
constexpr int kPhomResultRowSize = kNamedResultRowSize + 2 * kIntSize;

struct PhomResultRow : NamedResultRow {
    int rank = 0;
    phom::Outcome outcome = phom::Outcome::kRanked;
};

// The reads follow the order of the row on the wire. The spare int has to be skipped in its place,
// or the outcome, the earnings and the names would be read from the wrong bytes.
PhomResultRow ReadPhomResultRow(CPacket& packet) {
    PhomResultRow row;
    row.userId = packet.ReadInt();
    row.rank = packet.ReadInt();
    packet.Skip(kIntSize);  // spare
    row.outcome = phom::Outcome{packet.ReadInt()};
    ReadEarnings(packet, row);
    row.userName = packet.ReadString(kNameWidth);
    row.displayName = packet.ReadString(kNameWidth);
    return row;
}

// A message that comes twice doesn't double the card; the entry already in the pile stays as it
// was.
void AddOnce(CPhomCardSet& pile, const CPhomCard& card) {
    if (!pile.Contains(card)) pile.Add(card);
}

void AddLaid(CPhomClient& cards, const CPhomCard& card) {
    if (cards.laid.Size() < kMostLaid) AddOnce(cards.laid, card);
}

// Whether the sub-stage asks anything of the table.
bool IsKnown(SubStage subStage) {
    // Any int from the wire can become a `SubStage`, so the gap has to be tested: 617 and 622 to
    // 625 pass, while 620 or 700 doesn't.
    return subStage == SubStage::kNoMove ||
           (subStage >= SubStage::kDiscard && subStage <= SubStage::kLayDown);
}

}  // namespace

void CPhomGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: ProcessPhomGameData(packet); break;
        case MT_VIEWER_DATA: ProcessViewerData(packet); break;
        case MT_TALA_SET_CARD: ProcessTalaSetCard(packet); break;
        case MT_TALA_SET_TURN: ProcessTalaSetTurn(packet); break;
        case MT_TALA_PICK_CARD: ProcessTalaPickCard(packet); break;
        case MT_TALA_PUT_CARD: ProcessTalaPutCard(packet); break;
        case MT_TALA_EAT_CARD: ProcessTalaEatCard(packet); break;
        case MT_TALA_EAT_CHICKEN: ProcessTalaEatChicken(packet); break;
        case MT_TALA_MOVE_CARD_DOWN: ProcessTalaMoveCardDown(packet); break;
        case MT_TALA_DOWN_GROUP: ProcessTalaDownGroup(packet); break;
        case MT_CONTRIBUTE_CARD: ProcessContributeCard(packet); break;
        case MT_TALA_OPEN_CARD: ProcessTalaOpenCard(packet); break;
        case MT_TALA_GAME_RESULT: ProcessTalaGameResult(packet); break;
        default: break;
    }
}

// Hidden cards are all alike, so they are counted and not checked for doubles. The local player's
// hand takes no hidden card, and a full hand takes nothing. None of this is reported, so a caller
// that must know compares the size before and after, as `ProcessTalaPickCard` does.
void CPhomGame::AddToHand(const CGameClient& player, const CPhomCard& card) {
    CPhomCardSet& hand = clients_[player].hand;
    if (hand.Size() >= kMostInHand) return;
    if (!card.IsHidden()) return AddOnce(hand, card);
    if (&player != me) hand.Add({});
}

// A card that the hand is not known to hold was one of its hidden ones, or else counts as its first.
void CPhomGame::TakeFromHand(const CGameClient& player, CCard card) {
    CPhomCardSet& hand = clients_[player].hand;
    if (hand.IsEmpty()) return;
    // When another player with ten hidden cards puts down a five, the hand doesn't contain it, so
    // the search is for a hidden card and one of the ten goes. With no hidden card either, the
    // index is negative and `std::max` turns it into 0.
    const int index = hand.GetCardIndex(hand.Contains(card) ? card : CCard{});
    const CCard taken = hand.Pick(std::max(index, 0));
    // The card that left may differ from the one named, and a selected card must be in the hand.
    if (&player == me) UnselectCard(taken);
}

// Only the local player's cards are in the message, and they are read when the loop comes to him.
// The others get hidden cards, one more for the starter: ten where a hand is nine. If `me` is
// null, nobody matches and all hands are hidden.
void CPhomGame::ProcessTalaSetCard(CPacket& packet) {
    ResetData();
    const CGameClient* starter = ReadPlayer(packet);
    for (const CGameClient& player : Players()) {
        if (&player == me) {
            for (const CCard& card : ReadCountedCards(packet)) AddToHand(player, {card});
        } else {
            clients_[player].hand = CPhomCardSet::Hidden(phom::kHandSize + (&player == starter ? 1 : 0));
        }
    }
    ArrangeCard();
    CSound::PlaySound("sound/sound_deal_10.mp3");
    Table().SetCard();
}

void CPhomGame::ProcessTalaSetTurn(CPacket& packet) {
    CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    const int seconds = packet.ReadInt();
    const auto subStage = SubStage{packet.ReadInt()};

    // `IsMyTurn` compares with this, so it is set before the branch. A message with an unknown
    // player has returned above and leaves the old holder.
    turnHolder = player;
    if (IsMyTurn()) {
        // Only a turn that begins with taking a card is announced; one that goes straight to a
        // discard or to laying down is silent.
        if (subStage == SubStage::kEatOrDraw || subStage == SubStage::kDraw)
            CSound::PlaySound("sound/txwj.mp3");
        BeginMyTurn(subStage);
    } else if (IsPlaying()) {
        Table().ShowWaitingButtons();
    }
    Table().HideAllTimeTurn();
    Table().ShowTimeTurn(SeatOf(*player), static_cast<float>(seconds));
}

void CPhomGame::BeginMyTurn(SubStage subStage) {
    // `Suggest` reads the stored value, so it is set before the call. An unknown sub-stage is
    // stored too, but offers no move.
    subStage_ = subStage;
    Suggest();
    if (IsKnown(subStage)) Table().OfferMove(subStage);
}

void CPhomGame::ProcessTalaPickCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    const int held = clients_[*player].hand.Size();
    AddToHand(*player, {ReadCard(packet)});
    // Nothing was added: the hand was full, the card was already there, or it was hidden and meant
    // for the local player. Then the table shows no draw.
    if (clients_[*player].hand.Size() == held) return;
    if (player == me) UnselectAllCard();
    Table().TalaPickCard(*player);
    CSound::PlaySound("sound/DanhBai.mp3");
}

void CPhomGame::ProcessTalaPutCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    const CCard card = ReadCard(packet);
    if (!player || card.IsHidden()) return;
    TakeFromHand(*player, card);
    AddOnce(clients_[*player].discards, {card});
    if (player == me) UnselectAllCard();
    CSound::PlaySound("sound/DanhBai.mp3");
    Table().PutCard(*player, card);
}

void CPhomGame::ProcessTalaEatCard(CPacket& packet) {
    // This comes before the checks, so the button goes even when the rest of the message is
    // ignored.
    Table().HideButtonEatCard();
    const CGameClient* eater = ReadPlayer(packet);
    const CCard card = ReadCard(packet);
    const CGameClient* previous = eater ? GetPrevClient(*eater) : nullptr;
    if (!previous || card.IsHidden()) return;

    CPhomCardSet& discards = clients_[*previous].discards;
    // What is eaten is the newest discard of the player before the eater, so it leaves the end of
    // that pile. The eaten mark then ties the card to a meld in `CheckPutCard` and in the search
    // for melds.
    discards.PickLast();
    AddToHand(*eater, {card, /*eaten=*/true});
    if (eater == me) UnselectAllCard();
    Table().TalaEatCard(*eater, *previous, card);
}

// The payment for an eaten card.
void CPhomGame::ProcessTalaEatChicken(CPacket& packet) {
    CGameClient* eater = ReadPlayer(packet);
    CGameClient* payer = ReadPlayer(packet);
    if (!eater || !payer) return;
    if (eater == me) CSound::PlaySound("sound/AnBai.mp3");
    for (CGameClient* player : {eater, payer}) {
        // The two amounts come in the order of the list, the eater's first. Only gold is read
        // here, so `expGained` is zeroed and doesn't keep an earlier value.
        player->goldChange = packet.ReadDouble();
        player->expGained = 0;
        CGui::Inst().ShowGoldBonus(*player);
    }
}

// After an eat the server evens out the discards.
void CPhomGame::ProcessTalaMoveCardDown(CPacket& packet) {
    const CGameClient* from = ReadPlayer(packet);
    const CGameClient* to = ReadPlayer(packet);
    const CCard card = ReadCard(packet);
    if (!from || !to) return;
    // The card is added only if it was really removed, so a repeated message can't make a second
    // copy of it.
    if (clients_[*from].discards.Remove(card)) AddOnce(clients_[*to].discards, {card});
    Table().TalaMoveCardDown(*from, *to);
}

void CPhomGame::ProcessTalaDownGroup(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    packet.Skip(2 * kIntSize);  // spare
    const CPhomCardSet cards = phom::ReadLaidCards(packet);
    for (const CPhomCard& card : cards) {
        // For a player whose cards are hidden, each laid card uses up one hidden card, which keeps
        // the size of his hand right.
        TakeFromHand(*player, card);
        AddLaid(clients_[*player], card);
    }
    Table().TalaDownCard(*player, cards);
    if (player != me) return;
    // The laid cards have left the hand by now, so this can go on to what remains and to sending.
    Suggest();
    Table().ArrangeHoldCard();
}

void CPhomGame::ProcessContributeCard(CPacket& packet) {
    const CGameClient* sender = ReadPlayer(packet);
    const CGameClient* receiver = ReadPlayer(packet);
    // Braces make C++ evaluate the arguments from left to right, so the card is read before its
    // group. Parentheses wouldn't promise that order.
    const CPhomCard card{ReadCard(packet), /*eaten=*/false, packet.ReadInt()};
    if (!sender || !receiver || card.IsHidden()) return;
    TakeFromHand(*sender, card);
    AddLaid(clients_[*receiver], card);
    Table().TalaContributeCard(*sender, *receiver, card);
}

void CPhomGame::ProcessTalaOpenCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player) return;
    if (player != me) {
        CPhomCardSet& hand = clients_[*player].hand;
        for (const CCard& card : ReadCountedCards(packet)) {
            // This turns a hidden card into the named one. When none is left to turn, the message
            // ends before the table shows anything, but the cards revealed until then stay
            // revealed.
            hand.Reveal({card});
            if (!hand.Contains(card)) return;  // more cards than he holds
        }
    }
    Table().TalaOpenCard(*player);
}

void CPhomGame::ProcessTalaGameResult(CPacket& packet) {
    for (int rows = packet.ReadCount(kPhomResultRowSize); rows > 0; --rows) {
        // The row is read whole before the player is looked up, so the row of somebody who isn't
        // at the table can be passed over and the next still starts in the right place.
        const PhomResultRow row = ReadPhomResultRow(packet);
        CGameClient* player = GetGameClientById(row.userId);
        if (!player) continue;
        StoreResult(*player, row);
        if (player == me) {
            CLobby::Inst().me.gold = row.gold;
            PlayResultSound(row.goldChange);
        }
        CGui::Inst().UpdateInGameClient(*player);
        Table().ShowClientResult(*player, row.outcome, row.rank);
        Table().HideAllTimeTurn();
    }
    Table().RefreshRanking();
}

const CGameClient* CPhomGame::ReadPlayerBlock(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    // All three lists are read into locals before the player is checked. Returning earlier would
    // leave the packet in the middle of the block, and the next block would be read from there.
    CPhomCardSet hand;
    for (int left = packet.ReadCount(kCardWireSize + kIntSize); left > 0; --left) {
        hand.Add({ReadCard(packet), /*eaten=*/packet.ReadFlag()});
    }
    const CCardSet discards = ReadCountedCards(packet);
    const CPhomCardSet laid = phom::ReadLaidCards(packet);
    if (!player) return nullptr;

    CPhomClient& cards = clients_[*player] = {};
    for (const CPhomCard& card : hand) AddToHand(*player, card);
    for (const CCard& card : discards) cards.discards.Add({card});
    for (const CPhomCard& card : laid) AddLaid(cards, card);
    return player;
}

void CPhomGame::ProcessPhomGameData(CPacket& packet) {
    ResetData();
    // The hands are sorted by value below, so the next `ArrangeCard` gives the order by suit.
    suitsNext_ = true;
    CGrCardHolder& pictures = CGui::Inst().CardHolder();
    pictures.Reset();
    pictures.EnableInput();
    Table().ShowStock();
    for (int blocks = packet.ReadCount(kPlayerBlockSize); blocks > 0; --blocks) {
        const CGameClient* player = ReadPlayerBlock(packet);
        if (!player) continue;
        clients_[*player].hand.SortByValue();
        pictures.Distribute2(*player);
        Table().ArrangePhomCardHolder(*player);
    }

    // Null if the holder isn't at the table. `IsMyTurn` is then false, and no clock is shown
    // below.
    turnHolder = ReadPlayer(packet);
    const int seconds = packet.ReadInt();
    const auto subStage = SubStage{packet.ReadInt()};
    Table().HideTimeStart();
    Table().HideAllTimeTurn();
    Table().ShowOnlyButtonSort();
    if (IsMyTurn()) BeginMyTurn(subStage);
    Table().ArrangeHoldCard();
    // An unknown sub-stage holds back the clock only on the local player's own turn; for another
    // holder it isn't looked at.
    if (!turnHolder || (IsMyTurn() && !IsKnown(subStage))) return;
    Table().ShowTimeTurn(SeatOf(*turnHolder), static_cast<float>(seconds));
}

void CPhomGame::ProcessViewerData(CPacket& packet) {
    ResetData();
    CGui::Inst().CardHolder().Reset();
    Table().ShowStock();
    for (int blocks = packet.ReadCount(kPlayerBlockSize); blocks > 0; --blocks) {
        if (const CGameClient* player = ReadPlayerBlock(packet)) Table().ArrangePhomCardHolder(*player);
    }
    Table().ShowTextViewing();
    turnHolder = ReadPlayer(packet);
    // Unlike the message for a returning player, no sub-stage is read here, and the seconds are
    // read only if there is a seat to show them at.
    if (turnHolder) Table().ShowTimeTurn(SeatOf(*turnHolder), static_cast<float>(packet.ReadInt()));
}
