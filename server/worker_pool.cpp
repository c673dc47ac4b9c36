#include "server/worker_pool.h"

#include <algorithm>

namespace kitchen_server {

WorkerPool::WorkerPool(size_t initial, size_t ceiling) : ceiling_(std::max<size_t>(1, ceiling)) {
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < std::min(initial, ceiling_); ++i) AddWorker();
}

WorkerPool::~WorkerPool() {
    shutdown();
}

size_t WorkerPool::workers() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void WorkerPool::AddWorker() {
    threads_.emplace_back([this] { Work(); });
}

void WorkerPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // Every idle worker may already be claimed by a job queued just before.
        if (jobs_.size() > idle_ && threads_.size() < ceiling_ && !stopping_) AddWorker();
    }
    wake_.notify_one();
}

void WorkerPool::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    {
        // No worker is added once stopping, so the list is final.
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads) t.join();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [&] { return !jobs_.empty() || stopping_; });
        --idle_;
        if (jobs_.empty()) return;  // stopping, and nothing left to run
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace kitchen_server
