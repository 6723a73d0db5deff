// Where the lobby's buttons lead.

#include <array>

#include <fmt/core.h>

#include "account/account_screens.h"
#include "account/shop/exchange.h"
#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "core/state/global.h"
#include "core/state/lobby.h"
#include "games/slot/rooms.h"
#include "platform/widgets/button.h"
#include "ui/entry/lobby.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"
#include "ui/widgets/tap.h"

using platform::Widget;

namespace {

// The name is looked up inside the list of games with Get, so the scene is expected to have each
// of these buttons.
struct GameButton {
    std::string_view name;
    GameId game;
};

// The number in a name is the one that SetGameOrder takes, not a GameId: SetGameOrder(4, 0) slides
// the button of kTienLen to the first slot.
constexpr auto kGameButtons = std::to_array<GameButton>({
    {"ButtonGame2", GameId::kBaCay},
    {"ButtonGame3", GameId::kSam},
    {"ButtonGame4", GameId::kTienLen},
    {"ButtonGame5", GameId::kPhom},
    {"ButtonGame6", GameId::kChan},
    {"ButtonGame7", GameId::kXiTo},
    {"ButtonGame8", GameId::kLieng},
    {"ButtonGame9", GameId::kXocDia},
    {"ButtonGame10", GameId::kMauBinh},
});
constexpr std::string_view kComingSoonButton = "ButtonGame1";

void OpenGame(GameId game) {
    CGui::Inst().ShowPopupLoading("Đang tải");
    // Set before the request, which gets no game as an argument. The table list also reads its
    // title and its rules from gameId.
    CGlobal::Inst().gameId = game;
    CPacketHandler::Inst().RequestLobbyInfo();
}

void OnButtonJoinSlotGameClick(int room) {
    CGui::Inst().ShowSlotGame(room);
    // The jackpot is asked for by the room's line bet, not by its number, and for the trial room
    // no request is sent.
    if (room != slot::kTrialRoom) CPacketHandler::Inst().RequestGameSlotJackPot(slot::LineBet(room));
}

void OnButtonEventClick() {
    CGui::Inst().ShowPopupLoading("Đang tải");
    CPacketHandler::Inst().RequestEventList();
}

void OnButtonFriendListClick() {
    CGui::Inst().ShowPopupLoading("Đang tải");
    CPacketHandler::Inst().RequestFriendList(/*forInvite=*/false);
}

void OnButtonRankingClick() {
    CGui::Inst().ShowPopupLoading("Đang tải");
    CPacketHandler::Inst().RequestTopUsers(kTopByGold);
}

void OnButtonProfileClick() {
    CGui::Inst().ShowPopupLoading("Đang tải");
    CPacketHandler::Inst().RequestUserInfo(CLobby::Inst().me.userName);
}

// Bound with OnSilentTap and outside Bind, so it checks review mode and plays the click itself. In
// review mode a tap does nothing, without the notice that Bind shows.
void OnAvatarClick() {
    if (CGlobal::Inst().IsReviewMode()) return;
    CSound::PlaySound("sound/click.mp3");
    CGui::Inst().Account().ShowProfile();
}

void OnButtonHomeClick() {
    CGui::Inst().ShowPopupConfirm("Bạn muốn vào Fanpage của game?", {.id = ConfirmId::kOpenFanPage});
}

void OnButtonSupportClick() {
    CGui::Inst().Popups().ShowPopupConfirm3("Gọi hỗ trợ?");
}

void OnButtonXuClick() {
    CGui::Inst().ShowPopupLoading("Xin chờ");
    CPacketHandler::Inst().RequestChargingInfo();
}

}  // namespace

// Handlers bound here keep this, which stays valid because the lobby can be neither copied nor
// moved.
void CGrLobby::BindButtons() {
    root_->Get<platform::Button>("Button_2").SetPressedZoom(false);
    BindGames();
    BindSlotRooms();
    Bind({"ButtonSlot"}, [this] { ShowSlotGame(); });
    Bind({"ButtonCard"}, [this] { ShowCardGame(); });
    BindAccountButtons();
    Bind({"PanelXu"}, OnButtonXuClick);
    Bind({"ButtonFacebook", "PanelFacebook"}, OnButtonHomeClick);
    Bind({"ButtonSupport", "PanelSupport"}, OnButtonSupportClick, InReview::kRefused);
}

void CGrLobby::BindAccountButtons() {
    // Makes a handler for one tab. The tab is captured by value because the parameter is gone by
    // the time of a tap.
    const auto shopOn = [this](ShopTab tab) { return [this, tab] { popups_.ShowLobbyDoiThuong(tab); }; };
    Bind({"ButtonShop", "Button_2"}, shopOn(ShopTab::kPhoneCards), InReview::kRefused);
    Bind({"ButtonMail", "PanelMail"}, shopOn(ShopTab::kMail), InReview::kRefused);
    Bind(
        {"ButtonFreeGold", "PanelFreeGold"}, [] { CGui::Inst().Account().wheel.Show(); }, InReview::kRefused);
    Bind({"ButtonSetting", "PanelSetting"}, [] { CGui::Inst().Popups().ShowPopupSetting(); });
    Bind({"ButtonEvent", "PanelEvent"}, OnButtonEventClick);
    Bind({"ButtonFriend", "PanelFriend"}, OnButtonFriendListClick);
    Bind({"ButtonRank", "PanelRank"}, OnButtonRankingClick);
    Bind({"ButtonReport", "Panel2"}, [] { CPacketHandler::Inst().RequestAllUserBuyLog(); });
    Bind({"PanelUser"}, OnButtonProfileClick);
    OnSilentTap(avatarFrame_.Get<Widget>("Panel1"), OnAvatarClick);
}

void CGrLobby::BindGames() {
    for (const GameButton& button : kGameButtons) {
        OnTap(games_.Get<Widget>(button.name), [game = button.game] { OpenGame(game); });
    }
    OnTap(games_.Get<Widget>(kComingSoonButton), [] { CGui::Inst().ShowPopupOk("Game sắp ra mắt"); });
}

void CGrLobby::BindSlotRooms() {
    for (int room = 0; room < slot::kRoomCount; ++room) {
        // The formatted path is a temporary that lives until Bind returns, so Bind must not keep
        // its paths. The path starts at root_, so a scene without the slot list is skipped like
        // one without the button.
        Bind({fmt::format("ScrollView2/ButtonGame{}", room)}, [room] { OnButtonJoinSlotGameClick(room); });
    }
}

void CGrLobby::Bind(std::initializer_list<std::string_view> paths, const std::function<void()>& handler,
                    InReview inReview) {
    // Review mode is asked at the tap, since the binding runs once, in the constructor, and the
    // mode may differ later. The handler is copied, as the reference may name a temporary.
    const auto checked = [handler, inReview] {
        if (inReview == InReview::kRefused && CGlobal::Inst().IsReviewMode()) {
            CGui::Inst().ShowPopupOk("Chức năng đang phát triển");
            return;
        }
        handler();
    };
    for (const std::string_view path : paths) {
        if (auto* widget = root_->Find<Widget>(path)) OnTap(*widget, checked);
    }
}
