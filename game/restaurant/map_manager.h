#pragma once
// The restaurant map: its root "mapRoot", the second floor's root "Floor2Root", and the named points
// where characters appear, queue, leave, patrol and work. The street outside is loaded and released
// with the decorations.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/main_mono_base.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

// The point groups of the map: each is the parent of its points (a point is a child's position), or
// a single point itself. Set by the map's template.
class MapPoints : public engine::Component {
public:
    engine::Ref<engine::GameObject> BirthPoints;
    engine::Ref<engine::GameObject> GatePoints;
    engine::Ref<engine::GameObject> DestroyPoints;
    engine::Ref<engine::GameObject> StandQueuePoints;
    engine::Ref<engine::GameObject> WaiterPoints;
    engine::Ref<engine::GameObject> WaiterPatrolPoint;
    engine::Ref<engine::GameObject> CasherPoint;
    engine::Ref<engine::GameObject> CasherPatrolPoint;
    engine::Ref<engine::GameObject> Room1PatrolPoint;
    engine::Ref<engine::GameObject> Room2PatrolPoint;
    engine::Ref<engine::GameObject> Room3PatrolPoint;
    engine::Ref<engine::GameObject> randomQaBorn;
    engine::Ref<engine::GameObject> randomQaWait;
    engine::Ref<engine::GameObject> DecorationRoot;
    engine::Ref<engine::GameObject> DecorationGroup;
    engine::Ref<engine::GameObject> ElfPoints;

    // The sixteen groups by field name, in declaration order (templates set them by name).
    static const std::vector<const char*>& GroupNames();
    engine::Ref<engine::GameObject>* Group(std::string_view name);
};

class MapManager : public Singleton<MapManager> {
public:
    static constexpr const char* kMapRoot = "mapRoot";
    static constexpr const char* kFloor2Root = "Floor2Root";
    static constexpr const char* kMissingGroup = "组件丢失";
    static constexpr engine::Vector3 kMissingGroupPosition{-100, 100, 0};

    MapManager() { _tag = "MapManager"; }

    engine::Ref<engine::GameObject> mapRoot;
    engine::Ref<engine::GameObject> floor2Root;
    engine::Ref<MapPoints> mapPoints;

    // InitMapData, then the callback.
    void LoadShop(std::function<void()> callback);
    void InitMapData();
    // The position of the decoration group's point; (-100, 100, 0) and an error line when missing.
    engine::Vector3 GetDecrationGroupPosition(const std::string& groupType);
};

class LoadStreet : public MainMonoBase {
public:
    static inline engine::Ref<LoadStreet> Instance;
    static constexpr const char* kStreet = "street";
    static constexpr const char* kStreetDecs = "street_decs";

    // Asks for the street and its decorations; each joins the list when it arrives.
    void Load();
    // Hands every loaded street object back, the last first.
    void Release();
    size_t loadedCount() const { return loaded_.size(); }

protected:
    void OnCreate() override;

private:
    std::vector<engine::Ref<engine::GameObject>> loaded_;
};

}  // namespace Tolmek_HotFix
