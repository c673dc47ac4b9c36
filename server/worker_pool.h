#pragma once
// The server's workers. httplib gives each connection a worker for as long as it stays open, idle
// kept-alive ones included, so a fixed pool smaller than the number of clients makes the rest
// queue until some connection times out. This pool starts small and adds a worker whenever a job
// would otherwise wait, up to a ceiling.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kitchen_server {

class WorkerPool : public httplib::TaskQueue {
public:
    WorkerPool(size_t initial, size_t ceiling);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> job) override;
    // Runs the queued jobs, then joins every worker. Idempotent.
    void shutdown() override;

    size_t workers() const;

private:
    void AddWorker();  // with mutex_ held
    void Work();

    const size_t ceiling_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace kitchen_server
