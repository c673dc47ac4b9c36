#pragma once
// Delayed and repeated calls on the shared routine host.
//
//   Tools::DelayCallOnce::Do(2.0f, [] { ... });          // fire and forget
//   saveCall.DoDelayCall([this] { SaveNextFrame(); });    // a kept handle: re-arming cancels what is pending
//
// A handle is idle or pending. A one-shot handle turns idle just before its callback runs, so the
// callback may re-arm it. Waits use the scaled clock (they stand still at time scale 0; one-frame waits
// still advance). A handle kept by its owner cancels its call when it goes away, so a late call never
// reaches a dead owner; the handle returned by Do is detached and fires whatever happens to it.
#include <functional>
#include <memory>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace Tolmek_HotFix {
class CoroutineMgr;
}

namespace Tolmek_HotFix::Tools {

using BoolCallBack = std::function<bool()>;  // true: stop now

namespace detail {
struct CallSlot {
    engine::CoroutineRef co;
    engine::Ref<CoroutineMgr> host;
    void Cancel();
    bool Pending() const;
    void Started(engine::CoroutineRef c);
};
}  // namespace detail

class CallHandle {
public:
    CallHandle();
    CallHandle(CallHandle&& o) noexcept = default;
    CallHandle& operator=(CallHandle&& o) noexcept;
    CallHandle(const CallHandle&) = delete;
    CallHandle& operator=(const CallHandle&) = delete;
    virtual ~CallHandle();

    bool IsPending() const { return slot_ && slot_->Pending(); }

protected:
    void Cancel() {
        if (slot_) slot_->Cancel();
    }
    std::shared_ptr<detail::CallSlot> slot_;
    bool detached_ = false;
};

class DelayCallOnce : public CallHandle {
public:
    static DelayCallOnce Do(float seconds, std::function<void()> callback = {});
    void DoDelayCall(float seconds, std::function<void()> callback = {});
    virtual void Clear() { Cancel(); }
};

class FrameCallOnce : public CallHandle {
public:
    static FrameCallOnce Do(std::function<void()> callback = {});
    void DoDelayCall(std::function<void()> callback = {});
    virtual void Clear() { Cancel(); }
};

class FrameCall : public CallHandle {
public:
    static FrameCall Do(std::function<void()> callback = {});
    void DoDelayCall(std::function<void()> callback = {});
    void Clear() { ClearDelayCall(); }
    virtual void ClearDelayCall() { Cancel(); }
};

class SecondsLoopCall : public CallHandle {
public:
    static SecondsLoopCall Do(float seconds, BoolCallBack callback);
    void DoDelayCall(float seconds, BoolCallBack callback);
    virtual void Clear() { Cancel(); }

    // One wait of the period per arming, awaited again for every period.
    std::shared_ptr<engine::WaitForSeconds> wait;
};

// Destroys its object `delay` seconds after it is created.
class DelayDestroy : public engine::Cloneable<DelayDestroy> {
public:
    explicit DelayDestroy(float seconds = 3) : delay(seconds) {}
    float delay;
    void Awake() override;
};

// Destroys its object as soon as it is created.
class DestroyOnLoad : public engine::Cloneable<DestroyOnLoad> {
public:
    void Awake() override;
};

}  // namespace Tolmek_HotFix::Tools
