// The tables of the game that the player chose in the lobby, one a row. A tap on a row joins its table.
#pragma once

#include <memory>

namespace platform {
class Node;
}

class CGrLobbyTable {
public:
    explicit CGrLobbyTable(platform::Node& parent);
    CGrLobbyTable(const CGrLobbyTable&) = delete;
    CGrLobbyTable& operator=(const CGrLobbyTable&) = delete;

    void Show();
    void Hide();
    bool IsShow() const;
    // Sorts the lobby's tables and fills the rows with them.
    void UpdateInfo();

private:
    platform::Node& parent_;
    std::shared_ptr<platform::Node> root_;
};
