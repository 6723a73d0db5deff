// One client's connection. Nothing here ever blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/net/descriptor.h"
#include "core/net/packet.h"

namespace standin {

struct Account;

// What has gone over one connection. A test waits on these until both ends have heard each other out.
struct Traffic {
    std::size_t framesSent = 0;  // raw bytes count as no frame
    std::size_t bytesSent = 0;
    std::size_t framesReceived = 0;
    std::size_t bytesReceived = 0;
};

// Sees every message on its way out, and may change it.
using Wiretap = std::function<void(CPacket& message)>;

class Session {
public:
    explicit Session(Descriptor socket, Wiretap wiretap = {})
        : socket_(std::move(socket)), wiretap_(std::move(wiretap)) {}

    void Send(CPacket packet);
    void SendBytes(std::span<const std::uint8_t> bytes);
    // Passes on what the socket could not take earlier.
    void Flush();
    // The whole frames that have arrived. The end of the stream or a broken length closes the session.
    std::vector<CPacket> Receive();

    void Close() { socket_ = Descriptor(); }
    bool IsOpen() const { return socket_.Get() >= 0; }
    int Socket() const { return socket_.Get(); }
    const Traffic& Counted() const { return traffic_; }

    Account* account = nullptr;  // once logged in

private:
    void Read();

    Descriptor socket_;
    Wiretap wiretap_;
    std::vector<std::uint8_t> inbox_;
    std::vector<std::uint8_t> outbox_;
    Traffic traffic_;
};

}  // namespace standin
