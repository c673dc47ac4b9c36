/*
 * Turns key releases and quick pointer presses into debug actions on the game's managers. Update
 * runs Poll once a frame; Poll calls the managers directly, except for the two hooks, which are
 * filled at the end of the source during static initialisation. The same static phase registers an
 * after-scene-load step that listens for EventGameLoaded, and that event creates the tool. Presses
 * go last to TryShowDebug, whose only state is the time of the last press and a running count.
 */
#include "game/debug/panels/admin_tool.h"

#include "engine/core/load_methods.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/input.h"
#include "game/core/core.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/guide/guide_graph.h"
#include "game/guide/guide_manager.h"
#include "game/liveops/evaluate_manager.h"
#include "game/liveops/task_manager.h"
#include "game/data/player_data.h"
#include "game/managers/game_date_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/restaurant/recipe_manager.h"
#include "game/tools/utils.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

// Both hooks are constinit, so they are ready before dynamic initialisation starts and the Install
// calls below find them constructed.
constinit engine::Hook<void()> AdminTool::updateTaskByTest{"TaskManager.UpdateTaskByTest"};
constinit engine::Hook<void()> AdminTool::addGiftBarrage{"EvaluateManager.AddGiftBarrage"};

void AdminTool::AddGameTime(int gameSeconds) {
    // The run time is advanced first, because the player data is then handed the total read from
    // Core::runTime.
    Core::AddRunTime(static_cast<float>(gameSeconds / GameDateManager::secRate));
    PlayerData::instance().UpdateRunTime(Core::runTime);
}

// A press more than kTapGap after the previous one only restarts the count at 0. The count then
// rises by one per quick press, so a run opens the console on its eleventh press: one to start and
// ten quick ones.
bool AdminTool::TryShowDebug(float now) {
    const bool quick = now - lastClickTime <= kTapGap;
    lastClickTime = now;
    if (!quick) {
        clickCount = 0;
        return false;
    }
    if (++clickCount < kTaps) return false;
    clickCount = 0;
    UIManager::Show(kDebugUI);
    return true;
}

// The key checks are independent, so several keys released in one frame all take effect.
// ItemManager is dereferenced before any check and must exist by the first frame.
void AdminTool::Poll() {
    using engine::Input;
    using K = engine::KeyCode;
    ItemManager& items = *ItemManager::instance();
    if (Input::GetKeyUp(K::O)) AddGameTime(600);
    if (Input::GetKeyUp(K::P)) AddGameTime(3600);
    if (Input::GetKeyUp(K::LeftBracket)) AddGameTime(86400);
    if (Input::GetKeyUp(K::RightBracket)) AddGameTime(2592000);
    if (Input::GetKeyUp(K::U)) {
        if (GameItemBase* diamonds = items.diamondItem()) diamonds->Add(200, true);
        PlayerData::UploadBasePlayerData();
    }
    if (Input::GetKeyUp(K::Q)) {
        SimulationTimer::ServerDate = SimulationTimer::ServerDate.AddDays(1);
        // The time stamp is derived from the date just moved, so the two keep describing the same
        // moment.
        SimulationTimer::NowTimeStamp = static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(SimulationTimer::ServerDate));
    }
    if (Input::GetKeyUp(K::G)) {
        GuideManager::instance()->SkipLine();
        UIManager::ShowMessage("跳过引导");
    }
    if (Input::GetKeyUp(K::T)) updateTaskByTest();
    if (Input::GetKeyUp(K::M)) addGiftBarrage();
    if (Input::GetKeyUp(K::KeypadMultiply)) UIManager::Show(kDebugUI);
    if (Input::GetKeyUp(K::UpArrow)) engine::Time::SetTimeScale(engine::Time::timeScale() + 1);
    if (Input::GetKeyUp(K::DownArrow)) {
        // Slowing down stops at 1: from 3 the steps give 2, 1, 1, so this key cannot freeze the
        // game at 0.
        const float s = engine::Time::timeScale() - 1;
        engine::Time::SetTimeScale(s < 1 ? 1 : s);
    }
    if (Input::GetKeyUp(K::B)) {
        UIManager::ShowMessage("跳转任务到 10001");
        if (!TaskManager::instance()->JumpTo("10001")) {
            engine::Debug::LogWarning("没找到");
            return;  // the later keys and the opener wait for the next frame
        }
    }
    if (Input::GetKeyUp(K::KeypadDivide)) {
        RecipeManager::instance()->UnlockAllRecipes();
        UIManager::ShowMessage("解锁所有菜谱");
    }
    if (Input::GetKeyUp(K::KeypadPlus)) {
        items.AddGold(eGoldSource::None, 1'000'000);
        items.AddDiamond(eDiamondSource::None, 10'000);
        items.AddStrength(eStrengthSource::None, 100);
        for (const char* id : {"5001", "5002", "4001", "3001", "3002", "MA10101"}) items.AddItem(eOtherSource::None, id, 10'000);
    }
    if (Input::PrimaryPressedThisFrame()) TryShowDebug(static_cast<float>(engine::Time::time()));
}

namespace {
// The keys' features that are built answer here.
[[maybe_unused]] const bool kInstalled =
    (AdminTool::updateTaskByTest.Install([] { TaskManager::instance()->UpdateTaskByTest(); }),
     AdminTool::addGiftBarrage.Install([] { EvaluateManager::instance()->AddGiftBarrage(); }), true);

// The game of a debug build carries the tool from the moment it runs (the start-up's scenes come and
// go before that).
[[maybe_unused]] const bool kRegistered =
    engine::LoadMethods::Register(engine::LoadMethods::When::AfterSceneLoad, "AdminTool", [] {
        // The listener stays registered after its first call, so a repeated event must find the
        // existing tool and leave.
        EventManager::AddListener<EventGameLoaded>(EventManager::Listener<EventGameLoaded>([](EventGameLoaded&) {
            if (AdminTool::HasInstance()) return;
            AdminTool::Instance();
            engine::Debug::Log("AdminTool: 调试工具已就绪");
        }));
    });
}  // namespace

}  // namespace Tolmek_HotFix
