// The base of the screens that list players on two tabs. A tab asks the server for its list, and the answer
// shows the screen on that tab.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "account/social/user_lists.h"
#include "ui/widgets/row_list.h"

namespace platform {
class Widget;
}

class CGrUserListScreen {
public:
    CGrUserListScreen(const CGrUserListScreen&) = delete;
    CGrUserListScreen& operator=(const CGrUserListScreen&) = delete;

    // Tab 0 is the first; any other value is the second, since the top lists take the server's list kind.
    void Show(int tab, std::vector<CFriend> users);
    void Hide();

protected:
    struct Layout {
        std::string_view sceneFile;
        int zOrder;
        std::string_view closeButton;
        std::array<std::string_view, 2> tabButtons;
        std::array<std::string_view, 2> views;
        int rows;
        float rowPitch;
        bool logsTab = false;  // notes in the log each tab that it shows
        // Whether an empty list still shows its view, under the notice.
        bool keepsEmptyView = false;
    };

    CGrUserListScreen(platform::Node& parent, const Layout& layout);
    virtual ~CGrUserListScreen() = default;

    virtual void RequestList(int tab) = 0;
    // The row already shows the name. The user's index is the row's tag.
    virtual void FillRow(platform::Node& row, const CFriend& user) = 0;
    virtual bool IsListed(const CFriend& /*user*/) const { return true; }

    // Binds that button in each row of the tab. The handler is given the row's index into `users_`.
    void OnRowButton(int tab, std::string_view name, const std::function<void(int index)>& handler);
    void UpdateInfo();

    int tab_ = 0;
    std::vector<CFriend> users_;

private:
    void OnTabClick(int tab);
    void HighlightTab(int tab);

    platform::Node& root_;
    platform::Node& emptyNotice_;
    float rowPitch_;
    bool logsTab_;
    bool keepsEmptyView_;
    std::vector<platform::Widget*> tabButtons_;
    std::vector<CGrRowList> lists_;
};
