#pragma once
// Bounds the time a request may take to arrive. httplib's read time-out applies to each read, so a
// client that sends one byte every few seconds holds a worker for ever, and a handful of them hold
// them all. The watch looks at the server's accepted connections a few times a second and shuts
// down those whose request (head and body) has not arrived within the bound since the connection
// was accepted or its last reply was written.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kitchen_server {

// A connection the server accepted on `port` (loopback, IPv4): its descriptor and the client's port.
struct Accepted {
    int fd;
    int remotePort;
};
// The accepted connections are told from this process's own clients by the side that carries the port.
std::vector<Accepted> AcceptedConnections(int port);

class ArrivalWatch {
public:
    using Log = std::function<void(std::string_view)>;
    ArrivalWatch(int port, std::chrono::milliseconds bound, Log log);
    ~ArrivalWatch();
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    // The request on the connection from this client port has arrived whole: its handler runs.
    void Arrived(int remotePort);
    // Its reply is written; a kept-alive connection waits for the next request from now.
    void Replied(int remotePort);

private:
    struct Connection {
        std::chrono::steady_clock::time_point since;
        bool arrived = false;
        bool seen = false;  // found by the current scan
    };
    void Run();
    void Scan();

    int port_;
    std::chrono::milliseconds bound_;
    Log log_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::unordered_map<int, Connection> connections_;  // by the client's port
    std::thread thread_;
};

}  // namespace kitchen_server
