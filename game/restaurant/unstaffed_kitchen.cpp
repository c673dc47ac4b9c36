/*
 * Cooks the open orders marked autoCook frame by frame: Run starts a coroutine that passes each
 * frame's time to Cook, which counts the dishes down until Stop ends the loop.
 */
#include "game/restaurant/unstaffed_kitchen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "game/core/coroutine_mgr.h"
#include "game/restaurant/menu.h"

namespace Tolmek_HotFix {

constinit engine::Hook<bool()> UnstaffedKitchen::chefsAtWork{"EmployeeManager.chefsAtWork", [] { return false; }};

void UnstaffedKitchen::Run() {
    // Without this, a second Run would leave two loops cooking at double speed.
    Stop();
    loop_ = CoroutineMgr::Instance()->DoCoroutine(Loop());
}

void UnstaffedKitchen::Stop() {
    // With no manager left, only the handle is dropped.
    if (loop_ && CoroutineMgr::HasInstance()) CoroutineMgr::Instance()->DoStopCoroutine(loop_);
    loop_.reset();
}

void UnstaffedKitchen::Cook(float seconds) {
    if (chefsAtWork()) return;
    // A copy: a finished dish may free its panel and reorder the open orders.
    std::vector<std::shared_ptr<Menu>> open = MenuManager::instance()->Menus;
    for (const auto& menu : open) {
        if (!menu || !menu->autoCook) continue;
        std::vector<std::shared_ptr<Dishes>> dishes = menu->dishesGroup;
        for (const auto& d : dishes) {
            if (!d || d->occupied || d->LeftTime == 0) continue;
            // Clamping lands exactly on 0, which the checks above and below compare with: 0.01
            // left minus 0.016 gives 0, not -0.006.
            d->LeftTime = std::max(0.0f, d->LeftTime - seconds);
            if (d->LeftTime == 0) d->CookDone();
        }
    }
}

engine::Routine UnstaffedKitchen::Loop() {
    while (true) {
        engine::NextFrame next;
        co_await next;
        Cook(engine::Time::deltaTime());
    }
}

}  // namespace Tolmek_HotFix
