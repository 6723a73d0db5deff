// The panel on which the local player, having won, ticks the combinations that he declares. It checks
// nothing: a false declaration is the player's own loss. It slides aside to let him look at his cards.
#pragma once

#include <array>

#include "rules/chan/declaration.h"

namespace platform {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace platform

class CGrChanXuong {
public:
    // It starts hidden, and lies over the seats and the top bar.
    explicit CGrChanXuong(platform::Node& parent);
    CGrChanXuong(const CGrChanXuong&) = delete;
    CGrChanXuong& operator=(const CGrChanXuong&) = delete;

    void ShowBgXuong(const CChanDeclaration& declaration);
    void HideBgXuong();
    // Every toggle off and the summary empty. An open panel stays open.
    void ShowAllBtnNormal();

private:
    struct Toggle {
        platform::Button* button;
        platform::Sprite* mark;  // a tick, or the count
    };

    void AddToggle(int combination);
    void Display(const CChanDeclaration& declaration);
    void ShowHandle(bool open);
    void Slide(bool open);
    void OnToggleClick(int combination);
    void OnBtnXuongSac();

    platform::Node& panel_;
    platform::Button& closeButton_;
    platform::Button& openButton_;
    platform::Label* summary_ = nullptr;
    std::array<Toggle, CChanDeclaration::kCombinations> toggles_{};
};
