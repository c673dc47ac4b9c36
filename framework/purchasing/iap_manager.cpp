#include "framework/purchasing/iap_manager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/resets.h"
#include "engine/core/coroutine.h"
#include "framework/tools/delay_game.h"
#include "framework/tools/log.h"

namespace NorraModules {

using engine::purchasing::PurchaseProcessingResult;

std::map<std::string, std::string> IAPManager::isoCurrencyCache;

namespace {
// The platform's specific cultures that name a currency, in the platform's order: region currency
// code and that culture's currency symbol.
struct Culture {
    const char* name;
    const char* iso;
    const char* symbol;
};
constexpr Culture kCultures[] = {
    {"zh-CN", "CNY", "¥"}, {"en-US", "USD", "$"},  {"zh-HK", "HKD", "HK$"}, {"zh-TW", "TWD", "NT$"},
    {"ja-JP", "JPY", "￥"}, {"ko-KR", "KRW", "₩"},  {"en-GB", "GBP", "£"},   {"de-DE", "EUR", "€"},
    {"ru-RU", "RUB", "₽"}, {"en-IN", "INR", "₹"},  {"en-SG", "SGD", "$"},   {"en-AU", "AUD", "$"},
    {"en-CA", "CAD", "$"}, {"th-TH", "THB", "฿"},  {"vi-VN", "VND", "₫"},   {"zh-MO", "MOP", "MOP"},
};
}  // namespace

void BasePurchasing::Register() { IAPManager::Inst()->purchasing = this; }

void IPurchasingHelper::Register(std::shared_ptr<IPurchasingHelper> self) {
    IAPManager::Inst()->purchasingHelper = self ? std::move(self) : nullptr;
}

// ---- standard helper ----

void PurchasingHelper::Initialize() {
    auto* mgr = IAPManager::Inst();
    googlePlay_ = mgr->extensions ? mgr->extensions->GooglePlay() : nullptr;
}

void PurchasingHelper::CheckSubscribe(std::function<void(Product*, bool)> callback) {
    auto* mgr = IAPManager::Inst();
    for (Product* p : mgr->products) {
        if (p->definition.type != ProductType::Subscription) continue;
        bool subscribed = p->hasReceipt() && googlePlay_ && googlePlay_->IsSubscribed(*p);
        if (callback) callback(p, subscribed);
    }
}

void PurchasingHelper::RestoreTransactions(std::function<void(bool)> callback) {
    if (googlePlay_)
        googlePlay_->RestoreTransactions(std::move(callback));
    else if (callback)
        callback(false);
}

bool PurchasingHelper::IsPurchasedProductDeferred(Product* product) {
    return googlePlay_ && product && googlePlay_->IsPurchasedProductDeferred(*product);
}

// ---- listener ----

void StoreListener::OnInitialized(engine::purchasing::IStoreController* c, engine::purchasing::IExtensionProvider* e) {
    manager->controller = c;
    manager->extensions = e;
}

void StoreListener::OnInitializeFailed(engine::purchasing::InitializationFailureReason reason,
                                       const std::optional<std::string>& message) {
    if (!message) return;
    Log::Error(std::string("内购初始化失败: ") + engine::purchasing::ToString(reason) + " > " + *message);
}

PurchaseProcessingResult StoreListener::ProcessPurchase(Product& product) {
    auto& running = manager->purchaseCallback;
    const std::string& id = product.definition.id;
    if (running) {
        if (std::get<0>(*running) != id) return PurchaseProcessingResult::Pending;
        auto finish = std::get<1>(*running);
        try {
            finish(&product);
        } catch (const std::exception& ex) {
            Log::Exception(ex);
            Log::Error("购买物品-处理错误: " + id + " -> " + ex.what());
            running.reset();
            return PurchaseProcessingResult::Pending;
        }
        running.reset();
        return PurchaseProcessingResult::Complete;
    }
    if (!manager->restoreCallback) return PurchaseProcessingResult::Pending;
    if (manager->purchasingHelper && manager->purchasingHelper->IsPurchasedProductDeferred(&product))
        return PurchaseProcessingResult::Pending;
    if (product.definition.type == ProductType::Subscription) return PurchaseProcessingResult::Pending;
    try {
        return manager->restoreCallback(&product) ? PurchaseProcessingResult::Complete
                                                  : PurchaseProcessingResult::Pending;
    } catch (const std::exception& ex) {
        Log::Error("恢复购买-处理错误: " + id + " > " + ex.what());
        return PurchaseProcessingResult::Pending;
    }
}

void StoreListener::OnPurchaseFailed(Product* product, const engine::purchasing::PurchaseFailureDescription& f) {
    auto& running = manager->purchaseCallback;
    if (!running || !product || std::get<0>(*running) != product->definition.id) return;
    auto fail = std::get<2>(*running);
    running.reset();
    if (fail) fail(product, f.reason, f.message);
}

// ---- wrapper ----

std::optional<ProductMetadata> IAPManager::GetDefaultMetaData(const std::string& id) const {
    if (!defaultMetaData) return std::nullopt;
    return defaultMetaData(id);
}

namespace {
engine::Routine FillProducts() {
    engine::WaitUntil ready([] { return !IAPManager::HasInstance() || IAPManager::Inst()->IsReady(); });
    co_await ready;
    if (!IAPManager::HasInstance()) co_return;
    auto* mgr = IAPManager::Inst();
    if (mgr->purchasingHelper) mgr->purchasingHelper->Initialize();
    mgr->products.clear();
    for (Product* p : mgr->controller->products())
        if (mgr->presetProducts.ContainsKey(p->definition.id)) mgr->products.push_back(p);
}
}  // namespace

void IAPManager::Initialize() {
    if (isInitialized) return;
    if (presetProducts.empty()) {
        Log::Error("未加入商品就进行初始化, 请先使用SetProduct方法设置商品");
        return;
    }
    if (!restoreCallback) {
        Log::Error("未设置恢复购买商品回调");
        return;
    }
    usingStandardHelper_ = false;
    if (!purchasingHelper) {
        // The standard helper exists on this build (for the Google Play store).
        purchasingHelper = std::make_shared<PurchasingHelper>();
        usingStandardHelper_ = true;
    }
    engine::purchasing::IPurchasingModule* module =
        purchasing ? static_cast<engine::purchasing::IPurchasingModule*>(purchasing)
                   : engine::purchasing::StandardPurchasingModule::Instance();
    auto builder = engine::purchasing::ConfigurationBuilder::Instance(module);
    isInitialized = true;
    for (auto& [id, type] : presetProducts) {
        std::map<std::string, std::string> ids;
        for (auto& [store, format] : storeFormat) ids[store] = format(id);
        builder.AddProduct(id, type, ids);
    }
    if (usingStandardHelper_) builder.googlePlayFetchPurchasesAtInit = false;
    listener_ = std::make_shared<StoreListener>(this);
    engine::purchasing::PurchasingService::Initialize(listener_, builder);
    DelayGame::Inst()->StartCoroutine(FillProducts());
}

Product* IAPManager::GetProduct(const std::string& id) {
    if (!IsReady()) return nullptr;
    for (Product* p : products)
        if (p->definition.id == id || p->definition.storeSpecificId == id) return p;
    return nullptr;
}

bool IAPManager::TryGetProduct(const std::string& id, Product*& out) {
    out = GetProduct(id);
    return out != nullptr;
}

std::vector<Product*> IAPManager::GetAllProduct() { return IsReady() ? products : std::vector<Product*>{}; }

void IAPManager::Purchase(Product* product, Finish finish, Fail fail) {
    auto refuse = [&](PurchaseFailureReason reason, const char* message) {
        if (fail) fail(product, reason, message);
    };
    if (!finish) return refuse(PurchaseFailureReason::Unknown, "购买回调不可空");
    if (!IsReady()) return refuse(PurchaseFailureReason::ProductUnavailable, "内购未初始化");
    if (!product) return refuse(PurchaseFailureReason::ProductUnavailable, "商品不存在");
    if (!product->availableToPurchase) return refuse(PurchaseFailureReason::PurchasingUnavailable, "商品不可购买");
    if (IsPurchasing()) return refuse(PurchaseFailureReason::ExistingPurchasePending, "还在购买状态");
    purchaseCallback.emplace(product->definition.id, std::move(finish), std::move(fail));
    controller->InitiatePurchase(product);
}

void IAPManager::Purchase(const std::string& id, Finish finish, Fail fail) {
    Purchase(GetProduct(id), std::move(finish), std::move(fail));
}

void IAPManager::CheckSubscribe() {
    if (subscribeStateCallBack && purchasingHelper) purchasingHelper->CheckSubscribe(subscribeStateCallBack);
}

void IAPManager::RestoreTransactions(std::function<void(bool)> callback) {
    if (!callback) return;
    if (!IsReady() || IsPurchasing()) {
        callback(false);
        return;
    }
    auto once = std::make_shared<std::function<void(bool)>>(std::move(callback));
    purchasingHelper->RestoreTransactions([once](bool ok) {
        auto cb = std::move(*once);
        *once = nullptr;
        if (cb) cb(ok);
    });
}

void IAPManager::ClearTransactionLog() {
    purchaseCallback.reset();
    if (purchasing) purchasing->ClearTransactionLog();
    engine::purchasing::PurchasingService::ClearTransactionLog();
}

std::string IAPManager::FormatPrice(double price) {
    double tenths = std::round(price * 10);
    char buf[64];
    if (std::fmod(tenths, 10) == 0)
        std::snprintf(buf, sizeof buf, "%.0f", tenths / 10);
    else
        std::snprintf(buf, sizeof buf, "%.1f", tenths / 10);
    return buf;
}

bool IAPManager::TryGetProductPrice(const std::string& id, std::string& priceText) {
    std::string symbol;
    double price = 0;
    if (!TryGetProductPrice(id, symbol, price)) {
        priceText.clear();
        return false;
    }
    priceText = symbol + FormatPrice(price);
    return true;
}

bool IAPManager::TryGetProductPrice(const std::string& id, std::string& currencySymbol, double& price) {
    Product* p = GetProduct(id);
    if (p) {
        auto symbol = GetCurrencySymbol(p->metadata.isoCurrencyCode);
        if (symbol) {
            currencySymbol = *symbol;
            price = p->metadata.localizedPrice;
            return true;
        }
    }
    currencySymbol.clear();
    price = 0;
    return false;
}

std::optional<std::string> IAPManager::GetCurrencySymbol(const std::string& isoCode) {
    if (auto it = isoCurrencyCache.find(isoCode); it != isoCurrencyCache.end()) return it->second;
    for (const Culture& c : kCultures)
        if (isoCode == c.iso) {
            isoCurrencyCache[isoCode] = c.symbol;
            return std::string(c.symbol);
        }
    return std::nullopt;
}

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Framework, [] { IAPManager::isoCurrencyCache.clear(); });
}  // namespace

}  // namespace NorraModules
