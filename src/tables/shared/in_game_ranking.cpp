/*
 * Lists players by money on a panel beside a button. The constructor builds everything hidden and
 * keeps pointers to the row labels, which UpdateInfo later fills from the current table's players.
 * Show and Hide work on root_, while the button turns only the panel on and off and so stays in
 * reach when the panel is closed. Nothing refreshes by itself: the ranking is as old as the last
 * UpdateInfo.
 */
#include "tables/shared/in_game_ranking.h"

#include <string>
#include <utility>
#include <vector>

#include "core/common/common.h"
#include "core/services/sound.h"
#include "core/state/game_logic.h"
#include "core/state/global.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/button.h"
#include "ui/widgets/add_at.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/tap.h"

namespace {

constexpr auto kButtonImage = "res/gui/button_top_normal.png";
constexpr auto kPanelImage = "res/gui/top_show.png";
constexpr float kPanelGap = 10;
constexpr float kFontSize = 20;
constexpr float kRowMargin = 20;  // on both sides, and above the first row
constexpr float kRowStep = 30;
// Before the first refresh.
constexpr auto kPlaceholder = "Hehe";

constexpr platform::Color kLeaderGreen{0, 255, 0};
// With this many players the first two rows are leaders, and otherwise only the first.
constexpr int kPlayersForTwoLeaders = 3;

// Richest first. Each place takes the richest of those after it by exchanges, so players with equal money
// need not keep their chair order.
std::vector<const CGameClient*> RankByMoney(const CGameLogic& table) {
    std::vector<const CGameClient*> ranked;
    for (const CGameClient& player : table.Players()) ranked.push_back(&player);
    // With A and B at 5 and C at 9, C changes places with A and the order becomes C, B, A.
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        for (std::size_t j = i + 1; j < ranked.size(); ++j) {
            if (ranked[j]->gold > ranked[i]->gold) std::swap(ranked[i], ranked[j]);
        }
    }
    return ranked;
}

}  // namespace

CGrInGameRanking::CGrInGameRanking(platform::Node& parent, platform::Vec2 position)
    : root_(AddAt(parent, "InGameRanking", position)), panel_(root_.Add<platform::Sprite>(kPanelImage)) {
    auto& button = AddAt<platform::Button>(root_, "ButtonRanking", {}, kButtonImage);
    OnTap(button, [this] { OnButtonCloseClick(); });

    // Half the button's width serves for both directions: the panel's left edge lies 10 points
    // right of the button, and its top is level with the top of a square button. For a button of
    // 60 and a panel of 200 by 140 the centre is at (140, -40).
    const float buttonHalf = button.Width() / 2;
    panel_.SetName("PanelRanking");
    panel_.SetPosition(static_cast<int>(buttonHalf + panel_.Width() / 2 + kPanelGap),
                       static_cast<int>(buttonHalf - panel_.Height() / 2));
    for (int row = 0; row < kRowCount; ++row) {
        auto& label = AddAt<platform::Label>(
            panel_, "TextRank" + std::to_string(row + 1),
            {panel_.Width() / 2, panel_.Height() - kRowMargin - kRowStep * static_cast<float>(row)},
            kPlaceholder, kRegularFont, kFontSize);
        label.SetMaxWidth(panel_.Width() - kRowMargin);
        rows_[row] = &label;
    }
    root_.SetVisible(false);
}

void CGrInGameRanking::Show() {
    root_.SetVisible(true);
    panel_.SetVisible(true);
}

void CGrInGameRanking::Hide() {
    root_.SetVisible(false);
    CSound::PlaySound("sound/player_menu_disappear.mp3");
}

void CGrInGameRanking::UpdateInfo() {
    // All rows are emptied first, so no earlier name stays when there is no table or there are
    // fewer players than rows.
    for (platform::Label* row : rows_) row->SetText("");
    const CGameLogic* table = CGlobal::Inst().Logic();
    if (!table) return;

    const std::vector<const CGameClient*> ranked = RankByMoney(*table);
    const int players = static_cast<int>(ranked.size());
    const int leaders = players < kPlayersForTwoLeaders ? 1 : 2;
    for (int row = 0; row < kRowCount; ++row) {
        rows_[row]->SetColor(row < leaders ? kLeaderGreen : platform::kWhite);
        if (row >= players) continue;
        rows_[row]->SetText(CCommon::GetDisplayName(ranked[row]->displayName, ranked[row]->userName));
    }
}

void CGrInGameRanking::OnButtonCloseClick() {
    panel_.SetVisible(!panel_.IsVisible());
}
