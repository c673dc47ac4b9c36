#pragma once
// A stand-in in-app purchasing service: a product catalogue built from a configuration, one store
// chosen from the configured modules, a store controller that starts purchases, and a transaction
// log so that a transaction already completed is never delivered twice. It holds data only and
// runs on the main thread; stores call back on the main thread. A completed purchase is processed by
// the listener and finished at the store inside one batch of the preferences store: what the
// listener writes for it (a grant) and what the store writes to finish it commit together.
//
// The standard module registers a "GooglePlay" store. There is no such store on this machine: it
// lists the configured products and refuses every purchase as unavailable.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::purchasing {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2, SignatureInvalid = 3,
    UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7,
};
enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };
const char* ToString(InitializationFailureReason reason);

struct ProductMetadata {
    std::string localizedPriceString, localizedTitle, localizedDescription, isoCurrencyCode;
    double localizedPrice = 0;
};

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct ProductDescription {
    std::string storeSpecificId;
    ProductMetadata metadata;
};

class Product {
public:
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string receipt;
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// What a store reports back to the service.
class IStoreCallback {
public:
    virtual ~IStoreCallback() = default;
    virtual void OnSetupFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual void OnProductsRetrieved(const std::vector<ProductDescription>& products) = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const PurchaseFailureDescription& failure) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(IStoreCallback* callback) = 0;
    virtual void RetrieveProducts(const std::vector<ProductDefinition>& products) = 0;
    virtual void Purchase(const ProductDefinition& product, const std::string& developerPayload) = 0;
    virtual void FinishTransaction(const ProductDefinition& product, const std::string& transactionId) = 0;
};

class IPurchasingBinder {
public:
    virtual ~IPurchasingBinder() = default;
    virtual void RegisterStore(const std::string& name, IStore* store) = 0;
};

class IPurchasingModule {
public:
    virtual ~IPurchasingModule() = default;
    virtual void Configure(IPurchasingBinder& binder) = 0;
};

class StandardPurchasingModule : public IPurchasingModule {
public:
    static StandardPurchasingModule* Instance();
    void Configure(IPurchasingBinder& binder) override;
    // The store it configures is named this.
    static constexpr const char* kStoreName = "GooglePlay";
};

struct ConfigurationBuilder {
    std::vector<IPurchasingModule*> modules;
    struct Entry {
        std::string id;
        ProductType type;
        std::map<std::string, std::string> storeIds;  // store name -> id at that store
    };
    std::vector<Entry> products;
    bool googlePlayFetchPurchasesAtInit = true;

    static ConfigurationBuilder Instance(IPurchasingModule* first);
    ConfigurationBuilder& AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds = {});
};

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual std::vector<Product*> products() = 0;
    virtual Product* WithID(const std::string& id) = 0;
    virtual void InitiatePurchase(Product* product, const std::string& payload = "") = 0;
    // Finishes a transaction that the listener left pending.
    virtual void ConfirmPendingPurchase(Product* product) = 0;
};

// The Google Play side of the standard store.
class GooglePlayExtensions {
public:
    void RestoreTransactions(std::function<void(bool)> callback) { if (callback) callback(true); }
    bool IsPurchasedProductDeferred(const Product&) const { return false; }
    // Subscription state from a product's receipt: only a receipt marked active counts.
    bool IsSubscribed(const Product& product) const;
};

class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual GooglePlayExtensions* GooglePlay() = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(Product& product) = 0;
    virtual void OnPurchaseFailed(Product* product, const PurchaseFailureDescription& failure) = 0;
};

class PurchasingService {
public:
    // Binds the modules' stores (the last one registered serves), hands the store the products and
    // reports to the listener once the store has listed them.
    static void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
    // Forgets which transactions were completed.
    static void ClearTransactionLog();
    static bool IsInitialized();
    // The store in use and its name (tests and tools).
    static std::string StoreName();
    static void ResetForTests();
};

}  // namespace engine::purchasing
