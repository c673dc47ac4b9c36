/*
 * Keeps the random event schedule turning: a drawn delay, then a weighted draw of the event kind,
 * then either a quiz visit or another delay. curEvent is the lock between the two halves, since
 * Start arms nothing while it is set.
 */
#include "game/liveops/event_run_manager.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/decoration/store_ui.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/extensions/game_random.h"
#include "game/liveops/event_qa_manager.h"

namespace Tolmek_HotFix {

namespace {

// Looked up afresh on each call, so a level gained during the delay already decides the draw; null
// when the table has no such row.
const Configs::SceneLevelItem* LevelRow() { return Configs::Get_SceneLevel(std::to_string(PlayerData::data().sceneLevel())); }

}  // namespace

void EventRunManager::Start() {
    if (PlayerData::data().sceneLevel() <= 1 || !curEvent.empty()) return;
    const Configs::SceneLevelItem* row = LevelRow();
    if (!row || row->randomTime.size() < 2) {
        LogError("SceneLevel " + std::to_string(PlayerData::data().sceneLevel()) + " 没有 randomTime");
        return;
    }
    duration = static_cast<float>(GameRandom::Range(row->randomTime[0], row->randomTime[1]));
    armed_ = true;
    delay_.DoDelayCall(duration, [this] {
        // Lowered before the draw, because the draw may call Start again and raise it; lowering it
        // afterwards would hide the newly armed event.
        armed_ = false;
        RandomEventType();
    });
}

void EventRunManager::RandomEventType() {
    std::vector<std::pair<std::string, int32_t>> weights;
    if (const Configs::SceneLevelItem* row = LevelRow())
        for (const std::string entry : row->randomType) {
            const size_t colon = entry.find(':');
            if (colon == std::string::npos) continue;
            try {
                // "randomQA:30" becomes the pair randomQA and 30. An entry without a colon is
                // skipped silently, a bad number is logged and skipped.
                weights.emplace_back(entry.substr(0, colon), std::stoi(entry.substr(colon + 1)));
            } catch (const std::exception&) {
                LogError("randomType 配置错误: " + entry);
            }
        }
    curEvent = weights.empty() ? std::string() : IEnumerableExtensions::mWeightRandom(weights, std::string());
    Log("随机事件: " + curEvent);
    if (curEvent == kRandomQA) {
        // EventQAManager::Start checks curEvent, so it must be set before this call.
        EventQAManager::instance()->Start();
        return;
    }
    // An id the game has no event for would otherwise hold the schedule for the rest of the run.
    if (!curEvent.empty()) LogError("随机事件类型未实现: " + curEvent);
    curEvent.clear();
    Start();
}

namespace {
// The comma expression discards Install's result and yields true. This entry draws an event at
// once, without the delay.
[[maybe_unused]] const bool kInstalled = (StoreUI::randomEventType.Install([] { EventRunManager::instance()->RandomEventType(); }), true);
}  // namespace

}  // namespace Tolmek_HotFix
