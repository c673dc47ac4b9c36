#pragma once
// Decorations: unlocking and placing them by slot, areas, suits, the three scores and the records
// in the save (decoration_manager.cpp); the lock signs, group locators and placed objects in the
// scene (decoration_scene.cpp).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"

#include "game/core/singleton.h"
#include "game/decoration/decoration_data.h"

namespace Tolmek_HotFix {

class DecorationAreaAdapter;
class DecorationGroupLocator;
class UIBase;

class DecorationManager : public Singleton<DecorationManager> {
public:
    // The live records of the save.
    static DecorationItemDatas& decorationItems();
    static std::unique_ptr<DecorationAreaData>& areaData();

    static DecorationItemData* GetDecorationItemData(const std::string& id);
    // Owned for a repeat reward: a record of the id that is unlocked and whose group is unlocked.
    bool IsDecorationOwned(const std::string& id);

    // Owns the decoration; places it at once (replacing its slot's) when it can be placed.
    void UnlockDecorationData(const std::string& id);
    // Puts an owned, placeable decoration in use in its slot.
    void ChangeDecoration(DecorationItemData* record);
    void UnlockRegion(const std::string& areaKey);
    // UnlockDecorationData for every decoration of a group gift, in order.
    void OpenDecorationSuit(const std::string& giftKey);
    // Sums the scores of the owned decorations into the progress counters.
    void CaculateScores();

    static void DeSerializeCloudData(const std::string& items, const std::string& areas);
    // The older per-key device layout.
    static void DeSerializeLocalData();
    static void Serialize();
    // The areas treated as locked at load, then Init and Save of every record.
    static void InitDecorationItems();
    // By group type, cost type, then id.
    static void SortDecorationItems();

    // The areas locked when the save was loaded; each gets a lock sign.
    static inline std::vector<std::string> lockedRegion;
    std::vector<engine::Ref<DecorationAreaAdapter>> lockedAreas;
    std::vector<engine::Ref<DecorationGroupLocator>> decorationGroupLocators;
    // The decoration screen is open (the camera may then travel further down and left).
    bool IsEditorMode = false;

    // Scene side. Collects the locators, loads a lock sign per locked area and calls back once
    // every sign is in (at once when none is locked; a sign that has not come within
    // LockSignWaitSeconds is given up, logged), then loads the decorations in use.
    void LoadScene(std::function<void()> callback);
    static constexpr const char* kLocatorRoot = "DecorationLocators";
    // The Global row whose const3 bounds the wait for the lock signs, in seconds.
    static constexpr const char* kLockSignWaitRow = "G901";
    static constexpr float kDefaultLockSignWait = 10;
    static float LockSignWaitSeconds();

    // Loads an asset under the map root through the manager's loader; gives one back.
    void Load(const std::string& key, std::function<void(engine::GameObject*)> callback);
    void Release(engine::GameObject* obj);
    void ActiveGroupLocator(const std::string& groupType);
    void ShowGroupLocators();
    void HideGroupLocators();
    void Selected(DecorationGroupLocator* locator);
    // Loads the decorations in use one by one (a frame apart in fast mode, three otherwise).
    void LoadMainDecorations(bool fastMode, std::function<void()> callback = nullptr);
    void StopLoadDecs();
    bool IsLoadingDecs() const { return static_cast<bool>(loadRoutine_); }
    // Leaving the ground floor: the street and every placed object go; the records stay in use.
    void ReleaseMainDecraotions();

    // The decoration screen's part, not built yet: its shown instance and its focus calls.
    static engine::Hook<UIBase*()> shownDecorationUI;
    static engine::Hook<void(UIBase*, DecorationAreaAdapter*, std::function<void()>)> focusDecorationAreaAdapter;
    static engine::Hook<void(UIBase*)> showEntryPanel;
    static engine::Hook<void(UIBase*, DecorationGroupLocator*)> focusLocator;

    // The manager's own loader, which holds the lock signs.
    LoaderBase& loader() { return Loader(); }

    static void ResetForTests();

private:
    engine::Routine DoLoadMainDecs(bool fastMode, std::function<void()> callback);
    engine::CoroutineRef loadRoutine_;
};

}  // namespace Tolmek_HotFix
