#pragma once
// Web requests (HTTP, HTTPS and file:/// URLs). Transfers run on one worker thread (libcurl multi);
// results and download progress reach the request on the main thread, inside the frame loop of the
// runtime that was current when it was sent. A routine can `co_await engine::WaitFor(request)`.
//
//   auto req = engine::WebRequest::Put(url, body);
//   req->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
//   req->expect100Continue = false;
//   co_await engine::WaitFor(req->Send());
//   if (req->result() == engine::WebResult::Success) Use(req->text());
//
// Certificates are checked against the system store, plus the CA file of WebSettings (or of the
// request) when one is set. A connection that cannot be made within the connect time-out, or that
// moves no bytes for the stall time-out, fails like any other connection error.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/async_operation.h"

namespace engine {

class Texture2D;

struct WebSettings {
    static double connectTimeoutSeconds;  // default 15
    static double stallTimeoutSeconds;    // default 30; 0 turns the stall check off
    static std::string caFile;            // extra trusted CA certificates (PEM); empty for none
    // The most body bytes a transfer that names no expected size may receive (default 64 MiB; 0: no
    // cap). A larger reply ends as a data processing error as soon as it passes the cap.
    static uint64_t maxResponseBytes;
};

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    // Same as Get, with the body decoded as a PNG into texture() on success.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    WebRequest(std::string method, std::string url);
    ~WebRequest() override;

    // Settings, read when Send is called; the time-outs and CA file start from WebSettings.
    std::string method;
    std::string url;
    std::string body;
    bool followRedirects = true;
    bool expect100Continue = true;  // ask the server before sending a body
    bool decodeTexture = false;
    double connectTimeoutSeconds = WebSettings::connectTimeoutSeconds;
    double stallTimeoutSeconds = WebSettings::stallTimeoutSeconds;
    std::string caFile = WebSettings::caFile;
    // The size the body should have, when the caller knows it (a catalogue entry): the transfer ends
    // as soon as more arrives, instead of buffering whatever the peer sends. 0: the settings' cap.
    uint64_t expectedBytes = 0;
    void SetRequestHeader(std::string name, std::string value);

    // Starts the transfer (once); returns this request for chaining into WaitFor.
    std::shared_ptr<WebRequest> Send();
    // Requests sent and not yet completed: headless runs on the manual clock hold their game time
    // still while a transfer is under way, as if it took no time.
    static int InFlight();
    // Blocks until a sent request's reply has arrived and waits for its Poll, or `maxSeconds` pass;
    // true when one has. Returns at once when nothing is in flight. Loops that hold still while
    // InFlight() wait here instead of spinning.
    static bool WaitForReply(double maxSeconds);
    // Blocks until every request in flight has its reply waiting for its Poll, or `maxSeconds` pass;
    // true when they all have (or none is out). A manual clock that takes the replies in one frame
    // then runs the same frames however long the transfers took.
    static bool WaitForAllReplies(double maxSeconds);
    // Starts opening the network library on a thread of its own, so that a program that will send
    // requests soon does its own start meanwhile instead of waiting for it at the first one.
    static void PrepareTransport();
    // Stops a running transfer; it completes as a connection error "Request aborted".
    void Abort();

    // Results, valid once isDone(). error() is empty on success; for HTTP errors it names the
    // status ("HTTP/1.1 500 Internal Server Error").
    WebResult result() const { return result_; }
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }  // the body bytes, as received
    const std::string& bytes() const { return body_; }
    std::string GetResponseHeader(const std::string& name) const;  // case-insensitive; "" if absent
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // 0..1 from the announced length (0 while unknown); 1 when done.
    float downloadProgress() const { return isDone() ? 1.0f : progress(); }
    uint64_t downloadedBytes() const { return downloaded_; }
    const std::string& finalUrl() const { return finalUrl_; }

    // Runs completion and progress on the calling thread; the frame loop does this for you.
    void Poll();

    struct Transfer;  // the worker's side

private:
    // Its runtime was destroyed before the reply was polled: stop counting it and end the transfer.
    void Forget();

    std::vector<std::pair<std::string, std::string>> headers_;
    std::shared_ptr<Transfer> transfer_;
    int hookId_ = 0;
    bool sent_ = false;
    bool counted_ = false;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string body_;
    std::string finalUrl_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::shared_ptr<Texture2D> texture_;
    uint64_t downloaded_ = 0;
};

}  // namespace engine
