// The middle of the Tài Xỉu panel: the countdown, the dice with their sum, the bowl that covers them in peek
// mode, and the light behind the side that won.
#pragma once

#include <array>
#include <vector>

#include "games/taixiu/rules.h"
#include "platform/scene/picture.h"

namespace platform {
class Label;
class Node;
class Sprite;
class Widget;
}  // namespace platform

class CTaiXiuGame;

class CGrTaiXiuDiceArea {
public:
    explicit CGrTaiXiuDiceArea(platform::Node& panel);
    CGrTaiXiuDiceArea(const CGrTaiXiuDiceArea&) = delete;
    CGrTaiXiuDiceArea& operator=(const CGrTaiXiuDiceArea&) = delete;

    // The window has just been opened.
    void Reset(const CTaiXiuGame& game);
    // A stage has just begun.
    void ShowStage(const CTaiXiuGame& game);
    // The round's numbers have changed.
    void Update(const CTaiXiuGame& game);
    void Reveal(const taixiu::Dice& dice);
    void PlayAnimation();
    void ShowSeconds(int seconds);
    void OnFrame();

private:
    void SetPeekMode(bool on);
    void ShowPeekMode(bool on);
    void OnFinishAnimation();
    void ShowXucXacId(const taixiu::Dice& dice);
    void ShowSumAndTime(bool shown);
    void HideResult();

    platform::Node& area_;
    platform::Node& sumClock_;
    platform::Label& bettingTime_;
    platform::Node& resultTimePlate_;
    platform::Label& resultTime_;
    platform::Node& taiLight_;
    platform::Node& xiuLight_;
    platform::Widget& bowl_;
    platform::Widget& turnPeekOn_;
    platform::Widget& turnPeekOff_;
    std::array<platform::Node*, 3> dice_;
    platform::Sprite& shaking_;
    std::vector<platform::Picture> frames_;
};
