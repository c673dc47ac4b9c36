#pragma once
// What unlocking and jumps use of features that are not built yet: the camera's focus, the second
// floor's stair, the task list, the game passes and the "then" steps of screens that do not exist yet
// (a shop tab, an elf-shop panel, the decoration screen's focus). Each is a named hook that its owner
// sets when it starts; an unset hook does nothing (or answers empty) and is logged once, so a missing
// wire shows. Features that exist (screens by name, the map points, the tables) are called directly.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/math.h"

namespace Tolmek_HotFix {

class UIBase;

// A saved task as the unlock test reads it.
struct TaskRef {
    std::string taskID;
    bool isReceive = false;
};

struct ApproachHooks {
    // The position of MapManager's decoration-group point of that name; empty when there is none
    // (the restaurant installs it).
    static inline constinit engine::Hook<std::optional<engine::Vector3>(const std::string&)> decorationGroupPoint{
        "MapManager.mapPoints.DecorationGroup"};
    // CameraManager.Focus(point, speed).
    static inline constinit engine::Hook<void(engine::Vector3, float)> cameraFocus{"CameraManager.Focus"};
    // The camera adapter's OriginPos; empty while there is no adapter.
    static inline constinit engine::Hook<std::optional<engine::Vector3>()> cameraOriginPos{"CameraAdapter.OriginPos"};
    // StairButton.Instance.LoadFloor2(then).
    static inline constinit engine::Hook<void(std::function<void()>)> loadFloor2{"StairButton.LoadFloor2"};
    // TaskManager.GerCurTaskItemDatas and the saved task list (taskData.taskItemDatas), in stored order.
    static inline constinit engine::Hook<std::vector<TaskRef>()> curTaskItemDatas{"TaskManager.GerCurTaskItemDatas"};
    static inline constinit engine::Hook<std::vector<TaskRef>()> savedTaskItemDatas{"taskData.taskItemDatas"};
    // Whether the player has a pass record of that configuration id; GamePassUI.SetData(that pass).
    static inline constinit engine::Hook<bool(const std::string&)> hasGamePass{"GamePassContainer.gamePasses"};
    static inline constinit engine::Hook<void(UIBase*, const std::string&)> gamePassSetData{"GamePassUI.SetData"};
    // GamePassManager.OpenPass(that pass): its screen, or the ended toast.
    static inline constinit engine::Hook<void(const std::string&)> openGamePass{"GamePassManager.OpenPass"};
    // The "then" steps on the shown screen.
    static inline constinit engine::Hook<void(UIBase*)> evaluateMessageWall{"EvaluateUI.OnMessageWallClicked"};
    static inline constinit engine::Hook<void(UIBase*)> shopProps{"ShopUI.OnPropClicked"};
    static inline constinit engine::Hook<void(UIBase*)> shopWealthDiamond{"ShopUI.OnWealthClicked+JumpToDiamond"};
    static inline constinit engine::Hook<void(UIBase*)> shopWealthGold{"ShopUI.OnWealthClicked+JumpToGold"};
    static inline constinit engine::Hook<void(UIBase*)> shopGrownGiftPack{"ShopUI.OnGrownGiftPackClicked"};
    static inline constinit engine::Hook<void(UIBase*)> activityShopPanel{"ActivityMergeMainUI.OnShopPanelClicked"};
    static inline constinit engine::Hook<void(UIBase*)> elfShopGanLuPanel{"ElfShopUI.OnGanLuPanelClicked"};
    static inline constinit engine::Hook<void(UIBase*)> elfShopGoodsPanel{"ElfShopUI.OnGoodsPanelClicked"};
    // DecorationUI.FocusCorrItem(decorationID).
    static inline constinit engine::Hook<void(UIBase*, const std::string&)> focusDecorationItem{"DecorationUI.FocusCorrItem"};
    // The first locked area (DecorationManager.lockedAreas) whose groupType holds the group, focused by
    // DecorationUI.FocusDecorationAreaAdapter with DecorationAreaAdapter.UnlockClicked on arrival.
    static inline constinit engine::Hook<void(UIBase*, const std::string&)> focusLockedDecorationGroup{
        "DecorationUI.FocusDecorationAreaAdapter"};
};

}  // namespace Tolmek_HotFix
