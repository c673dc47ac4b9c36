#pragma once
// Test helpers for network tests: a cpp-httplib server on 127.0.0.1 on a free port, a test CA with a
// server certificate made with the OpenSSL API, and frame stepping while a worker does real I/O.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/runtime.h"

namespace kitchen_test {

// Steps frames (manual clock) until `done` holds or `wallSeconds` of real time pass; the real wait is
// for the transfer worker, not for game time.
inline bool StepUntil(engine::Runtime& rt, const std::function<bool()>& done, double wallSeconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        rt.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs a server on its own thread; stops it on destruction.
class LocalServer {
public:
    explicit LocalServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request per connection: a kept-alive idle connection would hold stop() for seconds.
        server_->set_keep_alive_max_count(1);
    }
    ~LocalServer() { Stop(); }
    httplib::Server& http() { return *server_; }
    int Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Connections queue on the bound socket, but wait so stop() cannot race the listen loop's start.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port_;
    }
    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }
    int port() const { return port_; }
    std::string url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// A port that nothing listens on (bound once, then closed).
inline int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// "<dir>/ca.pem", "<dir>/server.pem", "<dir>/server.key": a CA and a certificate for 127.0.0.1 signed by it.
struct TestCertificates {
    std::string caFile, certFile, keyFile;
};

namespace detail {
inline void AddExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext) {
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
}
inline X509* MakeCert(EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, const char* cn, bool ca, long serial) {
    X509* x = X509_new();
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 7 * 86400);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    X509* iss = issuer ? issuer : x;
    AddExt(x, iss, NID_basic_constraints, ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
    AddExt(x, iss, NID_key_usage, ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
    AddExt(x, iss, NID_subject_key_identifier, "hash");
    if (!ca) {
        AddExt(x, iss, NID_authority_key_identifier, "keyid");
        AddExt(x, iss, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        AddExt(x, iss, NID_ext_key_usage, "serverAuth");
    }
    X509_sign(x, issuerKey, EVP_sha256());
    return x;
}
inline void WritePem(const std::string& path, X509* cert, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    if (cert) PEM_write_X509(f, cert);
    if (key) PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}
}  // namespace detail

inline TestCertificates MakeTestCertificates(const std::string& dir) {
    EVP_PKEY* caKey = EVP_EC_gen("P-256");
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* ca = detail::MakeCert(caKey, nullptr, caKey, "Kitchen Test CA", true, 1);
    X509* cert = detail::MakeCert(key, ca, caKey, "127.0.0.1", false, 2);
    TestCertificates out{dir + "/ca.pem", dir + "/server.pem", dir + "/server.key"};
    detail::WritePem(out.caFile, ca, nullptr);
    detail::WritePem(out.certFile, cert, nullptr);
    detail::WritePem(out.keyFile, nullptr, key);
    X509_free(cert);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
    return out;
}

}  // namespace kitchen_test
