#include "game/liveops/event_run_manager.h"

#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/extensions/game_random.h"

namespace Tolmek_HotFix {

void EventRunManager::Start() {
    int32_t level = PlayerData::data().sceneLevel();
    if (level <= 1 || hasCurrentEvent) return;
    const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(level));
    if (!row || row->randomTime.size() < 2) {
        LogError("SceneLevel " + std::to_string(level) + " 没有 randomTime");
        return;
    }
    // Integer ranges exclude the upper bound.
    nextEventDelay = static_cast<float>(GameRandom::Range(row->randomTime[0], row->randomTime[1]));
    delay_.DoDelayCall(nextEventDelay, [this] { OnEventDue(); });
}

void EventRunManager::OnEventDue() {
    nextEventDelay = -1;
    ++eventsDue;
    Log("随机事件到点");
}

}  // namespace Tolmek_HotFix
