// One TCP connection to the game server. Its thread connects, cuts the byte stream into messages and
// queues them in a fixed ring. Every public operation belongs to the main thread and never waits for the
// peer.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/net/descriptor.h"
#include "core/net/packet.h"

struct Endpoint {
    std::string host;
    std::uint16_t port = 0;
};

class CConnection {
public:
    static constexpr int kRingSize = 100;

    enum class Event { kNone, kConnected, kConnectFailed, kHostNotFound, kDisconnected };

    enum class Phase { kConnecting, kOpen, kFailed, kLost };

    struct Status {
        // Whether the main thread has an event or a message to take.
        bool HasNews() const { return event != Event::kNone || handled < received; }

        Phase phase = Phase::kConnecting;
        Event event = Event::kNone;  // raised and not yet taken
        // Whole frames since the connection began.
        int sent = 0;
        int received = 0;
        int handled = 0;
    };

    explicit CConnection(Endpoint server);
    ~CConnection();

    // Ends the thread. A closed connection raises no event and yields no message.
    void Close();

    // Each event is reported once. A loss is reported only after the messages that came before it.
    Event TakeEvent();

    // The oldest waiting message, if any. Its slot stays reserved until `Pop`.
    CPacket* Front();
    void Pop();

    void Send(const CPacket& packet);

    Status GetStatus() const;

private:
    enum class Stop { kNeedsBytes, kRingFull, kBadLength };

    void Run(const Endpoint& server);
    Event Connect(const Endpoint& server);
    void Loop();
    Stop QueueFrames(std::span<const std::uint8_t>& bytes);
    bool FlushOutbox();
    short WaitFor(short socketEvents);
    void Wake();

    Descriptor wakeUp_;
    Descriptor socket_;  // the main thread touches it only in the open phase
    std::atomic<bool> closed_ = false;

    // The slots from `handled` up to `received` are the main thread's, and the others the receive thread's.
    std::array<CPacket, kRingSize> ring_;

    mutable std::mutex mutex_;  // guards the members below
    Status status_;
    std::vector<std::uint8_t> outbox_;  // what the socket did not take at once

    std::thread thread_;
};
