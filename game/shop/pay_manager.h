#pragma once
// The one entry of real-money purchases: registers every goods id of the eight product tables with
// the purchase service, starts a purchase for a row, and grants every paid product by its kind in
// one place (SupplementCallBack), for a live purchase and for an order delivered again alike.
//
// A grant is durable before the store hears it was delivered: the granted state is written with a
// whole save inside the same commit of the device store as the order's removal (the purchase
// service joins the two), and the reports and the upload follow the commit. A product whose row
// does not qualify now (a pack outside its window, a kind not built yet) grants nothing and answers
// "not delivered", so its order stays and is delivered when it does.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "framework/purchasing/iap_manager.h"
#include "game/configs/configs.h"

namespace Tolmek_HotFix {

class PayManager : public Configs::ShopProductItem::Payment {
public:
    using Product = NorraModules::Product;
    static constexpr const char* currencyCode = "CNY";
    static constexpr const char* kStorePrefix = "com.quillon.kitchen.";

    std::string currency;
    std::vector<const Configs::ShopProductItem*> productItems;
    static inline int _count = 0;

    // Made on first use: registers the products and starts the purchase service.
    static PayManager* Instance();
    static bool HasInstance();

    void PayForProduct(const Configs::ShopProductItem& item, int count) override;
    void PayForProduct(const std::string& productId, int count);
    void PayForProduct(Product* product, int count);
    std::string GetProductPrice(const std::string& productId);
    std::string GetProductPrice(const Configs::ShopProductItem& item) override;
    void GetProductPrice(const std::string& productId, std::string& currencyInfo, double& price);
    void GetProductPrice(const Configs::ShopProductItem& item, std::string& currencyInfo, double& price) override;
    // Asks the store to deliver paid orders again.
    void QueryOrderByLogin();
    // The live purchase's delivery; throws when nothing was granted, so the order is kept.
    static void PaySuccess(Product* product);
    // Grants the product by its kind; true when something was granted (and is stored).
    static bool SupplementCallBack(Product* product, bool isReissue = false);
    bool CheckIsDiamondProduct(const std::string& productId, std::string& diamondId);

    // Kinds granted by features above the shop. Unbound: nothing is granted and the order waits.
    // GamePass.Purchased of every pass of the container with this row id; true when one was.
    static engine::Hook<bool(const std::string& passRowId)> grantGamePass;
    // BasketManager.UnlockBasket after a basket purchase.
    static engine::Hook<void()> unlockBasket;
    // The failure toast and the loading mask, through the screens.
    static engine::Hook<void(const std::string&)> showToast;

    static void ResetForTests();

private:
    PayManager();
    void OnFailed(Product* product, NorraModules::PurchaseFailureReason reason, const std::string& message);
};

}  // namespace Tolmek_HotFix
