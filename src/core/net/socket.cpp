/*
 * Keeps one connection at a time and drives the session from ProcessQueue, which takes an event
 * from the connection, reacts to it, and then passes at most one message to CPacketHandler. Start
 * stores the login and opens a connection, but the first request goes out only when the connected
 * event reaches OnConnect, which picks it by the login's mode. The stored login lets Restart
 * repeat the same sequence after a loss.
 */
#include "core/net/socket.h"

#include "core/messages/packet_handler.h"
#include "core/net/connection.h"
#include "core/services/config.h"
#include "core/services/remembered_account.h"
#include "platform/log.h"
#include "ui/avatar_manager.h"
#include "ui/gui.h"
#include "ui/popups/popups.h"

void CSocket::Start(LoginRequest login) {
    login_ = std::move(login);
    Restart();
}

void CSocket::Restart() {
    Close();
    connection_ = std::make_shared<CConnection>(Config::ServerAddress());
}

void CSocket::SetPassword(const std::string& password) {
    if (login_.mode != LoginMode::kAccount) return;
    login_.password = password;
    if (login_.remember) RememberedAccount{login_.userName, password}.Save();
}

void CSocket::Close() {
    // Cleared even when there is no connection to close. Left set, it would raise the retry popup
    // over the next connection.
    lost_ = false;
    if (!connection_) return;
    platform::Log("close socket");
    connection_->Close();
    connection_.reset();
}

void CSocket::Send(const CPacket& packet) {
    if (!connection_) return;
    platform::Log("Send Packet {}", packet.Type());
    connection_->Send(packet);
}

void CSocket::ProcessQueue() {
    // A handler may close the connection or start another, while its message still lies in this one's ring.
    const std::shared_ptr<CConnection> connection = connection_;
    if (!connection) return;

    using enum CConnection::Event;
    switch (connection->TakeEvent()) {
        case kNone: break;
        case kConnected: OnConnect(); break;
        case kConnectFailed: OnConnectFail("Không thể kết nối đến máy chủ."); break;
        case kHostNotFound: OnConnectFail("Chưa kết nối mạng"); break;
        case kDisconnected: OnDisconnect(); break;
    }
    // Another popup may take the retry's place, but closing that one must not leave a dead screen.
    if (lost_ && !CGui::Inst().Popups().IsShow()) OnDisconnect();

    if (CPacket* packet = connection->Front()) {
        CPacketHandler::Inst().OnReceive(*packet);
        // Popped only after the handler returns, since `packet` points into the ring. By then
        // connection_ may be null or a new connection, so the pop goes through the local pointer.
        connection->Pop();
    }
}

void CSocket::OnConnect() {
    CGui::Inst().Avatars().Clear();
    const bool registering = login_.mode == LoginMode::kRegister || login_.mode == LoginMode::kPlayNow;
    CGui::Inst().ShowPopupLoading(registering ? "Đang đăng ký" : "Đang đăng nhập");

    CPacketHandler& handler = CPacketHandler::Inst();
    switch (login_.mode) {
        case LoginMode::kAccount:
            // The account is saved or forgotten as soon as the connection stands, before the
            // server has answered the login.
            if (login_.remember) {
                RememberedAccount{login_.userName, login_.password}.Save();
            } else {
                RememberedAccount::Forget();
            }
            return handler.RequestLogin(login_.userName, login_.password);
        case LoginMode::kFacebook: return handler.RequestLoginFB(login_.token);
        case LoginMode::kRegister: return handler.RequestRegister(login_.userName, login_.password);
        case LoginMode::kPlayNow: return handler.RequestAutoRegister();
    }
}

void CSocket::OnConnectFail(const std::string& message) {
    CGui::Inst().LogOut();
    CGui::Inst().ShowPopupOk(message);
}

void CSocket::OnDisconnect() {
    // Stays set until Close, so ProcessQueue brings the retry popup back on a later frame that
    // shows no popup.
    lost_ = true;
    CGui::Inst().Popups().ShowPopupRetry("Lỗi mạng.\nKiểm tra và thử lại");
}
