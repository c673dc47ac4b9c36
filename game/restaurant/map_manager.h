#pragma once
// The restaurant map of the main scene: its root "mapRoot", the second floor's root "Floor2Root" and
// the named point groups under the map root that characters walk between.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/singleton.h"

namespace Tolmek_HotFix {

class MapManager : public Singleton<MapManager> {
public:
    static constexpr const char* kMapRoot = "mapRoot";
    static constexpr const char* kFloor2Root = "Floor2Root";
    static constexpr const char* kMapPoints = "MapPoints";

    engine::Ref<engine::GameObject> mapRoot;
    engine::Ref<engine::GameObject> floor2Root;
    // Point group name ("BirthPoints", "WaiterPoints" ...) to its points, in scene order.
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> mapPoints;

    // Finds the roots and the point groups, then calls back at once.
    void LoadShop(std::function<void()> callback);
    const std::vector<engine::Ref<engine::GameObject>>& Points(const std::string& group) const;
};

}  // namespace Tolmek_HotFix
