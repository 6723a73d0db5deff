/*
 * Runs a two-tab list of players from one scene file, with the details of each row left to the
 * derived screen. A tap on a tab only highlights it and calls RequestList. The tab and users on
 * show change later, when Show stores them and has UpdateInfo fill the rows. Row buttons are bound
 * once for each row, and look up the user by index at the moment of the tap.
 */
#include "account/social/user_list_screen.h"

#include "platform/log.h"
#include "platform/scene/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/gui.h"
#include "ui/widgets/add_scene.h"
#include "ui/widgets/tap.h"

using platform::Node;
using platform::Widget;

// `emptyNotice_` is found through `root_`, so `root_` must stay declared before it. The tap
// handlers keep `this`, so the screen must not move in memory.
CGrUserListScreen::CGrUserListScreen(Node& parent, const Layout& layout)
    : root_(AddScene(parent, layout.sceneFile, {}, layout.zOrder)),
      emptyNotice_(root_.Get("TextNon")),
      rowPitch_(layout.rowPitch),
      logsTab_(layout.logsTab),
      keepsEmptyView_(layout.keepsEmptyView) {
    OnTap(root_.Get<Widget>(layout.closeButton), [this] { Hide(); });
    for (const int tab : {0, 1}) {
        tabButtons_.push_back(&root_.Get<Widget>(layout.tabButtons[tab]));
        OnTap(*tabButtons_.back(), [this, tab] { OnTabClick(tab); });
        lists_.emplace_back(root_.Get<platform::ScrollView>(layout.views[tab]), layout.rows, layout.rowPitch);
    }
    Hide();
}

// `tab_` and `users_` must both be set before UpdateInfo, which picks the list by the one and
// fills it from the other.
void CGrUserListScreen::Show(int tab, std::vector<CFriend> users) {
    if (logsTab_) platform::Log("Type = {}", tab);
    tab_ = tab == 0 ? 0 : 1;
    users_ = std::move(users);
    root_.SetVisible(true);
    UpdateInfo();
}

void CGrUserListScreen::Hide() {
    root_.SetVisible(false);
}

void CGrUserListScreen::OnRowButton(int tab, std::string_view name, const std::function<void(int)>& handler) {
    for (int index = 0; index < lists_[tab].Capacity(); ++index) {
        OnTap(lists_[tab].Row(index).Get<Widget>(name), [this, tab, index, handler] {
            // An answer may have replaced the list while the finger was down.
            if (tab == tab_ && index < std::ssize(users_)) handler(index);
        });
    }
}

void CGrUserListScreen::OnTabClick(int tab) {
    HighlightTab(tab);
    CGui::Inst().ShowPopupLoading("Đang tải");
    RequestList(tab);
}

void CGrUserListScreen::HighlightTab(int tab) {
    for (const int each : {0, 1}) tabButtons_[each]->SetAvailable(each != tab);
}

void CGrUserListScreen::UpdateInfo() {
    HighlightTab(tab_);
    int listed = 0;
    lists_[tab_].Fill(static_cast<int>(users_.size()), [&](Node& row, int index) {
        const CFriend& user = users_[index];
        // The row is hidden but keeps its index, so the buttons of later rows still find their own
        // user.
        if (!IsListed(user)) return row.SetVisible(false);
        // It moves up into the gaps of those who are left out.
        row.SetY(row.Position().y + rowPitch_ * static_cast<float>(index - listed++));
        row.Get<platform::Label>("TextName").SetText(user.name);
        FillRow(row, user);
    });
    for (const int each : {0, 1})
        lists_[each].View().SetVisible(each == tab_ && (listed > 0 || keepsEmptyView_));
    emptyNotice_.SetVisible(listed == 0);
}
