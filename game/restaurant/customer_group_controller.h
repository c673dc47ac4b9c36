#pragma once
// A customer group and its visit. Declared here as far as the tables and menus use it: its status,
// its size, its order and its staff-skill effects; the visit itself comes with the groups.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/configs/configs.h"
#include "game/core/main_mono_base.h"
#include "game/restaurant/table_hooks.h"

namespace Tolmek_HotFix {

class CustomerController;
class Menu;
class Table;

enum class eGroupStatus : int32_t {
    Birthing = 0,
    Birthed = 1,
    GoQueuing = 2,
    Queued = 3,
    GoTable = 4,
    SitInTable = 5,
    WaitOrdering = 6,
    Ordering = 7,
    WaitDishes = 8,
    HavingMeal = 9,
    DoCleaning = 10,
    WaitForPayment = 11,
    Leaving = 12,
};

class CustomerGroupController : public MainMonoBase {
public:
    const Configs::CustomerGroupItem* cfg_customerGroup = nullptr;
    std::vector<engine::Ref<CustomerController>> customerControllers;
    eGroupStatus status = eGroupStatus::Birthing;
    engine::Ref<Table> table;
    std::shared_ptr<Menu> menu;
    SkillImpactData skillImpactData;
};

}  // namespace Tolmek_HotFix
