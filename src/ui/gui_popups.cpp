// The everyday popups, and what a yes in the confirm popup does.

#include "core/messages/packet_handler.h"
#include "core/services/app_util.h"
#include "core/services/config.h"
#include "core/state/global.h"
#include "rules/maubinh/game.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/text_report.h"

void CGui::ShowPopupOk(const std::string& text) {
    popups_->ShowPopupOk(text);
}

void CGui::ShowPopupConfirm(const std::string& text, ConfirmAction action) {
    popups_->ShowPopupConfirm(text, std::move(action));
}

void CGui::ShowPopupLoading(const std::string& text) {
    popups_->ShowPopupLoading(text);
}

void CGui::HidePopups() {
    popups_->Hide();
}

void CGui::ShowNotifyPopup(const std::string& text) {
    // This goes to the message line and not to the popup layer, so HidePopups leaves it standing.
    bottomLine_->Show(text);
}

void CGui::AskToLogOut() {
    ShowPopupConfirm("Thoát ra màn hình đăng nhập?", {.id = ConfirmId::kLogOut});
}

void CGui::AskToLeaveTable() {
    // Nothing here waits for the answer, so the loading popup stays up until a later call hides
    // it.
    ShowPopupLoading("Xin chờ");
    CPacketHandler::Inst().RequestQuitGame();
}

void CGui::OnPopupConfirmYes(const ConfirmAction& action) {
    // Joining, buying and removing a friend put up the loading popup before the request; the jumps
    // and the Tài Xỉu bet hide the popups first; LogOut hides them itself.
    switch (action.id) {
        case ConfirmId::kLogOut: return LogOut();
        case ConfirmId::kContinueBinh:
            // The popup may still be open after the table has gone; then there is nothing to
            // continue and it is only closed.
            if (CGlobal::Inst().Logic()) CBinhGame::RequestBinhContinuePlay();
            return HidePopups();
        case ConfirmId::kAcceptFriend: return CPacketHandler::Inst().RequestAcceptFriend(action.userId);
        case ConfirmId::kRemoveFriend:
            ShowPopupLoading("Xin chờ");
            return CPacketHandler::Inst().RequestRemoveFriend(action.userId);
        case ConfirmId::kBuyReward:
            ShowPopupLoading("Xin chờ");
            return CPacketHandler::Inst().RequestBuy(action.text);
        case ConfirmId::kJoinTable:
            ShowPopupLoading("Xin chờ");
            return CPacketHandler::Inst().RequestJoinGame(action.tableId);
        case ConfirmId::kOpenEvent:
        // The text is read after HidePopups, so the action must outlive the hiding of the popup it
        // came from.
        case ConfirmId::kOpenNewVersion: HidePopups(); return AppUtil::JumpTo(action.text);
        case ConfirmId::kOpenFanPage: HidePopups(); return AppUtil::JumpTo(Config::FanPage());
        case ConfirmId::kPlaceTaiXiuBet:
            HidePopups();
            return CPacketHandler::Inst().RequestTaiXiuBet(action.betAmount, action.betSide);
    }
}
