// The main lobby: the player's name, Xu and picture, one tab with the games and one with the slot rooms,
// and the bars whose buttons lead to everything else.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/entry/lobby_popups.h"
#include "ui/widgets/avatar.h"
#include "ui/widgets/rolling_text.h"

class CGrLobby {
public:
    explicit CGrLobby(platform::Node& parent);
    CGrLobby(const CGrLobby&) = delete;
    CGrLobby& operator=(const CGrLobby&) = delete;

    // Refreshes the profile, and shows what review mode and the server's configuration allow.
    void Show();
    void Hide();
    void OnFrame();

    // Shows the account's name, Xu and picture.
    void UpdateProfile();
    // Slides a game's button to a slot of the grid. A button that does not exist is ignored.
    void SetGameOrder(int button, int slot);
    void ShowCardGame();
    void ShowSlotGame();
    // The slot tab with its jackpots asked for anew. The music and the screen id stay as they are.
    void ReturnToSlotRooms();
    // Rooms 1 to 3 have a jackpot. Any other room is ignored.
    void SetJackpot(int room, double amount);

    void ShowNotifyMail();
    void HideNotifyMail();
    // Replaces the scrolling news line.
    void UpdateReportText(const std::string& text);
    void HideLobbyPopups();
    CGrLobbyPopups& Popups() { return popups_; }

private:
    enum class Tab { kNone, kCardGames, kSlotRooms };
    enum class InReview { kAllowed, kRefused };

    void StartNewsLine();
    void AddJackpots();
    void ApplyReviewMode();
    void SetTab(Tab tab);
    // Does nothing when the scene lacks the widget, as it may lack many.
    void SetShown(std::string_view path, bool shown);

    // lobby_buttons.cpp
    void BindButtons();
    void BindAccountButtons();
    void BindGames();
    void BindSlotRooms();
    // Gives one handler to a button and its touch panel, as far as the scene has them.
    void Bind(std::initializer_list<std::string_view> paths, const std::function<void()>& handler,
              InReview inReview = InReview::kAllowed);

    platform::Node& parent_;
    std::shared_ptr<platform::Node> root_;
    platform::Node& games_;
    platform::Node* slotRooms_;
    platform::Label& name_;
    platform::Label& gold_;
    platform::Label* news_;
    platform::Node& avatarFrame_;
    CGrAvatarPicture avatar_;
    std::map<int, CGrText> jackpots_;  // by room
    CGrLobbyPopups popups_;
};
