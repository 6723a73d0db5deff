// The messages of topping up the account, and of the wheel of free Xu.

#include <fmt/core.h>

#include "account/account_screens.h"
#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/message_type.h"
#include "core/net/packet.h"
#include "core/net/socket.h"
#include "core/state/balance.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "ui/gui.h"

namespace {

constexpr int kWordWidth = 20;
constexpr int kMessageWidth = 200;
constexpr int kPhoneCardKind = 0;

// A top-up can arrive anywhere, so the balance goes to every place that shows it or checks a bet against it.
void TakeBalance(double balance) {
    StampBalance();
    SetAccountGold(balance);
    CGui::Inst().SetTaiXiuGold(balance);
    if (CGameLogic* table = CGlobal::Inst().Logic()) SetSeatGold(*table, CLobby::Inst().me.userId, balance);
}

void ShowTopUp(const std::string& message) {
    CGui& gui = CGui::Inst();
    gui.Account().payment.UpdateInfo();
    gui.ShowPopupOk(message);
}

}  // namespace

void CPacketHandler::RequestChargingInfo() {
    CSocket::Inst().Send(CPacket(MT_CHARGING_INFO));
}

void CPacketHandler::RequestCardCharging(const std::string& carrier, const std::string& code,
                                         const std::string& serial) {
    CSocket::Inst().Send(CPacket(MT_CARD_CHARGING)
                             .WriteString(carrier, kCardFieldWidth)
                             .WriteString(code, kCardFieldWidth)
                             .WriteString(serial, kCardFieldWidth)
                             .WriteInt(kPhoneCardKind));
}

void CPacketHandler::RequestUpdateGold(double amount) {
    CSocket::Inst().Send(CPacket(MT_REQUEST_UPDATE_GOLD).WriteDouble(amount));
}

void CPacketHandler::RequestFreeXu() {
    CSocket::Inst().Send(CPacket(MT_FREE_XU));
}

void CPacketHandler::ProcessChargingInfo(CPacket& packet) {
    ChargingInfo info;
    info.syntaxWord = packet.ReadString(kWordWidth);
    packet.Skip(3 * kWordWidth + kDoubleSize);  // three more words and an amount, which no text uses
    info.firstAmountWord = packet.ReadString(kWordWidth);
    info.secondAmountWord = packet.ReadString(kWordWidth);
    packet.Skip(kDoubleSize);
    info.smsByAmount = packet.ReadFlag();

    CGui::Inst().HidePopups();
    CGui::Inst().Account().payment.Show(std::move(info));
}

// Whether the card was good or bad, the server's text says so.
void CPacketHandler::ProcessCardCharging(CPacket& packet) {
    CLobbyClient& me = CLobby::Inst().me;
    packet.Skip(kDoubleSize);
    TakeBalance(packet.ReadDouble());
    const std::string message = packet.ReadString(kMessageWidth);
    me.topUpTotal = packet.ReadInt();
    me.secondBalance = packet.ReadDouble();
    ShowTopUp(message);
}

void CPacketHandler::ProcessNotifyCharging(CPacket& packet) {
    const double amount = packet.ReadDouble();
    const double balance = packet.ReadDouble();
    TakeBalance(balance);
    ShowTopUp(fmt::format("Bạn vừa nạp thành công {} Xu. Bạn có {} Xu", CCommon::GoldFormat(amount),
                          CCommon::GoldFormat(balance)));
}

void CPacketHandler::ProcessFreeXu(CPacket& packet) {
    CGrFreeXu& wheel = CGui::Inst().Account().wheel;
    if (const bool granted = packet.ReadFlag(); !granted) return wheel.Refuse();
    wheel.StartQuay(packet.ReadDouble());
}
