#pragma once
// What unlocking and jumps use of features that are not built yet: the camera's focus, the second
// floor's stair, the task list, the game passes and the "then" steps of screens that do not exist yet
// (a shop tab, an elf-shop panel, the decoration screen's focus). Each is a named hook that its owner
// sets when it starts; an unset hook does nothing (or answers empty) and is logged once, so a missing
// wire shows. Features that exist (screens by name, the map points, the tables) are called directly.
#include <functional>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Tolmek_HotFix {

class UIBase;

template <typename Sig>
class PendingHook;

template <typename R, typename... A>
class PendingHook<R(A...)> {
public:
    explicit PendingHook(const char* name) : name_(name) {}
    std::function<R(A...)> fn;

    R operator()(A... args) const {
        if (fn) return fn(args...);
        if (!warned_) {
            warned_ = true;
            engine::Debug::LogWarning(std::string("未接入: ") + name_);
        }
        if constexpr (!std::is_void_v<R>) return R{};
    }
    void Reset() {
        fn = nullptr;
        warned_ = false;
    }
    const char* name() const { return name_; }

private:
    const char* name_;
    mutable bool warned_ = false;
};

// A saved task as the unlock test reads it.
struct TaskRef {
    std::string taskID;
    bool isReceive = false;
};

struct ApproachHooks {
    // CameraManager.Focus(point, speed).
    static inline PendingHook<void(engine::Vector3, float)> cameraFocus{"CameraManager.Focus"};
    // The camera adapter's OriginPos; empty while there is no adapter.
    static inline PendingHook<std::optional<engine::Vector3>()> cameraOriginPos{"CameraAdapter.OriginPos"};
    // StairButton.Instance.LoadFloor2(then).
    static inline PendingHook<void(std::function<void()>)> loadFloor2{"StairButton.LoadFloor2"};
    // TaskManager.GerCurTaskItemDatas and the saved task list (taskData.taskItemDatas), in stored order.
    static inline PendingHook<std::vector<TaskRef>()> curTaskItemDatas{"TaskManager.GerCurTaskItemDatas"};
    static inline PendingHook<std::vector<TaskRef>()> savedTaskItemDatas{"taskData.taskItemDatas"};
    // Whether the player has a pass record of that configuration id; GamePassUI.SetData(that pass).
    static inline PendingHook<bool(const std::string&)> hasGamePass{"GamePassContainer.gamePasses"};
    static inline PendingHook<void(UIBase*, const std::string&)> gamePassSetData{"GamePassUI.SetData"};
    // The "then" steps on the shown screen.
    static inline PendingHook<void(UIBase*)> evaluateMessageWall{"EvaluateUI.OnMessageWallClicked"};
    static inline PendingHook<void(UIBase*)> shopProps{"ShopUI.OnPropClicked"};
    static inline PendingHook<void(UIBase*)> shopWealthDiamond{"ShopUI.OnWealthClicked+JumpToDiamond"};
    static inline PendingHook<void(UIBase*)> shopWealthGold{"ShopUI.OnWealthClicked+JumpToGold"};
    static inline PendingHook<void(UIBase*)> shopGrownGiftPack{"ShopUI.OnGrownGiftPackClicked"};
    static inline PendingHook<void(UIBase*)> activityShopPanel{"ActivityMergeMainUI.OnShopPanelClicked"};
    static inline PendingHook<void(UIBase*)> elfShopGanLuPanel{"ElfShopUI.OnGanLuPanelClicked"};
    static inline PendingHook<void(UIBase*)> elfShopGoodsPanel{"ElfShopUI.OnGoodsPanelClicked"};
    // DecorationUI.FocusCorrItem(decorationID).
    static inline PendingHook<void(UIBase*, const std::string&)> focusDecorationItem{"DecorationUI.FocusCorrItem"};
    // The first locked area (DecorationManager.lockedAreas) whose groupType holds the group, focused by
    // DecorationUI.FocusDecorationAreaAdapter with DecorationAreaAdapter.UnlockClicked on arrival.
    static inline PendingHook<void(UIBase*, const std::string&)> focusLockedDecorationGroup{
        "DecorationUI.FocusDecorationAreaAdapter"};

    static void ResetForTests() {
        cameraFocus.Reset();
        cameraOriginPos.Reset();
        loadFloor2.Reset();
        curTaskItemDatas.Reset();
        savedTaskItemDatas.Reset();
        hasGamePass.Reset();
        gamePassSetData.Reset();
        evaluateMessageWall.Reset();
        shopProps.Reset();
        shopWealthDiamond.Reset();
        shopWealthGold.Reset();
        shopGrownGiftPack.Reset();
        activityShopPanel.Reset();
        elfShopGanLuPanel.Reset();
        elfShopGoodsPanel.Reset();
        focusDecorationItem.Reset();
        focusLockedDecorationGroup.Reset();
    }
};

}  // namespace Tolmek_HotFix
