#include "standin/server.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "standin/features.h"
#include "standin/table.h"

namespace standin {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void SwitchOn(const Descriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Get(), level, option, &on, sizeof on);
}

Descriptor ListenOnLoopback(int port) {
    Descriptor listener(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    SwitchOn(listener, SOL_SOCKET, SO_REUSEADDR);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.Get(), SOMAXCONN) != 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                fmt::format("cannot listen on port {}", port));
    }
    return listener;
}

}  // namespace

Server::Server(Options initialOptions)
    : options(std::move(initialOptions)), listener_(ListenOnLoopback(options.port)) {
    AddFeatures(*this);
}

int Server::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener_.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

// Oldest first, so that a client that has reconnected is logged out before it logs in again.
void Server::Poll() {
    Accept();
    for (auto& [number, session] : sessions_) {
        for (CPacket& request : session.Receive()) Dispatch(session, request);
        session.Flush();
        if (!session.IsOpen()) LogOut(session);
    }
    std::erase_if(sessions_, [newest = Client()](const auto& entry) {
        const Session& session = entry.second;
        return !session.IsOpen() && !session.account && &session != newest;
    });
}

void Server::Run(const std::function<bool()>& stopped, double tickSeconds) {
    auto before = std::chrono::steady_clock::now();
    while (!stopped()) {
        Wait(tickSeconds);
        const auto now = std::chrono::steady_clock::now();
        Advance(std::chrono::duration<double>(now - before).count());
        before = now;
        Poll();
    }
}

void Server::Wait(double seconds) const {
    std::vector<pollfd> sockets = {{.fd = listener_.Get(), .events = POLLIN}};
    for (const auto& [number, session] : sessions_)
        sockets.push_back({.fd = session.Socket(), .events = POLLIN});
    poll(sockets.data(), sockets.size(), static_cast<int>(seconds * 1000));
}

void Server::On(int type, Handler handler) {
    OnSession(type, [handler = std::move(handler)](Session& session, CPacket& request) {
        if (session.account) handler(*session.account, request);
    });
}

void Server::OnSession(int type, SessionHandler handler) {
    if (!handlers_.emplace(type, std::move(handler)).second) {
        throw std::logic_error(fmt::format("two features answer request {}", type));
    }
}

void Server::OnLogin(LoginHook hook) {
    loginHooks_.push_back(std::move(hook));
}

void Server::LogIn(Session& session, Account& player) {
    LogOut(session);
    session.account = &player;
    player.session = &session;
    ++player.logins;
    for (const LoginHook& hook : loginHooks_) hook(player);
    if (player.table) player.table->ShowTo(player);
}

void Server::Broadcast(const CPacket& packet) {
    for (auto& [number, session] : sessions_) {
        if (session.account) session.Send(packet);
    }
}

Account& Server::Player() {
    if (!Client() || !Client()->account) throw std::logic_error("nobody is logged in");
    return *Client()->account;
}

void Server::Push(const CPacket& packet) {
    if (Client()) Client()->Send(packet);
}

void Server::PushBytes(std::span<const std::uint8_t> bytes) {
    if (Client()) Client()->SendBytes(bytes);
}

void Server::DropConnections() {
    for (auto& [number, session] : sessions_) {
        session.Close();
        LogOut(session);
    }
}

std::vector<CPacket> Server::Requests(int type) const {
    std::vector<CPacket> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [type](const CPacket& request) { return request.Type() == type; });
    return found;
}

void Server::Override(int type, SessionHandler handler) {
    overrides_[type] = std::move(handler);
}

void Server::Mute(int type) {
    Override(type, [](Session&, CPacket&) {});
}

void Server::Restore(int type) {
    overrides_.erase(type);
}

void Server::Accept() {
    while (true) {
        Descriptor socket(accept4(listener_.Get(), nullptr, nullptr, kSocketFlags));
        if (socket.Get() < 0) return;
        SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
        sessions_.try_emplace(connectionsAccepted_++, std::move(socket), wiretap);
    }
}

void Server::Dispatch(Session& session, CPacket& request) {
    if (options.keepsRequests) requests_.push_back(request);
    for (const auto* handlers : {&overrides_, &handlers_}) {
        if (const auto found = handlers->find(request.Type()); found != handlers->end()) {
            const SessionHandler handler = found->second;  // an override may remove itself
            return handler(session, request);
        }
    }
    if (Account* player = session.account; player && player->table) player->table->Receive(*player, request);
}

void Server::LogOut(Session& session) {
    Account* player = std::exchange(session.account, nullptr);
    if (!player) return;
    player->session = nullptr;
    if (player->table) player->table->LoseConnection(*player);
}

}  // namespace standin
