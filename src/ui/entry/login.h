// The first screen, and the only place where a login starts: with an account, with a new one, with one
// that the server makes ("play now"), or with Facebook.
#pragma once

#include <memory>

namespace platform {
class Button;
class Node;
class TextField;
}  // namespace platform

struct RememberedAccount;

class CGrLogin {
public:
    explicit CGrLogin(platform::Node& parent);
    CGrLogin(const CGrLogin&) = delete;
    CGrLogin& operator=(const CGrLogin&) = delete;

    // Always opens on the login layout.
    void Show();
    void Hide();

private:
    enum class Layout { kLogin, kRegister };

    void BindButtons();
    void ShowLogin();
    void SetLayout(Layout layout);
    void FillIn(const RememberedAccount& account);

    void OnButtonLoginClick();
    void OnButtonRegSubmitClick();

    platform::Node& parent_;
    std::shared_ptr<platform::Node> root_;
    platform::Node& userNameFrame_;
    platform::Node& passwordFrame_;
    platform::TextField& userName_;
    platform::TextField& password_;
    platform::Button& playNow_;

    // Counts the changes of layout, so that an answer meant for an earlier one is known to be stale.
    int layoutSerial_ = 0;
};
