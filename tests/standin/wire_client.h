// A client with no screens, for testing the stand-in over real TCP.
#pragma once

#include <string_view>
#include <vector>

#include "standin/server.h"

namespace standin {

using Messages = std::vector<CPacket>;

std::vector<int> Types(const Messages& messages);

class WireClient {
public:
    explicit WireClient(Server& server);

    // Each returns all that the server has sent since the last call.
    Messages Ask(const CPacket& request) { return AskBytes(request.ToFrame()); }
    Messages AskBytes(std::span<const std::uint8_t> bytes);
    Messages LogIn(std::string_view userName);
    Messages Advance(double seconds);
    Messages Receive();

    // Returns once the server has noticed.
    void Disconnect();
    bool IsConnected() const { return link_.IsOpen(); }

private:
    // None once the server has closed it.
    const Session* Peer() const;

    Server& server_;
    int number_ = server_.ConnectionsAccepted();  // of this connection, counted from 0
    Session link_;
};

}  // namespace standin
