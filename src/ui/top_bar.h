// The strip over every table: the game and the table's number, the bet, and the back, settings and chat
// buttons.
#pragma once

namespace platform {
class Label;
class Node;
}  // namespace platform

class CGameLogic;

class CGrTopBar {
public:
    explicit CGrTopBar(platform::Node& parent);

    void UpdateInGameInfo(const CGameLogic& table);
    void Hide();
    // The mark on the back button: the player leaves when this round is over.
    void ShowIconQuit(bool shown);

private:
    platform::Node& root_;
    platform::Label& title_;
    platform::Label& bet_;
    platform::Node* quitMark_ = nullptr;
};
