/*
 * Runs the registered callback lists per frame, after the frame and once a second, and moves the
 * play clock forward. Each list runs only while GameLoaded is set; the clock also needs canTick.
 * Awake starts the one-second routine on the shared routine host, while Update and LateUpdate are
 * driven by the engine on the component itself.
 */
#include "game/core/core.h"

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "game/core/coroutine_mgr.h"

namespace Tolmek_HotFix {

double Core::runTime = 0;
// The division is in whole numbers and exact: 36000 / 144 = 250, so totalRunTime starts at 250
// with runTime at 0.
float Core::baseTime = static_cast<float>(36000 / Core::kSecRate);
bool Core::GameLoaded = false;
bool Core::canTick = false;
Core::List Core::UpdateAction;
Core::List Core::LateUpdateAction;
Core::List Core::SecondUpdateAction;
std::function<void(double)> Core::runTimeChanged;

void Core::Add(List& list, const Callback& cb) { NorraModules::SnapshotAdd(list, cb); }

void Core::Remove(List& list, const Callback& cb) { NorraModules::SnapshotRemoveLast(list, cb); }

void Core::Run(const List& list) {
    // The copy keeps this run's list alive even if a callback replaces the stored one.
    List snapshot = list;
    if (!snapshot) return;
    for (const Callback& cb : *snapshot) cb();
}

void Core::LogicSecondUpdate() {
    if (GameLoaded) Run(SecondUpdateAction);
}

engine::Routine Core::DoSecondUpdate() {
    engine::WaitForSeconds wait(1.0f);
    while (true) {
        co_await wait;
        try {
            // A throw skips the callbacks after it for this second; they get their turn again at
            // the next one.
            LogicSecondUpdate();
        } catch (...) {
            // One failing callback must not stop the seconds for good.
            engine::Debug::LogCurrentException("Core one-second list");
        }
    }
}

void Core::Awake() { CoroutineMgr::Instance()->StartCoroutine(DoSecondUpdate()); }

void Core::Update() {
    if (!GameLoaded) return;
    Run(UpdateAction);
    // Read after the callbacks, so one that calls CanTick(false) stops the clock in this same
    // frame.
    if (!canTick) return;
    runTime += static_cast<double>(engine::Time::deltaTime());
    if (runTimeChanged) runTimeChanged(runTime);
}

void Core::LateUpdate() {
    if (GameLoaded) Run(LateUpdateAction);
}

void Core::ResetForTests() {
    runTime = 0;
    GameLoaded = false;
    canTick = false;
    UpdateAction.reset();
    LateUpdateAction.reset();
    SecondUpdateAction.reset();
    runTimeChanged = nullptr;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &Core::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
