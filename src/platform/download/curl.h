// The functions of libcurl. It is loaded on first use: linked, it and the thirty libraries behind it would
// add some ten milliseconds to every start, and most starts download nothing.
#pragma once

#include <curl/curl.h>

namespace platform {

struct Curl {
    // Null, with a log line, when the library cannot be had.
    static const Curl* Load();

    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace platform
