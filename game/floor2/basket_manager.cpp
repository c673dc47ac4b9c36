#include "game/floor2/basket_manager.h"

#include <algorithm>

#include "game/data/player_data.h"
#include "game/managers/simulation_timer.h"

namespace Tolmek_HotFix {

int64_t BasketManager::CaculateOfflineLingShi() {
    int64_t lastSeen = PlayerData::data().offlineTime();
    int64_t now = SimulationTimer::RealTimeStamp();
    if (lastSeen <= 0 || now <= lastSeen || houseElfRates.empty()) return 0;
    double minutes = static_cast<double>(now - lastSeen) / 60000.0;
    double made = 0;
    for (double rate : houseElfRates) made += rate * minutes;
    int64_t room = std::max<int64_t>(0, capacity - stones);
    int64_t added = std::min<int64_t>(room, static_cast<int64_t>(made));
    stones += added;
    return added;
}

}  // namespace Tolmek_HotFix
