// A real web server on loopback. It works only inside Poll(), so a test decides when answers arrive.
#pragma once

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/net/descriptor.h"

class HttpServer {
public:
    HttpServer();

    std::string Url(const std::string& path) const;

    // What a path answers from now on. Any other gives a 404. Each header ends in "\r\n".
    void Serve(const std::string& path, const std::string& body, int status = 200,
               const std::string& headers = "");
    // Requests for the path wait until it is served.
    void Hold(const std::string& path) { replies_[path].clear(); }

    void Poll();
    // The paths asked for since this was last called, in order.
    std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }
    bool WasAskedFor(const std::string& path) const;

private:
    struct Peer {
        Descriptor socket;
        std::string received;
        std::string path;  // once the request is whole
        std::size_t sent = 0;
    };

    // False when the peer is done with.
    bool Attend(Peer& peer);

    Descriptor listener_;
    int port_ = 0;
    std::map<std::string, std::string> replies_;
    std::list<Peer> peers_;
    std::vector<std::string> requests_;
};
