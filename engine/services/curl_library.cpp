#include "engine/services/curl_library.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace engine {

namespace {

struct Loaded {
    CurlLibrary api{};
    bool ok = false;
    std::string why;
};

Loaded& State() {
    static Loaded* state = new Loaded;  // never destroyed: a preload may still be filling it at exit
    return *state;
}

void Open() {
    static std::once_flag once;
    std::call_once(once, [] {
        Loaded& s = State();
        // Opened for good: transfers and their worker live to the end of the process. Bound lazily:
        // the library pulls in a score of others (TLS, HTTP/2, name and proxy helpers) whose every
        // function a start would otherwise look up, though a local transfer calls few of them.
        void* lib = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) {
            const char* e = dlerror();
            s.why = std::string("cannot open libcurl.so.4: ") + (e ? e : "unknown error");
            return;
        }
        static const char* const names[] = {
            "curl_global_init",      "curl_global_cleanup", "curl_easy_init",       "curl_easy_setopt",
            "curl_easy_getinfo",     "curl_easy_strerror",  "curl_easy_cleanup",    "curl_multi_init",
            "curl_multi_add_handle", "curl_multi_remove_handle", "curl_multi_perform", "curl_multi_info_read",
            "curl_multi_poll",       "curl_multi_wakeup",   "curl_multi_cleanup",   "curl_slist_append",
            "curl_slist_free_all",   "SSL_CTX_get_cert_store"};
        static_assert(sizeof(CurlLibrary) == std::size(names) * sizeof(void*), "one name per function");
        auto* slots = reinterpret_cast<void**>(&s.api);
        for (size_t i = 0; i < std::size(names); ++i) {
            slots[i] = dlsym(lib, names[i]);
            if (!slots[i]) {
                s.why = std::string("libcurl.so.4 has no ") + names[i];
                return;
            }
        }
        s.ok = true;
    });
}

}  // namespace

const CurlLibrary* CurlLib(std::string* why) {
    Open();
    const Loaded& s = State();
    if (!s.ok && why) *why = s.why;
    return s.ok ? &s.api : nullptr;
}

void PreloadCurl() {
    // Its end waits for the thread, so a process that ends at once never exits mid-load.
    static std::future<void> preload = std::async(std::launch::async, Open);
}

}  // namespace engine
