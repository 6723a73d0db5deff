// The client's side of the session: starts the connection, sends the first request once it stands,
// tells the player of failures, and hands one received message a frame to the dispatcher.
#pragma once

#include <memory>
#include <string>

#include "core/state/singleton.h"

class CConnection;
class CPacket;

enum class LoginMode { kAccount, kFacebook, kRegister, kPlayNow };

struct LoginRequest {
    LoginMode mode = LoginMode::kAccount;
    std::string userName;
    std::string password;
    std::string token;      // the Facebook access token
    bool remember = false;  // keep the account on this device
};

class CSocket : public Singleton<CSocket> {
public:
    void Start(LoginRequest login);
    // Connects anew, with the login of the last `Start`.
    void Restart();
    // The account has a new password, which a reconnection and the remembered login must use.
    void SetPassword(const std::string& password);
    // Raises no event, and discards the messages that still wait.
    void Close();

    void Send(const CPacket& packet);
    // Once a frame: acts on the connection's events, then dispatches at most one message.
    void ProcessQueue();

    // None while closed.
    const CConnection* Connection() const { return connection_.get(); }

private:
    void OnConnect();
    void OnConnectFail(const std::string& message);
    void OnDisconnect();

    LoginRequest login_;
    std::shared_ptr<CConnection> connection_;
    bool lost_ = false;  // the player has been told that this connection is gone
};
