// The lobby's own modal layer. It darkens the lobby and keeps touches from it while the reward exchange or
// the events lie on top.
#pragma once

#include <memory>
#include <vector>

namespace platform {
class Node;
class Panel;
}  // namespace platform

struct CEvent;
class CGrLobbyEvent;
class CGrPopupShop;
enum class ShopTab : int;

class CGrLobbyPopups {
public:
    explicit CGrLobbyPopups(platform::Node& parent);
    ~CGrLobbyPopups();

    CGrPopupShop& Shop() { return *shop_; }

    void ShowLobbyDoiThuong(ShopTab tab);
    void ShowLobbyEvent(std::vector<CEvent> events);
    void Hide();

private:
    platform::Panel& root_;
    std::unique_ptr<CGrPopupShop> shop_;
    std::unique_ptr<CGrLobbyEvent> events_;
};
