/*
 * Runs in-app purchases between a listener and one store. Initialization lets the modules register
 * a store, builds the catalogue, then initializes the store and asks it for its products; the
 * store's answer makes the listener hear of success or failure. A purchase goes out through the
 * controller and comes back through the store callback, where the listener decides whether the
 * transaction is finished now or stays pending until confirmed. One service object holds all of
 * this state at a time, and a new initialization replaces it, carrying over only the log of
 * completed transactions.
 */
#include "engine/platform/purchasing.h"

#include "engine/core/resets.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"

namespace engine::purchasing {

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

// The receipt is searched as text, not parsed, so the marker counts only when written exactly this
// way, with no space after the colon. An empty receipt gives false.
bool GooglePlayExtensions::IsSubscribed(const Product& product) const {
    return product.hasReceipt() && product.receipt.find("\"subscribed\":true") != std::string::npos;
}

namespace {

// The standard store: this machine has no store app, so products are listed and never sold.
class LocalStore : public IStore {
public:
    // Must come before the other calls, which use the callback without a null check.
    void Initialize(IStoreCallback* callback) override { callback_ = callback; }
    void RetrieveProducts(const std::vector<ProductDefinition>& products) override {
        std::vector<ProductDescription> list;
        // The description is keyed by the store's id, since that is what the service matches on;
        // the product's own id serves as the title, with a price of 0.
        for (auto& p : products) list.push_back({p.storeSpecificId, {"", p.id, "", "CNY", 0}});
        callback_->OnProductsRetrieved(list);
    }
    void Purchase(const ProductDefinition& product, const std::string&) override {
        callback_->OnPurchaseFailed({product.storeSpecificId, PurchaseFailureReason::PurchasingUnavailable,
                                     "no store on this device"});
    }
    void FinishTransaction(const ProductDefinition&, const std::string&) override {}

private:
    IStoreCallback* callback_ = nullptr;
};

// One object plays four roles: modules register stores with it, the store reports to it, and the
// listener receives it as both controller and extension provider.
class Service final : public IStoreCallback, public IStoreController, public IExtensionProvider, public IPurchasingBinder {
public:
    std::shared_ptr<IStoreListener> listener;
    IStore* store = nullptr;
    std::string storeName;
    // Products are held by pointer so that the raw pointers handed to the listener stay valid
    // while the vector grows. They die with the service.
    std::vector<std::unique_ptr<Product>> catalogue;
    std::set<std::string> completed;              // the transaction log
    // Holds one transaction per product: a later pending one for the same product replaces the
    // earlier.
    std::map<std::string, std::string> pending;   // product id -> transaction left pending
    GooglePlayExtensions googlePlay;
    bool initialized = false;
    LocalStore localStore;

    // The store is not owned, so it must outlive its use by the service. A later registration
    // overwrites both name and pointer.
    void RegisterStore(const std::string& name, IStore* s) override {
        storeName = name;
        store = s;
    }

    // ---- store callback ----
    void OnSetupFailed(InitializationFailureReason reason, const std::string& message) override {
        if (listener) listener->OnInitializeFailed(reason, message);
    }
    // May run more than once: a later list refreshes metadata and availability, but OnInitialized
    // is reported only the first time. Descriptions with an unknown store id are skipped.
    void OnProductsRetrieved(const std::vector<ProductDescription>& list) override {
        for (auto& d : list)
            if (Product* p = ByStoreId(d.storeSpecificId)) {
                p->metadata = d.metadata;
                p->availableToPurchase = true;
            }
        bool any = false;
        for (auto& p : catalogue) any = any || p->availableToPurchase;
        // One available product is enough to succeed; an empty catalogue ends here as a failure
        // too.
        if (!any) {
            if (listener) listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, std::nullopt);
            return;
        }
        if (initialized) return;
        initialized = true;
        if (listener) listener->OnInitialized(this, this);
    }
    void OnPurchaseSucceeded(const std::string& storeId, const std::string& receipt, const std::string& tx) override {
        Product* p = ByStoreId(storeId);
        if (!p) {
            Debug::LogWarning("purchase of an unknown product " + storeId + " (" + tx + ") ignored");
            return;
        }
        if (completed.count(tx)) {
            // Delivered before: only let the store close it again.
            store->FinishTransaction(p->definition, tx);
            return;
        }
        // Transaction id and receipt are set before ProcessPurchase, because the listener reads
        // them from the product.
        p->transactionID = tx;
        // Without a receipt from the store a minimal one is made, so hasReceipt() holds.
        // Transaction "t1" at "GooglePlay" gives {"Store":"GooglePlay","TransactionID":"t1"}.
        p->receipt = receipt.empty() ? "{\"Store\":\"" + storeName + "\",\"TransactionID\":\"" + tx + "\"}" : receipt;
        if (!listener) return;
        // What the listener stores for the purchase and what the store drops with the finished
        // transaction go to the device in one commit: a kill in between neither loses the grant
        // (the order is still there to be delivered again) nor doubles it (both are gone).
        PreferenceStore::Batch batch(PlayerPrefs::Store());
        if (listener->ProcessPurchase(*p) == PurchaseProcessingResult::Complete) {
            Finish(*p, tx);
        } else {
            // A pending transaction is not entered in the completed log, so the store may deliver
            // it again and the listener will process it again.
            pending[p->definition.id] = tx;
        }
    }
    void OnPurchaseFailed(const PurchaseFailureDescription& failure) override {
        Product* p = ByStoreId(failure.productId);
        // The product is null when the store names an id outside the catalogue; the listener must
        // allow for that.
        if (listener) listener->OnPurchaseFailed(p, failure);
    }

    // ---- controller ----
    std::vector<Product*> products() override {
        std::vector<Product*> out;
        for (auto& p : catalogue) out.push_back(p.get());
        return out;
    }
    Product* WithID(const std::string& id) override {
        for (auto& p : catalogue)
            if (p->definition.id == id) return p.get();
        return nullptr;
    }
    void InitiatePurchase(Product* product, const std::string& payload) override {
        if (!product || !store) return;
        store->Purchase(product->definition, payload);
    }
    // Does nothing for a null product or one with nothing pending, so a second confirmation has no
    // effect.
    void ConfirmPendingPurchase(Product* product) override {
        if (!product) return;
        auto it = pending.find(product->definition.id);
        if (it == pending.end()) return;
        // A copy is needed: Finish erases the map entry and still uses the transaction id
        // afterwards.
        std::string tx = it->second;
        PreferenceStore::Batch batch(PlayerPrefs::Store());
        Finish(*product, tx);
    }
    GooglePlayExtensions* GooglePlay() override { return &googlePlay; }

    Product* ByStoreId(const std::string& storeId) {
        for (auto& p : catalogue)
            if (p->definition.storeSpecificId == storeId) return p.get();
        return nullptr;
    }
    // Shared by immediate and later confirmation. Callers open the preferences batch first, so
    // that the store's own writes fall inside it.
    void Finish(Product& p, const std::string& tx) {
        completed.insert(tx);
        pending.erase(p.definition.id);
        store->FinishTransaction(p.definition, tx);
    }
};

std::unique_ptr<Service>& Current() {
    static std::unique_ptr<Service> s;
    return s;
}

}  // namespace

StandardPurchasingModule* StandardPurchasingModule::Instance() {
    static StandardPurchasingModule module;
    return &module;
}

void StandardPurchasingModule::Configure(IPurchasingBinder& binder) {
    // The cast holds only for a Service, the binder that PurchasingService::Initialize passes in.
    // The local store lives inside that service, so the two share a lifetime.
    auto* service = static_cast<Service*>(&binder);
    binder.RegisterStore(kStoreName, &service->localStore);
}

ConfigurationBuilder ConfigurationBuilder::Instance(IPurchasingModule* first) {
    ConfigurationBuilder b;
    if (first) b.modules.push_back(first);
    return b;
}

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type,
                                                       std::map<std::string, std::string> storeIds) {
    products.push_back({std::move(id), type, std::move(storeIds)});
    return *this;
}

void PurchasingService::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
    auto service = std::make_unique<Service>();
    Service* s = service.get();
    // The transaction log outlives a restart of the service within the process.
    if (auto& old = Current()) s->completed = old->completed;
    // The new service is installed before any callback can run, so a listener that asks
    // PurchasingService during initialization sees this one. Product and controller pointers from
    // the previous service become invalid here.
    Current() = std::move(service);
    s->listener = std::move(listener);
    for (auto* module : builder.modules)
        if (module) module->Configure(*s);
    if (!s->store) {
        s->listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "no store configured");
        return;
    }
    std::vector<ProductDefinition> definitions;
    for (auto& e : builder.products) {
        // This must follow the modules, since the store's name selects the id. Product "gem" with
        // {"GooglePlay": "gem_1"} is sold as "gem_1" there; without an entry for that store it
        // stays "gem".
        auto it = e.storeIds.find(s->storeName);
        ProductDefinition d{e.id, it == e.storeIds.end() ? e.id : it->second, e.type};
        auto product = std::make_unique<Product>();
        product->definition = d;
        s->catalogue.push_back(std::move(product));
        definitions.push_back(d);
    }
    // The catalogue is complete by now because a store may answer within RetrieveProducts, as the
    // local one does.
    s->store->Initialize(s);
    s->store->RetrieveProducts(definitions);
}

void PurchasingService::ClearTransactionLog() {
    if (auto& s = Current()) s->completed.clear();
}

bool PurchasingService::IsInitialized() { return Current() && Current()->initialized; }
std::string PurchasingService::StoreName() { return Current() ? Current()->storeName : std::string(); }
void PurchasingService::ResetForTests() { Current().reset(); }

namespace {
[[maybe_unused]] const bool kResetJoined = engine::Resets::Join(engine::Resets::Floor::Engine, &PurchasingService::ResetForTests);
}  // namespace

}  // namespace engine::purchasing
