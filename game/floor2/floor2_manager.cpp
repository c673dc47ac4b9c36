/*
 * Sums the skills of the elves living in the house slots of Floor2Data and hands the totals to the
 * restaurant through hooks. One helper walks the slots, and the bonus getters differ in the skill
 * function they pass to it. A static initializer at the end ties the floor's data into adopting
 * and serializing the cloud save, then installs the hooks.
 */
#include "game/floor2/floor2_manager.h"

#include <algorithm>

#include "game/data/cloud_player_data.h"
#include "game/data/save_records.h"
#include "game/floor2/basket_manager.h"
#include "game/floor2/floor2_data.h"
#include "game/restaurant/customer_controller.h"
#include "game/restaurant/table_hooks.h"
#include "game/staff/employee_controller_base.h"
#include "game/staff/skill_data.h"

namespace Tolmek_HotFix {

// The empty default lets the red point loop call the hook before a screen has bound it.
constinit engine::Hook<void(bool)> Floor2Manager::showFloor2Red{"MainUI.ShowFloor2Red", [](bool) {}};

namespace {
// Bonuses add up and do not multiply: elves giving 0.1 and 0.05 yield 0.15. Slots without an elf
// are skipped, so an empty house gives 0.
template <typename F>
float SumOverHouse(F value) {
    float sum = 0;
    for (const auto& slot : Floor2Data::Current().elfHouse.elfHouseSlots)
        if (slot->elf) sum += static_cast<float>(value(slot->elf->elfSkillData));
    return sum;
}
}  // namespace

float Floor2Manager::CookSpeed(int32_t t) const { return SumOverHouse([t](const ElfSkillData& s) { return s.CookSpeed(t); }); }
float Floor2Manager::GetPrice(int32_t t) const { return SumOverHouse([t](const ElfSkillData& s) { return s.GetPrice(t); }); }
float Floor2Manager::EmployeeSpeedUp() const { return SumOverHouse([](const ElfSkillData& s) { return s.EmployeeSpeedUp(); }); }
float Floor2Manager::ConstomerSpeedUp() const { return SumOverHouse([](const ElfSkillData& s) { return s.ConstomerSpeedUp(); }); }
float Floor2Manager::ConstomerEatSpeedUp() const {
    return SumOverHouse([](const ElfSkillData& s) { return s.ConstomerEatSpeedUp(); });
}

void Floor2Manager::CheckNeedShowRedPoint() {
    redLoop_.DoDelayCall(1.0f, [this] {
        // Returning false keeps the loop running.
        showFloor2Red(HasRed());
        return false;
    });
}

bool Floor2Manager::HasRed() const {
    const Floor2Data& data = Floor2Data::Current();
    BasketManager* basket = BasketManager::instance();
    // The capacity must be above zero, or an empty basket of capacity 0 would count as full (0 >=
    // 0).
    if (BasketManager::CanAutoCollect() && basket->GetMaxCapcity() > 0 &&
        static_cast<int64_t>(data.stonesInBasket.size()) >= basket->GetMaxCapcity())
        return true;
    if (std::any_of(data.elfFruitSlotDatas.begin(), data.elfFruitSlotDatas.end(), [](const auto& s) { return s->isRipe(); }))
        return true;
    return std::any_of(data.elfHouse.elfHouseSlots.begin(), data.elfHouse.elfHouseSlots.end(),
                       [](const auto& s) { return s->HasFinished(); });
}

namespace {
Floor2Manager& M() { return *Floor2Manager::instance(); }

// The hooks are installed only if both binds return true. The lambdas fetch the manager when
// called, not during static initialization.
[[maybe_unused]] const bool kInstalled =
    BindAdoptStep("SetFloor2Data", [](PlayerData&, const CloudPlayerData& doc, bool) { Floor2Data::DeSerialize(doc.PB_Floor2Data); }) &&
    BindSerializeStep("PB_Floor2Data", [](CloudPlayerData& live) { live.PB_Floor2Data = Floor2Data::Serialize(); }) &&
    (RestaurantHooks::elvesCookSpeed.Install([](eMenuType t) { return M().CookSpeed(static_cast<int32_t>(t)); }),
     RestaurantHooks::elvesPrice.Install([](eMenuType t) { return M().GetPrice(static_cast<int32_t>(t)); }),
     EmployeeControllerBase::elvesEmployeeSpeedUp.Install([] { return M().EmployeeSpeedUp(); }),
     CustomerController::elvesCustomerSpeedUp.Install([] { return M().ConstomerSpeedUp(); }),
     SkillImpactData::customerEatSpeedUp.Install([] { return M().ConstomerEatSpeedUp(); }), true);
}  // namespace

}  // namespace Tolmek_HotFix
