/*
 * Opens libcurl by name at run time, fills a table with the addresses of its functions and
 * initialises it. The outcome, good or bad, is kept for the life of the process.
 */
#include "platform/download/curl.h"

#include <dlfcn.h>

#include "platform/log.h"

namespace platform {
namespace {

constexpr auto kLibrary = "libcurl.so.4";

bool Open(Curl& curl) {
    void* library = dlopen(kLibrary, RTLD_LAZY);
    bool whole = library != nullptr;
    // The first name that is missing clears `whole`, and each later pointer is then set to null
    // without a search.
    const auto find = [&]<typename Function>(Function& function, const char* name) {
        function = whole ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
        whole = function != nullptr;
    };
    find(curl.globalInit, "curl_global_init");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.multiCleanup, "curl_multi_cleanup");
    // The order matters: globalInit may be null unless every function was found.
    if (whole && curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) return true;
    Log("Cannot load {}: nothing will be downloaded", kLibrary);
    return false;
}

}  // namespace

const Curl* Curl::Load() {
    static Curl curl;
    // A static is initialised once, even when threads race for it, so a failed load is neither
    // tried nor logged again.
    static const bool opened = Open(curl);
    return opened ? &curl : nullptr;
}

}  // namespace platform
