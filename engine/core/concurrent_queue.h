#pragma once
// First in, first out; many producers on any thread, one consumer (the main thread).
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

template <typename T>
class ConcurrentQueue {
public:
    void Enqueue(T v) {
        std::lock_guard<std::mutex> lock(mutex_);
        items_.push_back(std::move(v));
    }
    std::optional<T> TryDequeue() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T v = std::move(items_.front());
        items_.pop_front();
        return v;
    }
    // Takes everything queued so far in one lock; items posted meanwhile wait for the next call.
    std::deque<T> DrainAll() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::deque<T> out;
        out.swap(items_);
        return out;
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return items_.size();
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};

}  // namespace engine
