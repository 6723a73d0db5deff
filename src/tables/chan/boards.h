// The two boards of the Chắn table: the one in the centre that says what is awaited, and the one that shows a
// won round's result and reads the declaration aloud.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>

#include "rules/chan/messages.h"
#include "ui/widgets/countdown.h"

namespace platform {
class Label;
class Node;
}  // namespace platform

class CChanDeclaration;
struct CGameClient;

class CGrChanCentreBoard {
public:
    explicit CGrChanCentreBoard(platform::Node& table);

    // A narrow board, `rise` above the centre point.
    void ShowText(const std::string& text, float rise);
    void ShowLines(std::span<const std::string> lines);
    void Hide();

private:
    void Show(std::span<const std::string> lines, float stretch, float rise);

    platform::Node& root_;
    platform::Node& plate_;
    std::array<platform::Label*, 5> lines_{};
};

class CGrChanResultBoard {
public:
    explicit CGrChanResultBoard(platform::Node& table);
    CGrChanResultBoard(const CGrChanResultBoard&) = delete;
    CGrChanResultBoard& operator=(const CGrChanResultBoard&) = delete;

    // `falseWin` counts only when the winner has lost gold. There is room for four lines.
    void ChanShowXuongResult(const CGameClient& winner, const CChanDeclaration& declaration, int score,
                             chan::FalseWin falseWin, std::span<const std::string> lines);
    // The calls go on.
    void Hide();
    void OnFrame(float dt);

private:
    platform::Node& root_;
    platform::Label* headline_ = nullptr;
    std::array<platform::Label*, 4> lines_{};
    std::deque<std::string> calls_;
    Countdown nextCall_;
};
