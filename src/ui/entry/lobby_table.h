// The tables of the game that the player chose in the lobby, one a row. A tap on a row joins its table.
#pragma once

#include <memory>
#include <vector>

namespace platform {
class Button;
class Label;
class Node;
class ScrollView;
}  // namespace platform

class CGrLobbyTable {
public:
    explicit CGrLobbyTable(platform::Node& parent);

    void Show();
    void Hide();
    bool IsShow() const;
    // Sorts the lobby's tables and fills the rows with them.
    void UpdateInfo();

private:
    void EnsureRows(std::size_t count);

    platform::Node& parent_;
    std::shared_ptr<platform::Node> root_;
    platform::Label& title_;
    platform::ScrollView& list_;
    std::vector<platform::Button*> rows_;  // the scene's two, and as many copies as a list has needed
};
