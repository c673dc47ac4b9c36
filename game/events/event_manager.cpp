/*
 * Defines the bus's shared payloads, the count of event classes with listeners, and the list of
 * reset actions that Track fills, one per class on its first subscription. ResetForTests runs them
 * all and joins the engine's Game reset floor during static initialization.
 */
#include "game/events/event_manager.h"

#include "engine/core/resets.h"

namespace Tolmek_HotFix {

Tolmek_HotFix::EventRefreshGold EventManager::eventRefreshGold;
Tolmek_HotFix::EventRefreshDiamond EventManager::eventRefreshDiamond;
Tolmek_HotFix::EventRefreshStrength EventManager::eventRefreshStrength;
Tolmek_HotFix::EventRefreshHeart EventManager::eventRefreshHeart;
Tolmek_HotFix::EventRefreshSpireme EventManager::eventRefreshSpireme;
Tolmek_HotFix::EventRefreshMaxHeart EventManager::eventRefreshMaxHeart;
Tolmek_HotFix::EventRefreshEmployeeUpgrade EventManager::eventRefreshEmployeeUpgrade;
Tolmek_HotFix::EventRefreshEmployeeAdvanced EventManager::eventRefreshEmployeeAdvanced;
Tolmek_HotFix::EventRefreshScratchShovel EventManager::eventRefreshScratchShovel;
Tolmek_HotFix::EventRefreshScratchStamp EventManager::eventRefreshScratchStamp;
Tolmek_HotFix::EventRefreshActivityCoin EventManager::eventRefreshActivityCoin;
Tolmek_HotFix::EventRefreshActivityStuff EventManager::eventRefreshActivityStuff;
Tolmek_HotFix::EventGameItemChange EventManager::eventGameItemChange;
Tolmek_HotFix::EventShopStateChanged EventManager::eventShopStateChanged;

int& EventManager::EntryCounter() {
    static int n = 0;
    return n;
}

std::vector<std::function<void()>>& EventManager::Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}

void EventManager::ResetForTests() {
    // Each action empties one class's list. The actions stay in Resets because Track adds a
    // class's action just once per process; clearing them would leave that class out of later
    // resets.
    for (auto& reset : Resets()) reset();
    EntryCounter() = 0;
    // Shared payloads outlive a dispatch, so this one would keep pointing at the last item sent.
    eventGameItemChange.data = nullptr;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Game, &EventManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
