/*
 * Implements a test client that shares one thread with the server. Nothing runs in the background,
 * so each wait is a loop that polls the server, and byte counters on both ends tell when
 * everything sent has arrived.
 */
#include "standin/wire_client.h"

#include <stdexcept>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace standin {
namespace {

Descriptor Connect(int port) {
    Descriptor link(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(link.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot connect to the stand-in");
    }
    // Set only after connecting, so that connect itself waits. Later reads must not block, or the
    // server would never be polled.
    fcntl(link.Get(), F_SETFL, O_NONBLOCK);
    return link;
}

}  // namespace

std::vector<int> Types(const Messages& messages) {
    std::vector<int> types;
    for (const CPacket& message : messages) types.push_back(message.Type());
    return types;
}

// The count was taken before link_ connected, as number_ is declared first. Polling until it
// changes means that this connection was accepted.
WireClient::WireClient(Server& server) : server_(server), link_(Connect(server.Port())) {
    while (server_.ConnectionsAccepted() == number_) server_.Poll();
}

Messages WireClient::AskBytes(std::span<const std::uint8_t> bytes) {
    link_.SendBytes(bytes);
    while (Peer() && Peer()->Counted().bytesReceived < link_.Counted().bytesSent) server_.Poll();
    return Receive();
}

Messages WireClient::LogIn(std::string_view userName) {
    return Ask(CPacket(MT_LOGIN).WriteString(userName, kNameWidth).WriteString("any", kPasswordWidth));
}

Messages WireClient::Advance(double seconds) {
    server_.Advance(seconds);
    return Receive();
}

Messages WireClient::Receive() {
    Messages messages;
    // With the peer gone there is no count to reach, so reading goes on until the link closes.
    while (link_.IsOpen() && (!Peer() || link_.Counted().bytesReceived < Peer()->Counted().bytesSent)) {
        server_.Poll();
        std::ranges::copy(link_.Receive(), std::back_inserter(messages));
    }
    return messages;
}

void WireClient::Disconnect() {
    link_.Close();
    while (Peer()) server_.Poll();
}

const Session* WireClient::Peer() const {
    const auto session = server_.Sessions().find(number_);
    return session != server_.Sessions().end() && session->second.IsOpen() ? &session->second : nullptr;
}

}  // namespace standin
