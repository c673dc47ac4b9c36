/*
 * Carries a purchase from a created order to a delivered product by way of two saved maps, one of
 * order times and one of ordered products. Purchase fills both maps before the payment app opens,
 * and QueryOrder, the one place that reports success, reads them to judge the server's answer.
 * Restore asks about the listed orders one after another; Initialize, Poll and RestoreTransactions
 * all go through it. A paid order stays listed until FinishTransaction names it. The maps belong
 * to the current open id, so Load has to run again once a sign-in has set one.
 */
#include "adapters/wechatapp/wechat_app_store.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "adapters/wechatapp/wechat_app_helper.h"
#include "adapters/wechatapp/wechat_app_http.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "framework/auth/auth_manager.h"
#include "framework/native/native_api.h"
#include "framework/native/native_event.h"
#include "framework/tools/delay_game.h"

namespace NorraModules {

using engine::purchasing::ProductDefinition;
using engine::purchasing::ProductDescription;

// Stamps new orders and measures their age, so both readings must come from the same clock.
std::function<int64_t()> WeChatAppStore::nowMs = [] {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
};

// Whole seconds only: the milliseconds are cut off. The offset is written out so that ParseTime
// gets the same instant back even if the device's time zone changes in between.
std::string WeChatAppStore::FormatLocalTime(int64_t ms) {
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    // tm_gmtoff is in seconds east of UTC. 19800 gives 330 minutes and "+05:30"; -12600 gives -210
    // and "-03:30", the sign being printed apart from the absolute values.
    long offset = local.tm_gmtoff / 60;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", offset < 0 ? '-' : '+', std::labs(offset) / 60,
                  std::labs(offset) % 60);
    return std::string(buf) + zone;
}

std::optional<int64_t> WeChatAppStore::ParseTime(const std::string& iso) {
    int y, mo, d, h, mi, s;
    char sign = 0;
    int oh = 0, om = 0;
    if (std::sscanf(iso.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    // The date and time take 19 characters, so the search starts behind them and can't mistake the
    // dashes of the date for an offset sign. A fraction of a second is skipped; text without a
    // zone is refused.
    size_t zone = iso.find_first_of("+-Z", 19);
    if (zone == std::string::npos) return std::nullopt;
    if (iso[zone] != 'Z') {
        sign = iso[zone];
        if (std::sscanf(iso.c_str() + zone + 1, "%2d:%2d", &oh, &om) != 2) return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    int64_t utc = static_cast<int64_t>(timegm(&tm));
    // Local time is ahead of UTC by a positive offset, so that is subtracted: 08:00:00+08:00 is
    // read as 08:00 UTC, then loses 28800 s and becomes 00:00 UTC. With Z the offset stays 0.
    int64_t offset = (oh * 60 + om) * 60;
    if (sign == '+') utc -= offset;
    if (sign == '-') utc += offset;
    return utc * 1000;
}

// ---- pending orders ----

void WeChatAppStore::Load() {
    queryOrderList.clear();
    orderProducts.clear();
    // Parsing runs without exceptions: damaged text gives a value that is no object, and the map
    // stays empty. Entries that aren't strings are skipped one by one.
    auto read = [](const std::string& key, std::map<std::string, std::string>& into) {
        auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(key), nullptr, false);
        if (!j.is_object()) return;
        for (auto& [k, v] : j.items())
            if (v.is_string()) into[k] = v.get<std::string>();
    };
    read(keyQueryOrder + WeChatAppHelper::OpenId, queryOrderList);
    read(keyOrderProducts + WeChatAppHelper::OpenId, orderProducts);
}

void WeChatAppStore::Save() {
    // Both lists in one commit: an order is never listed without the product it was made for.
    engine::PreferenceStore::Batch batch(engine::PlayerPrefs::Store());
    // An empty map removes its key instead of storing an empty object.
    auto write = [](const std::string& key, const std::map<std::string, std::string>& from) {
        if (from.empty()) {
            engine::PlayerPrefs::DeleteKey(key);
            return;
        }
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (auto& [k, v] : from) j[k] = v;
        engine::PlayerPrefs::SetString(key, j.dump());
    };
    write(keyQueryOrder + WeChatAppHelper::OpenId, queryOrderList);
    write(keyOrderProducts + WeChatAppHelper::OpenId, orderProducts);
}

void WeChatAppStore::RemoveOrder(const std::string& orderId) {
    queryOrderList.erase(orderId);
    orderProducts.erase(orderId);
    Save();
}

// ---- store ----

void WeChatAppStore::Initialize(engine::purchasing::IStoreCallback* cb) {
    callback = cb;
    Load();
    productDescriptions.clear();
    // A repeated Initialize reloads the orders but must not add a second focus listener, which
    // would handle each return to the game twice.
    if (!subscribed_) {
        subscribed_ = true;
        NativeEvent::Inst()->AddFocusListener(Callback<void(bool)>::Bind(this, &WeChatAppStore::OnFocus));
    }
    // Orders paid while the game was away (or killed before it delivered them) are asked about
    // now, not only at the next return to the game.
    if (!queryOrderList.empty()) DelayGame::Inst()->StartCoroutine(Restore(nullptr));
}

void WeChatAppStore::OnFocus(bool focus) {
    if (!focus) return;
    StartQueryOrder();
    // Set by Purchase once an order exists, so the time-out starts counting when the player comes
    // back, not while they are still paying.
    if (hasTimeOut_) DelayGame::Inst()->StartCoroutine(TimeOut(timeOutStoreId_, timeOutOrderId_));
}

void WeChatAppStore::RetrieveProducts(const std::vector<ProductDefinition>& products) {
    for (auto& def : products) {
        auto meta = IAPManager::Inst()->GetDefaultMetaData(def.id);
        ProductDescription d;
        d.storeSpecificId = def.storeSpecificId;
        // Without default metadata the product is still listed, but at price 0, which Purchase
        // refuses with kNoPrice.
        d.metadata = meta ? *meta : ProductMetadata{"￥0", def.id, "", "CNY", 0};
        productDescriptions.push_back(d);
    }
    callback->OnProductsRetrieved(productDescriptions);
}

void WeChatAppStore::Fail(const std::string& storeId, PurchaseFailureReason reason, const std::string& message) {
    if (callback) callback->OnPurchaseFailed({storeId, reason, message});
}

void WeChatAppStore::Purchase(const ProductDefinition& def, const std::string& payload) {
    const ProductDescription* desc = nullptr;
    // The loop doesn't stop at a match, so of several descriptions with the same id the last one
    // added wins.
    for (auto& d : productDescriptions)
        if (d.storeSpecificId == def.storeSpecificId) desc = &d;
    if (!desc || desc->metadata.localizedPrice == 0) return Fail(def.storeSpecificId, PurchaseFailureReason::Unknown, kNoPrice);
    if (WeChatAppHelper::OpenId.empty()) {
        AuthManager::Inst()->Login(
            [this, def, payload](const std::string& id) {
                // A sign-in that answers without giving an open id must not send us round again.
                if (id.empty() || WeChatAppHelper::OpenId.empty())
                    return Fail(def.storeSpecificId, PurchaseFailureReason::UserCancelled, "WeChat No Login");
                // The open id has just changed, and with it the preference keys. Its saved orders
                // must be in memory before the new one is added, or the next Save would overwrite
                // them.
                Load();
                Purchase(def, payload);
            },
            false);
        return;
    }
    // Copied because the callbacks below run after the caller's reference to the definition may
    // have gone.
    std::string storeId = def.storeSpecificId;
    std::string body = WeChatAppPay::AppCreateOrderBody(
        WeChatAppHelper::OpenId, WeChatAppHelper::UId, storeId, WeChatAppPay::ToAmount(desc->metadata.localizedPrice),
        NativeAPI::Inst()->Platform(), desc->metadata.localizedTitle, desc->metadata.localizedDescription);
    WeChatAppHttp::Post(
        WeChatAppPay::Url("appCreateOrder"), body,
        [this, storeId](const std::string& reply) {
            if (reply.empty()) return Fail(storeId, PurchaseFailureReason::Unknown, "null result");
            auto j = nlohmann::json::parse(reply, nullptr, false);
            if (!j.is_object()) return Fail(storeId, PurchaseFailureReason::Unknown, "null result");
            bool created = j.contains("code") && j["code"].is_number_integer() && j["code"].get<int64_t>() == 0;
            if (!created) {
                std::string msg = j.contains("msg") && j["msg"].is_string() ? j["msg"].get<std::string>() : "";
                return Fail(storeId, PurchaseFailureReason::Unknown, msg);
            }
            auto str = [&j](const char* k) {
                return j.contains(k) && j[k].is_string() ? j[k].get<std::string>() : std::string();
            };
            std::string orderId = str("order_id");
            // Saved before the app is opened: if the game is killed during payment, the next
            // Initialize still finds the order and asks about it.
            queryOrderList[orderId] = FormatLocalTime(nowMs());
            orderProducts[orderId] = storeId;
            Save();
            hasTimeOut_ = true;
            timeOutStoreId_ = storeId;
            timeOutOrderId_ = orderId;
            WeChatAppHelper::Purchase(
                str("prepayId"), str("partnerId"), str("nonceStr"), str("timeStamp"), str("sign"),
                [this, orderId](const std::string&) { DelayGame::Inst()->StartCoroutine(QueryOrder(orderId, nullptr)); },
                [this, storeId, orderId](int code, const std::string& msg) {
                    // The app reported a failure, so the order is dropped first and polling no
                    // longer asks about it.
                    RemoveOrder(orderId);
                    Fail(storeId, code == -2 ? PurchaseFailureReason::UserCancelled : PurchaseFailureReason::Unknown,
                         msg);
                });
        },
        [this, storeId](const std::string& error) { Fail(storeId, PurchaseFailureReason::Unknown, error); });
}

// The transaction id is the order id that QueryOrder passed to OnPurchaseSucceeded.
void WeChatAppStore::FinishTransaction(const ProductDefinition&, const std::string& txId) { RemoveOrder(txId); }

void WeChatAppStore::ClearTransactionLog() {
    queryOrderList.clear();
    orderProducts.clear();
    if (updateQueryOrder_ && DelayGame::HasInstance()) DelayGame::Inst()->StopCoroutine(updateQueryOrder_);
    updateQueryOrder_.reset();
    Save();
}

// The id is taken by value because it is used again after the wait. The failure callback runs only
// when sending fails; an empty or unreadable reply just leaves the order listed for a later query.
engine::Routine WeChatAppStore::QueryOrder(std::string orderId, std::function<void(const std::string&)> failure) {
    std::string reply, error;
    bool failed = false;
    auto ok = [&reply](const std::string& r) { reply = r; };
    auto bad = [&failed, &error](const std::string& e) {
        failed = true;
        error = e;
    };
    engine::WaitFor sent(DelayGame::Inst()->StartCoroutine(WeChatAppHttp::Send(
        "POST", WeChatAppPay::Url("queryOrder"), WeChatAppPay::QueryOrderBody(WeChatAppHelper::OpenId, orderId), ok,
        bad)));
    co_await sent;
    if (failed) {
        if (failure) failure(error);
        co_return;
    }
    if (reply.empty()) co_return;
    auto j = nlohmann::json::parse(reply, nullptr, false);
    if (!j.is_object() || !j.contains("status") || !j["status"].is_number_integer()) {
        engine::Debug::LogWarning("queryOrder " + orderId + ": no status in the reply");
        co_return;
    }
    int status = j["status"].get<int>();
    std::string productId = j.contains("product_id") && j["product_id"].is_string() ? j["product_id"].get<std::string>() : "";
    std::string replyOrder = j.contains("order_id") && j["order_id"].is_string() ? j["order_id"].get<std::string>() : "";
    if (status == WeChatAppPay::kStatusPaid) {
        auto ordered = orderProducts.find(orderId);
        if (replyOrder != orderId || ordered == orderProducts.end() || ordered->second != productId) {
            // Never grant something other than what was ordered.
            engine::Debug::LogError("queryOrder " + orderId + " answered order " + replyOrder + " of product " +
                                    productId + ", ordered " +
                                    (ordered == orderProducts.end() ? std::string("(unknown)") : ordered->second) +
                                    ": nothing granted");
            co_return;
        }
        // The order isn't removed here. Until FinishTransaction is called, a later query can
        // report it again.
        if (callback) callback->OnPurchaseSucceeded(productId, "", orderId);
        co_return;
    }
    if (status == WeChatAppPay::kStatusNotPaid) {
        auto it = queryOrderList.find(orderId);
        if (it == queryOrderList.end()) co_return;
        auto created = ParseTime(it->second);
        // An order made at 12:00:00 is kept at 12:59:59 and dropped by a query at 13:00:00. One
        // with an unreadable time is dropped at once, as its age can't be known.
        if (!created || nowMs() - *created >= kUnpaidLifetimeMs) RemoveOrder(orderId);
        co_return;
    }
    // Closed, refunded or failed: it will never be paid.
    engine::Debug::LogWarning("queryOrder " + orderId + ": status " + std::to_string(status) + ", not paid; dropped");
    if (queryOrderList.count(orderId)) RemoveOrder(orderId);
}

engine::Routine WeChatAppStore::Restore(std::function<void(bool)> cb) {
    std::vector<std::string> ids;
    // The ids are copied first because QueryOrder may erase entries from the map while this
    // routine waits.
    for (auto& [id, time] : queryOrderList) ids.push_back(id);
    bool result = true;
    auto failure = [&result](const std::string&) { result = false; };
    for (const std::string& id : ids) {
        engine::WaitFor one(DelayGame::Inst()->StartCoroutine(QueryOrder(id, failure)));
        co_await one;
    }
    if (cb) cb(result);
}

void WeChatAppStore::RestoreTransactions(std::function<void(bool)> cb) {
    DelayGame::Inst()->StartCoroutine(Restore(std::move(cb)));
}

engine::Routine WeChatAppStore::Poll() {
    engine::WaitForSecondsRealtime wait5(5);
    engine::WaitForSecondsRealtime wait30(30);
    co_await wait5;
    while (!queryOrderList.empty()) {
        engine::WaitFor restored(DelayGame::Inst()->StartCoroutine(Restore(nullptr)));
        co_await restored;
        co_await wait30;
    }
    // Clears the handle, so IsPolling turns false once the list is found empty after a wait.
    updateQueryOrder_.reset();
}

void WeChatAppStore::StartQueryOrder() {
    if (queryOrderList.empty()) return;
    // Each return to the game replaces the running poll, so two never overlap and the 5 s delay
    // starts afresh.
    if (updateQueryOrder_) DelayGame::Inst()->StopCoroutine(updateQueryOrder_);
    updateQueryOrder_ = DelayGame::Inst()->StartCoroutine(Poll());
}

engine::Routine WeChatAppStore::TimeOut(std::string storeId, std::string orderId) {
    hasTimeOut_ = false;
    engine::WaitForSeconds wait(10);
    co_await wait;
    // An order finished or dropped within the 10 s needs no message. One still listed is reported
    // as failed but stays in the list, so a later poll can still deliver it.
    if (!queryOrderList.count(orderId)) co_return;
    engine::WaitForEndOfFrame endOfFrame;
    co_await endOfFrame;
    Fail(storeId, PurchaseFailureReason::Unknown, "Time Out");
}

// Reports each subscription product as not subscribed, without asking the server.
void WeChatAppPurchasingHelper::CheckSubscribe(std::function<void(Product*, bool)> cb) {
    for (Product* p : IAPManager::Inst()->products)
        if (p->definition.type == ProductType::Subscription && cb) cb(p, false);
}

}  // namespace NorraModules
