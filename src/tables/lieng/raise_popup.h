// The panel behind Liêng's raise button. It offers four multiples of the table's bet, and a tap anywhere else
// closes it.
#pragma once

#include <array>

namespace platform {
class Button;
class Node;
class Widget;
}  // namespace platform

class CGrLiengPopup {
public:
    // It starts hidden. `parent` holds the seats too, which it must cover.
    explicit CGrLiengPopup(platform::Node& parent);
    CGrLiengPopup(const CGrLiengPopup&) = delete;
    CGrLiengPopup& operator=(const CGrLiengPopup&) = delete;

    void Show();
    // Shrinks it away, unless it is closed or closing.
    void HideAnim();
    void Hide();

private:
    static constexpr std::array kMultiples{1, 5, 10, 25};

    void OnBetListClick(int multiple);

    platform::Widget& root_;
    platform::Node& panel_;
    std::array<platform::Button*, kMultiples.size()> buttons_{};
    bool open_ = false;
};
