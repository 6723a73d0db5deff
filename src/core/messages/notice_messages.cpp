// The server's messages that only tell or ask the player something.

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/net/packet.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"

namespace {

constexpr int kNewVersionWidth = 20;
constexpr int kErrorTextWidth = 200;

// A reason outside this list shows nothing, since the switch in ProcessKick has no default.
enum class KickReason { kByHost = 1, kNotEnoughGold = 2, kIdle = 3 };

// The numbers are the server's, and the gaps are codes without a text here. ProcessNotifyError
// passes over them silently.
enum class ErrorCode {
    kTableFull = 1,
    kNotEnoughGold = 3,
    kNoTableFits = 5,
    kFriendListFull = 7,
    kFriendIsSelf = 8,
    kAlreadyFriends = 9,
    kWrongPassword = 13,
};

bool TakesInvitations(GameId game) {
    using enum GameId;
    // The games a player can be invited to. Of the games named in GameId, Lô tô is left out, so
    // its invitations are dropped.
    constexpr std::array kGames{kBaCay, kPhom, kTienLen, kMauBinh, kXiTo, kSam, kChan, kLieng, kXocDia};
    return std::ranges::find(kGames, game) != kGames.end();
}

// A message that the lobby repeats, unless the player has closed it by then.
void ShowLastingMessage(const std::string& text) {
    CGui::Inst().ShowPopupOk(text);
    // ShowPopupOk alone shows the text once. This flag is what asks for it to be shown again.
    CGui::Inst().reshowMessage = true;
}

void ShowNotEnoughGold(const std::string& reviewText, const std::string& topUpOffer) {
    // In review mode the player gets a plain message without a word about topping up. Otherwise
    // the offer appears as a question.
    if (CGlobal::Inst().IsReviewMode()) {
        ShowLastingMessage(reviewText);
    } else {
        CGui::Inst().Popups().ShowPopupConfirm2(topUpOffer);
    }
}

}  // namespace

// Announces a newer version: the message carries its number and a link. The link travels in the
// confirmation's text, so it is at hand when the player agrees.
void CPacketHandler::ProcessDeviceInfo(CPacket& packet) {
    const std::string version = packet.ReadString(kNewVersionWidth);
    const std::string link = packet.ReadString(kUrlWidth);
    CGlobal::Inst().serverVersion = CCommon::GetVersionValue(version);
    CGui::Inst().ShowPopupConfirm(
        fmt::format("Đã có phiên bản mới {}. Mời bạn tải miễn phí để chơi tốt hơn", version),
        {.id = ConfirmId::kOpenNewVersion, .text = link});
}

void CPacketHandler::ProcessInvite(CPacket& packet) {
    const CGlobal& global = CGlobal::Inst();
    const auto game = GameId{packet.ReadInt()};
    // The game is the first field, so an unwanted invitation is dropped before the rest is read.
    // The player's setting and review mode suppress it as well.
    if (!TakesInvitations(game) || !global.settings.showInvitations || global.IsReviewMode()) return;
    // Nobody is interrupted on the slot machine's screen.
    if (CGui::Inst().screenId == ScreenId::kSlot) return;

    const int tableId = packet.ReadInt();
    const double bet = packet.ReadDouble();
    // The user name comes before the display name and has the same width. Without this skip the
    // question would name the wrong field.
    packet.Skip(kNameWidth);  // the user name
    const std::string displayName = packet.ReadString(kNameWidth);
    // The bet arrives as a double and is shown without decimals or dots, so 5000 reads "5000". The
    // table's id is kept with the question for joining later.
    CGui::Inst().ShowPopupConfirm(fmt::format("{} mời bạn chơi game {} mức cược {:.0f} Xu. Đồng ý?",
                                              displayName, CCommon::GetAppName(game), bet),
                                  {.id = ConfirmId::kJoinTable, .tableId = tableId});
}

void CPacketHandler::ProcessKick(CPacket& packet) {
    // The message names the player who was removed. When that is someone else, this handler does
    // nothing.
    if (packet.ReadInt() != CLobby::Inst().me.userId) return;
    switch (KickReason{packet.ReadInt()}) {
        case KickReason::kByHost: return ShowLastingMessage("Bạn vừa bị kick ra khỏi bàn chơi.");
        case KickReason::kIdle: return ShowLastingMessage("Bạn đã bị đẩy ra khỏi phòng vì không chơi game.");
        case KickReason::kNotEnoughGold:
            return ShowNotEnoughGold("Bạn không đủ Xu để tiếp tục chơi game.",
                                     "Bạn không đủ Xu để tiếp tục chơi game. Hãy nạp thêm Xu");
    }
}

void CPacketHandler::ProcessLockTable(CPacket& packet) {
    // The message carries the table's password, and an empty one means that the table is open
    // again.
    const bool locked = !packet.ReadString(kPasswordWidth).empty();
    CGui::Inst().ShowPopupOk(locked ? "Bàn chơi đã khóa" : "Bàn chơi đã mở khóa");
}

void CPacketHandler::ProcessMaintain() {
    CGui::Inst().ShowPopupOk("Hệ thống sẽ khởi động lại sau ít phút nữa. Hãy nhanh chóng kết thúc ván chơi");
}

// Turns a numeric code into a text held by the client. ProcessNotifyError2 is the counterpart
// whose text comes from the server.
void CPacketHandler::ProcessNotifyError(CPacket& packet) {
    CGui& gui = CGui::Inst();
    switch (ErrorCode{packet.ReadInt()}) {
        case ErrorCode::kTableFull: return gui.ShowPopupOk("Bàn chơi đã đầy");
        case ErrorCode::kNotEnoughGold: {
            std::string offer = "Không đủ Xu để chơi. Vui lòng nạp thêm Xu";
            // A spin count of 0 means that today's free spin is still there, so the offer mentions
            // it. In review mode the offer is not used and this line goes unseen.
            if (CLobby::Inst().me.freeSpinsUsed == 0) offer += "\nBạn còn 1 lần quay số may mắn trong ngày";
            return ShowNotEnoughGold("Bạn không đủ Xu để chơi.", offer);
        }
        case ErrorCode::kNoTableFits:
            return gui.ShowPopupOk("Bàn chơi đã đầy hoặc bạn không đủ Xu để vào bàn chơi nào.");
        case ErrorCode::kFriendListFull:
            return gui.ShowPopupOk("Danh sách bạn bè đã đầy. Bạn không thể kết bạn thêm.");
        case ErrorCode::kFriendIsSelf: return gui.ShowPopupOk("Bạn không được phép kết bạn với chính mình.");
        case ErrorCode::kAlreadyFriends:
            return gui.ShowPopupOk("Người bạn muốn kết bạn đã có trong danh sách bạn bè.");
        case ErrorCode::kWrongPassword: return gui.ShowPopupOk("Bạn nhập sai mật khẩu");
    }
}

void CPacketHandler::ProcessNotifyError2(CPacket& packet) {
    // In review mode the server's text is neither read nor shown.
    if (!CGlobal::Inst().IsReviewMode()) CGui::Inst().ShowPopupOk(packet.ReadString(kErrorTextWidth));
}
