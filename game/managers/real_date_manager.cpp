/*
 * Keeps the new-day listeners in one list and runs them when told to. Adding and removing both go
 * by callback equality, so a listener is listed once.
 */
#include "game/managers/real_date_manager.h"

#include <algorithm>

namespace Tolmek_HotFix {

void RealDateManager::RegisterEvents_Day(const DayCallback& callback) {
    if (std::find(_listners.begin(), _listners.end(), callback) != _listners.end()) return;
    _listners.push_back(callback);
}

void RealDateManager::RemoveEvents_Day(const DayCallback& callback) {
    auto it = std::find(_listners.begin(), _listners.end(), callback);
    if (it != _listners.end()) _listners.erase(it);
}

void RealDateManager::DispatchEvents_Day() {
    // A copy: a listener may register or remove listeners while the day is announced.
    auto listeners = _listners;
    // A listener removed during the run is still called this time, and one added meanwhile waits
    // for the next dispatch.
    for (auto& cb : listeners) {
        try {
            cb();
        } catch (const std::exception& e) {
            LogException(e);
        } catch (...) {
            LogError("day listener failed with an unknown exception");
        }
    }
}

}  // namespace Tolmek_HotFix
