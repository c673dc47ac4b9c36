/*
 * Arms, cancels and ends delayed calls as routines on the shared host. Arming clears what is
 * pending, notes the host in the slot, then starts a routine whose ref Started keeps. The handle
 * shares its slot with any routine that can end by itself, so that routine can mark the handle
 * idle even after the handle has been moved.
 */
#include "game/core/delay_calls.h"

#include "engine/core/runtime.h"
#include "game/core/coroutine_mgr.h"

namespace Tolmek_HotFix::Tools {

namespace detail {

void CallSlot::Cancel() {
    if (!co) return;
    // A host gone with its runtime has taken its routines with it.
    if (CoroutineMgr* h = host.get(); h && !co->IsDone()) h->DoStopCoroutine(co);
    co.reset();
    host.reset();
}

bool CallSlot::Pending() const { return co && !co->IsDone() && host; }

void CallSlot::Started(engine::CoroutineRef c) {
    // A routine that ended inside StartCoroutine (or could not start) leaves the handle idle.
    if (c && !c->IsDone()) co = std::move(c);
}

}  // namespace detail

namespace {

engine::Routine OnceAfterSeconds(std::shared_ptr<detail::CallSlot> slot, float seconds, std::function<void()> cb) {
    co_await engine::WaitForSeconds(seconds);
    slot->co.reset();  // idle again before the call, so the callback may re-arm
    slot->host.reset();
    if (cb) cb();
}

engine::Routine OnceNextFrame(std::shared_ptr<detail::CallSlot> slot, std::function<void()> cb) {
    co_await engine::NextFrame{};
    slot->co.reset();
    slot->host.reset();
    if (cb) cb();
}

// Ends only by being stopped, so it needs no slot to mark idle.
engine::Routine EveryFrame(std::function<void()> cb) {
    while (true) {
        co_await engine::NextFrame{};
        if (cb) cb();
    }
}

engine::Routine EveryPeriod(std::shared_ptr<detail::CallSlot> slot, std::shared_ptr<engine::WaitForSeconds> wait,
                            BoolCallBack cb) {
    while (true) {
        co_await *wait;
        // An empty callback never answers true, so the loop then goes on until it is cancelled.
        if (cb && cb()) {
            slot->co.reset();  // this routine is the one ending
            slot->host.reset();
            co_return;
        }
    }
}

CoroutineMgr* Arm(detail::CallSlot& slot) {
    CoroutineMgr* host = CoroutineMgr::Instance();
    slot.host = host;
    return host;
}

}  // namespace

CallHandle::CallHandle() : slot_(std::make_shared<detail::CallSlot>()) {}

CallHandle& CallHandle::operator=(CallHandle&& o) noexcept {
    if (this != &o) {
        // A detached handle lets its call go on when it is overwritten; a kept one cancels it
        // first. The moved-from handle has no slot left, which is why every DoDelayCall checks for
        // one.
        if (!detached_) Cancel();
        slot_ = std::move(o.slot_);
        // The flag comes along too: a kept member assigned from Do no longer cancels in its
        // destructor.
        detached_ = o.detached_;
    }
    return *this;
}

CallHandle::~CallHandle() {
    // Cancelling works through the host, so it is skipped when no runtime is current.
    if (!detached_ && engine::Runtime::TryCurrent()) Cancel();
}

DelayCallOnce DelayCallOnce::Do(float seconds, std::function<void()> callback) {
    DelayCallOnce h;
    h.detached_ = true;
    h.DoDelayCall(seconds, std::move(callback));
    return h;
}

void DelayCallOnce::DoDelayCall(float seconds, std::function<void()> callback) {
    if (!slot_) slot_ = std::make_shared<detail::CallSlot>();
    // Re-arming starts the full wait anew: a 2-second call armed again after 1.5 seconds fires
    // about 3.5 seconds after the first arming.
    Clear();
    CoroutineMgr* host = Arm(*slot_);
    slot_->Started(host->DoCoroutine(OnceAfterSeconds(slot_, seconds, std::move(callback))));
}

FrameCallOnce FrameCallOnce::Do(std::function<void()> callback) {
    FrameCallOnce h;
    h.detached_ = true;
    h.DoDelayCall(std::move(callback));
    return h;
}

void FrameCallOnce::DoDelayCall(std::function<void()> callback) {
    if (!slot_) slot_ = std::make_shared<detail::CallSlot>();
    Clear();
    CoroutineMgr* host = Arm(*slot_);
    slot_->Started(host->DoCoroutine(OnceNextFrame(slot_, std::move(callback))));
}

FrameCall FrameCall::Do(std::function<void()> callback) {
    FrameCall h;
    h.detached_ = true;
    h.DoDelayCall(std::move(callback));
    return h;
}

void FrameCall::DoDelayCall(std::function<void()> callback) {
    if (!slot_) slot_ = std::make_shared<detail::CallSlot>();
    ClearDelayCall();
    CoroutineMgr* host = Arm(*slot_);
    slot_->Started(host->DoCoroutine(EveryFrame(std::move(callback))));
}

SecondsLoopCall SecondsLoopCall::Do(float seconds, BoolCallBack callback) {
    SecondsLoopCall h;
    h.detached_ = true;
    h.DoDelayCall(seconds, std::move(callback));
    return h;
}

void SecondsLoopCall::DoDelayCall(float seconds, BoolCallBack callback) {
    if (!slot_) slot_ = std::make_shared<detail::CallSlot>();
    // A routine armed earlier may still be waiting at this point; its own pointer keeps its wait
    // alive until Clear stops it.
    wait = std::make_shared<engine::WaitForSeconds>(seconds);
    Clear();
    CoroutineMgr* host = Arm(*slot_);
    slot_->Started(host->DoCoroutine(EveryPeriod(slot_, wait, std::move(callback))));
}

// The delay is read once, here; changing it afterwards has no effect on the destruction.
void DelayDestroy::Awake() { engine::Object::Destroy(gameObject(), delay); }

void DestroyOnLoad::Awake() { engine::Object::Destroy(gameObject()); }

}  // namespace Tolmek_HotFix::Tools
