// The small button that floats over every screen after the login. It shows the seconds left in the Tài Xỉu
// stage, and a tap on it opens the menu of the mini games.
#pragma once

#include <functional>

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGrBtnMiniGame {
public:
    CGrBtnMiniGame(platform::Node& parent, std::function<void()> openTaiXiu,
                   std::function<void()> openMiniPoker);
    CGrBtnMiniGame(const CGrBtnMiniGame&) = delete;
    CGrBtnMiniGame& operator=(const CGrBtnMiniGame&) = delete;

    // With the menu closed.
    void Show();
    void Hide();
    void ShowClock(int seconds);

private:
    void OnBtnMiniGameClick(bool isTap);
    void PlaceClock();

    platform::Node& root_;
    platform::Node& menu_;
    platform::Node& mainClock_;
    platform::Node& menuClock_;
    platform::Label& mainSeconds_;
    platform::Label& menuSeconds_;
};
