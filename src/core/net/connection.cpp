/*
 * Runs a connection on a thread of its own, which resolves the host, connects, and then loops
 * between cutting received bytes into the ring and writing out what is left in the outbox. The
 * main thread takes events and messages and sends, and both sides meet in `status_` and `outbox_`
 * under one mutex. An eventfd gets the thread out of `poll` when the connection is closed, bytes
 * are left over or a full ring gains a slot. The phase goes from connecting to open or failed, and
 * from open to lost, but never back, so a reconnect needs a new object.
 */
#include "core/net/connection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <future>
#include <optional>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

namespace {

// A peer that leaves this much unread is as good as gone.
constexpr std::size_t kMaxOutboxSize = 256 * 1024;

bool WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

std::optional<in_addr> LookUp(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const in_addr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

// The resolver cannot be interrupted, so it runs on a thread that shares nothing and may be abandoned.
std::optional<in_addr> Resolve(const std::string& host, const std::atomic<bool>& abandon) {
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) return address;

    // The future of a `packaged_task`, unlike that of `std::async`, does not wait when destroyed,
    // so giving up below returns at once. The detached thread works on its own copy of the host.
    std::packaged_task lookUp(LookUp);
    auto answer = lookUp.get_future();
    std::thread(std::move(lookUp), host).detach();
    while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        if (abandon) return std::nullopt;
    }
    return answer.get();
}

}  // namespace

// The thread starts during construction and uses the other members at once, so `thread_` must stay
// the last one declared.
CConnection::CConnection(Endpoint server)
    : wakeUp_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), thread_(&CConnection::Run, this, std::move(server)) {}

CConnection::~CConnection() {
    Close();
}

// The order matters: the flag is set first, so that the woken thread sees it, and the socket is
// closed after the join, when the thread can no longer use it. A second call returns at once, such
// as the destructor's after an explicit `Close`.
void CConnection::Close() {
    if (closed_.exchange(true)) return;
    Wake();
    thread_.join();
    socket_ = Descriptor();
}

CConnection::Event CConnection::TakeEvent() {
    const std::lock_guard lock(mutex_);
    // With 7 received and 5 handled, a loss waits until two more messages are popped.
    const bool tooEarly = status_.event == Event::kDisconnected && status_.handled < status_.received;
    return closed_ || tooEarly ? Event::kNone : std::exchange(status_.event, Event::kNone);
}

CPacket* CConnection::Front() {
    const std::lock_guard lock(mutex_);
    if (closed_ || status_.handled == status_.received) return nullptr;
    return &ring_[status_.handled % kRingSize];
}

void CConnection::Pop() {
    const std::lock_guard lock(mutex_);
    // With a full ring the thread does not watch the socket for input, so the first freed slot has
    // to wake it.
    if (status_.received - status_.handled == kRingSize) Wake();
    ++status_.handled;
}

void CConnection::Send(const CPacket& packet) {
    const std::lock_guard lock(mutex_);
    // A send after the loss raises the event again, even if it was taken before.
    if (status_.phase == Phase::kLost) status_.event = Event::kDisconnected;
    if (status_.phase != Phase::kOpen) return;

    const std::vector<std::uint8_t> frame = packet.ToFrame();
    outbox_.insert(outbox_.end(), frame.begin(), frame.end());
    ++status_.sent;
    // Whatever stays behind, after an error too, is the thread's to finish or to give up on.
    FlushOutbox();
    if (!outbox_.empty()) Wake();
}

CConnection::Status CConnection::GetStatus() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

void CConnection::Run(const Endpoint& server) {
    const Event outcome = Connect(server);
    {
        const std::lock_guard lock(mutex_);
        status_.event = outcome;
        status_.phase = outcome == Event::kConnected ? Phase::kOpen : Phase::kFailed;
        if (status_.phase == Phase::kFailed) return;
    }
    Loop();
    // Tells the peer now but keeps the descriptor open, because `Send` may still use it until the
    // phase changes.
    shutdown(socket_.Get(), SHUT_RDWR);

    const std::lock_guard lock(mutex_);
    status_.phase = Phase::kLost;
    status_.event = Event::kDisconnected;
}

CConnection::Event CConnection::Connect(const Endpoint& server) {
    const std::optional<in_addr> host = Resolve(server.host, closed_);
    if (!host) return Event::kHostNotFound;

    socket_ = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int on = 1;
    setsockopt(socket_.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server.port), .sin_addr = *host};
    if (connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return Event::kConnected;
    }
    if (errno != EINPROGRESS) return Event::kConnectFailed;

    while (!WaitFor(POLLOUT)) {
        if (closed_) return Event::kConnectFailed;
    }
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(socket_.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0 ? Event::kConnected : Event::kConnectFailed;
}

// Returns when the connection is closed or lost.
void CConnection::Loop() {
    // Room for one frame is enough: what `QueueFrames` leaves as incomplete is shorter than that,
    // so `recv` can take at least a byte. With no room it would return 0, which reads as a closed
    // peer.
    std::array<std::uint8_t, CPacket::kMaxFrameSize> buffer{};
    std::size_t buffered = 0;

    while (!closed_) {
        std::span<const std::uint8_t> uncut(buffer.data(), buffered);
        const Stop stop = QueueFrames(uncut);
        if (stop == Stop::kBadLength) return;
        if (uncut.size() < buffered) std::ranges::copy(uncut, buffer.begin());
        buffered = uncut.size();

        short wanted = stop == Stop::kRingFull ? 0 : POLLIN;
        {
            const std::lock_guard lock(mutex_);
            if (!FlushOutbox()) return;
            if (!outbox_.empty()) wanted |= POLLOUT;
        }
        if (!WaitFor(wanted) || stop == Stop::kRingFull) continue;

        const ssize_t count = recv(socket_.Get(), buffer.data() + buffered, buffer.size() - buffered, 0);
        if (count > 0) {
            buffered += count;
        } else if (count == 0 || !WouldBlock()) {
            return;
        }
    }
}

// Moves the whole frames at the front of `bytes` into the ring, and tells why it stopped.
CConnection::Stop CConnection::QueueFrames(std::span<const std::uint8_t>& bytes) {
    const std::lock_guard lock(mutex_);
    while (status_.received - status_.handled < kRingSize) {
        switch (ring_[status_.received % kRingSize].CutFrame(bytes)) {
            case CPacket::Cut::kWhole: ++status_.received; break;
            case CPacket::Cut::kIncomplete: return Stop::kNeedsBytes;
            case CPacket::Cut::kBadLength: return Stop::kBadLength;
        }
    }
    return Stop::kRingFull;
}

// Writes as much as the socket takes. False when the peer is gone. The caller holds the mutex.
bool CConnection::FlushOutbox() {
    while (!outbox_.empty()) {
        const ssize_t count = send(socket_.Get(), outbox_.data(), outbox_.size(), MSG_NOSIGNAL);
        // A socket that takes no more is not a failure until over 256 KiB are waiting.
        if (count < 0) return WouldBlock() && outbox_.size() <= kMaxOutboxSize;
        outbox_.erase(outbox_.begin(), outbox_.begin() + count);
    }
    return true;
}

// Sleeps until the socket has news or `Wake` is called, and returns the socket's news.
short CConnection::WaitFor(short socketEvents) {
    // A descriptor of -1 makes `poll` ignore the entry. With the real one, a hang-up would be
    // reported even when no events are wanted, and the loop would spin while the ring is full.
    std::array<pollfd, 2> watched{{{.fd = socketEvents ? socket_.Get() : -1, .events = socketEvents},
                                   {.fd = wakeUp_.Get(), .events = POLLIN}}};
    poll(watched.data(), watched.size(), -1);
    // Reading resets the counter; otherwise the next `poll` would return at once.
    if (eventfd_t calls = 0; watched[1].revents) eventfd_read(wakeUp_.Get(), &calls);
    return watched[0].revents;
}

void CConnection::Wake() {
    eventfd_write(wakeUp_.Get(), 1);
}
