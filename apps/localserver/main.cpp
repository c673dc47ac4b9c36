// kitchen-server: the local function server, payment server and content server on 127.0.0.1.
// Runs until SIGINT or SIGTERM. Prints "listening on <url>" on standard output once it accepts
// requests, so a parent process started with --port 0 can read the port.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "server/cli.h"
#include "server/gift_codes.h"
#include "server/local_server.h"
#include "server/test_certs.h"

namespace {

// Leaves `out` alone when the file cannot be opened; an empty file counts as success and gives an
// empty string.
bool ReadText(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    *out = ss.str();
    return true;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The flush pushes the buffered text out while the result can still be returned; an error
    // first met in the destructor would be lost. A failed open also ends here as false.
    return static_cast<bool>(out.flush());
}

// Gives back the exit status, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "kitchen-server: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kitchen_server;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = ParseCommandLine(args, &error);
    if (!cl) return Fail(error);
    if (cl->help) {
        std::cout << Usage();
        return 0;
    }

    // A certificate file takes precedence over the generated test certificates. Only the CA
    // certificate is written to disk here; the server's certificate and key go straight into the
    // options.
    if (!cl->tlsCertFile.empty()) {
        TlsMaterial tls;
        if (!ReadText(cl->tlsCertFile, &tls.certPem))
            return Fail("cannot read --tls-cert " + cl->tlsCertFile);
        if (!ReadText(cl->tlsKeyFile, &tls.keyPem)) return Fail("cannot read --tls-key " + cl->tlsKeyFile);
        cl->options.tls = tls;
    } else if (!cl->testCaFile.empty()) {
        auto certs = MakeTestCertificates(&error);
        if (!certs) return Fail(error);
        if (!WriteText(cl->testCaFile, certs->caCertPem))
            return Fail("cannot write --tls-test-ca " + cl->testCaFile);
        cl->options.tls = TlsMaterial{certs->serverCertPem, certs->serverKeyPem};
    }

    std::vector<GiftCode> giftCodes;
    // The codes are read before the server starts, so a bad file ends the program without a port
    // being opened, but they are stored only after Start.
    if (!cl->giftCodesFile.empty()) {
        std::string text;
        if (!ReadText(cl->giftCodesFile, &text)) return Fail("cannot read --gift-codes " + cl->giftCodesFile);
        // The `false` turns exceptions off: malformed text comes back as a discarded value.
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) return Fail("--gift-codes " + cl->giftCodesFile + " is not JSON");
        auto codes = GiftCodesFromJson(json, &error);
        if (!codes) return Fail("--gift-codes " + cl->giftCodesFile + ": " + error);
        giftCodes = std::move(*codes);
    }

    if (cl->quiet) cl->options.log = [](std::string_view) {};

    // Signals are taken by sigwait below; block them before the server starts its threads.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A thread with the signals unblocked could receive SIGINT
    // itself, and its default action would end the process before Stop runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LocalServer server(cl->options);
    if (!server.Start(&error)) return Fail(error);
    if (cl->fixedTimeMs) server.SetFixedTime(*cl->fixedTimeMs);
    for (const auto& code : giftCodes)
        if (!server.GetStore().UpsertGiftCode(code)) return Fail("cannot store gift code " + code.code);
    if (cl->updateType) server.Functions().SetCloudConfig({{"updateType", *cl->updateType}});
    // The port is asked for after Start because --port 0 leaves the choice to the system. The file
    // is complete before the "listening" line appears.
    if (!cl->portFile.empty() && !WriteText(cl->portFile, std::to_string(server.port()) + "\n"))
        return Fail("cannot write --port-file " + cl->portFile);

    // endl flushes, which matters when standard output is a pipe: the line would otherwise sit in
    // the buffer while main waits below.
    std::cout << "listening on " << server.BaseUrl() << std::endl;

    int sig = 0;
    sigwait(&stopSignals, &sig);
    server.Stop();
    return 0;
}
