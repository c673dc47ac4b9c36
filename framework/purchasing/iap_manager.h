#pragma once
// The purchase service. It wraps the purchasing service with pluggable stores: the game declares
// its products, how each store names them, their default metadata and a callback for purchases that
// arrive outside a running purchase; the wrapper starts the service, runs one purchase at a time and
// sorts every completed transaction into the running purchase or the restore callback. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/purchasing.h"
#include "framework/core/single.h"
#include "framework/tools/ordered_map.h"

namespace NorraModules {

using engine::purchasing::Product;
using engine::purchasing::ProductMetadata;
using engine::purchasing::ProductType;
using engine::purchasing::PurchaseFailureReason;

// A purchasing module of the purchasing service (a custom store registers one).
class BasePurchasing : public engine::purchasing::IPurchasingModule {
public:
    virtual std::string Name() = 0;
    virtual void ClearTransactionLog() = 0;
    virtual bool CanPay() { return true; }
    // Makes this the wrapper's module (not owned: the module outlives the wrapper's use of it).
    void Register();
};

class IPurchasingHelper {
public:
    virtual ~IPurchasingHelper() = default;
    virtual void Initialize() = 0;
    virtual void CheckSubscribe(std::function<void(Product*, bool)> callback) = 0;
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
    virtual bool IsPurchasedProductDeferred(Product* product) = 0;
    void Register(std::shared_ptr<IPurchasingHelper> self);
};

class IAPManager;

// The standard helper, for the Google Play store; used only when no helper is registered.
class PurchasingHelper : public IPurchasingHelper {
public:
    void Initialize() override;
    void CheckSubscribe(std::function<void(Product*, bool)> callback) override;
    void RestoreTransactions(std::function<void(bool)> callback) override;
    bool IsPurchasedProductDeferred(Product* product) override;

private:
    engine::purchasing::GooglePlayExtensions* googlePlay_ = nullptr;
};

class StoreListener : public engine::purchasing::IStoreListener {
public:
    explicit StoreListener(IAPManager* manager) : manager(manager) {}
    IAPManager* manager;
    void OnInitialized(engine::purchasing::IStoreController* controller,
                       engine::purchasing::IExtensionProvider* extensions) override;
    void OnInitializeFailed(engine::purchasing::InitializationFailureReason reason,
                            const std::optional<std::string>& message) override;
    engine::purchasing::PurchaseProcessingResult ProcessPurchase(Product& product) override;
    void OnPurchaseFailed(Product* product, const engine::purchasing::PurchaseFailureDescription& failure) override;
};

class IAPManager : public Single<IAPManager> {
public:
    using Finish = std::function<void(Product*)>;
    using Fail = std::function<void(Product*, PurchaseFailureReason, const std::string&)>;
    using IdFormat = std::function<std::string(const std::string&)>;

    BasePurchasing* purchasing = nullptr;
    engine::purchasing::IStoreController* controller = nullptr;
    engine::purchasing::IExtensionProvider* extensions = nullptr;
    std::shared_ptr<IPurchasingHelper> purchasingHelper;
    OrderedMap<std::string, ProductType> presetProducts;
    std::vector<Product*> products;
    OrderedMap<std::string, IdFormat> storeFormat;
    std::function<std::optional<ProductMetadata>(const std::string&)> defaultMetaData;
    std::function<bool(Product*)> restoreCallback;
    std::function<void(Product*, bool)> subscribeStateCallBack;
    bool isInitialized = false;
    std::optional<std::tuple<std::string, Finish, Fail>> purchaseCallback;
    static std::map<std::string, std::string> isoCurrencyCache;

    void SetProduct(const std::string& id, ProductType type) { presetProducts.Set(id, type); }
    void SetRestoreCallBack(std::function<bool(Product*)> fn) {
        if (fn) restoreCallback = std::move(fn);
    }
    void SetSubscribeStateCallBack(std::function<void(Product*, bool)> fn) {
        if (fn) subscribeStateCallBack = std::move(fn);
    }
    void SetStoreFormat(const std::string& store, IdFormat fn) { storeFormat.Set(store, std::move(fn)); }
    void SetDefaultMetaData(std::function<std::optional<ProductMetadata>(const std::string&)> fn) {
        defaultMetaData = std::move(fn);
    }
    std::optional<ProductMetadata> GetDefaultMetaData(const std::string& id) const;

    void Initialize() override;
    bool IsReady() const { return isInitialized && controller && extensions; }
    bool CanPay() { return purchasing ? purchasing->CanPay() : true; }
    Product* GetProduct(const std::string& id);
    bool TryGetProduct(const std::string& id, Product*& out);
    std::vector<Product*> GetAllProduct();
    bool IsPurchasing() const { return purchaseCallback.has_value(); }
    void Purchase(Product* product, Finish finish, Fail fail);
    void Purchase(const std::string& id, Finish finish, Fail fail);
    void CheckSubscribe();
    void RestoreTransactions(std::function<void(bool)> callback);
    void ClearTransactionLog();
    void ClearPurchaseCallback() { purchaseCallback.reset(); }
    bool TryGetProductPrice(const std::string& id, std::string& priceText);
    bool TryGetProductPrice(const std::string& id, std::string& currencySymbol, double& price);
    static std::optional<std::string> GetCurrencySymbol(const std::string& isoCode);
    std::string GetPurchasingName() { return purchasing ? purchasing->Name() : "Standard"; }

    // The price written "0.#": at most one decimal place, none for a whole price.
    static std::string FormatPrice(double price);

private:
    friend class Single<IAPManager>;
    friend class StoreListener;
    IAPManager() = default;
    bool usingStandardHelper_ = false;
    std::shared_ptr<StoreListener> listener_;
};

// Holds one listener for a product id and an order id; no store here calls it.
class IAPExpand : public Single<IAPExpand> {
public:
    void SetInitOrderListener(std::function<void(const std::string&, const std::string&)> l) { listener_ = std::move(l); }
    void CallInitOrderEvent(const std::string& productId, const std::string& orderId) {
        if (listener_) listener_(productId, orderId);
    }

private:
    friend class Single<IAPExpand>;
    IAPExpand() = default;
    std::function<void(const std::string&, const std::string&)> listener_;
};

}  // namespace NorraModules
