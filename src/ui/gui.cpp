// Building the screens, ticking them and switching between them.

#include "ui/gui.h"

#include "account/account_screens.h"
#include "core/common/common.h"
#include "core/net/socket.h"
#include "core/state/global.h"
#include "games/floating/button.h"
#include "games/minipoker/window.h"
#include "games/slot/slot_game.h"
#include "games/taixiu/window.h"
#include "games/xocdia/table.h"
#include "platform/scene/label.h"
#include "platform/scene_loader.h"
#include "tables/bacay/table.h"
#include "tables/chan/table.h"
#include "tables/lieng/table.h"
#include "tables/maubinh/table.h"
#include "tables/phom/table.h"
#include "tables/sam/table.h"
#include "tables/shared/card_holder.h"
#include "tables/shared/in_game_ranking.h"
#include "tables/shared/seat.h"
#include "tables/tienlen/table.h"
#include "tables/xito/table.h"
#include "ui/avatar_manager.h"
#include "ui/entry/lobby.h"
#include "ui/entry/lobby_table.h"
#include "ui/entry/login.h"
#include "ui/popups/popups.h"
#include "ui/top_bar.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/text_report.h"
#include "ui/widgets/time_counter.h"

namespace {

constexpr platform::Vec2 kProgressBarPos{568, 470};
// The waiting label and the start countdown take turns here.
constexpr platform::Vec2 kTableNoticePos{568, 240};
constexpr float kWaitingFontSize = 30;

}  // namespace

// Only the avatar manager exists from here on. The other members stay null until Initialize, which
// must run before their accessors are used.
CGui::CGui() : avatars_(std::make_unique<CGrAvatarManager>()) {}
// Defined here, where the headers above complete the classes that gui.h only declares: unique_ptr
// needs the full type to delete its object.
CGui::~CGui() = default;

// Nodes of one z order are drawn in the order in which they are built here.
void CGui::Initialize(platform::Node& stage) {
    root_ = platform::LoadScene("SceneMain.csb");
    stage.Attach(root_);
    tableBackdrop_ = &root_->Get("Table");

    cardHolder_ = std::make_unique<CGrCardHolder>(*root_);
    CreateTables();
    for (auto& seat : seats_) seat = std::make_unique<CGrClient>(*root_);
    waitingLabel_ = &root_->Add<platform::Label>("Đang chờ người chơi...", kWaitingFontSize);
    waitingLabel_->SetPosition(kTableNoticePos);
    progressBar_ = std::make_unique<CGrProgressBar>(*root_, kProgressBarPos);
    ranking_ = std::make_unique<CGrInGameRanking>(*root_, CGrInGameRanking::kTablePosition);
    startCountdown_ = std::make_unique<CGrTimeCounter>(*root_, kTableNoticePos);
    topBar_ = std::make_unique<CGrTopBar>(*root_);
    bottomLine_ = std::make_unique<CGrTextReport>(*root_, CGrTextReport::kBottom, layer::kMessageLines);

    login_ = std::make_unique<CGrLogin>(*root_);
    lobby_ = std::make_unique<CGrLobby>(*root_);
    slotGame_ = std::make_unique<CGrSlotGame>(*root_);
    lobbyTable_ = std::make_unique<CGrLobbyTable>(*root_);
    account_ = std::make_unique<CGrAccountScreens>(*root_);
    popups_ = std::make_unique<CGrPopups>(*root_);
    CreateMiniGames();

    CGlobal::Inst().ownVersion = CCommon::GetVersionValue(CCommon::VERSION);
    // Comes last because HideAll and CloseMiniGames, which ShowLogin calls, dereference the
    // screens and mini games built above.
    ShowLogin();
}

void CGui::OnFrame(float dt) {
    // Everything below is ticked whether it is shown or not, and whichever screen is current.
    avatars_->Loop();
    lobby_->OnFrame();
    slotGame_->OnFrame(dt);
    TickTables(dt);
    popups_->OnFrame(dt);
    taiXiu_->OnFrame(dt);
    miniPoker_->OnFrame(dt);
    bottomLine_->OnFrame(dt);
    for (auto& seat : seats_) seat->OnFrame(dt);
    cardHolder_->OnFrame(dt);
    startCountdown_->OnFrame(dt);
    progressBar_->OnFrame(dt);
}

// Leaves the popups and the message lines alone.
void CGui::HideAll() {
    // The seats, the card holder and the floating mini game button are not touched either, so each
    // caller decides what becomes of them, as ShowLogin and ShowLobby do.
    login_->Hide();
    lobby_->Hide();
    slotGame_->Hide();
    lobbyTable_->Hide();
    taiXiu_->Hide();
    miniPoker_->Hide();
    account_->HideAll();

    HideTables();
    tableBackdrop_->SetVisible(false);
    ShowWaitingLabel(false);
    startCountdown_->Hide();
    progressBar_->Hide();
    ranking_->Hide();
    topBar_->Hide();
}

// Leaves open popups standing; LogOut hides them before it calls this.
void CGui::ShowLogin() {
    HideAll();
    CloseMiniGames();
    login_->Show();
    screenId = ScreenId::kLogin;
    cardHolder_->SetVisible(false);
    HideClients();
}

void CGui::ShowLobby() {
    HideAll();
    HidePopups();
    lobby_->Show();
    if (CGlobal::Inst().IsReviewMode()) {
        btnMiniGame_->Hide();
    } else {
        btnMiniGame_->Show();
    }
    // Must follow HidePopups, which would take the repeated message away again. std::exchange
    // clears the flag as it reads it, so one request gives one repeat: this call shows the message
    // and the next ShowLobby does not.
    if (std::exchange(reshowMessage, false)) ShowPopupOk(std::string(popups_->MessageText()));
    screenId = ScreenId::kLobby;
    cardHolder_->SetVisible(false);
    HideClients();
}

void CGui::ShowLobbyTable() {
    // An open list is refreshed in place, without hiding and showing everything again. Neither
    // path changes screenId.
    if (lobbyTable_->IsShow()) return lobbyTable_->UpdateInfo();
    HideAll();
    lobbyTable_->Show();
}

void CGui::ShowSlotGame(int room) {
    HideAll();
    HidePopups();
    slotGame_->Show(room);
    screenId = ScreenId::kSlot;
}

// The gold at the seats goes through UpdateGoldInGameClient instead.
void CGui::UpdateGoldClientAllLobby() {
    lobby_->UpdateProfile();
    slotGame_->UpdateGold();
}

void CGui::LogOut() {
    CGlobal::Inst().screenState = ScreenState::kLogin;
    CSocket::Inst().Close();
    // Clears the table's screen while its rules object still exists, then destroys that object;
    // without a table it does nothing.
    CloseTable();
    account_->ForgetAccount();
    HidePopups();
    // Otherwise a kick message still waiting to be repeated would greet the next account in the
    // lobby.
    reshowMessage = false;
    ShowLogin();
}
