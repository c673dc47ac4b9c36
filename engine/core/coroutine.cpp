/*
 * Decides which coroutine frame runs next when a waiting routine awaits another, ends or throws,
 * and passes its waits to the current Runtime. A nested routine borrows its caller's record, so a
 * failure or stop request reaches the whole chain.
 */
#include "engine/core/coroutine.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // Jumps straight back to the awaiting caller, unless the shared record has failed or been
    // stopped: then nothing resumes, so the caller does not run on after a child that threw.
    if (p.continuation && !(p.record && (p.record->failed || p.record->stopRequested))) return p.continuation;
    if (!p.continuation && p.record) p.record->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    Debug::LogCurrentException("waiting routine");
    if (record) record->failed = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    child.promise().record = parent.promise().record;
    child.promise().continuation = parent;
    return child;
}

namespace detail {

void BeginWait(Routine::Handle h, WaitState&& w) {
    CoroutineRecord* rec = h.promise().record;
    if (!rec) {
        Debug::LogError("a waiting routine was awaited without StartCoroutine; it will never resume");
        return;
    }
    Runtime::Current().BeginWait(rec, h, std::move(w));
}

int64_t FrameCount() { return Runtime::Current().frameCount(); }
int64_t FixedStepCount() { return Runtime::Current().fixedStepCount(); }
double ScaledNow() { return Runtime::Current().time(); }
double UnscaledNow() { return Runtime::Current().unscaledTime(); }

}  // namespace detail
}  // namespace engine
