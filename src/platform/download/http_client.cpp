/*
 * Hands requests to one thread that drives all transfers through a libcurl multi handle. Get puts
 * a transfer in a waiting list and wakes the thread, which prepares it, moves it to the running
 * list and, when libcurl reports its end, posts the answer to the main queue. The waiting list is
 * the only one shared, under a mutex. Failures take the same way back as successes, so a caller
 * has one path to handle.
 */
#include "platform/download/http_client.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "platform/download/curl.h"
#include "platform/log.h"
#include "platform/services/main_queue.h"
#include "platform/services/services.h"

namespace platform {
namespace {

// This holds for redirects too, so a server cannot send us on to a file or ftp address.
constexpr auto kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// However long a request may take in all, a server that is silent for this long is given up.
constexpr long kSilenceSeconds = 10;
// This is only the longest sleep: socket activity, libcurl's own timers and a wake-up all end it
// sooner.
constexpr int kIdleMilliseconds = 60'000;

// The environment's proxy is used, but it could not reach this machine's own addresses.
std::string HostsWithoutProxy() {
    const std::string listed = Environment("no_proxy", Environment("NO_PROXY"));
    // libcurl takes the star for all hosts only when it stands alone, so it must not be joined to
    // the list.
    return listed == "*" ? listed : "localhost,127.0.0.1,::1," + listed;
}

HttpResponse::Error ErrorOf(CURLcode code) {
    using enum HttpResponse::Error;
    switch (code) {
        case CURLE_OK: return kNone;
        case CURLE_OPERATION_TIMEDOUT: return kTimedOut;
        case CURLE_BAD_CONTENT_ENCODING: return kBadCompression;
        default: return kFailed;
    }
}

// One request on its way from the queue to its answer. It may be moved until Prepare gives libcurl
// its address; after that it has to stay where it is.
struct Transfer {
    bool Prepare();
    HttpResponse TakeResponse(CURLcode code);
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self);

    const Curl& curl;
    HttpRequest request;
    HttpClient::Callback callback;
    // It takes its deleter from `curl`, which must therefore be declared before it.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl.easyCleanup};
    std::string body;
    bool tooLarge = false;
};

bool Transfer::Prepare() {
    // libcurl would take any word for the name of a host.
    if (request.url.find("://") == std::string::npos) return false;
    handle.reset(curl.easyInit());
    // easySetopt is variadic and converts nothing, so numbers must arrive as long, hence the 1L
    // and the cast below. The chain stops at the first option that is refused.
    const auto set = [this](CURLoption option, auto value) {
        return curl.easySetopt(handle.get(), option, value) == CURLE_OK;
    };
    // An empty encoding accepts every compression. A quick exit does not wait for a slow name look-up.
    return handle && set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
           set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
           set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str()) &&
           set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count())) &&
           set(CURLOPT_CONNECTTIMEOUT, kSilenceSeconds) && set(CURLOPT_LOW_SPEED_TIME, kSilenceSeconds) &&
           set(CURLOPT_LOW_SPEED_LIMIT, 1L) && set(CURLOPT_ACCEPT_ENCODING, "") &&
           set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &Receive) &&
           set(CURLOPT_WRITEDATA, this);
}

std::size_t Transfer::Receive(char* data, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes received, 10 more fit and 11 end the transfer.
    if (count > transfer.request.sizeLimit - transfer.body.size()) {
        transfer.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, count);
    return count;
}

HttpResponse Transfer::TakeResponse(CURLcode code) {
    // libcurl reports an oversized body merely as a write error, so our own flag is asked first.
    HttpResponse response{.error = tooLarge ? HttpResponse::Error::kTooLarge : ErrorOf(code)};
    // There is no handle when Prepare refused the address, and the status then stays 0. A 404 is
    // no error here: it keeps its body, and IsOk rejects it by the status.
    if (handle) curl.easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (response.error == HttpResponse::Error::kNone) {
        response.body = std::move(body);
    } else {
        Log("A download failed: {}", tooLarge ? "Too large" : curl.easyStrerror(code));
    }
    return response;
}

}  // namespace

class HttpClient::Transfers {
public:
    Transfers(const Curl& curl, MainQueue& mainQueue) : curl_(curl), mainQueue_(mainQueue) {
        // The thread starts in the constructor's body, when all the members it uses are ready.
        // Without a multi handle there is no thread, and Add answers with a failure.
        if (multi_) thread_ = std::thread(&Transfers::Run, this);
    }

    ~Transfers() {
        if (!multi_) return;
        // The flag is set before the wake-up, so the thread sees it when the poll returns. Only
        // after the join may this thread touch the running list, whose handles must leave the
        // multi handle before they are cleaned up.
        stopping_ = true;
        curl_.multiWakeup(multi_.get());
        thread_.join();
        for (const Transfer& transfer : running_)
            curl_.multiRemoveHandle(multi_.get(), transfer.handle.get());
    }

    void Add(Transfer transfer) {
        if (!multi_) return Answer(transfer, CURLE_FAILED_INIT);
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // A wake-up that comes just before the poll is not lost: the next poll returns at once.
        curl_.multiWakeup(multi_.get());
    }

private:
    void Run() {
        while (!stopping_) {
            StartWaiting();
            int count = 0;
            curl_.multiPerform(multi_.get(), &count);
            while (const CURLMsg* message = curl_.multiInfoRead(multi_.get(), &count)) {
                // The message is not valid once its handle is removed, so Finish gets copies of
                // what it needs.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            curl_.multiPoll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void StartWaiting() {
        const std::lock_guard lock(mutex_);
        while (!waiting_.empty()) {
            Transfer& transfer = waiting_.front();
            if (transfer.Prepare() && curl_.multiAddHandle(multi_.get(), transfer.handle.get()) == CURLM_OK) {
                // Splicing relinks the list node without moving the transfer, so the address given
                // to libcurl stays good.
                running_.splice(running_.end(), waiting_, waiting_.begin());
            } else {
                // Whatever the refusal was, the caller gets kFailed and the next one waiting has
                // its turn.
                Answer(transfer, CURLE_URL_MALFORMAT);
                waiting_.pop_front();
            }
        }
    }

    void Finish(CURL* handle, CURLcode code) {
        const auto transfer =
            std::ranges::find(running_, handle, [](const Transfer& each) { return each.handle.get(); });
        // The handle leaves the multi handle first, because erasing the transfer cleans it up.
        curl_.multiRemoveHandle(multi_.get(), handle);
        Answer(*transfer, code);
        running_.erase(transfer);
    }

    void Answer(Transfer& transfer, CURLcode code) {
        // The response is taken here, on the calling thread, while the handle still exists; only
        // the callback runs on the main thread.
        mainQueue_.Post(
            [callback = std::move(transfer.callback), response = transfer.TakeResponse(code)]() mutable {
                callback(std::move(response));
            });
    }

    const Curl& curl_;
    MainQueue& mainQueue_;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_.multiInit(), curl_.multiCleanup};
    // Lists, because libcurl holds each transfer's address.
    std::mutex mutex_;
    std::list<Transfer> waiting_;  // guarded by the mutex
    std::list<Transfer> running_;  // the thread's own
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpClient::HttpClient(MainQueue& mainQueue) : mainQueue_(mainQueue) {}
HttpClient::~HttpClient() = default;

void HttpClient::Get(HttpRequest request, Callback callback) {
    const Curl* curl = Curl::Load();
    // Even this failure goes through the queue, so that the callback does not run inside Get.
    if (!curl) return mainQueue_.Post([callback] { callback({.error = HttpResponse::Error::kFailed}); });
    // No lock guards this, so Get must be called from one thread.
    if (!transfers_) transfers_ = std::make_unique<Transfers>(*curl, mainQueue_);
    transfers_->Add({*curl, std::move(request), std::move(callback)});
}

}  // namespace platform
