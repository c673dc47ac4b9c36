#include "server/arrival_watch.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kitchen_server {

std::vector<Accepted> AcceptedConnections(int port) {
    std::vector<Accepted> out;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return out;
    while (dirent* e = readdir(dir)) {
        char* end = nullptr;
        long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0') continue;
        sockaddr_in local{}, peer{};
        socklen_t ll = sizeof local, pl = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != port) continue;
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
        out.push_back({static_cast<int>(fd), ntohs(peer.sin_port)});
    }
    closedir(dir);
    return out;
}

namespace {

// A connection still waiting in the workers' queue holds its whole request head unread in the
// socket; it is not slow, only not served yet.
bool HeadWaitingUnread(int fd) {
    char buf[8192];
    ssize_t n = recv(fd, buf, sizeof buf, MSG_PEEK | MSG_DONTWAIT);
    if (n <= 0) return false;
    std::string_view text(buf, static_cast<size_t>(n));
    return text.find("\r\n\r\n") != std::string_view::npos;
}

}  // namespace

ArrivalWatch::ArrivalWatch(int port, std::chrono::milliseconds bound, Log log)
    : port_(port), bound_(bound), log_(std::move(log)), thread_([this] { Run(); }) {}

ArrivalWatch::~ArrivalWatch() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ArrivalWatch::Arrived(int remotePort) {
    std::lock_guard lock(mutex_);
    auto& c = connections_[remotePort];
    if (c.since == std::chrono::steady_clock::time_point{}) c.since = std::chrono::steady_clock::now();
    c.arrived = true;
}

void ArrivalWatch::Replied(int remotePort) {
    std::lock_guard lock(mutex_);
    auto it = connections_.find(remotePort);
    if (it == connections_.end()) return;
    it->second.arrived = false;
    it->second.since = std::chrono::steady_clock::now();
}

void ArrivalWatch::Run() {
    // A few looks per bound keep the overshoot small; more would only cost scans.
    auto interval = std::clamp(bound_ / 4, std::chrono::milliseconds(20), std::chrono::milliseconds(250));
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, interval, [this] { return stop_; });
        if (stop_) break;
        lock.unlock();
        Scan();
        lock.lock();
    }
}

void ArrivalWatch::Scan() {
    std::vector<Accepted> open = AcceptedConnections(port_);
    auto now = std::chrono::steady_clock::now();
    std::vector<Accepted> late;
    {
        std::lock_guard lock(mutex_);
        for (auto& [port, c] : connections_) c.seen = false;
        for (const Accepted& a : open) {
            auto [it, added] = connections_.try_emplace(a.remotePort);
            Connection& c = it->second;
            if (added || c.since == std::chrono::steady_clock::time_point{}) c.since = now;
            c.seen = true;
            if (!c.arrived && now - c.since > bound_) late.push_back(a);
        }
        std::erase_if(connections_, [](const auto& kv) { return !kv.second.seen; });
    }
    for (const Accepted& a : late) {
        if (HeadWaitingUnread(a.fd)) continue;
        // Only shut down: httplib closes the descriptor itself, and closing it here could hit a
        // reused number. The worker's read ends at once and it goes back to the pool.
        ::shutdown(a.fd, SHUT_RDWR);
        log_("request from port " + std::to_string(a.remotePort) + " did not arrive within " +
             std::to_string(bound_.count()) + " ms; connection closed");
        std::lock_guard lock(mutex_);
        connections_.erase(a.remotePort);
    }
}

}  // namespace kitchen_server
