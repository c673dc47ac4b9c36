/*
 * Finds the map's roots and points in the scene, answers where a decoration group stands, and
 * loads and releases the street. MapManager fills its references in InitMapData, so the map must
 * be in the scene by then; before that, position lookups take their missing branch. The hook
 * installed at start-up searches the same decoration points, but answers a miss with nullopt
 * instead of an error position. LoadStreet collects arriving objects in `loaded_` until Release
 * hands them back.
 */
#include "game/restaurant/map_manager.h"

#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "game/ui/approach/approach_hooks.h"

namespace Tolmek_HotFix {

namespace {
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, [] { LoadStreet::Instance.reset(); });
}  // namespace

const std::vector<const char*>& MapPoints::GroupNames() {
    static const std::vector<const char*> names = {
        "BirthPoints",      "GatePoints",       "DestroyPoints",    "StandQueuePoints", "WaiterPoints",
        "WaiterPatrolPoint", "CasherPoint",     "CasherPatrolPoint", "Room1PatrolPoint", "Room2PatrolPoint",
        "Room3PatrolPoint", "randomQaBorn",     "randomQaWait",     "DecorationRoot",   "DecorationGroup",
        "ElfPoints"};
    return names;
}

engine::Ref<engine::GameObject>* MapPoints::Group(std::string_view name) {
    // Runs parallel to GroupNames: "CasherPoint" is entry 6 in both lists. The loop counts names,
    // so a name added there without a field here would read past this array, and a different order
    // would return the wrong group.
    engine::Ref<engine::GameObject>* fields[] = {
        &BirthPoints,      &GatePoints,       &DestroyPoints,    &StandQueuePoints, &WaiterPoints,
        &WaiterPatrolPoint, &CasherPoint,     &CasherPatrolPoint, &Room1PatrolPoint, &Room2PatrolPoint,
        &Room3PatrolPoint, &randomQaBorn,     &randomQaWait,     &DecorationRoot,   &DecorationGroup,
        &ElfPoints};
    const auto& names = GroupNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return fields[i];
    return nullptr;
}

void MapManager::LoadShop(std::function<void()> callback) {
    InitMapData();
    if (callback) callback();
}

void MapManager::InitMapData() {
    mapRoot = engine::GameObject::Find(kMapRoot);
    floor2Root = engine::GameObject::Find(kFloor2Root);
    // Without the root the points become null as well, replacing those of an earlier run.
    mapPoints = mapRoot ? mapRoot->GetComponentInChildren<MapPoints>() : nullptr;
    if (!mapRoot) LogError(std::string("场景里没有 ") + kMapRoot);
    if (!floor2Root) LogError(std::string("场景里没有 ") + kFloor2Root);
}

engine::Vector3 MapManager::GetDecrationGroupPosition(const std::string& groupType) {
    engine::GameObject* groups = mapPoints ? mapPoints->DecorationGroup.get() : nullptr;
    // Looks at direct children only; the first live one with exactly this name wins.
    if (groups)
        for (const auto& child : groups->transform()->Children())
            if (child->IsAlive() && child->name == groupType) return child->transform()->position();
    LogError(std::string(kMissingGroup) + groupType);
    return kMissingGroupPosition;
}

void LoadStreet::OnCreate() {
    MainMonoBase::OnCreate();
    Instance = this;
}

void LoadStreet::Load() {
    for (const char* key : {kStreet, kStreetDecs})
        Loader().LoadSceneObject(key, transform(), [this](engine::GameObject* g) {
            // An empty arrival, or one after destruction, is not recorded, so one Load adds at
            // most two objects.
            if (!Destroyed && g) loaded_.emplace_back(g);
        });
}

void LoadStreet::Release() {
    while (!loaded_.empty()) {
        engine::GameObject* g = loaded_.back().get();
        // Off the list before the release, so `loaded_` never holds an object already handed back.
        loaded_.pop_back();
        if (g) Loader().Release(g);
    }
}

namespace {
// Jumps focus the camera on the decoration-group points of the map.
[[maybe_unused]] const bool kInstalled = [] {
    ApproachHooks::decorationGroupPoint.Install([](const std::string& name) -> std::optional<engine::Vector3> {
        // Read anew on each call, since no map has been looked up when the hook is installed.
        MapPoints* points = MapManager::instance()->mapPoints.get();
        if (engine::GameObject* groups = points ? points->DecorationGroup.get() : nullptr)
            for (const auto& p : groups->transform()->Children())
                if (p->IsAlive() && p->name == name) return p->transform()->position();
        return std::nullopt;
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
