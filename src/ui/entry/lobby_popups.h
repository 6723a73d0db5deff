// The lobby's own modal layer. It darkens the lobby and keeps touches from it while a popup lies on top.
#pragma once

namespace platform {
class Node;
class Panel;
}  // namespace platform

class CGrLobbyPopups {
public:
    explicit CGrLobbyPopups(platform::Node& parent);

    void Hide();

private:
    platform::Panel& root_;
};
