// The shop screen's templates, and the openers of other areas that pick its tabs: the approach
// jumps (props, diamonds, gold, growth packs), the main screen's grow-fund button and red dots, and
// the limited packs other areas send the player to.
#include "game/shop/shop_manager.h"
#include "game/shop/ui/gift_code_ui.h"
#include "game/shop/ui/shop_gift_pages.h"
#include "game/shop/ui/shop_gift_pop_ui.h"
#include "game/shop/ui/shop_sign_gift_ui.h"
#include "game/shop/ui/shop_offer_pop_ups.h"
#include "game/shop/ui/shop_ui.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

void OnShop(UIBase* ui, void (*pick)(ShopUI&)) {
    if (auto* shop = dynamic_cast<ShopUI*>(ui)) pick(*shop);
}

[[maybe_unused]] const bool kInstalled = [] {
    ShopUI::RegisterTemplate();
    GrowFundConfirmUI::RegisterTemplate();
    RegisterGiftPackTemplates();
    ShopGiftPopUI::RegisterTemplate();
    PaymentGuideUI::RegisterTemplate();
    ShopSignGiftPopUI::RegisterTemplate();
    ShopGiftEnter::RegisterTemplate();
    GiftCodeUI::RegisterTemplate();
    ShopDailyGiftSpPopUI::RegisterTemplate();
    ShopGiftClothesPopUI::RegisterTemplate();
    MainUIHooks::shopGiftEnterSetData.Install([](engine::GameObject* entry, const std::string& id) {
        if (auto* e = entry ? entry->GetComponent<ShopGiftEnter>() : nullptr) e->SetData(id);
    });
    ApproachHooks::shopProps.Install([](UIBase* ui) { OnShop(ui, [](ShopUI& s) { s.OnPropClicked(); }); });
    ApproachHooks::shopWealthDiamond.Install([](UIBase* ui) {
        OnShop(ui, [](ShopUI& s) {
            s.OnWealthClicked();
            s.JumpToDiamond();
        });
    });
    ApproachHooks::shopWealthGold.Install([](UIBase* ui) {
        OnShop(ui, [](ShopUI& s) {
            s.OnWealthClicked();
            s.JumpToGold();
        });
    });
    ApproachHooks::shopGrownGiftPack.Install([](UIBase* ui) { OnShop(ui, [](ShopUI& s) { s.OnGrownGiftPackClicked(); }); });
    MainUIHooks::shopGrowFundTab.Install([](UIBase* ui) { OnShop(ui, [](ShopUI& s) { s.OnGrowFundClicked(); }); });
    MainUIHooks::shopHasFree.Install([] { return ShopUI::HasFree(); });
    MainUIHooks::growFundReceivable.Install([] { return ShopUI::GrowFundReceivable(); });
    // The garden's "go to shop" opens the shop on its limited packs.
    ShopManager::openLimitPack.Install([] {
        UIManager::Show(eUIType::ShopUI, [](UIBase* ui) { OnShop(ui, [](ShopUI& s) { s.OnLimitPackClicked(); }); });
    });
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
