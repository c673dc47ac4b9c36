#pragma once
// The garden: the live record and its load and save, the daily reset, task progress, the sticker
// bookkeeping, the red dots, the icon of a cell event, and the current garden activity.
//
//   GardenManager::UpdateTaskProgress(7, 120);   // the task hub forwards every progress report
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/hook.h"
#include "game/configs/configs.h"
#include "game/garden/garden_data.h"

namespace engine {
class Image;
}

namespace Tolmek_HotFix {

class LoaderBase;

class GardenManager {
public:
    // The tutorial counts as finished from this step on.
    static constexpr const char* kGuideFinishedStep = "1107";
    static constexpr const char* kSystemId = "44";

    // The live record of the save document.
    static GardenData& gardenData();
    static bool IsPlay() { return gardenData().IsPlay(); }

    // Loads the record from its save text and completes it: album pages, shop entries (owned
    // decorations count as bought), first tasks, a map; a round left on its last cell is ended.
    static void DeSerialize(const std::string& content);
    // Writes PB_GardenData of the live document.
    static void Serialize();
    // The daily reset: dice counters to 0 and three new tasks. Requests no save.
    static void RefreshData();
    // Progress of the current tasks of that type (the task hub's type numbers); always saves.
    static void UpdateTaskProgress(int32_t taskType, int32_t amount);
    // Adds that sticker to the album (saved with the roll that found it).
    static void AddSticker(const Configs::CLStickersItem* row);
    // Adds a random sticker not owned yet; null when every sticker is owned.
    static const Configs::CLStickersItem* AddSticker();
    // The icon of a cell event into `image`.
    static void SetEventImage(const std::vector<std::string>& eventSplit, const Configs::CLEventsItem* eventCfg,
                              engine::Image* image, LoaderBase& loader);
    // Registers the three garden red dots (a key registered already keeps its node).
    static void InitRedDot();

    // Sticker rows by type, the types in the order they first occur in the table.
    static std::vector<std::pair<int32_t, std::vector<const Configs::CLStickersItem*>>> stickerCfgs;
    static const std::vector<const Configs::CLStickersItem*>* StickersOf(int32_t type);

    // The next stage of the album: the first "G067" threshold above the last one taken, with its
    // "G068" reward; after the last stage the last threshold and no reward.
    struct StageReward {
        int32_t threshold = 0;
        std::optional<std::string> reward;
    };
    static StageReward GetStageReward();

    // Red-dot answers.
    static bool HasTaskToReceive();
    static bool HasStickerReward();
    static bool HasDice();

    // The current garden activity's Activity row id, or none. Until the activity manager binds
    // it: the first type-3 row whose window holds the real time and whose level is reached.
    static engine::Hook<std::optional<std::string>()> curActivity;
    static std::optional<std::string> ActivityByDate();
    static const Configs::ActivityItem* CurrentActivity();

    // The garden tutorial, driven by the guide line: it runs while the saved step is before
    // kGuideFinishedStep; its steps are saved through RecordGuide. The board asks TryGuide on show.
    static engine::Hook<void(std::function<void()>)> tryGuide;  // GardenGuideManager.TryGuide
    static bool GuideFinished();
    static void RecordGuide(const std::string& step);

    // The coin item every landing pays ("G061"), "1006" without the row.
    static std::string CoinItemId();

    static void ResetForTests();
};

}  // namespace Tolmek_HotFix
