/*
 * Decides whether either special offer can be shown now and opens its pop-up. A check tests the
 * configured condition first, then the offer's saved record, then the end time, and last whether
 * something is left to sell. The saved end time lives in the shop data, and EndTime both reads and
 * starts it, so a check can write to the save. The bottom of the code installs the four
 * parameterless entry points as main screen hooks.
 */
#include "game/shop/shop_special_gift_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/shop/ui/shop_offer_pop_ups.h"
#include "game/staff/employee_manager.h"
#include "game/tools/utils.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"

namespace Tolmek_HotFix {

namespace {
double NowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }
}  // namespace

// Returns a pointer into the live shop data, so a caller changes the saved record through it and
// then calls Save. Use it at once rather than keeping it, since a change to that list could move
// the record.
ShopSpecialGiftPackData* ShopSpecialGiftManager::Record(const std::string& id, const char* type) {
    for (auto& s : ShopManager::instance()->shopData().shopSpecialGiftPackDatas)
        if (s.id == id && s.type == type) return &s;
    return nullptr;
}

// Splits at the first colon: "3:12" asks for type 3 with value "12", and "3:a:b" passes on "a:b".
// The whole part before the colon must be a number, so "3x:12" and ":12" both fail.
bool ShopSpecialGiftManager::IsValid(const std::string& condition) {
    const size_t colon = condition.find(':');
    if (colon == std::string::npos) return false;
    int type = 0;
    const auto [end, ec] = std::from_chars(condition.data(), condition.data() + colon, type);
    if (ec != std::errc() || end != condition.data() + colon) return false;
    return ShopManager::instance()->CheckConditionIsFull(type, condition.substr(colon + 1));
}

double ShopSpecialGiftManager::EndTime(const Configs::ShopGiftSpItem& cfg) {
    ShopSpecialGiftPackData* r = Record(cfg.id.str(), "ShopGiftSp");
    if (!r) return 0;
    // An end that falls on today is kept even once it has passed, so the offer does not start
    // again the same day. With a time of 3600, a first check at 10:00 gives 11:00, and a check at
    // noon still gets 11:00.
    if (r->endTime != 0 && Utils::ConvertTimeStamp(r->endTime).DayOfYear() == SimulationTimer::RealNow().DayOfYear())
        return r->endTime;
    // The configured time is in seconds while the stamps are in milliseconds, hence the factor of
    // 1000.
    r->endTime = NowStamp() + cfg.time * 1000.0;
    ShopManager::instance()->Save();
    return r->endTime;
}

double ShopSpecialGiftManager::EndTime(const Configs::ShopGiftClothesItem& cfg) {
    ShopSpecialGiftPackData* r = Record(cfg.id.str(), "ShopGiftClothes");
    if (!r) return 0;
    // Zero means not started yet. Any other value is final here, so this offer's clock is started
    // once and never renewed.
    if (r->endTime != 0) return r->endTime;
    r->endTime = NowStamp() + cfg.time * 1000.0;
    ShopManager::instance()->Save();
    return r->endTime;
}

bool ShopSpecialGiftManager::TryGiftSp(const Configs::ShopGiftSpItem& cfg) {
    // The condition must be tested before EndTime is called, because that call starts the clock;
    // otherwise the sale time would run while the offer is still locked.
    if (!IsValid(cfg.conditions.str())) return false;
    if (!Record(cfg.id.str(), "ShopGiftSp")) return false;
    if (NowStamp() > EndTime(cfg)) return false;
    for (const auto& packId : cfg.reward) {
        ShopGiftPackData* pack = ShopManager::instance()->GetGiftPack(packId.str());
        if (!pack) return false;
        // A pack whose daily period is over is reset before its count is read, so that purchases
        // from the last period do not hide the offer.
        if (NowStamp() > pack->dailyFinshTime.Get()) ShopManager::instance()->ResetShopGiftPack(pack->id);
        // One sold-out pack is enough to withhold the whole offer.
        if (pack->buyCount.Get() <= 0) return false;
    }
    return true;
}

bool ShopSpecialGiftManager::TryGiftClothes(const Configs::ShopGiftClothesItem& cfg) {
    if (!IsValid(cfg.conditions.str())) return false;
    if (!Record(cfg.id.str(), "ShopGiftClothes")) return false;
    if (NowStamp() > EndTime(cfg)) return false;
    return !EmployeeManager::HasSkin(cfg.reward1.str());
}

void ShopSpecialGiftManager::TryShowGiftSp(const Configs::ShopGiftSpItem& cfg) {
    if (!TryGiftSp(cfg)) return;
    const std::string id = cfg.id.str();
    // The callback holds a copy of the id and finds the row again, so it does not depend on the
    // caller's cfg reference still being valid when it runs.
    UIManager::Show<ShopDailyGiftSpPopUI>(ShopDailyGiftSpPopUI::kName, [id](ShopDailyGiftSpPopUI* ui) {
        if (const auto* row = Configs::instance().ShopGiftSp().Find(id); ui && row) ui->SetData(*row);
    });
}

void ShopSpecialGiftManager::TryShowGiftClothes(const Configs::ShopGiftClothesItem& cfg) {
    if (!TryGiftClothes(cfg)) return;
    const std::string id = cfg.id.str();
    UIManager::Show<ShopGiftClothesPopUI>(ShopGiftClothesPopUI::kName, [id](ShopGiftClothesPopUI* ui) {
        if (const auto* row = Configs::instance().ShopGiftClothes().Find(id); ui && row) ui->SetData(*row);
    });
}

bool ShopSpecialGiftManager::TrySSP1001() {
    const auto* row = Configs::instance().ShopGiftSp().Find("SSP1001");
    return row && TryGiftSp(*row);
}
bool ShopSpecialGiftManager::TrySGC1001() {
    const auto* row = Configs::instance().ShopGiftClothes().Find("SGC1001");
    return row && TryGiftClothes(*row);
}
void ShopSpecialGiftManager::TryShowSSP1001() {
    if (const auto* row = Configs::instance().ShopGiftSp().Find("SSP1001")) TryShowGiftSp(*row);
}
void ShopSpecialGiftManager::TryShowSGC1001() {
    if (const auto* row = Configs::instance().ShopGiftClothes().Find("SGC1001")) TryShowGiftClothes(*row);
}

namespace {
// Initialising this constant runs the lambda during static initialisation, which is what connects
// the hooks; nothing reads the value itself.
[[maybe_unused]] const bool kInstalled = [] {
    MainUIHooks::trySSP1001.Install([] { return ShopSpecialGiftManager::TrySSP1001(); });
    MainUIHooks::trySGC1001.Install([] { return ShopSpecialGiftManager::TrySGC1001(); });
    MainUIHooks::tryShowSSP1001.Install([] { ShopSpecialGiftManager::TryShowSSP1001(); });
    MainUIHooks::tryShowSGC1001.Install([] { ShopSpecialGiftManager::TryShowSGC1001(); });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
