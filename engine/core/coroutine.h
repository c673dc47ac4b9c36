#pragma once
// Waiting routines: C++20 coroutines hosted by a component and resumed by the frame loop.
//
//   engine::Routine Blink(Image* img) {
//       engine::WaitForSeconds half(0.5f);
//       while (true) { img->enabled = !img->enabled; co_await half; }
//   }
//   host->StartCoroutine(Blink(img));
//
// Every wait resumes on the first frame after it has elapsed (end-of-frame and fixed-step waits in
// their own phases).
//
// Never write a capturing lambda inside a co_await expression (`co_await WaitUntil([p] {...})`):
// g++ 12 destroys such a temporary twice, which releases its captures twice. Name the wait first:
//   engine::WaitUntil ready([p] { return p->done; });
//   co_await ready; `co_await OtherRoutine()` runs the other routine as a call: it starts at once and
// the caller continues as soon as it returns.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
class Coroutine;
class AsyncOperation;
struct CoroutineRecord;

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    ScaledSeconds,
    UnscaledSeconds,
    EndOfFrame,
    FixedStep,
    Until,
    UntilOrTimeout,
    Async,
    OtherRoutine,
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;      // frame count when the wait began
    int64_t fixedStep = 0;  // fixed-step count when the wait began
    double until = 0;       // deadline on the chosen clock
    bool unscaled = false;  // for UntilOrTimeout
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    std::shared_ptr<Coroutine> other;
};

class Routine {
public:
    struct promise_type {
        CoroutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it as a nested call.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What StartCoroutine returns; outlives the routine and tells whether it has ended.
class Coroutine {
public:
    bool IsDone() const { return done_; }

private:
    friend class Runtime;
    friend struct CoroutineRecord;
    bool done_ = false;
    CoroutineRecord* record_ = nullptr;
};

struct CoroutineRecord {
    Routine root;
    std::coroutine_handle<> current;  // the innermost suspended frame
    Component* host = nullptr;
    std::shared_ptr<Coroutine> handle;
    WaitState wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    bool failed = false;
};

namespace detail {
// Marks the record as waiting; called by every awaitable on suspension.
void BeginWait(Routine::Handle h, WaitState&& w);
int64_t FrameCount();
int64_t FixedStepCount();
double ScaledNow();
double UnscaledNow();
}  // namespace detail

struct WaitAwaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// One frame (the routine resumes in the next frame's routine phase).
struct NextFrame : WaitAwaitBase {
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::NextFrame;
        detail::BeginWait(h, std::move(w));
    }
};

// Scaled seconds. The same object can be awaited again; each use waits its full period.
class WaitForSeconds : public WaitAwaitBase {
public:
    explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    float seconds() const { return seconds_; }
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::ScaledSeconds;
        w.until = detail::ScaledNow() + seconds_;
        detail::BeginWait(h, std::move(w));
    }

private:
    float seconds_;
};

class WaitForSecondsRealtime : public WaitAwaitBase {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::UnscaledSeconds;
        w.until = detail::UnscaledNow() + seconds_;
        detail::BeginWait(h, std::move(w));
    }

private:
    float seconds_;
};

struct WaitForEndOfFrame : WaitAwaitBase {
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::EndOfFrame;
        detail::BeginWait(h, std::move(w));
    }
};

struct WaitForFixedUpdate : WaitAwaitBase {
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::FixedStep;
        w.fixedStep = detail::FixedStepCount();
        detail::BeginWait(h, std::move(w));
    }
};

class WaitUntil : public WaitAwaitBase {
public:
    explicit WaitUntil(std::function<bool()> pred) : pred_(std::move(pred)) {}
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::Until;
        w.predicate = pred_;
        detail::BeginWait(h, std::move(w));
    }

private:
    std::function<bool()> pred_;
};

inline WaitUntil WaitWhile(std::function<bool()> pred) {
    return WaitUntil([p = std::move(pred)] { return !p(); });
}

// Until the condition holds or `seconds` pass (unscaled by default). Resumes false on time-out.
class WaitUntilOrTimeout {
public:
    WaitUntilOrTimeout(std::function<bool()> pred, float seconds, bool unscaled = true)
        : pred_(std::move(pred)), seconds_(seconds), unscaled_(unscaled) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        w.kind = WaitKind::UntilOrTimeout;
        w.predicate = pred_;
        w.unscaled = unscaled_;
        w.until = (unscaled_ ? detail::UnscaledNow() : detail::ScaledNow()) + seconds_;
        detail::BeginWait(h, std::move(w));
    }
    bool await_resume() const { return pred_(); }

private:
    std::function<bool()> pred_;
    float seconds_;
    bool unscaled_;
};

// An asynchronous operation (asset load, scene load, web request...).
class WaitFor : public WaitAwaitBase {
public:
    explicit WaitFor(std::shared_ptr<AsyncOperation> op) : op_(std::move(op)) {}
    explicit WaitFor(std::shared_ptr<Coroutine> other) : other_(std::move(other)) {}
    void await_suspend(Routine::Handle h) const {
        WaitState w;
        if (op_) {
            w.kind = WaitKind::Async;
            w.op = op_;
        } else {
            w.kind = WaitKind::OtherRoutine;
            w.other = other_;
        }
        detail::BeginWait(h, std::move(w));
    }

private:
    std::shared_ptr<AsyncOperation> op_;
    std::shared_ptr<Coroutine> other_;
};

}  // namespace engine
