#include "standin/session.h"

#include <cerrno>

#include <sys/socket.h>

namespace standin {
namespace {

// A client that leaves this much unread is given up.
constexpr std::size_t kLongestBacklog = 16 << 20;

}  // namespace

void Session::Send(CPacket packet) {
    if (!IsOpen()) return;
    if (wiretap_) wiretap_(packet);
    ++traffic_.framesSent;
    SendBytes(packet.ToFrame());
}

void Session::SendBytes(std::span<const std::uint8_t> bytes) {
    if (!IsOpen()) return;
    traffic_.bytesSent += bytes.size();
    outbox_.insert(outbox_.end(), bytes.begin(), bytes.end());
    Flush();
}

void Session::Flush() {
    if (!IsOpen() || outbox_.empty()) return;
    const ssize_t sent = send(Socket(), outbox_.data(), outbox_.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        outbox_.erase(outbox_.begin(), outbox_.begin() + sent);
    } else if (errno != EAGAIN || outbox_.size() > kLongestBacklog) {
        Close();
    }
}

std::vector<CPacket> Session::Receive() {
    Read();
    std::vector<CPacket> packets;
    std::span<const std::uint8_t> rest = inbox_;
    CPacket packet;
    CPacket::Cut cut{};
    while ((cut = packet.CutFrame(rest)) == CPacket::Cut::kWhole) packets.push_back(packet);
    if (cut == CPacket::Cut::kBadLength) Close();
    inbox_.erase(inbox_.begin(), inbox_.end() - std::ssize(rest));
    traffic_.framesReceived += packets.size();
    return packets;
}

void Session::Read() {
    std::array<std::uint8_t, CPacket::kMaxFrameSize> block;
    while (IsOpen()) {
        const ssize_t count = recv(Socket(), block.data(), block.size(), 0);
        if (count < 0 && errno == EAGAIN) return;
        if (count <= 0) return Close();
        inbox_.insert(inbox_.end(), block.begin(), block.begin() + count);
        traffic_.bytesReceived += count;
    }
}

}  // namespace standin
