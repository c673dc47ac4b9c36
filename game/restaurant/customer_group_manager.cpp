#include "game/restaurant/customer_group_manager.h"

namespace Tolmek_HotFix {

void CustomerGroupManager::Run() {
    if (hallSpawnerRunning && roomSpawnerRunning) return;
    hallSpawnerRunning = true;
    roomSpawnerRunning = true;
    Log("顾客生成开始");
}

}  // namespace Tolmek_HotFix
