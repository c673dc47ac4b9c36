#pragma once
// The working parts of the map's tables, queue and kitchen: on the places the map's layout gives
// (tables with their seats, queue seats, kitchen seats), the seats, tables with their tap bubbles,
// order boards and plates, the registries, the kitchen seats with their pop-ups, and the dish
// panels at the pass. Also the "FlyMenu" tray template.
#include "engine/core/object.h"

namespace Tolmek_HotFix {

class TableScene {
public:
    static constexpr const char* kDishPanels = "DishPanels";

    // Adds the parts under the map root "mapRoot" built from the layout.
    static void Attach(engine::GameObject* map);
    static void InstallTemplates();
};

}  // namespace Tolmek_HotFix
