#pragma once
// What the main screen asks of features that bind themselves when they are built: the tasks, the shop,
// the passes, the live-ops records, the second floor and the scores. Each hook answers "nothing to
// show" until its owner binds it, so the main screen runs with any set of features.
//
//   MainUIHooks::newRecipeCount.Install([] { return RecipeManager::instance()->GetNewRecipeCount(); });
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"

namespace engine {
class GameObject;
}

namespace Tolmek_HotFix {

class UIBase;

// An open task of the current chapter as the task button shows it.
struct MainTask {
    std::string taskID;
    std::string text;   // text key, "{num}" filled in
    int type = 0;
    std::string num;    // the goal cell
    int64_t progress = 0;
    bool isMeets = false;
    bool isReceive = false;
};

// The blessing record against its level row.
struct BlessState {
    int64_t serverTable = 0;
    std::string level;   // BlessLevel row
    int freePrayTimes = 0;
};

// Until the task feature binds its list: the first three tasks of the first chapter of the task table,
// with nothing done yet (what a new player has).
std::vector<MainTask> FirstChapterTasks();
// Until the passes bind their choice: the pass of a kind (1 common, 2 clothes) whose window holds now.
std::string CurrentPassOfType(int type);

struct MainUIHooks {
    template <typename T>
    using H = engine::Hook<T>;

    // Tasks: at most three open tasks of the current chapter, in stored order; whether the chapter is the last.
    static inline constinit H<std::vector<MainTask>()> curTasks{"TaskManager.GerCurTaskItemDatas", &FirstChapterTasks};
    static inline constinit H<bool()> isMaxChapter{"TaskManager.CheckIsMaxChapter", [] { return false; }};

    // Scores of the store-upgrade light.
    static inline constinit H<int64_t()> employeeScore{"EmployeeManager.TotalScore", [] { return int64_t{0}; }};
    static inline constinit H<int64_t()> recipeScore{"RecipeManager.GetRecipeScore", [] { return int64_t{0}; }};
    static inline constinit H<int64_t()> environmentScore{"DecorationManager.EnvScore", [] { return int64_t{0}; }};

    // Red-dot answers.
    static inline constinit H<bool()> evaluateHasReward{"EvaluateManager.HasRewardToFetch", [] { return false; }};
    static inline constinit H<int()> newRecipeCount{"RecipeManager.GetNewRecipeCount", [] { return 0; }};
    static inline constinit H<bool()> shopHasFree{"ShopManager.HasFreeGoods", [] { return false; }};
    static inline constinit H<bool()> growFundReceivable{"ShopManager.CheckGrowFundIsReceive", [] { return false; }};
    static inline constinit H<bool()> growFundFinished{"ShopData.growFundFinished", [] { return false; }};
    static inline constinit H<bool(const std::string&)> passHasReward{"GamePassManager.HasRewardToFetch",
                                                                     [](const std::string&) { return false; }};
    static inline constinit H<bool()> mergeActivityTaskReceivable{"MergeOrderActivity.HasTaskToReceive",
                                                                 [] { return false; }};
    static inline constinit H<int64_t()> mergeActivityEndGameTime{"MergeOrderActivity.EndGameTime",
                                                                 [] { return int64_t{0}; }};
    static inline constinit H<bool()> employeeHasNewSkin{"EmployeeManager.HasNewSkin", [] { return false; }};
    static inline constinit H<bool()> dailyBlessCanFetch{"DailyBlessData.CanFetch", [] { return false; }};
    static inline constinit H<bool()> elfHasUnread{"Floor2Data.Elf.HasUnread", [] { return false; }};

    // Entry buttons.
    static inline constinit H<std::optional<BlessState>()> blessState{"BlessData", [] {
        return std::optional<BlessState>{};
    }};
    static inline constinit H<bool()> trySSP1001{"ShopSpecialGiftManager.TrySSP1001", [] { return false; }};
    static inline constinit H<bool()> trySGC1001{"ShopSpecialGiftManager.TrySGC1001", [] { return false; }};
    static inline constinit H<void()> tryShowSSP1001{"ShopSpecialGiftManager.TryShowSSP1001"};
    static inline constinit H<void()> tryShowSGC1001{"ShopSpecialGiftManager.TryShowSGC1001"};
    // The Activity row of the current garden-type activity; empty when none is current.
    static inline constinit H<std::optional<std::string>()> gardenActivity{"ActivityManager.GetCurActivity(TypeC)", [] {
        return std::optional<std::string>{};
    }};
    // The ids of the current common and clothes passes, for the two pass buttons.
    static inline constinit H<std::string()> commonGamePassId{"ActivityUtils.CommonGamePassId",
                                                             [] { return CurrentPassOfType(1); }};
    static inline constinit H<std::string()> skinGamePassId{"ActivityUtils.SkinGamePassId",
                                                           [] { return CurrentPassOfType(2); }};
    // Appends a new pass record of that configuration id to the player's pass list.
    static inline constinit H<void(const std::string&)> createGamePass{"GamePass.CreateNew"};
    // The ids of the current sign-gift packs, in order; and a pack's data handed to its entry.
    static inline constinit H<std::vector<std::string>()> signGiftPacks{"ShopManager.GetSignGiftData", [] {
        return std::vector<std::string>{};
    }};
    static inline constinit H<void(engine::GameObject*, const std::string&)> shopGiftEnterSetData{
        "ShopGiftEnter.SetData", [](engine::GameObject*, const std::string&) {}};
    static inline constinit H<void(UIBase*)> shopGrowFundTab{"ShopUI.OnGrowFundClicked"};

    // Around the show.
    static inline constinit H<void()> offlineTryPopUp{"OfflineUI.TryPopUp", [] {}};
    static inline constinit H<void()> queryOrderByLogin{"PayManager.QueryOrderByLogin", [] {}};
    static inline constinit H<void()> floor2CheckRedPoint{"Floor2Manager.CheckNeedShowRedPoint", [] {}};
    static inline constinit H<void()> exitFloor2{"ExtensionSceneManager.ExitFloor2"};
};

}  // namespace Tolmek_HotFix
