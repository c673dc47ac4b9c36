#pragma once
// libcurl, opened at run time rather than linked: with its TLS, name, LDAP, Kerberos and SSH
// libraries it is some two dozen shared objects that every start would otherwise load and relocate
// before main. A program that will talk to a server soon opens it early on a thread of its own
// (PreloadCurl), so the loading overlaps its own start.
#include <curl/curl.h>

#include <string>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct x509_store_st X509_STORE;

namespace engine {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    // From the TLS library libcurl itself uses, so the store is the one of its contexts.
    X509_STORE* (*SSL_CTX_get_cert_store)(const SSL_CTX*);
};

// The library's functions, or null when it cannot be opened; `why` then says why (the same text
// on every call). The first call opens it, waiting for a preload under way.
const CurlLibrary* CurlLib(std::string* why = nullptr);
// Starts opening it on a thread of its own; later calls do nothing.
void PreloadCurl();

}  // namespace engine
