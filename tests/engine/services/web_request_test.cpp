/*
 * Tests WebRequest end to end against a real HTTP server on the loopback address, which the
 * fixture fills with small routes and runs on its own thread. A request is sent, transferred by a
 * worker, and completed inside a frame, so the tests step a Runtime until isDone holds. A Gate
 * shared by test and handlers holds replies back, which makes stalls, partial bodies and requests
 * in flight repeatable. The cases cover results and error texts, time-outs, size limits,
 * redirects, waiting, aborting, file URLs, TLS and the end of a runtime with transfers still
 * running.
 */
#include "engine/services/web_request.h"

#include <gtest/gtest.h>
#include "support/test_base.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/engine.h"
#include "engine/services/temp_dir.h"
#include "engine/services/test_net.h"
#include "engine/services/texture.h"

using engine::WebRequest;
using engine::WebResult;
using kitchen_test::LocalServer;
using kitchen_test::StepUntil;

namespace {

// Holds server handlers that must stall until the test lets them go.
struct Gate {
    // Guards open, which the test thread sets and the server's handler threads read.
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    // The gate stays open once opened, so a handler that arrives later passes straight through.
    void Open() {
        {
            std::lock_guard<std::mutex> l(m);
            open = true;
        }
        cv.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> l(m);
        // The predicate covers an early Open as well as spurious wake-ups. The 20 second limit
        // keeps a test that fails before opening the gate from blocking the server for good.
        cv.wait_for(l, std::chrono::seconds(20), [&] { return open; });
    }
};

class WebRequests : public kitchen_test::Test {
protected:
    // Routes are registered before the server starts, so no handler is added while requests are
    // being served.
    void SetUp() override {
        auto& s = server.http();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Tag", "tagged");
            res.set_content("你好", "text/plain; charset=utf-8");
        });
        s.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes what actually arrived, joined by bars, so one string comparison covers
            // method, headers and body; an absent header shows as an empty field.
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("Expect") + "|" + req.get_header_value("X-Custom") + "|" + req.body,
                            "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("{\"error\":1}", "application/json");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        s.Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello", 302); });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            gate.Wait();
            res.set_content("late", "text/plain");
        });
        s.Put("/stall", [this](const httplib::Request&, httplib::Response& res) {
            gate.Wait();
            res.set_content("late", "text/plain");
        });
        s.Get("/halves", [this](const httplib::Request&, httplib::Response& res) {
            // Announces 2000 bytes and delivers them in two calls: 1000 times 'a' at offset 0,
            // then, once the gate is open, 1000 times 'b' at offset 1000.
            res.set_content_provider(2000, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 1000) gate.Wait();
                                         std::string chunk(1000, offset == 0 ? 'a' : 'b');
                                         sink.write(chunk.data(), chunk.size());
                                         return true;
                                     });
        });
        // Bodies far larger than asked for: one that announces its length, one that never ends.
        s.Get("/huge", [this](const httplib::Request&, httplib::Response& res) {
            // 300 MiB, or 314,572,800 bytes, announced up front, so a client can refuse it from
            // the headers alone.
            res.set_content_provider(size_t{300} << 20, "application/octet-stream",
                                     [this](size_t, size_t length, httplib::DataSink& sink) {
                                         // Limited by the remaining length so that the last chunk
                                         // does not run past the announced size.
                                         std::string chunk(std::min<size_t>(length, 64 * 1024), 'h');
                                         served += chunk.size();
                                         // The write reports failure once the client has hung up,
                                         // and returning that result ends the provider.
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        s.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            // Chunked transfer carries no total length, so a client can notice the excess only by
            // counting what arrives.
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                std::string chunk(64 * 1024, 'e');
                served += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Start();
    }
    void TearDown() override {
        // Comes before Stop, which waits for the server thread; a handler still held at the gate
        // would delay that by up to 20 seconds.
        gate.Open();
        server.Stop();
    }

    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> req, double wall = 10) {
        // Results are delivered by frames, so waiting means stepping the runtime. On a time-out
        // the check fails without ending the test, and the unfinished request is still returned.
        req->Send();
        EXPECT_TRUE(StepUntil(rt, [&] { return req->isDone(); }, wall)) << "no result for " << req->url;
        return req;
    }

    // Members are destroyed in reverse order: the server goes first, while the gate and counter
    // that its handlers use still exist, and the runtime goes last.
    engine::Runtime rt;
    Gate gate;
    // Counts the bytes produced by the server's threads while the test thread resets and reads it,
    // hence atomic.
    std::atomic<uint64_t> served{0};
    LocalServer server;
};

TEST_F(WebRequests, GetReturnsStatusBodyAndHeaders) {
    auto req = Run(WebRequest::Get(server.url("/hello")));
    EXPECT_EQ(req->result(), WebResult::Success);
    EXPECT_TRUE(req->succeeded());
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "你好");
    // The server sent "X-Tag"; the lookup has to ignore case, as HTTP header names do.
    EXPECT_EQ(req->GetResponseHeader("x-tag"), "tagged");
    EXPECT_EQ(req->downloadProgress(), 1.0f);
    // Counts bytes, not characters: the two characters take six bytes in UTF-8.
    EXPECT_EQ(req->downloadedBytes(), std::string("你好").size());
}

TEST_F(WebRequests, PutAndPostSendBodyHeadersAndTheContinueSwitch) {
    struct Case {
        bool expect;
        const char* expectHeader;
    };
    for (Case c : {Case{false, ""}, Case{true, "100-continue"}}) {
        // The body is already percent-encoded and must arrive exactly as given, without a second
        // encoding.
        auto req = WebRequest::Put(server.url("/echo"), "a=1&b=%E4%BD%A0");
        req->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
        req->SetRequestHeader("X-Custom", "v");
        // The Expect header is the one field that differs between the two rounds.
        req->expect100Continue = c.expect;
        Run(req);
        EXPECT_EQ(req->result(), WebResult::Success);
        EXPECT_EQ(req->text(),
                  std::string("PUT|application/x-www-form-urlencoded|") + c.expectHeader + "|v|a=1&b=%E4%BD%A0");
    }
    auto post = Run(WebRequest::Post(server.url("/echo"), "{\"k\":1}", "application/json"));
    EXPECT_EQ(post->text(), "POST|application/json|{\"k\":1}");
    // A header carrying a line break is refused rather than sent as two headers.
    auto bad = WebRequest::Put(server.url("/echo"), "x");
    bad->SetRequestHeader("X-Custom", "v\r\nX-Evil: 1");
    Run(bad);
    // The fields show the defaults for a PUT: a binary content type and the continue header
    // switched on. X-Custom is empty because the whole header was dropped, not cut at the line
    // break.
    EXPECT_EQ(bad->text(), "PUT|application/octet-stream|100-continue||x");
}

TEST_F(WebRequests, HttpErrorsAreProtocolErrorsNamingTheStatus) {
    struct Case {
        const char* path;
        long code;
        const char* error;
    };
    // The error text is the status line itself, so the two cases differ in both the number and the
    // phrase.
    for (Case c : {Case{"/fail", 500, "HTTP/1.1 500 Internal Server Error"}, Case{"/missing", 404, "HTTP/1.1 404 Not Found"}}) {
        auto req = Run(WebRequest::Get(server.url(c.path)));
        EXPECT_EQ(req->result(), WebResult::ProtocolError) << c.path;
        EXPECT_FALSE(req->succeeded());
        EXPECT_EQ(req->responseCode(), c.code);
        EXPECT_EQ(req->error(), c.error);
    }
    // A reply with an error status still hands its body to the caller, for servers that explain
    // the failure there.
    EXPECT_EQ(Run(WebRequest::Get(server.url("/fail")))->text(), "{\"error\":1}");
}

TEST_F(WebRequests, RefusedConnectionIsAConnectionError) {
    auto req = Run(WebRequest::Get("http://127.0.0.1:" + std::to_string(kitchen_test::ClosedPort()) + "/x"));
    EXPECT_EQ(req->result(), WebResult::ConnectionError);
    EXPECT_FALSE(req->error().empty());
    // No HTTP reply arrived, so there is no status to report.
    EXPECT_EQ(req->responseCode(), 0);
}

TEST_F(WebRequests, AStalledReplyFailsAfterTheStallTimeOut) {
    auto req = WebRequest::Get(server.url("/stall"));
    // Far shorter than the 20 seconds the gate would hold the reply, so it is the time-out that
    // ends the request.
    req->stallTimeoutSeconds = 1;
    auto start = std::chrono::steady_clock::now();
    Run(req, 8);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(req->result(), WebResult::ConnectionError);
    EXPECT_EQ(req->error(), "Transfer stalled: no data for 1 s");
    // The lower bound leaves a little room for timer granularity; the upper one allows for a slow
    // machine yet stays under the 8 second limit passed to Run.
    EXPECT_GE(took, 0.9);
    EXPECT_LT(took, 5.0);
}

// The body goes out at once and then nothing moves: a short time-out ends the transfer after that
// time, not after the seconds over which a bytes-per-second average would still count the body.
TEST_F(WebRequests, AStalledReplyToABodyFailsAfterAShortStallTimeOut) {
    auto req = WebRequest::Put(server.url("/stall"), std::string(4000, 'x'));
    // With the switch on, the client could first wait for the server's go-ahead; off, the 4000
    // bytes leave at once and the silence starts right after them.
    req->expect100Continue = false;
    req->stallTimeoutSeconds = 0.3;
    auto start = std::chrono::steady_clock::now();
    Run(req, 8);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(req->result(), WebResult::ConnectionError);
    // The number in the message follows the setting, so a fraction must not be rounded to whole
    // seconds.
    EXPECT_EQ(req->error(), "Transfer stalled: no data for 0.3 s");
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 2.0);
}

// A reply that pauses for less than the time-out is not a stall: the time-out counts from the
// last byte that moved, not from the start.
TEST_F(WebRequests, APauseShorterThanTheStallTimeOutIsNotAStall) {
    auto req = WebRequest::Get(server.url("/halves"));
    req->stallTimeoutSeconds = 0.5;
    req->Send();
    ASSERT_TRUE(StepUntil(rt, [&] { return req->downloadedBytes() >= 1000; }));
    // No frame runs during this sleep: the transfer goes on in its worker, and 0.3 s of silence
    // stays below the 0.5 s limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    gate.Open();
    ASSERT_TRUE(StepUntil(rt, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebResult::Success) << req->error();
    EXPECT_EQ(req->text().size(), 2000u);
}

TEST_F(WebRequests, WaitForAllRepliesHoldsUntilTheSlowestReplyIsThere) {
    // The two waits differ when nothing is in flight: waiting for all replies succeeds at once,
    // while WaitForReply returns false.
    EXPECT_TRUE(WebRequest::WaitForAllReplies(0)) << "nothing out, nothing to wait for";
    auto fast = WebRequest::Get(server.url("/hello"))->Send();
    auto slow = WebRequest::Get(server.url("/stall"))->Send();
    // Satisfied by the quick reply alone, so it says nothing about the stalled one.
    ASSERT_TRUE(WebRequest::WaitForReply(5));
    EXPECT_FALSE(WebRequest::WaitForAllReplies(0.05)) << "one reply is there, the held one is not";
    gate.Open();
    ASSERT_TRUE(WebRequest::WaitForAllReplies(5));
    // One frame takes both.
    rt.Step(0);
    EXPECT_TRUE(fast->isDone());
    EXPECT_TRUE(slow->isDone());
    // Both requests have been polled, so the count is back at zero for whichever test runs next.
    EXPECT_EQ(WebRequest::InFlight(), 0);
}

TEST_F(WebRequests, WaitForReplyReturnsOnceAReplyAwaitsItsPoll) {
    // Nothing sent: the wait runs out.
    EXPECT_FALSE(WebRequest::WaitForReply(0.01));
    auto req = WebRequest::Get(server.url("/stall"))->Send();
    EXPECT_FALSE(WebRequest::WaitForReply(0.05));  // held by the server
    gate.Open();
    ASSERT_TRUE(WebRequest::WaitForReply(5));
    // Until a frame polls it, the reply stays waiting, and the request in flight.
    EXPECT_TRUE(WebRequest::WaitForReply(0));
    // A request counts as in flight until a frame has taken its reply, not just until the bytes
    // are there.
    EXPECT_EQ(WebRequest::InFlight(), 1);
    EXPECT_FALSE(req->isDone());
    // A step of zero seconds is enough: delivering replies depends on a frame running, not on game
    // time passing.
    rt.Step(0);
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->text(), "late");
    // The frame has used up the waiting reply, so the same call that returned true before now
    // returns false.
    EXPECT_FALSE(WebRequest::WaitForReply(0));
    EXPECT_EQ(WebRequest::InFlight(), 0);
    // With nothing in flight there is nothing to wait for: no sleeping out the whole wait.
    auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(WebRequest::WaitForReply(5));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));

    // A request nobody holds any more is still polled by the frame, and then nothing waits.
    auto dropped = WebRequest::Get(server.url("/hello"))->Send();
    ASSERT_TRUE(WebRequest::WaitForReply(5));
    // Gives up the caller's reference after the reply has arrived and before a frame has delivered
    // it.
    dropped.reset();
    EXPECT_TRUE(WebRequest::WaitForReply(0));
    rt.Step(0);
    EXPECT_FALSE(WebRequest::WaitForReply(0));
    EXPECT_EQ(WebRequest::InFlight(), 0);
}

TEST_F(WebRequests, AConnectionThatCannotBeMadeFailsAfterTheConnectTimeOut) {
    // A listener whose accept queue is full: the kernel drops further handshakes, so connects hang.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // The smallest backlog, so that a few connections are enough to fill the queue; nothing ever
    // accepts them.
    ASSERT_EQ(::listen(listener, 0), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because connect would otherwise hang this thread as soon as the queue is
        // full.
        int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(c);
    }
    auto req = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x");
    req->connectTimeoutSeconds = 0.5;
    // A stall limit of 0 must not end the transfer, so the time measured here is that of the
    // connect limit alone.
    req->stallTimeoutSeconds = 0;
    auto start = std::chrono::steady_clock::now();
    Run(req, 8);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Closed only after the request has ended; while open, these connections keep the queue full.
    for (int c : fillers) ::close(c);
    ::close(listener);
    EXPECT_EQ(req->result(), WebResult::ConnectionError);
    EXPECT_NE(req->error().find("timed out"), std::string::npos) << req->error();
    EXPECT_GE(took, 0.4);
    EXPECT_LT(took, 4.0);
}

TEST_F(WebRequests, RedirectsAreFollowedUnlessSwitchedOff) {
    auto req = Run(WebRequest::Get(server.url("/old")));
    EXPECT_EQ(req->result(), WebResult::Success);
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "你好");
    // Reports where the reply came from, not the address that was asked for.
    EXPECT_EQ(req->finalUrl(), server.url("/hello"));
    auto stay = WebRequest::Get(server.url("/old"));
    stay->followRedirects = false;
    Run(stay);
    // With following switched off, the redirect itself is the reply, and its target can be read
    // from the header.
    EXPECT_EQ(stay->responseCode(), 302);
    EXPECT_EQ(stay->GetResponseHeader("Location"), "/hello");
}

TEST_F(WebRequests, ProgressAdvancesWhileTheBodyArrives) {
    auto req = WebRequest::Get(server.url("/halves"))->Send();
    // The second half waits at the gate, so the transfer is sure to be caught midway.
    ASSERT_TRUE(StepUntil(rt, [&] { return req->downloadedBytes() >= 1000; }));
    EXPECT_FALSE(req->isDone());
    // 1000 of the announced 2000 bytes.
    EXPECT_FLOAT_EQ(req->downloadProgress(), 0.5f);
    gate.Open();
    ASSERT_TRUE(StepUntil(rt, [&] { return req->isDone(); }));
    EXPECT_EQ(req->text(), std::string(1000, 'a') + std::string(1000, 'b'));
    EXPECT_EQ(req->downloadProgress(), 1.0f);
}

TEST_F(WebRequests, ABodyPastItsExpectedSizeOrTheCapEndsTheTransfer) {
    struct Case {
        const char* path;
        uint64_t expected;  // 0: the settings' cap
        uint64_t cap;
        WebResult result;
        const char* error;
    } cases[] = {
        {"/huge", 5, 64 << 20, WebResult::DataProcessingError, "Response larger than 5 bytes; transfer ended"},
        {"/endless", 5, 64 << 20, WebResult::DataProcessingError, "Response larger than 5 bytes; transfer ended"},
        {"/endless", 0, 256 * 1024, WebResult::DataProcessingError,
         "Response larger than 262144 bytes; transfer ended"},
        {"/huge", 0, 1 << 20, WebResult::DataProcessingError, "Response larger than 1048576 bytes; transfer ended"},
        // Announced over the cap: refused at its head, before the cap's worth is buffered.
        {"/huge", 0, 64 << 20, WebResult::DataProcessingError, "Response larger than 67108864 bytes; transfer ended"},
        {"/hello", 6, 64 << 20, WebResult::Success, ""},  // exactly the expected size
        {"/hello", 0, 64 << 20, WebResult::Success, ""},
    };
    // The cap is a static setting shared by all requests, so it is put back after the loop. The
    // loop uses EXPECT and not ASSERT, which would return before that line.
    const uint64_t savedCap = engine::WebSettings::maxResponseBytes;
    for (const auto& c : cases) {
        // Counts afresh for each case, since the limits below apply to one transfer.
        served = 0;
        engine::WebSettings::maxResponseBytes = c.cap;
        auto req = WebRequest::Get(server.url(c.path));
        // A size set here takes the place of the cap: /huge with 5 expected fails at 5 bytes
        // although the cap is 64 MiB, and /hello passes with 6 because the limit itself is still
        // allowed.
        req->expectedBytes = c.expected;
        Run(req);
        EXPECT_EQ(req->result(), c.result) << c.path << " " << req->error();
        EXPECT_EQ(req->error(), c.error) << c.path;
        if (c.result != WebResult::Success) {
            // A reply that was cut off leaves no partial body for a caller to mistake for a whole
            // one.
            EXPECT_TRUE(req->bytes().empty()) << c.path;
            // Ended early: what the peer managed to send is what the socket buffers took, not 300 MB.
            EXPECT_LT(served.load(), uint64_t{64} << 20) << c.path;
            // Singles out the case where 300 MiB is announced against a 64 MiB cap. Stopping by
            // count would let about 64 MiB through, so staying under 16 MiB shows that the headers
            // decided it.
            if (std::string(c.path) == "/huge" && c.cap == (uint64_t{64} << 20)) {
                EXPECT_LT(served.load(), uint64_t{16} << 20) << "the announced size alone ends it";
            }
        }
    }
    engine::WebSettings::maxResponseBytes = savedCap;
}

TEST_F(WebRequests, AbortEndsTheTransferAsAConnectionError) {
    auto req = WebRequest::Get(server.url("/stall"))->Send();
    // A few frames first, so that the abort meets a request already under way.
    rt.RunFrames(3, 0.02f);
    req->Abort();
    // The request is not required to be finished when Abort returns; the result arrives through a
    // frame like any other.
    ASSERT_TRUE(StepUntil(rt, [&] { return req->isDone(); }));
    EXPECT_EQ(req->result(), WebResult::ConnectionError);
    EXPECT_EQ(req->error(), "Request aborted");
}

// Completion reaches the main thread inside a frame, and wakes a routine awaiting the request.
class Fetcher : public engine::Component {
public:
    std::string url, got;
    bool finished = false;
    engine::Routine Fetch() {
        // Held by the coroutine's own frame, which keeps the request alive while the routine is
        // suspended.
        auto req = WebRequest::Get(url);
        // Suspends until the request has completed, so the text read next is the whole body.
        co_await engine::WaitFor(req->Send());
        got = req->text();
        finished = true;
    }
};

TEST_F(WebRequests, ResultsArriveOnTheMainThreadInsideTheFrameLoop) {
    const auto mainThread = std::this_thread::get_id();
    bool stepping = false;
    // Failures are counted, not asserted in the callback, because a misdirected callback would run
    // on another thread; that is also why the counters are atomic.
    std::atomic<int> wrongThread{0}, outsideFrame{0};
    auto req = WebRequest::Get(server.url("/hello"));
    // Registered before Send, so the completion cannot slip past it.
    req->OnCompleted([&](engine::AsyncOperation&) {
        if (std::this_thread::get_id() != mainThread) ++wrongThread;
        if (!stepping) ++outsideFrame;
    });
    req->Send();
    auto* go = engine::GameObject::Create("fetcher");
    auto* f = go->AddComponent<Fetcher>();
    f->url = server.url("/hello");
    f->StartCoroutine(f->Fetch());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((!req->isDone() || !f->finished) && std::chrono::steady_clock::now() < until) {
        // Sleeping outside the frame gives the worker time to finish there; a callback made
        // directly from the worker would then be counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // True only around Step, so the callback can tell whether it runs inside a frame.
        stepping = true;
        rt.Step(0.02f);
        stepping = false;
    }
    ASSERT_TRUE(req->isDone());
    EXPECT_EQ(wrongThread.load(), 0);
    EXPECT_EQ(outsideFrame.load(), 0);
    EXPECT_TRUE(f->finished);
    EXPECT_EQ(f->got, "你好");
}

TEST_F(WebRequests, FileUrlsAndTextureDecoding) {
    kitchen_test::TempDir dir;
    engine::Texture2D tex(3, 2);
    tex.Fill({10, 20, 30, 255});
    // One differing pixel in a corner reveals a flipped or mirrored image, and its alpha of 128
    // shows that partial transparency survives.
    tex.SetPixel(2, 1, {255, 0, 0, 128});
    ASSERT_TRUE(tex.SaveToFile(dir / "pics/a.png"));
    engine::WriteFileBytes(dir / "pics/not.png", "plain text");

    auto req = Run(WebRequest::GetTexture("file://" + (dir / "pics/a.png")));
    ASSERT_EQ(req->result(), WebResult::Success) << req->error();
    ASSERT_TRUE(req->texture());
    EXPECT_EQ(req->texture()->width(), 3);
    EXPECT_EQ(req->texture()->height(), 2);
    EXPECT_EQ(req->texture()->GetPixel(2, 1), (engine::Color32{255, 0, 0, 128}));
    EXPECT_EQ(req->texture()->GetPixel(0, 0), (engine::Color32{10, 20, 30, 255}));

    auto bad = Run(WebRequest::GetTexture("file://" + (dir / "pics/not.png")));
    // The file was read but is not an image, so this is a decoding failure; the missing file below
    // counts as a failed connection instead.
    EXPECT_EQ(bad->result(), WebResult::DataProcessingError);
    EXPECT_FALSE(bad->texture());
    auto gone = Run(WebRequest::GetTexture("file://" + (dir / "pics/none.png")));
    EXPECT_EQ(gone->result(), WebResult::ConnectionError);
    EXPECT_FALSE(gone->error().empty());
}

TEST(WebRequestsTls, TheTestCaIsTrustedOnlyWhenConfigured) {
    kitchen_test::TempDir dir;
    auto certs = kitchen_test::MakeTestCertificates(dir.path());
    // The server loads the certificate and key while it is constructed, so both files must exist
    // by now; is_valid then tells whether that worked.
    LocalServer tls(std::make_unique<httplib::SSLServer>(certs.certFile.c_str(), certs.keyFile.c_str()));
    ASSERT_TRUE(static_cast<httplib::SSLServer&>(tls.http()).is_valid());
    tls.http().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
    tls.Start();
    // This test does not use the fixture, so it needs its own runtime to step.
    engine::Runtime rt;
    struct Case {
        bool withCa;
        WebResult result;
    };
    // The order matters: a failure between two successes shows that neither an accepted CA nor a
    // refused one carries over to the next request.
    for (Case c : {Case{true, WebResult::Success}, Case{false, WebResult::ConnectionError}, Case{true, WebResult::Success}}) {
        auto req = WebRequest::Get(tls.url("/hello", "https"));
        req->caFile = c.withCa ? certs.caFile : "";
        req->Send();
        ASSERT_TRUE(StepUntil(rt, [&] { return req->isDone(); }));
        EXPECT_EQ(req->result(), c.result) << "with CA " << c.withCa << ": " << req->error();
        if (c.withCa) {
            EXPECT_EQ(req->text(), "secure");
        } else {
            // The refusal must name the certificate, which tells it apart from a server that could
            // not be reached.
            EXPECT_NE(req->error().find("certificate"), std::string::npos) << req->error();
        }
    }
}

}  // namespace

// A runtime destroyed while its transfers run takes them along: nothing stays counted as in flight,
// whether the caller still holds the request or not, and a request already answered keeps its result.
TEST_F(WebRequests, TransfersEndWithTheirRuntime) {
    struct Case {
        const char* name;
        bool callerKeepsIt;
    };
    for (const Case& c : {Case{"held by the caller", true}, Case{"dropped by the caller", false}}) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<WebRequest> answered;
        std::shared_ptr<WebRequest> held;
        {
            // Held by pointer inside this block, so it is destroyed at the closing brace while the
            // stalled transfer is still running.
            auto other = std::make_unique<engine::Runtime>();
            answered = WebRequest::Get(server.url("/hello"))->Send();
            ASSERT_TRUE(StepUntil(*other, [&] { return answered->isDone(); }));
            held = WebRequest::Get(server.url("/stall"))->Send();
            // The first request is already answered, so the one in flight is the stalled one.
            ASSERT_TRUE(StepUntil(*other, [&] { return WebRequest::InFlight() == 1; }));
            if (!c.callerKeepsIt) held.reset();
        }
        EXPECT_EQ(WebRequest::InFlight(), 0);
        // Nothing left to wait for: the wait returns at once instead of sitting out its time.
        auto before = std::chrono::steady_clock::now();
        EXPECT_FALSE(WebRequest::WaitForReply(5));
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
        // The body and result belong to the request object, so they outlive the runtime that
        // delivered them.
        EXPECT_EQ(answered->result(), WebResult::Success);
        EXPECT_EQ(answered->text(), "你好");
        if (held) {
            // A transfer ended along with its runtime is not reported as done, so code waiting on
            // isDone alone would not be released.
            EXPECT_FALSE(held->isDone());
        }
        held.reset();
        EXPECT_EQ(WebRequest::InFlight(), 0);  // dropping it later does not count it down twice
    }
    // Lets the handlers of both rounds go, since the server still holds their replies.
    gate.Open();
}
