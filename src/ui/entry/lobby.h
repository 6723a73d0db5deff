// The main lobby: the player's name, Xu and picture, one tab with the games and one with the slot rooms,
// and the bars whose buttons lead to everything else.
#pragma once

#include <memory>

namespace platform {
class Node;
}

class CGrLobby {
public:
    explicit CGrLobby(platform::Node& parent);
    CGrLobby(const CGrLobby&) = delete;
    CGrLobby& operator=(const CGrLobby&) = delete;
    ~CGrLobby();

    // Refreshes the profile, and shows what review mode and the server's configuration allow.
    void Show();
    void Hide();
    void OnFrame(float dt);

    // Shows the account's name, Xu and picture.
    void UpdateProfile();
    // Slides a game's button to a slot of the grid. A button that does not exist is ignored.
    void SetGameOrder(int button, int slot);
    void ShowCardGame();
    void ShowSlotGame();
    void HideLobbyPopups();

private:
    platform::Node& parent_;
    std::shared_ptr<platform::Node> root_;
};
