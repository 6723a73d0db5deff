// The stages, the deal, the end of a round and the requests.

#include "rules/chan/game.h"

#include <cmath>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/net/message_type.h"
#include "core/net/socket.h"
#include "rules/shared/round_result.h"
#include "tables/chan/table.h"
#include "ui/gui.h"

namespace {

// Must match the fields that ProcessResult reads for each row: three ints and two doubles.
constexpr int kChanResultRowSize = 3 * kIntSize + 2 * kDoubleSize;

void Send(const CPacket& request) {
    CSocket::Inst().Send(request);
}

void SendCard(int type, const CChanCard& card) {
    CPacket request(type);
    Send(chan::WriteCard(request, card));
}

// The amount is formatted without its sign, so the minus is put in front by hand.
std::string ResultLine(const CGameClient& player) {
    return fmt::format(" - {}: {}{} Xu", chan::NameOf(player), player.goldChange < 0 ? "-" : "",
                       CCommon::GoldFormat(std::abs(player.goldChange)));
}

}  // namespace

CChanGame::CChanGame() : CGameLogic(GameId::kChan), chairs_(*this) {}

CGrChan& CChanGame::Screen() {
    return CGui::Inst().Chan();
}

// Runs on return to waiting and again at each deal, so no hand, selection or declaration passes
// from one round to the next.
void CChanGame::ResetData() {
    CGameLogic::ResetData();
    chairs_.Reset();
    selected_.reset();
    declaration_ = {};
    // A drawn round reveals no stock, and must not show that of the round before.
    shownStock_.Reset();
}

// Hands each message to its handler, which reads the fields in wire order. Types not listed are
// ignored.
void CChanGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: return ProcessSnapshot(packet, Snapshot::kRejoining);
        case MT_VIEWER_DATA: return ProcessSnapshot(packet, Snapshot::kWatching);

        case MT_CHAN_DISTRIBUTE_INFO: chooserId_ = packet.ReadInt(); return;
        case MT_CHAN_CHON_NOC: return Screen().Ritual().ChonNoc(packet.ReadInt());
        case MT_CHAN_BOC_CAI: return ProcessBocCai(packet);
        case MT_CHAN_SET_CARD: return ProcessSetCard(packet);
        case MT_UPDATE_CARD_COUNT: return ProcessUpdateCardCount(packet);
        case MT_CHAN_ARRANGE_CARD: return ProcessArrangeCard(packet);

        case MT_CHAN_SET_TURN: return ProcessSetTurn(packet);
        case MT_CHAN_PUT_CARD: return ProcessPutCard(packet);
        case MT_CHAN_PICK_CARD: return ProcessPickCard(packet);
        case MT_CHAN_EAT_CARD: return ProcessEatCard(packet);
        case MT_CHAN_CHIU_CARD: return ProcessChiuCard(packet);
        case MT_CHAN_UNDER_CARD: return ProcessUnderCard(packet);
        case MT_CHAN_BO_U: return ProcessBoU(packet);

        case MT_CHAN_U: return ProcessU(packet);
        case MT_CHAN_XUONG: return ProcessXuong(packet);
        case MT_CHAN_RESULT: return ProcessResult(packet);
        default: return;
    }
}

// Stores the stage and its time first, then does what entering that stage needs on the screen.
// Players and viewers take different paths, and `me` may only be dereferenced after IsPlaying.
void CChanGame::SetGameStage(int newStage, int time) {
    stage = newStage;
    stageTime = static_cast<float>(time);
    CGrChan& screen = Screen();
    // Clears the ritual whichever other stage follows, so its piles do not stay over the table.
    if (stage != chan::kStageRitual) screen.Ritual().Reset();

    switch (stage) {
        case kStageWaiting: ResetData(); return screen.Reset();
        case chan::kStageRitual:
            // A draw is told until the next round begins, and would cover its piles and then its stock.
            screen.ChanHideText();
            if (IsPlaying()) screen.Ritual().Start();
            return;
        case chan::kStageArranging:
            // This only asks. The hand is fanned out when ProcessArrangeCard gets its message, or
            // at the start of play if that has not happened by then.
            if (IsPlaying()) RequestChanArrange();
            return screen.Cards().SetVisible(true);
        case chan::kStagePlaying:
            if (!IsPlaying()) return screen.ShowStock();
            // The flag keeps a hand that has already been fanned out from being arranged a second
            // time.
            if (!CardsOf(*me).arranged) screen.Cards().ArrangeHoldCard(*this, /*fresh=*/true);
            return screen.DisableAllButton();
        case chan::kStageClaims:
            screen.ChanGsCallU(*this);
            return screen.ChanShowText("Chờ xem có ai Ù không ...");
        case chan::kStageDeclaring:
            screen.HideAllTimeTurn();
            screen.ShowStockViewButton();
            return screen.Cards().ResetTimeBar();
        case kStageResult: return screen.EndRound();
        default: return;
    }
}

// --- What the screen asks

const CGameClient* CChanGame::GetPlayerFirstTurn() const {
    for (const CGameClient& player : Players()) {
        if (chairs_[player].hand.Size() == chan::kDealerHandSize) return &player;
    }
    return nullptr;
}

// When the turn is to eat or draw, the card is the last one at the previous player's place. When
// it is to eat or pass, it is the last one at the local player's own place. The result is empty in
// any other turn, for a missing owner or for an empty row.
std::optional<CChanCard> CChanGame::CardToEat() {
    const CGameClient* owner = nullptr;
    if (turnKind_ == chan::TurnKind::kEatOrDraw && turnHolder) owner = GetPrevClient(*turnHolder);
    if (turnKind_ == chan::TurnKind::kEatOrPass) owner = me;
    if (!owner) return std::nullopt;
    return CardsOf(*owner).frontRow.GetLast();
}

// Needs a seated local player, since both paths dereference `me`. When a win on the hand itself is
// open, the hand is judged without another card. Otherwise the front and eaten rows of all players
// are gathered, and the cards that the screen holds to be live are tried one by one.
chan::WinCheck CChanGame::CheckCanU() {
    if (mayWinOnHand_) return chan::CheckCardU(CardsOf(*me), std::nullopt);
    CChanCardSet onTable;
    for (const CGameClient& player : Players()) {
        onTable.AddSet(CardsOf(player).frontRow);
        onTable.AddSet(CardsOf(player).eatenRow);
    }
    const auto isLive = [](const CChanCard& card) { return Screen().Cards().IsLive(card); };
    return chan::CheckCanU(CardsOf(*me), onTable.Where(isLive));
}

// Cards are matched by copy, so a twin in the hand does not count as the same card. Choosing the
// selected card again clears the selection, and another card replaces it. False means that nothing
// changed.
bool CChanGame::ToggleSelection(const CChanCard& card) {
    if (!IsPlaying() || chan::GetCardIndex(CardsOf(*me).hand, card) < 0) return false;
    selected_ = CheckCardSelected(card) ? std::nullopt : std::optional(card);
    return true;
}

// --- The deal

CChanCardSet CChanGame::HiddenHand(int count) {
    return CChanCardSet::Hidden(std::min(count, chan::kDealerHandSize));
}

// The player comes last on the wire, so the pile and the face are read before it is known whether
// he is at the table.
void CChanGame::ProcessBocCai(CPacket& packet) {
    const int pile = packet.ReadInt();
    const CCard face{packet.ReadInt(), packet.ReadInt()};
    if (const CGameClient* drawer = ReadPlayer(packet)) Screen().Ritual().BocCai(pile, face, *drawer);
}

// The reset must come before the hands are filled, as it clears the chairs. The message holds just
// the local player's cards; everybody else gets hidden ones, 20 for the dealer and 19 for the
// rest.
void CChanGame::ProcessSetCard(CPacket& packet) {
    ResetData();
    const CGameClient* dealer = ReadPlayer(packet);
    const CChanCardSet mine = chan::ReadCountedCards(packet);
    for (const CGameClient& player : Players()) {
        const int size = &player == dealer ? chan::kDealerHandSize : chan::kHandSize;
        CardsOf(player).hand = IsMe(player) ? mine : HiddenHand(size);
    }
    // Without a hand of 20 there is nobody to play first, and the deal is not shown.
    if (GetPlayerFirstTurn()) Screen().Cards().Distribute(*this);
}

// A player has his hands from ProcessSetCard, so this serves viewers. The count is added to the
// hand: 15 hidden cards and 4 more make 19.
void CChanGame::ProcessUpdateCardCount(CPacket& packet) {
    if (IsPlaying()) return;
    for (int rows = packet.ReadCount(2 * kIntSize); rows > 0; --rows) {
        const CGameClient* player = ReadPlayer(packet);
        // Read before the player is tested, so that the row of an unknown player is still consumed
        // and the next one starts in the right place.
        const CChanCardSet dealt = HiddenHand(packet.ReadInt());
        if (!player) continue;
        CChanCardSet& hand = CardsOf(*player).hand;
        hand = HiddenHand(hand.Size() + dealt.Size());
        Screen().Cards().ChanArrangeGameData(*this, *player);
    }
}

// Messages about other players are dropped, since only the local hand is fanned out.
void CChanGame::ProcessArrangeCard(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    if (!player || !IsMe(*player)) return;
    Screen().Cards().ArrangeHoldCard(*this, /*fresh=*/true);
    Screen().DisableAllButton();
}

// --- The end

bool CChanGame::ReadWinner(CPacket& packet) {
    const CGameClient* winner = ReadPlayer(packet);
    const CChanCard winningCard = chan::ReadCard(packet);
    const CChanCardSet hand = chan::ReadCountedCards(packet);
    if (!winner) return false;
    CardsOf(*winner).hand = hand;
    Screen().ChanShowXuong(*this, *winner, winningCard);
    return true;
}

// The other players' hands follow, which the table does not show.
void CChanGame::ProcessXuong(CPacket& packet) {
    if (ReadWinner(packet)) shownStock_ = chan::ReadCountedCards(packet);
}

// The number of rows comes first, but the rows only follow after the winner, the score and the
// declaration, and the kind of false win comes after them. All rows must therefore be read, even
// those of unknown players.
void CChanGame::ProcessResult(CPacket& packet) {
    const int rows = packet.ReadCount(kChanResultRowSize);
    const bool drawn = packet.ReadFlag();
    const CGameClient* winner = ReadPlayer(packet);
    const int score = packet.ReadInt();
    declaration_.Read(packet);

    // One line for each row, so a player who is not found leaves an empty line and the others keep
    // their places.
    std::vector<std::string> lines(rows);
    for (std::string& line : lines) {
        // Designated initializers are evaluated in the order written, which must stay the wire
        // order.
        const ResultRow row{.userId = packet.ReadInt(),
                            .exp = packet.ReadInt(),
                            .expGained = packet.ReadInt(),
                            .gold = packet.ReadDouble(),
                            .goldChange = packet.ReadDouble()};
        CGameClient* player = GetGameClientById(row.userId);
        if (!player) continue;
        // The row is stored first, because ResultLine takes the amount from the player and not
        // from the row.
        StoreResult(*player, row);
        line = ResultLine(*player);
        Screen().ChanUpdateInGameResult(*player);
    }
    const auto falseWin = chan::FalseWin{packet.ReadInt()};

    // A draw goes before any winner in the message. With neither, no result is shown, but the
    // ranking is still refreshed.
    if (drawn) {
        Screen().ChanShowText("Hòa cả làng ... ");
    } else if (winner) {
        Screen().ResultBoard().ChanShowXuongResult(*winner, declaration_, score, falseWin, lines);
    }
    Screen().RefreshRanking();
}

// --- Requests

void CChanGame::RequestChonNoc(int pile) const {
    // This type goes both ways: OnReceive handles the server's message of the same type. Like the
    // other requests, it changes nothing in the game here.
    Send(CPacket(MT_CHAN_CHON_NOC).WriteInt(pile));
}

void CChanGame::RequestBocCai(int pile) const {
    Send(CPacket(MT_CHAN_BOC_CAI).WriteInt(pile));
}

void CChanGame::RequestChanArrange() const {
    Send(CPacket(MT_REQUEST_CHAN_ARRANGE));
}

void CChanGame::RequestChanPutCard(const CChanCard& card) const {
    SendCard(MT_REQUEST_CHAN_PUT_CARD, card);
}

void CChanGame::RequestChanPickCard() const {
    Send(CPacket(MT_REQUEST_CHAN_PICK_CARD));
}

// Sends the card from the hand that is to pair with the one on the table. The table card itself is
// not sent.
void CChanGame::RequestChanEatCard(const CChanCard& ownCard) const {
    SendCard(MT_REQUEST_CHAN_EAT_CARD, ownCard);
}

// Here it is the table card that is sent, as the three in the hand follow from its kind.
void CChanGame::RequestChanChiuCard() const {
    SendCard(MT_REQUEST_CHAN_CHIU_CARD, tableCard_);
}

void CChanGame::RequestChanUnderCard() const {
    Send(CPacket(MT_REQUEST_CHAN_UNDER_CARD));
}

void CChanGame::RequestChanU() const {
    Send(CPacket(MT_REQUEST_CHAN_U));
}

// Sends every entry of the declaration, including the undeclared ones, since the layout is fixed.
void CChanGame::RequestChanXuong() const {
    CPacket request(MT_REQUEST_CHAN_XUONG);
    Send(declaration_.Write(request));
}
