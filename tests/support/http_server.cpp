/*
 * Answers HTTP requests from a table of ready replies, over non-blocking sockets. Poll accepts at
 * most one new connection, then gives each peer one turn in Attend, which reads, notes the path
 * and sends what the socket takes. A transfer can therefore need several calls.
 */
#include "support/http_server.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

}  // namespace

HttpServer::HttpServer() : listener_(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {
    // The port stays 0, so the system picks a free one, and getsockname reads it back for Url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_.Get(), generic, size) != 0 || listen(listener_.Get(), SOMAXCONN) != 0 ||
        getsockname(listener_.Get(), generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
}

std::string HttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void HttpServer::Serve(const std::string& path, const std::string& body, int status,
                       const std::string& headers) {
    replies_[path] = fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                                 status, body.size(), headers, body);
}

bool HttpServer::WasAskedFor(const std::string& path) const {
    return std::ranges::count(requests_, path) > 0;
}

void HttpServer::Poll() {
    const int accepted = accept4(listener_.Get(), nullptr, nullptr, kSocketFlags);
    if (accepted >= 0) peers_.push_back({Descriptor(accepted)});
    peers_.remove_if([this](Peer& peer) { return !Attend(peer); });
}

bool HttpServer::Attend(Peer& peer) {
    std::array<char, 1024> block;
    // A negative count falls through, because a peer whose request is already whole still has a
    // reply to get.
    const ssize_t count = recv(peer.socket.Get(), block.data(), block.size(), 0);
    if (count == 0) return false;
    if (count > 0) peer.received.append(block.data(), count);
    if (!peer.received.ends_with("\r\n\r\n")) return true;

    // Runs once for each peer, so a request is recorded once however many polls its reply takes.
    // From "GET /a HTTP/1.1" it takes the two characters at 4, "/a".
    if (peer.path.empty()) {
        const std::size_t start = peer.received.find('/');
        peer.path = peer.received.substr(start, peer.received.find(' ', start) - start);
        requests_.push_back(peer.path);
        if (!replies_.contains(peer.path)) Serve(peer.path, "Not found", 404);
    }
    const std::string_view reply = replies_[peer.path];
    // Hold leaves an empty reply, and the peer stays until Serve fills it.
    if (reply.empty()) return true;
    // A new Serve may have shortened the reply since the last poll, and substr throws when it
    // starts past the end.
    const std::string_view rest = reply.substr(std::min(peer.sent, reply.size()));
    const ssize_t sent = send(peer.socket.Get(), rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0) return errno == EAGAIN;
    peer.sent += sent;
    return peer.sent < reply.size();
}
