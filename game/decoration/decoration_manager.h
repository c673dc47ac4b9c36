#pragma once
// Decoration ownership used so far: unlocking a decoration (placed at once when its group and the
// store level allow), the owned test of repeat rewards, the scores, and the records in the save.
#include <functional>
#include <map>
#include <string>

#include "engine/core/object.h"

#include "game/core/singleton.h"
#include "game/decoration/decoration_data.h"

namespace Tolmek_HotFix {

class DecorationManager : public Singleton<DecorationManager> {
public:
    // The live records of the save.
    static DecorationItemDatas& decorationItems();
    static std::unique_ptr<DecorationAreaData>& areaData();

    static DecorationItemData* GetDecorationItemData(const std::string& id);
    // Owned for a repeat reward: a record of the id that is unlocked and whose group is unlocked.
    bool IsDecorationOwned(const std::string& id);

    void UnlockDecorationData(const std::string& id);
    // Sums the scores of the owned decorations into the progress counters.
    void CaculateScores();

    static void DeSerializeCloudData(const std::string& items, const std::string& areas);

    // Scene side (decoration_scene.cpp). Collects the area locators under "mapRoot/DecorationRoot"
    // (one child per area id), loads the lock objects of the still-locked areas and calls back when
    // they are in (at once when none is locked); then shows the unlocked areas and loads the
    // decorations in use under their areas.
    void LoadScene(std::function<void()> callback);
    static constexpr const char* kDecorationRoot = "mapRoot/DecorationRoot";
    std::map<std::string, engine::Ref<engine::GameObject>> areaLocators;
    static void Serialize();
    // The decoration editor is open (the camera may then travel further down and left).
    bool IsEditorMode = false;
};

}  // namespace Tolmek_HotFix
