/*
 * Keeps the local picture of a round: one record per chair, the door totals, the banker and the
 * last sale. The Request methods only send; they change nothing here, and the bets, money and
 * totals follow when the answer comes in through OnReceive. ResetData builds the records that the
 * handlers look players up in, so a message about a bet has no effect before the first reset. A
 * packet is read front to back, so the order of the reads in a handler is the message's layout.
 * What changes is then handed to the table's screen, which reads the records and totals back from
 * here.
 */
#include "games/xocdia/game.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "games/shared/rows.h"
#include "games/xocdia/table.h"
#include "rules/shared/round_result.h"
#include "tables/shared/seat.h"
#include "ui/gui.h"

using namespace xocdia;

namespace {

// What one row of ReadSeatMoney takes up in the packet. ReadCount is given this size, so it must
// change together with the fields read per row.
constexpr int kMoneyRowSize = kIntSize + kDoubleSize;
constexpr float kStartSeconds = 6;

CGrXocDia& Screen() {
    return CGui::Inst().XocDia();
}

// Takes one double per door, in door order, and leaves the packet just behind them, so it may only
// be called where such a block begins.
Stakes ReadStakes(CPacket& packet) {
    Stakes stakes;
    for (double& stake : stakes) stake = packet.ReadDouble();
    return stakes;
}

std::string_view NameOf(Purchase purchase) {
    switch (purchase) {
        case Purchase::kChan: return "cửa chẵn";
        case Purchase::kLe: return "cửa lẻ";
    }
    return "";
}

}  // namespace

// --- The table and its players

CXocDiaClient* CXocDiaGame::RecordOf(const CGameClient* player) {
    // Records are indexed by chair, so the pointer stands for the chair and not for the person.
    // Don't keep it across ResetData, which fills the vector anew.
    return player && !records_.empty() ? &records_[player->chair] : nullptr;
}

CXocDiaClient* CXocDiaGame::XocDiaGetBanker() {
    for (CXocDiaClient& record : records_) {
        // HasPlayer comes first because an empty chair, or one whose player left during the round,
        // has a null client.
        if (record.HasPlayer() && record.client->banker) return &record;
    }
    return nullptr;
}

// Of the records only the local player's is cleared; the other players' keep their amounts on this
// door.
void CXocDiaGame::ReturnStakes(Door door) {
    totals[door] = 0;
    if (CXocDiaClient* own = RecordOf(me)) own->bets[door] = 0;
}

void CXocDiaGame::ResetData() {
    CGameLogic::ResetData();
    // Every chair gets an empty record first, so chairs without a player have no client, no money
    // and no bets. The money then starts from the player's gold, until the server reports a newer
    // figure.
    records_.assign(ChairCount(), {});
    for (CGameClient& player : Players()) records_[player.chair] = {&player, player.gold};
    totals = {};
    // Forgetting the sale makes SoldDoor empty again. bankRequested_ is left alone on purpose of
    // the rule in OfferBank: an application for the bank outlives the round.
    lastSell_ = Sale::kNone;
    lastBuyer.reset();
}

void CXocDiaGame::UpdateClientJoinGame(CGameClient& player) {
    if (&player == me) bankRequested_ = false;
    if (GetNumPlayer() > 1 && !IsRoundRunning()) Screen().ShowButtonXinLamCai(true);
    if (stage == kStageWaiting) {
        Screen().SetTimeStage(kStartSeconds);
        Screen().ShowNoty("Ván chơi sắp bắt đầu");
    } else if (CXocDiaClient* record = RecordOf(&player)) {
        // What the chair's last player staked stays in the totals, and is not the newcomer's.
        *record = {&player, player.gold};
        Screen().DisownPhinh(player);
    }
}

void CXocDiaGame::UpdateClientLeftGame(const CGameClient& player) {
    CXocDiaClient* record = RecordOf(&player);
    // Only the link to the player goes; the money and bets stay in the record, as the door totals
    // still contain them. Without a client the chair no longer counts as a player, which
    // ProcessXocDiaGameResult relies on for its number of rows.
    if (record && stage != kStageWaiting) record->client = nullptr;
}

std::string CXocDiaGame::LeaveRefusal() const {
    if (!IsPlaying()) return {};
    if (me->banker && stage != kStageWaiting)
        return "Chương không thể thoát game. Vui lòng chờ ván chơi kết thúc";
    // An empty string means that leaving is allowed. A bettor is held by any stake on any door:
    // bets of 0, 0, 50, 0, 0, 0 add up to 50 and refuse, while six zeros let him go.
    if (records_.empty() || Sum(records_[me->chair].bets) == 0) return {};
    return "Không thể thoát game khi đã đặt cược. Vui lòng chờ ván chơi kết thúc";
}

void CXocDiaGame::SetGameStage(int newStage, int seconds) {
    // The stage is stored before anything else, since the code called below and the screen's
    // button handlers decide by it.
    stage = newStage;
    stageTime = static_cast<float>(seconds);
    CGrXocDia& screen = Screen();
    switch (stage) {
        case kStageWaiting:
            ResetData();
            screen.Reset();
            return OfferBank();
        case kStageShaking: screen.StartLacDia(); return screen.ShowButtonXinLamCai(false);
        case kStageBetting:
            screen.StopLacDia();
            screen.SetTimeStage(stageTime);
            screen.ShowButtonXinLamCai(false);
            screen.ShowAllGoldBet();
            if (IsBettor()) screen.ShowButtonControl();
            return;
        case kStageSelling:
            screen.SetTimeStage(stageTime);
            if (!IsPlaying()) return;
            if (me->banker) return screen.ShowButtonControlSell();
            screen.ShowNoty("Nhà cái ngừng nhận cược");
            return screen.HideAllButtonControl();
        case kStageResult:
            // The order does not matter to the apply button: HideAllButtonControl takes away the
            // bet, sell and buy buttons only, so an offer made here stays on screen.
            OfferBank();
            screen.SetTimeStage(stageTime);
            return screen.HideAllButtonControl();
        default: return;
    }
}

void CXocDiaGame::OfferBank() {
    // A player who has already applied is not offered the bank again, and one who sits alone has
    // nobody to hold it against.
    if (IsBettor() && !bankRequested_ && GetNumPlayer() > 1) Screen().ShowButtonXinLamCai(true);
}

void CXocDiaGame::MarkBanker(CGameClient& player) {
    player.banker = true;
    // Becoming the banker uses up the application, so the local player can apply again once he has
    // lost the bank.
    if (&player == me) bankRequested_ = false;
    Screen().ShowIconBanker(player);
}

// --- Requests

void CXocDiaGame::RequestCallBet(Door door, double amount) {
    CSocket::Inst().Send(CPacket(MT_XOC_DIA_BET).WriteInt(WireCode(door)).WriteDouble(amount));
}

void CXocDiaGame::RequestHuyCuoc() {
    CSocket::Inst().Send(CPacket(MT_XOC_DIA_HUY_CUOC));
}

void CXocDiaGame::RequestGapDoi() {
    CSocket::Inst().Send(CPacket(MT_XOC_DIA_GAP_DOI));
}

void CXocDiaGame::RequestXinLamCai() {
    CSocket::Inst().Send(CPacket(MT_XOC_DIA_WANT_BANKER));
}

void CXocDiaGame::RequestSellBanker(Sale sale) {
    CSocket::Inst().Send(CPacket(MT_XOC_DIA_SELL).WriteInt(static_cast<int>(sale)));
}

void CXocDiaGame::RequestBuyClient(Purchase purchase) {
    CSocket::Inst().Send(CPacket(MT_XOC_DIA_BUY).WriteInt(static_cast<int>(purchase)));
}

// --- Messages

void CXocDiaGame::OnReceive(CPacket& packet) {
    switch (packet.Type()) {
        case MT_GAME_DATA: return ProcessXocDiaGameData(packet);
        case MT_VIEWER_DATA: return ProcessViewerData(packet);
        case MT_XOC_DIA_BET: return ProcessXocDiaBet(packet);
        case MT_XOC_DIA_SET_BANKER: return ProcessXocDiaSetBanker(packet);
        case MT_XOC_DIA_GAME_RESULT: return ProcessXocDiaGameResult(packet);
        case MT_XOC_DIA_OPEN_CARD: return ProcessXocDiaOpenCard(packet);
        case MT_XOC_DIA_SELL: return ProcessXocDiaSell(packet);
        case MT_XOC_DIA_WANT_BANKER: return ProcessXocDiaWantBanker();
        // Clears the records and totals only. The stage does not change here but through
        // SetGameStage.
        case MT_XOC_DIA_START_GAME: return ResetData();
        case MT_XOC_DIA_HUY_CUOC: return ProcessXocDiaHuyCuoc(packet);
        case MT_XOC_DIA_GAP_DOI: return ProcessXocDiaGapDoi(packet);
        case MT_XOC_DIA_BUY: return ProcessXocDiaBuy(packet);
        case MT_XOC_DIA_LIST_RESULT: return ProcessXocDiaListResult(packet);
        default: return;
    }
}

// The stakes come back as numbers only: no chips are laid for them.
void CXocDiaGame::ProcessXocDiaGameData(CPacket& packet) {
    ReadRound(packet);
    if (!HasStakes(stage)) return;
    // The own stakes stand between the totals and the seat money, so they are read even if there
    // is no record to put them in; otherwise ReadSeatMoney would start at the wrong place.
    const Stakes ownBets = ReadStakes(packet);
    if (CXocDiaClient* own = RecordOf(me)) {
        own->bets = ownBets;
        Screen().UpdateXocDiaClientBet(*me);
    }
    if (stage == kStageBetting && IsBettor()) Screen().ShowButtonControl();
    ReadSeatMoney(packet);
}

void CXocDiaGame::ProcessViewerData(CPacket& packet) {
    Screen().ShowViewerLabel();
    ReadRound(packet);
    if (HasStakes(stage)) ReadSeatMoney(packet);
}

// What both snapshots begin with, up to the door totals.
void CXocDiaGame::ReadRound(CPacket& packet) {
    // The reset must come before the reads, because it would wipe the totals and records that the
    // snapshot is about to fill.
    ResetData();
    stage = packet.ReadInt();
    stageTime = static_cast<float>(packet.ReadInt());
    for (CGameClient& player : Players()) {
        if (player.banker) MarkBanker(player);
    }
    ProcessXocDiaListResult(packet);

    CGrXocDia& screen = Screen();
    screen.StopLacDia();
    if (stage == kStageShaking) screen.StartLacDia();
    if (stage == kStageShaking || HasStakes(stage)) screen.ShowButtonXinLamCai(false);
    // In the other stages the snapshot ends here, and reading on would take stakes that it does
    // not hold.
    if (!HasStakes(stage)) return;
    totals = ReadStakes(packet);
    screen.SetTimeStage(stageTime);
    screen.ShowAllGoldBet();
    screen.ShowTotals(totals);
}

void CXocDiaGame::ReadSeatMoney(CPacket& packet) {
    for (int rows = packet.ReadCount(kMoneyRowSize); rows > 0; --rows) {
        const CGameClient* player = ReadPlayer(packet);
        // Read before the record is checked, so that a row for an unknown player is still passed
        // over whole and the next row starts in the right place.
        const double money = packet.ReadDouble();
        CXocDiaClient* record = RecordOf(player);
        if (!record) continue;
        record->money = money;
        if (!player->banker) CGui::Inst().GetClient(SeatOf(*player)).SetGold(money);
    }
}

// Stores the player's money, and the banker's, which follows only at a table that has one.
CXocDiaClient* CXocDiaGame::ReadMoneyAfterBet(CPacket& packet, const CGameClient* player) {
    CXocDiaClient* record = RecordOf(player);
    if (!record) return nullptr;
    const double money = packet.ReadDouble();
    // Whether a second figure is read depends on the banker known here, so the banker must be up
    // to date before a bet message is handled.
    if (CXocDiaClient* banker = XocDiaGetBanker()) banker->money = packet.ReadDouble();
    record->money = money;
    return record;
}

void CXocDiaGame::ProcessXocDiaBet(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    const std::optional<Door> door = DoorOfCode(packet.ReadInt());
    const double amount = packet.ReadDouble();
    CXocDiaClient* record = ReadMoneyAfterBet(packet, player);
    if (!record) return;
    // A code that stands for no door leaves the totals and bets as they are. The money has been
    // stored by then, and the chips are still laid, with an empty door.
    if (door) {
        totals[*door] += amount;
        record->bets[*door] += amount;
    }
    Screen().UpdateXocDiaClientBet(*player);
    Screen().AddPhinhClientBet(*player, amount, door);
}

void CXocDiaGame::ProcessXocDiaHuyCuoc(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    CXocDiaClient* record = ReadMoneyAfterBet(packet, player);
    if (!record) return;
    // The totals are lowered while the bets are still known: with 300 on a door and 100 of it from
    // this player, 200 remain. Clearing the bets first would leave all 300.
    for (const Door door : kDoors) totals[door] -= record->bets[door];
    record->bets = {};
    Screen().UpdateXocDiaClientBet(*player);
    Screen().UpdatePhinhHuyCuoc(*player);
}

void CXocDiaGame::ProcessXocDiaGapDoi(CPacket& packet) {
    const CGameClient* player = ReadPlayer(packet);
    CXocDiaClient* record = ReadMoneyAfterBet(packet, player);
    if (!record) return;
    for (const Door door : kDoors) {
        // The old bet is added before it is doubled. A bet of 100 in a total of 300 gives a total
        // of 400 and a bet of 200; the other way round the total would become 500.
        totals[door] += record->bets[door];
        record->bets[door] *= 2;
    }
    Screen().UpdateXocDiaClientBet(*player);
    Screen().AddPhinhClientBetGapDoi(*player);
}

void CXocDiaGame::ProcessXocDiaSetBanker(CPacket& packet) {
    // All flags are cleared first, so at most one player is the banker afterwards. If the message
    // names no known player, the table is left without one.
    for (CGameClient& player : Players()) player.banker = false;
    Screen().HideIconBanker();
    if (CGameClient* banker = ReadPlayer(packet)) MarkBanker(*banker);
}

void CXocDiaGame::ProcessXocDiaWantBanker() {
    if (!IsPlaying()) return;
    bankRequested_ = true;
    Screen().ShowNoty("Bạn đã đăng ký làm cái");
}

void CXocDiaGame::ProcessXocDiaSell(CPacket& packet) {
    // Kept until the next reset, as SoldDoor works it out from this value. A code that is neither
    // a door nor "cân tất" gives no door, and the handler ends without a notice.
    lastSell_ = Sale{packet.ReadInt()};
    CGrXocDia& screen = Screen();
    screen.HideButtonControlSell();
    if (lastSell_ == Sale::kCanTat) return screen.ShowNoty("Cái cân tất");
    const std::optional<Door> door = SoldDoor();
    if (!door) return;
    screen.ShowNoty(door == kChan ? "Cái bán cửa chẵn" : "Cái bán cửa lẻ");
    const CXocDiaClient* own = RecordOf(me);
    if (IsBettor() && own && own->money > totals[*door]) screen.ShowButtonBuy(*door);
}

void CXocDiaGame::ProcessXocDiaBuy(CPacket& packet) {
    const CGameClient* buyer = ReadPlayer(packet);
    if (!buyer) return;
    lastBuyer = buyer->userId;
    const std::string name = CCommon::GetDisplayName(buyer->displayName, buyer->userName);
    Screen().ShowNoty(fmt::format("{} đã mua {}", name, NameOf(Purchase{packet.ReadInt()})));
}

void CXocDiaGame::ProcessXocDiaOpenCard(CPacket& packet) {
    // The faces are stored before the screen is told, and stay until the next bowl is opened,
    // because a reset here does not clear them.
    for (int& face : coins) face = packet.ReadInt();
    Screen().ShowNoty("Nhà cái mở bát");
    Screen().ShowWin(coins);
    Screen().ShowGameResult(coins);
}

// There is no count: it has a row for each player of the round.
void CXocDiaGame::ProcessXocDiaGameResult(CPacket& packet) {
    packet.Skip(kIntSize);  // not used
    // The number of rows is worked out from the records: with five chairs taken at the start and
    // one player gone since, four rows are read.
    for (auto rows = std::ranges::count_if(records_, &CXocDiaClient::HasPlayer); rows > 0; --rows) {
        // Braces evaluate their values from left to right, so the five reads follow the message's
        // order. Parentheses would not promise that.
        const ResultRow row{packet.ReadInt(), packet.ReadInt(), packet.ReadInt(), packet.ReadDouble(),
                            packet.ReadDouble()};
        // A packet that ends too early stops the loop before its incomplete row can be stored.
        if (packet.WasOverrun()) return;
        if (CGameClient* player = GetGameClientById(row.userId)) StoreResult(*player, row);
    }
}

void CXocDiaGame::ProcessXocDiaListResult(CPacket& packet) {
    Screen().SetListResult(ReadInts(packet));
}
