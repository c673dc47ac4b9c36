// The garden shop's store pack: the first shop pack record whose row's goods id is the garden prop
// pack's and whose row has a window that holds now; its daily renewal is applied when found due.
#include "game/configs/configs.h"
#include "game/garden/ui/garden_shop_ui.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {

ShopGiftPackData* GardenPack() {
    const double now = Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow());
    for (ShopGiftPackData& p : ShopManager::instance()->shopData().shopGiftPackDatas) {
        const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p.id);
        if (!row || row->goodsID != GardenShopUI::kPackGoods || row->startTime.empty() || row->endTime.empty()) continue;
        const double start = Utils::ConverDateTimeToTimeStamp(Utils::ConvertExcelTime(row->startTime.str()));
        const double end = Utils::ConverDateTimeToTimeStamp(Utils::ConvertExcelTime(row->endTime.str()));
        if (start <= now && now < end) return &p;
    }
    return nullptr;
}

[[maybe_unused]] const bool kInstalled = [] {
    GardenShopUI::propPack.Install([] {
        std::optional<GardenPropPack> out;
        ShopGiftPackData* p = GardenPack();
        if (!p) return out;
        if (Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()) > p->dailyFinshTime.Get())
            ShopManager::instance()->ResetShopGiftPack(p->id);
        const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p->id);
        out = GardenPropPack{row->name.str(), row->reward.empty() ? std::string() : row->reward.front().str(), row->GetPrice(),
                             p->buyCount.Get(), p->isValid()};
        return out;
    });
    GardenShopUI::buyPropPack.Install([] {
        if (ShopGiftPackData* p = GardenPack())
            if (const Configs::ShopGiftItem* row = Configs::instance().ShopGift().Find(p->id)) row->PayForProduct(1);
    });
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
