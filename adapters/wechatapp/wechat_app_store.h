#pragma once
// The store of the purchasing service that sells through the sign-in and payment app: an order is
// created at the payment server, paid in the app, then confirmed by asking the server. Pending
// orders are kept per open id in the preferences and asked about when the store is set up and again
// after the player comes back to the game (5 s after focus, then every 30 s) until they are finished,
// refused or an hour old and still unpaid. Only a paid order for the product that was ordered is
// delivered; the order leaves the list in the same commit as what the game stored for it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"
#include "framework/purchasing/iap_manager.h"

namespace NorraModules {

class WeChatAppStore : public BasePurchasing, public engine::purchasing::IStore {
public:
    static constexpr const char* kStoreName = "WeChatApp";
    static constexpr const char* kNoPrice = "No Price, Please NorraModules.IAPManager:SetDefaultMetaData()";
    static constexpr int64_t kUnpaidLifetimeMs = 3600 * 1000;

    engine::purchasing::IStoreCallback* callback = nullptr;
    std::vector<engine::purchasing::ProductDescription> productDescriptions;
    std::map<std::string, std::string> queryOrderList;  // order id -> creation time (ISO 8601, local, offset)
    std::map<std::string, std::string> orderProducts;   // order id -> store product id it was made for
    std::string keyQueryOrder = "wechatapp.order.";
    std::string keyOrderProducts = "wechatapp.orderproduct.";

    // The wall clock (ms since 1970 UTC); tests move it.
    static std::function<int64_t()> nowMs;

    // BasePurchasing
    std::string Name() override { return kStoreName; }
    void ClearTransactionLog() override;
    void Configure(engine::purchasing::IPurchasingBinder& binder) override { binder.RegisterStore(kStoreName, this); }

    // IStore
    void Initialize(engine::purchasing::IStoreCallback* cb) override;
    void RetrieveProducts(const std::vector<engine::purchasing::ProductDefinition>& products) override;
    void Purchase(const engine::purchasing::ProductDefinition& product, const std::string& payload) override;
    void FinishTransaction(const engine::purchasing::ProductDefinition& product, const std::string& txId) override;

    void RestoreTransactions(std::function<void(bool)> cb);
    void StartQueryOrder();
    void OnFocus(bool focus);
    bool IsPolling() const { return static_cast<bool>(updateQueryOrder_); }

    static std::string FormatLocalTime(int64_t ms);
    static std::optional<int64_t> ParseTime(const std::string& iso);

private:
    engine::Routine QueryOrder(std::string orderId, std::function<void(const std::string&)> failure);
    engine::Routine Restore(std::function<void(bool)> cb);
    engine::Routine Poll();
    engine::Routine TimeOut(std::string storeId, std::string orderId);
    void Fail(const std::string& storeId, PurchaseFailureReason reason, const std::string& message);
    void Save();
    void Load();
    void RemoveOrder(const std::string& orderId);

    bool hasTimeOut_ = false;
    std::string timeOutStoreId_, timeOutOrderId_;
    engine::CoroutineRef updateQueryOrder_;
    bool subscribed_ = false;
};

class WeChatAppPurchasingHelper : public IPurchasingHelper {
public:
    explicit WeChatAppPurchasingHelper(WeChatAppStore* store) : store(store) {}
    WeChatAppStore* store;
    void Initialize() override {}
    void CheckSubscribe(std::function<void(Product*, bool)> callback) override;
    void RestoreTransactions(std::function<void(bool)> callback) override { store->RestoreTransactions(std::move(callback)); }
    bool IsPurchasedProductDeferred(Product*) override { return false; }
};

}  // namespace NorraModules
