/*
 * Runs the Tài Xỉu panel and the icon that stays behind when the panel closes. Opening from either
 * place goes through OpenPanel, which blanks the panel and asks the server for the round;
 * TaiXiuUpdateGui fills it from a CTaiXiuGame. Between updates OnFrame runs the game's countdown
 * down by itself. Stage, result and winnings come in through ShowStage, ShowResult and
 * TaiXiuEndGame, which touch the icon as well as the panel.
 */
#include "games/taixiu/window.h"

#include <fmt/core.h>

#include "core/common/common.h"
#include "core/messages/packet_handler.h"
#include "core/services/sound.h"
#include "core/state/global.h"
#include "games/floating/button.h"
#include "games/floating/drag.h"
#include "games/taixiu/game.h"
#include "platform/scene/label.h"
#include "ui/gui.h"
#include "ui/widgets/motion.h"
#include "ui/widgets/tap.h"

namespace act = platform::act;
using CCommon::GoldFormat;
using platform::Label;
using platform::Vec2;
using platform::Widget;
using taixiu::Stage;

namespace {

constexpr Vec2 kMessagePosition{335, 230};
constexpr float kIconSnapSeconds = 0.2F;

constexpr int kStripLength = 20;
constexpr int kFirstShownInStrip = 3;

constexpr Vec2 kNetResultFrom{335, 234.88F};
constexpr Vec2 kNetResultTo{335, 334.88F};
constexpr float kNetResultSeconds = 4;
constexpr float kNetResultOutline = 3;
constexpr platform::Color kYellow{255, 255, 0};

// Ties one side's figures in the game to the three labels that show them, so filling and blanking
// can loop over the sides.
struct SideLabels {
    CTaiXiuGame::Bets CTaiXiuGame::*bets;
    const char* bettors;
    const char* total;
    const char* own;
};
constexpr SideLabels kSides[] = {{&CTaiXiuGame::tai, "Text_2", "Text_4", "Text_4_2"},
                                 {&CTaiXiuGame::xiu, "Text_2_0", "Text_4_0", "Text_4_0_0"}};

}  // namespace

// The base class provides root_, panel_ and messageLine_. iconGain_ is looked up in icon_, so
// icon_ must stay declared before it.
CGrTaiXiu::CGrTaiXiu(platform::Node& parent)
    : CGrFloatingWindow(parent, "LayerTaiXiu.csb", "tx_bg", kMessagePosition),
      icon_(root_.Get<Widget>("Button_14")),
      iconGain_(icon_.Get<Label>("Text_14")),
      netResult_(panel_.Get<Label>("Text_15")),
      dice_(panel_),
      betEntry_(panel_, messageLine_),
      chat_(panel_),
      lists_(root_, panel_),
      statistics_(root_, panel_),
      roundDetail_(root_, panel_),
      help_(root_.Get("Image_huongdan")) {
    for (int entry = 0; entry < kStripLength; ++entry)
        strip_.push_back(&panel_.Get(fmt::format("FileNode_4_{}", entry)));

    OnTap(panel_.Get<Widget>("Button_3"), [this] { help_.Open(); });
    OnTap(panel_.Get<Widget>("Button_4"), [this] { OnBtnTaiXiuCloseClick(); });
    OnDrag(icon_, icon_, [this](platform::TouchPhase phase, bool isTap) {
        if (phase == platform::TouchPhase::Ended) OnBtnTaiXiuPlayClick(isTap);
    });
}

// The floating button shows only after a login, so the round exists whenever the window can be touched.
void CGrTaiXiu::Open() {
    Show();
    lists_.HideTop();
    help_.Hide();
    OpenPanel();
}

void CGrTaiXiu::OpenPanel() {
    panel_.SetVisible(true);
    // Blanking comes before the request so that figures of an earlier round do not stand while the
    // answer is on its way. taiXiu must not be null here.
    TaiXiuResetGui(*CGlobal::Inst().taiXiu);
    CPacketHandler::Inst().RequestTaiXiuGame();
}

void CGrTaiXiu::OnBtnTaiXiuCloseClick() {
    panel_.SetVisible(false);
    lists_.HideTop();
    help_.Hide();
    betEntry_.OfferUnconfirmedBet();
}

void CGrTaiXiu::OnBtnTaiXiuPlayClick(bool isTap) {
    if (isTap) {
        CSound::PlaySound("sound/click.mp3");
        OpenPanel();
    }
    // After a tap or a drag alike, the icon slides to the right edge, at the height where it was
    // let go if kIconArea allows it.
    const Vec2 atRightEdge = NearestPointIn(kIconArea, {kIconArea.Right(), icon_.Position().y});
    CCommon::MoveTo(icon_, atRightEdge, kIconSnapSeconds);
}

void CGrTaiXiu::OnLogOut() {
    lists_.HideHistory();
    iconGain_.SetVisible(false);
}

void CGrTaiXiu::OnFrame(float dt) {
    if (CTaiXiuGame* game = CGlobal::Inst().taiXiu.get(); game && game->countdown > 0) {
        // Clamping at 0 makes the test for exactly 0 below reliable: 0.01 left and a frame of
        // 0.016 give 0, which hides the clock. After that this block is skipped until the
        // countdown is set again.
        game->countdown = std::max(game->countdown - dt, 0.0);
        const int seconds = CCommon::ToInt(game->countdown);
        CGui::Inst().BtnMiniGame().ShowClock(seconds);
        dice_.ShowSeconds(seconds);
        if (game->countdown == 0) icon_.Get("clock_bg_47").SetVisible(false);
    }
    dice_.OnFrame();
    messageLine_.OnFrame(dt);
}

// A stage without a name here still clears the bet entry and hides the icon's gain, but leaves the
// stage name as it was.
void CGrTaiXiu::ShowStage(const CTaiXiuGame& game) {
    dice_.ShowStage(game);
    if (game.stage != Stage::kBetting) betEntry_.Clear();
    if (game.stage != Stage::kResult) iconGain_.SetVisible(false);
    switch (game.stage) {
        case Stage::kWaiting: ShowStageName("Đang chờ"); return TaiXiuUpdateGui(game);
        case Stage::kShaking: return ShowStageName("Lắc Xúc Xắc");
        // While bets are taken the label runs one ahead of the stored round: 41 shows as #42.
        case Stage::kBetting: ShowStageName("Đặt cửa"); return ShowRound(game.round + 1LL);
        case Stage::kResult: return ShowStageName("Kết quả");
    }
}

void CGrTaiXiu::ShowResult(const CTaiXiuGame& game) {
    dice_.Reveal(game.dice);
    ShowStageName("Kết quả");
    ShowRecentResults(game.recentResults);
}

void CGrTaiXiu::ShowGold(double gold) {
    SetLabel(panel_, "Text_4_1", GoldFormat(gold));
}

void CGrTaiXiu::TaiXiuUpdateGui(const CTaiXiuGame& game) {
    for (const SideLabels& side : kSides) {
        // The plain member access binds before .*, so this reads the Bets that side.bets points
        // to.
        const CTaiXiuGame::Bets& bets = game.*side.bets;
        SetLabel(panel_, side.bettors, fmt::format("({})", bets.bettors));
        SetLabel(panel_, side.total, GoldFormat(bets.total));
        SetLabel(panel_, side.own, GoldFormat(bets.own));
    }
    ShowGold(game.ownGold);
    dice_.Update(game);
    TaiXiuUpdateConfig(game);
}

void CGrTaiXiu::TaiXiuUpdateConfig(const CTaiXiuGame& game) {
    ShowRound(game.round);
    ShowRecentResults(game.recentResults);
}

void CGrTaiXiu::TaiXiuResetGui(const CTaiXiuGame& game) {
    ShowRound(0);
    for (const SideLabels& side : kSides) {
        for (const char* label : {side.bettors, side.total, side.own}) SetLabel(panel_, label, "0");
    }
    ShowGold(0);
    betEntry_.Reset();
    dice_.Reset(game);
    netResult_.SetVisible(false);
    // ShowRecentResults brings an entry back only when it has a result for it.
    for (platform::Node* entry : strip_) entry->SetVisible(false);
}

void CGrTaiXiu::TaiXiuEndGame(double netResult) {
    // An earlier animation must stop first, or its closing call would hide the new result too
    // soon.
    netResult_.StopActions();
    netResult_.SetVisible(netResult != 0);
    if (netResult == 0) return;

    const bool won = netResult > 0;
    netResult_.SetText(CCommon::GoldChangeFormat(netResult));
    netResult_.SetColor(won ? kYellow : platform::kBlack);
    netResult_.SetOutline(won ? platform::kBlack : platform::kWhite, kNetResultOutline);
    netResult_.SetPosition(kNetResultFrom);
    netResult_.Run(act::Sequence(act::MoveTo(kNetResultSeconds, kNetResultTo),
                                 act::Call([this] { netResult_.SetVisible(false); })));
    if (!won) return;
    // A win also stands on the icon, until ShowStage brings a stage other than kResult or the
    // player logs out.
    iconGain_.SetText(netResult_.Text());
    iconGain_.SetVisible(true);
}

void CGrTaiXiu::ShowStageName(const char* name) {
    icon_.Get("ImageName").SetVisible(true);
    SetLabel(icon_, "ImageName/Text_12", name);
}

void CGrTaiXiu::ShowRound(long long round) {
    SetLabel(panel_, "Text_1", fmt::format("#{}", round));
}

// Result 0 shows tx_0 and any other value tx_1. With 5 results only entries 3 and 4 become
// visible; entries past the end of the list keep the state they had.
void CGrTaiXiu::ShowRecentResults(const std::vector<int>& results) {
    for (int index = 0; index < kStripLength && index < std::ssize(results); ++index) {
        platform::Node& entry = *strip_[index];
        entry.SetVisible(index >= kFirstShownInStrip);
        entry.Get("tx_0").SetVisible(results[index] == 0);
        entry.Get("tx_1").SetVisible(results[index] != 0);
    }
}
