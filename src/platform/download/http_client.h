// Fetches http and https addresses on a thread of its own, several at a time. The thread and libcurl are set
// up by the first request.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class MainQueue;

struct HttpRequest {
    std::string url;
    std::size_t sizeLimit = 0;  // of the body, once it is decompressed
    std::chrono::milliseconds timeLimit = std::chrono::seconds(10);
};

struct HttpResponse {
    enum class Error { kNone, kTimedOut, kTooLarge, kBadCompression, kFailed };

    bool IsOk() const { return error == Error::kNone && status == 200; }

    Error error = Error::kNone;
    long status = 0;
    std::string body;  // empty after an error
};

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse response)>;

    explicit HttpClient(MainQueue& mainQueue);
    // Does not wait for running transfers: they are dropped unanswered.
    ~HttpClient();

    // The callback runs exactly once, in a later frame on the main thread, whatever becomes of the request.
    void Get(HttpRequest request, Callback callback);

private:
    class Transfers;

    MainQueue& mainQueue_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
