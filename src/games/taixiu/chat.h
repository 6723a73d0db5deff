// The portal's one chat room, in a panel at the side of the Tài Xỉu window.
#pragma once

#include <string>

namespace platform {
class Label;
class Node;
class TextField;
}  // namespace platform

class CGrTaiXiuChat {
public:
    explicit CGrTaiXiuChat(platform::Node& mainPanel);
    CGrTaiXiuChat(const CGrTaiXiuChat&) = delete;
    CGrTaiXiuChat& operator=(const CGrTaiXiuChat&) = delete;

    void OnLobbyChat(const std::string& name, const std::string& text);

private:
    void OnButtonShowChatClick();
    void OnButtonSendClick();

    platform::Node& mainPanel_;
    platform::Node& root_;
    platform::Label& lines_;
    platform::TextField& field_;
};
