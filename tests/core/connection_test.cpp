// The connection against a bare TCP peer. This file also runs under ThreadSanitizer.

#include "core/net/connection.h"

#include <chrono>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include "support/wire.h"

namespace {

using Event = CConnection::Event;

// Polls the condition until it holds or a minute has passed. A timeout only returns false, so the
// caller has to check the result where it matters.
template <typename Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// TakeEvent hands out an event once, so the condition stores it while testing it. After a timeout
// the result is kNone, which fails the caller's comparison.
Event NextEvent(CConnection& connection) {
    Event event = Event::kNone;
    Eventually([&] { return (event = connection.TakeEvent()) != Event::kNone; });
    return event;
}

// A port on loopback that refuses connections until `listen` is called on it.
struct BoundPort {
    BoundPort() {
        // The port is left at zero, so the system picks a free one, and getsockname then reads
        // which it was. Tests running side by side cannot collide this way.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        number = ntohs(address.sin_port);
    }

    Descriptor fd{socket(AF_INET, SOCK_STREAM, 0)};
    std::uint16_t number = 0;
};

class Connection : public testing::Test {
protected:
    void SetUp() override {
        // Listening has to start before the client connects, since a port that is only bound
        // refuses it.
        listen(port_.fd.Get(), 1);
        Connect();
    }

    void Connect() {
        client = std::make_unique<CConnection>(Endpoint{"localhost", port_.number});
        ASSERT_EQ(NextEvent(*client), Event::kConnected);
        // The client has already reported kConnected, so a connection is waiting and accept does
        // not block. Calling Connect again replaces both ends.
        peer = Descriptor(accept(port_.fd.Get(), nullptr, nullptr));
    }

    void PeerSends(std::span<const std::uint8_t> bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into a failed assertion instead of a
        // signal that ends the whole test program.
        ASSERT_EQ(send(peer.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    Wire NextMessage() {
        if (!Eventually([&] { return client->Front(); })) return Wire(-1);
        Wire message(client->Front()->Type());
        // The body is copied before Pop, which gives the slot up for later messages. A timeout
        // yields type -1, which no test sends.
        message.body.assign(client->Front()->Body().begin(), client->Front()->Body().end());
        client->Pop();
        return message;
    }

    std::unique_ptr<CConnection> client;
    Descriptor peer;

private:
    BoundPort port_;
};

TEST_F(Connection, JoinsAFrameThatArrivesInPieces) {
    // A body of 4096 bytes is the largest allowed and makes a frame of 4104 with its header.
    const Wire largest = Wire(7).Text(std::string(4096, 'x'), 4096);
    const Bytes frame = largest.Frame();
    // Three bytes end inside the length field, so not even the size of the frame is known yet.
    PeerSends(std::span(frame).first(3));
    PeerSends(std::span(frame).subspan(3, 2000));
    EXPECT_EQ(client->Front(), nullptr);
    PeerSends(std::span(frame).subspan(2003));
    PeerSends(Wire(8).Frame());
    EXPECT_EQ(NextMessage(), largest);
    EXPECT_EQ(NextMessage(), Wire(8));
}

TEST_F(Connection, AFullRingDelaysABurstAndItsEndButLosesNothing) {
    for (int i = 0; i < 300; ++i) PeerSends(Wire(i).Int(i, -i).Frame());
    peer = Descriptor();
    // The reader stops at a full ring, so the remaining frames and the end of the stream wait in
    // the socket.
    ASSERT_TRUE(Eventually([&] { return client->GetStatus().received == CConnection::kRingSize; }));

    for (int i = 0; i < 300; ++i) {
        // The loss is held back while messages are still waiting. It is reported only after the
        // last one has been popped.
        ASSERT_EQ(client->TakeEvent(), Event::kNone);
        ASSERT_EQ(NextMessage(), Wire(i).Int(i, -i));
    }
    EXPECT_EQ(NextEvent(*client), Event::kDisconnected);
}

TEST_F(Connection, ABrokenLengthIsALostConnection) {
    // The length counts the 8 bytes of the header, so 7 is just too small and 4105 just above the
    // largest frame.
    for (const int length : {-1, 0, 7, 4105}) {
        // The body alone is sent, without a frame of its own, so its two numbers arrive as a
        // length and a type.
        PeerSends(Wire(0).Int(length, 1).body);
        EXPECT_EQ(NextEvent(*client), Event::kDisconnected) << length;
        Connect();
    }
}

TEST_F(Connection, RequestsArriveWholeAndInOrder) {
    Bytes expected;
    for (int i = 0; i < 50; ++i) {
        client->Send(CPacket(i).WriteString("request", 4000));
        std::ranges::copy(Wire(i).Text("request", 4000).Frame(), std::back_inserter(expected));
    }
    Bytes arrived(expected.size());
    // MSG_WAITALL gathers all 50 frames of 4008 bytes, however the stream splits them.
    ASSERT_EQ(recv(peer.Get(), arrived.data(), arrived.size(), MSG_WAITALL), std::ssize(arrived));
    EXPECT_TRUE(arrived == expected);
}

TEST_F(Connection, APeerThatNeverReadsIsGivenUpWithoutBlocking) {
    EXPECT_TRUE(Eventually([&] {
        // The peer's buffers fill up after a while. From then on Send must still return, or the
        // loop would hang here.
        client->Send(CPacket(1).WriteString("", 4096));
        return client->TakeEvent() == Event::kDisconnected;
    }));
}

TEST_F(Connection, SendingToADeadPeerReportsTheLossAgain) {
    peer = Descriptor();
    EXPECT_EQ(NextEvent(*client), Event::kDisconnected);
    EXPECT_EQ(client->TakeEvent(), Event::kNone);
    client->Send(CPacket(1));
    // No waiting here: the failed Send itself has the event ready on return.
    EXPECT_EQ(client->TakeEvent(), Event::kDisconnected);
}

TEST_F(Connection, OnceClosedItRaisesNothingAndYieldsNothing) {
    PeerSends(Wire(1).Frame());
    // Waits until a message is queued, so that Close has one to discard.
    ASSERT_TRUE(Eventually([&] { return client->Front(); }));
    client->Close();
    client->Send(CPacket(1));
    EXPECT_EQ(client->Front(), nullptr);
    EXPECT_EQ(client->TakeEvent(), Event::kNone);
    char byte = 0;
    // A result of 0 is the end of the stream, so the packet handed over after Close was not sent.
    EXPECT_EQ(recv(peer.Get(), &byte, 1, 0), 0);
}

TEST(Connecting, TellsARefusalFromAnUnknownHost) {
    const BoundPort port;
    CConnection refused({"127.0.0.1", port.number});
    EXPECT_EQ(NextEvent(refused), Event::kConnectFailed);
    // The name is malformed, so that no name server has to be asked.
    CConnection unknown({"no such host", port.number});
    EXPECT_EQ(NextEvent(unknown), Event::kHostNotFound);
}

TEST(Connecting, CanBeAbandonedAtAnyMoment) {
    const BoundPort port;
    listen(port.fd.Get(), 1);
    // Each temporary is destroyed at the end of its statement, perhaps still connecting and with a
    // packet pending. Nobody accepts, so later attempts may hang, and the destructor must not wait
    // for them.
    for (int i = 0; i < 50; ++i) CConnection({"127.0.0.1", port.number}).Send(CPacket(1));
}

}  // namespace
