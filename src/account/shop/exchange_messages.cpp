// Exchanging Xu for rewards, the lists and the news of exchanges, and the mail.

#include <algorithm>

#include <fmt/core.h>

#include "account/shop/exchange.h"
#include "account/social/user_lists.h"
#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/balance.h"
#include "core/state/lobby.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kLineWidth = 50;
constexpr int kLongTextWidth = 500;
constexpr int kNotEnoughGold = 2;

CGrPopupShop& Shop() {
    return CGui::Inst().Lobby().Popups().Shop();
}

void SendAndWait(const CPacket& request) {
    CGui::Inst().ShowPopupLoading("Đang tải");
    CSocket::Inst().Send(request);
}

// The two lists differ only in the width of the item's code.
std::vector<CMarket> ReadExchanges(CPacket& packet, int codeWidth) {
    const int rowSize = 2 * kNameWidth + codeWidth + 2 * kLineWidth + kDoubleSize + kIntSize;
    std::vector<CMarket> exchanges(std::min(packet.ReadCount(rowSize), CGrPopupShop::kMostExchanges));
    for (CMarket& exchange : exchanges) {
        exchange.player = ReadShownName(packet);
        packet.Skip(codeWidth);
        exchange.item = packet.ReadString(kLineWidth);
        exchange.price = packet.ReadDouble();
        exchange.status = packet.ReadInt();
        exchange.time = packet.ReadString(kLineWidth);
    }
    return exchanges;
}

std::string ShortageText(double price, double minimumBalance) {
    return fmt::format(
        "Lỗi giao dịch: không đủ Xu để mua vật phẩm.\nSố xu cần mua: {} Xu.\nSố dư Xu tối thiểu: {} "
        "Xu.\nTổng: {} Xu.",
        CCommon::GoldFormat(price), CCommon::GoldFormat(minimumBalance),
        CCommon::GoldFormat(price + minimumBalance));
}

}  // namespace

void CPacketHandler::RequestBuy(const std::string& itemCode) {
    CSocket::Inst().Send(CPacket(MT_BUY).WriteString(itemCode, kLineWidth));
}

void CPacketHandler::RequestUserBuyLog() {
    SendAndWait(CPacket(MT_USER_BUY_LOG));
}

void CPacketHandler::RequestAllUserBuyLog() {
    SendAndWait(CPacket(MT_ALL_USER_BUY_LOG));
}

void CPacketHandler::RequestMessage() {
    SendAndWait(CPacket(MT_MESSAGE));
}

void CPacketHandler::RequestGetMessage(int messageId) {
    SendAndWait(CPacket(MT_GET_MESSAGE).WriteInt(messageId));
}

void CPacketHandler::ProcessBuy(CPacket& packet) {
    const int result = packet.ReadInt();
    const std::string message = packet.ReadString(kLongTextWidth);
    const double balance = packet.ReadDouble();
    const double price = packet.ReadDouble();
    const double minimumBalance = packet.ReadDouble();

    StampBalance();
    SetAccountGold(balance);
    CGui::Inst().ShowPopupOk(result == kNotEnoughGold ? ShortageText(price, minimumBalance) : message);
}

void CPacketHandler::ProcessUserBuyLog(CPacket& packet) {
    Shop().ShowExchanges(ShopTab::kMyExchanges, ReadExchanges(packet, kLineWidth));
    CGui::Inst().HidePopups();
}

void CPacketHandler::ProcessAllUserBuyLog(CPacket& packet) {
    // Opening the tab asks for the list once more.
    if (!Shop().IsShow()) CGui::Inst().Lobby().Popups().ShowLobbyDoiThuong(ShopTab::kAllExchanges);
    Shop().ShowExchanges(ShopTab::kAllExchanges, ReadExchanges(packet, kNameWidth));
    CGui::Inst().HidePopups();
}

void CPacketHandler::ProcessNewUserBuyLog(CPacket& packet) {
    std::string news = "Chúc mừng ";
    const int count = packet.ReadCount(kNameWidth + kLineWidth);
    for (int index = 0; index < count; ++index) {
        const std::string name = packet.ReadString(kNameWidth);
        const std::string item = packet.ReadString(kLineWidth);
        news += fmt::format("{}[{}] vừa đổi được {}", index > 0 ? ", " : "", name, item);
    }
    CGui::Inst().Lobby().UpdateReportText(news);
}

void CPacketHandler::ProcessMessage(CPacket& packet) {
    std::vector<CMessage> mails(packet.ReadCount(2 * kIntSize + 2 * kLineWidth));
    for (CMessage& mail : mails) {
        mail = {packet.ReadInt(), packet.ReadString(kLineWidth), packet.ReadString(kLineWidth),
                packet.ReadFlag()};
    }
    Shop().UpdateScrollHomThu(std::move(mails));
    CGui::Inst().HidePopups();
}

void CPacketHandler::ProcessNotifyMessage(CPacket& packet) {
    CGrLobby& lobby = CGui::Inst().Lobby();
    if (const int unread = packet.ReadInt(); unread > 0) return lobby.ShowNotifyMail();
    lobby.HideNotifyMail();
}

void CPacketHandler::ProcessGetMessage(CPacket& packet) {
    CGui::Inst().HidePopups();
    Shop().OpenMail(packet.ReadString(kLongTextWidth));
}
