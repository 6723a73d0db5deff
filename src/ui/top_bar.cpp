/*
 * Builds the bar's two lines and three buttons once, and fills them in for each table through
 * UpdateInGameInfo. The button handlers keep no state: they read the global state or call the GUI
 * at the moment of the tap. What the back button does therefore depends on the screen that is
 * current then.
 */
#include "ui/top_bar.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/tap.h"

using platform::Button;
using platform::Label;
using platform::Node;

namespace {

// The bar hangs from the screen's top left corner.
constexpr float kFontSize = 20;
constexpr float kLineWidth = 400;
constexpr float kLineX = 300;
// Negative, because the bar's origin lies on the top edge of the screen and y grows upwards.
constexpr float kTitleY = -30;
constexpr float kBetY = -60;
constexpr float kButtonY = -47;
constexpr float kBackX = 47;
// Counted from the left edge, like the other x values; chat sits 80 to the left of settings.
constexpr float kChatX = 1009;
constexpr float kSettingX = 1089;
constexpr platform::Vec2 kQuitMarkPos{55, 55};  // in the back button

Label& AddLine(Node& bar, const char* name, float y) {
    auto& line = bar.Add<Label>("", kFontSize);
    line.SetName(name);
    line.SetSize({kLineWidth, 0});
    line.SetAlign(platform::Align::Left);
    line.SetPosition(kLineX, y);
    return line;
}

Button& AddButton(Node& bar, const char* name, std::string_view image, float x) {
    auto& button = bar.Add<Button>(image);
    button.SetName(name);
    button.SetPosition(x, kButtonY);
    return button;
}

void LeaveTableIfAllowed() {
    const CGameLogic* table = CGlobal::Inst().Logic();
    // Without a table there is nothing to refuse, so the empty text leads on to the question
    // below.
    const std::string refusal = table ? table->LeaveRefusal() : "";
    // A refusal is shown as a message, and the question about leaving is then not asked.
    if (!refusal.empty()) return CGui::Inst().ShowPopupOk(refusal);
    CGui::Inst().AskToLeaveTable();
}

void OnButtonExitClick() {
    // The same button logs out in the lobby and leaves at a table; on the login screen it does
    // nothing.
    switch (CGlobal::Inst().screenState) {
        case ScreenState::kLogin: return;
        case ScreenState::kLobby: return CGui::Inst().AskToLogOut();
        case ScreenState::kTable: return LeaveTableIfAllowed();
    }
}

}  // namespace

CGrTopBar::CGrTopBar(Node& parent)
    : root_(parent.Add()),
      title_(AddLine(root_, "TextTable", kTitleY)),
      bet_(AddLine(root_, "TextBet", kBetY)) {
    root_.SetName("TopBar");
    // Puts the origin at the top left corner, which the negative offsets above rely on.
    root_.SetPosition(0, platform::kDesignSize.height);

    Button& back = AddButton(root_, "ButtonExit", "res/quorvel/01_splash/splash_bt_back.png", kBackX);
    OnTap(back, OnButtonExitClick);
    // A child of the back button, so its position is relative to that button and it hides along
    // with the bar.
    quitMark_ = &back.Add<platform::Sprite>("res/quorvel/02_home/home_bg_nc.png.png");
    quitMark_->SetName("IconQuit");
    quitMark_->SetPosition(kQuitMarkPos);

    OnTap(AddButton(root_, "ButtonSetting", "res/quorvel/02_home/home_icon_caidat.png", kSettingX),
          [] { CGui::Inst().Popups().ShowPopupSetting(); });
    OnTap(AddButton(root_, "ButtonChat", "res/quorvel/07_gameplay/banchoi_bt_chat.png", kChatX),
          [] { CGui::Inst().Popups().ShowPopupChat(); });
}

void CGrTopBar::UpdateInGameInfo(const CGameLogic& table) {
    // Table numbers count from zero, so table 0 is shown as 1. Adding a long long keeps even the
    // largest int from overflowing.
    title_.SetText(fmt::format("{} ({})", CCommon::GetAppName(table.gameId), table.tableNumber + 1LL));
    bet_.SetText(fmt::format("Cược {} Xu", CCommon::GoldFormat(table.bet)));
    // Clears a mark that may be left over from the table before.
    ShowIconQuit(false);
    // A tournament table shows its ranking where the back button would be.
    if (CGlobal::Inst().tournamentMode) return Hide();
    // Lô tô has no screen of its own, so its bar stands over the table list.
    root_.SetZOrder(table.gameId == GameId::kLoto ? layer::kLobby + 1 : layer::kTable);
    // Needed because Hide may have been called for an earlier table.
    root_.SetVisible(true);
}

void CGrTopBar::Hide() {
    root_.SetVisible(false);
}

void CGrTopBar::ShowIconQuit(bool shown) {
    quitMark_->SetVisible(shown);
}
