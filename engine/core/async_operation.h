#pragma once
// A long-running operation finished by the frame loop (scene loads, asset loads, web requests).
// Completion callbacks run on the main thread; one added after completion runs at once.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    bool succeeded() const { return done_ && error_.empty(); }

    void SetProgress(float p) { progress_ = p; }
    void Complete(std::string error = {}) {
        if (done_) return;
        done_ = true;
        progress_ = 1.0f;
        error_ = std::move(error);
        auto cbs = std::move(completed_);
        completed_.clear();
        for (auto& cb : cbs) cb(*this);
    }
    void OnCompleted(std::function<void(AsyncOperation&)> cb) {
        if (done_)
            cb(*this);
        else
            completed_.push_back(std::move(cb));
    }

private:
    bool done_ = false;
    float progress_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

template <typename T>
class AsyncResult : public AsyncOperation {
public:
    T result{};
};

}  // namespace engine
