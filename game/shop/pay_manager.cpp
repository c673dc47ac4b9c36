/*
 * Sells the configured products and turns a paid order into its goods. PayForProduct starts a
 * purchase; its success, like an order restored from the store, ends in SupplementCallBack, which
 * finds the product's row with FindRow, lets Grant pick the routine for its kind and saves the
 * result. Each routine answers whether it granted, and that answer decides whether the order
 * counts as delivered, so a routine must refuse before it changes anything. Reports and the upload
 * of the save follow after the grant is stored.
 */
#include "game/shop/pay_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/services/preferences.h"
#include "game/core/delay_calls.h"
#include "game/data/player_data.h"
#include "game/data/player_data_uploader_manager.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/sdk/ta_manager.h"
#include "game/shop/shop_manager.h"
#include "game/staff/employee_manager.h"
#include "game/tools/utils.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/setting/setting_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

using NorraModules::IAPManager;
using NorraModules::Product;
using NorraModules::ProductMetadata;
using NorraModules::ProductType;
using NorraModules::PurchaseFailureReason;

// The unbound default answers false, so a pass bought while nobody handles passes counts as not
// granted and its order is not treated as delivered.
constinit engine::Hook<bool(const std::string&)> PayManager::grantGamePass{
    "GamePass.Purchased", [](const std::string&) { return false; },
    engine::Hook<bool(const std::string&)>::Unbound::Warn};
constinit engine::Hook<void()> PayManager::unlockBasket{"BasketManager.UnlockBasket", [] {}};
constinit engine::Hook<void(const std::string&)> PayManager::showToast{
    "UIManager.ShowMessage", [](const std::string& text) { UIManager::ShowMessage(text); }};

namespace {

// The single instance is owned here, not in a plain static object, so that HasInstance can ask
// without creating it and ResetForTests can destroy it.
std::unique_ptr<PayManager>& Current() {
    static std::unique_ptr<PayManager> current;
    return current;
}

// Stored end times are in milliseconds and held as double: 30 days are 2,592,000,000 ms, more than
// a 32-bit int can hold.
constexpr double kMsPerDay = 24.0 * 3600 * 1000;

double ServerNowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

std::string Lower(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::vector<std::string> Strings(const std::vector<ConfigString>& cells) {
    std::vector<std::string> out;
    out.reserve(cells.size());
    for (const auto& c : cells) out.push_back(c.str());
    return out;
}

// "1002:60" -> 60; a count that does not parse is 0.
int32_t CountOf(std::string_view cell) {
    std::string reward(cell);
    size_t colon = reward.find(':');
    if (colon == std::string::npos) return 0;
    try {
        // stoi stops at the first character that is not a digit, so "1002:60x" still gives 60.
        // Text without a number and a number too large for int both throw and end as 0.
        return std::stoi(reward.substr(colon + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

// Both ends set: start <= now < end (or start < now < close for passes); otherwise no window.
bool InWindow(std::string_view start, std::string_view end, bool openEnds) {
    // One blank cell is enough to lift the window: a row with an end but no start matches at any
    // time.
    if (start.empty() || end.empty()) return true;
    engine::DateTime now = SimulationTimer::RealNow();
    engine::DateTime from = Utils::ConvertExcelTime(std::string(start)), to = Utils::ConvertExcelTime(std::string(end));
    return openEnds ? (from < now && now < to) : (from <= now && now < to);
}

// Takes the paying mask down after 0.2 s. Without a running engine there is nothing to carry a
// delayed call, so it closes at once.
void CloseMaskSoon() {
    auto close = [] {
        LoadingMaskUI::SetIsClose(true);
        UIManager::Close(eUIType::LoadingMaskUI);
    };
    if (!engine::Runtime::TryCurrent()) return close();
    Tools::DelayCallOnce::Do(0.2f, close);
}

// The kinds, in the order the tables are searched.
enum class Kind { Diamond, Gift, Monthly, GamePass, GrowFund, Basket, GiftSp, GiftClothes };

// A borrowed row with the table it came from. The kind is the only record of the row's real type,
// so the two must be set together; Grant casts on the strength of it.
struct Found {
    Kind kind;
    const Configs::ShopProductItem* row;
};

// The first match in table order wins. A gift or pass outside its window is passed over and the
// search goes on, so an id whose only row is closed gives nullopt, which the callers treat as
// nothing granted.
std::optional<Found> FindRow(const std::string& goodsId) {
    Configs& c = Configs::instance();
    for (const auto& [k, r] : c.ShopDimond())
        if (r.goodsID == goodsId) return Found{Kind::Diamond, &r};
    for (const auto& [k, r] : c.ShopGift())
        if (r.goodsID == goodsId && InWindow(r.startTime, r.endTime, false)) {
            if (!r.startTime.empty() && !r.endTime.empty()) engine::Debug::Log("限时商品派发= " + r.id.str());
            return Found{Kind::Gift, &r};
        }
    for (const auto& [k, r] : c.ShopMonthly())
        if (r.goodsID == goodsId) return Found{Kind::Monthly, &r};
    for (const auto& [k, r] : c.GamePass())
        if (r.goodsID == goodsId && InWindow(r.startTime, r.closeTime, true)) return Found{Kind::GamePass, &r};
    for (const auto& [k, r] : c.GrowFund())
        if (r.goodsID == goodsId) return Found{Kind::GrowFund, &r};
    for (const auto& [k, r] : c.ShopElfBasket())
        if (r.goodsID == goodsId) return Found{Kind::Basket, &r};
    for (const auto& [k, r] : c.ShopGiftSp())
        if (r.goodsID == goodsId) return Found{Kind::GiftSp, &r};
    for (const auto& [k, r] : c.ShopGiftClothes())
        if (r.goodsID == goodsId) return Found{Kind::GiftClothes, &r};
    return std::nullopt;
}

// The pointer leads into the shop save's own list, so a change made through it is part of the next
// Save. Null means the player has no record for that offer.
ShopSpecialGiftPackData* SpecialRecord(const std::string& id) {
    for (auto& s : ShopManager::instance()->shopData().shopSpecialGiftPackDatas)
        if (s.id == id) return &s;
    return nullptr;
}

// ---- the per-kind grants; each answers whether it granted ----

bool DiamondSupplement(const Configs::ShopDimondItem& row) {
    engine::Debug::Log("钻石补单");
    ShopManager* shop = ShopManager::instance();
    int32_t diamonds = row.count;
    // While the status reads true the row pays double: a count of 60 gives 120. The status is set
    // before the reward goes out.
    if (shop->GetShopDiamondStatus(row.id)) {
        shop->SetShopDiamondStatus(row.id);
        diamonds *= 2;
    }
    ItemManager::instance()->GetRewards(eOtherSource::Diamond, "1002", diamonds);
    EventManager::Dispatch(EventRefreshShopDiamond{});
    return true;
}

bool NormalGiftSupplement(const Configs::ShopGiftItem& row) {
    engine::Debug::Log("礼包补单");
    // The id in front of the first cell's colon decides the path: one containing "YG" makes this
    // an employee pack, and an empty reward list falls through to the ordinary one.
    std::string first = row.reward.empty() ? std::string() : row.reward.front().substr(0, row.reward.front().find(':')).str();
    if (first.find("YG") != std::string::npos) {
        const Configs::EmployeeItem* employee = Configs::Get_Employee(first);
        EmployeeData* owned = EmployeeManager::GetEmployeeData(first);
        // Tested before the buy count moves, so a refused pack is not counted as bought.
        if (!employee) {
            engine::Debug::LogError("礼包 " + row.id.str() + " 的员工 " + first + " 不在员工表: 不发放");
            return false;
        }
        ShopManager::instance()->SetShopGiftPackBuyCount(row.id.str());
        // An employee already hired is paid out as the row's repeatReward. One with data but not
        // yet hired is created just like one with no data.
        if (owned && owned->hired()) {
            ItemManager::instance()->AddEmployeeUpgrade(eOtherSource::SignSeven, employee->repeatReward);
            ItemManager::instance()->GetRewards(eOtherSource::SignSeven, "5001", employee->repeatReward, false);
        } else {
            EmployeeManager::instance()->CreateNewEmployee(first);
        }
    } else {
        ShopManager::instance()->SetShopGiftPackBuyCount(row.id.str());
        ItemManager::instance()->GetRewards(eOtherSource::ShopGift, Strings(row.reward));
    }
    EventManager::Dispatch(EventRefreshShopGift(row.id.str()));
    return true;
}

bool ShopMonthlySupplement(const Configs::ShopMonthlyItem& row) {
    ShopManager* shop = ShopManager::instance();
    if (row.id == ShopManager::kMonthlyCardId) {
        engine::Debug::Log("月卡补单");
        int32_t diamonds = row.getReward.empty() ? 0 : CountOf(row.getReward.front());
        // An end time of 0 means no card has been started, so the 30 days run from now and today's
        // daily reward comes along. Otherwise they are added to the stored end: a card with 5 days
        // left then has 35, and only the diamonds are given.
        double end = shop->shopData().monthlyCardTime;
        if (end == 0) {
            shop->SetMonthlyCardTime(ServerNowStamp() + 30 * kMsPerDay);
            shop->SetLastGetMonthlyRewardDate();
            std::vector<std::string> daily = Strings(row.dailyReward);
            // Today's daily reward counts as taken with this grant, so it is added with it; its
            // dialog follows the diamonds' one.
            for (const std::string& r : daily)
                ItemManager::instance()->AddItem(eOtherSource::MonthlyCard, r.substr(0, r.find(':')), CountOf(r));
            // The daily list is captured by value at both levels because the inner callback runs
            // 0.2 s later, when this function's locals are gone.
            ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, "1002", diamonds, true, [daily] {
                Tools::DelayCallOnce::Do(0.2f, [daily] {
                    ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, daily, false);
                });
            });
        } else {
            shop->SetMonthlyCardTime(end + 30 * kMsPerDay);
            ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, "1002", diamonds);
        }
        EventManager::Dispatch(EventRefreshMonthlyCard{});
        // Read back after the new end is set, so the report has the extended length. The cast cuts
        // to whole days: 34.6 left is reported as 34.
        double left = shop->shopData().monthlyCardTime - ServerNowStamp();
        SDKManager::instance()->Report(eEventName::mooncard_activate,
                                       nlohmann::json{{"mooncard_days", static_cast<int64_t>(left / kMsPerDay)}});
        return true;
    }
    // rfind with position 0 looks only at the start, so this is a prefix test: ids beginning with
    // "ad" are ad-free cards. An id that is neither these nor the monthly card grants nothing and
    // returns false.
    if (row.id.rfind("ad", 0) == 0) {
        engine::Debug::Log("免广告补单");
        shop->Subscription().AddDayTime(row.id.str(), row.onceTime);
        if (!row.getReward.empty()) ItemManager::instance()->GetRewards(eOtherSource::MonthlyCard, Strings(row.getReward));
        shop->ProvideAdFree();
        EventManager::Dispatch(EventRefreshAdCard{});
        return true;
    }
    return false;
}

// Buying the fund only unlocks it; no reward is handed out here. Running it twice leaves the same
// state.
bool GrowFundSupplement() {
    ShopData& d = ShopManager::instance()->shopData();
    d.growFundUnlock = true;
    d.Save();
    EventManager::Dispatch(EventRefreshGrowFund{});
    return true;
}

bool BasketSupplement(const Configs::ShopElfBasketItem& row) {
    ShopManager* shop = ShopManager::instance();
    if (row.id == "elfBasket101") {
        int32_t diamonds = row.getReward.empty() ? 0 : CountOf(row.getReward.front());
        double end = shop->shopData().basketfulTime;
        // The same extension rule as the monthly card's: with 10 days left the basket then runs
        // 40, and with a stored 0 it runs 30 from now.
        shop->SetBasketTime(end != 0 ? end + 30 * kMsPerDay : ServerNowStamp() + 30 * kMsPerDay);
        ItemManager::instance()->GetRewards(eOtherSource::ElfBasket, "1002", diamonds);
    } else if (row.id == "elfBasket102") {
        shop->shopData().isHighBasketfulUnlock = true;
        shop->Save();
        ItemManager::instance()->GetRewards(eOtherSource::ElfBasket, Strings(row.getReward));
    }
    PayManager::unlockBasket();
    EventManager::Dispatch(EventRefreshBasket{});
    return true;
}

bool GiftSpSupplement(const Configs::ShopGiftSpItem& row) {
    engine::Debug::Log("SP礼包补单");
    ShopSpecialGiftPackData* record = SpecialRecord(row.id.str());
    if (!record) {
        // The offer's record is made when the offer is; a purchase without one is kept for later.
        engine::Debug::LogError("特惠礼包 " + row.id.str() + " 没有记录: 不发放");
        return false;
    }
    // Counted only once the record is known to exist, so the refusal above leaves the save
    // untouched.
    record->buyCount = record->buyCount + 1;
    // Each reward cell of this row names a gift pack, and the packs' items are summed per id:
    // "1002:60" in one and "1002:40" in another become a single "1002:100". A vector with a linear
    // search keeps the order in which ids first appear, which a map would sort away.
    std::vector<std::pair<std::string, int64_t>> merged;
    for (const auto& cell : row.reward) {
        std::string packId = cell.str();
        const Configs::ShopGiftItem* pack = Configs::Get_ShopGift(packId);
        if (!pack) {
            engine::Debug::LogError("礼包找不到 " + packId);
            // An unknown pack id is logged and skipped; the remaining packs are still merged and
            // given.
            continue;
        }
        for (const auto& r : pack->reward) {
            std::string id = r.substr(0, r.find(':')).str();
            auto it = std::find_if(merged.begin(), merged.end(), [&id](const auto& e) { return e.first == id; });
            if (it == merged.end()) merged.emplace_back(id, CountOf(r));
            else it->second += CountOf(r);
        }
        // The inner packs count as bought too, besides the offer itself, and each has its own
        // refresh event.
        ShopManager::instance()->SetShopGiftPackBuyCount(packId);
        EventManager::Dispatch(EventRefreshShopGift(packId));
    }
    std::vector<std::string> rewards;
    for (auto& [id, n] : merged) rewards.push_back(id + ":" + std::to_string(n));
    ItemManager::instance()->GetRewards(eOtherSource::ShopGift, rewards);
    // buyCount was changed directly on the record, so the shop data needs this explicit save.
    ShopManager::instance()->Save();
    EventManager::Dispatch(EventRefreshShopSpecialGift(row.id.str(), "ShopGiftSp"));
    return true;
}

bool GiftClothesSupplement(const Configs::ShopGiftClothesItem& row) {
    engine::Debug::Log("皮肤礼包补单");
    ShopSpecialGiftPackData* record = SpecialRecord(row.id.str());
    if (!record) {
        engine::Debug::LogError("皮肤礼包 " + row.id.str() + " 没有记录: 不发放");
        return false;
    }
    record->buyCount = record->buyCount + 1;
    std::vector<std::string> rewards;
    // A skin the player already has is replaced by the repeatReward of its first clothes row, if
    // there is one. The reward2 items are added in both cases.
    if (EmployeeManager::HasSkin(row.reward1)) {
        PayManager::showToast(Configs::TranslateLanguage("EmployeeSkinRepeat"));
        const auto* clothes = Configs::Get_EmployeeClothes(row.reward1);
        if (clothes && !clothes->empty() && !clothes->front().repeatReward.empty())
            rewards.push_back(clothes->front().repeatReward.str());
    } else {
        rewards.push_back(row.reward1.str() + ":1");
    }
    for (const auto& r : row.reward2) rewards.push_back(r.str());
    ItemManager::instance()->GetRewards(eOtherSource::ShopGift, rewards);
    ShopManager::instance()->Save();
    EventManager::Dispatch(EventRefreshShopSpecialGift(row.id.str(), "ShopGiftClothes"));
    return true;
}

// The casts are unchecked and rely on FindRow pairing each kind with a row of its own table. A new
// kind needs its table in FindRow, a case here and a place in the constructor's product list.
bool Grant(const Found& f) {
    switch (f.kind) {
        case Kind::Diamond: return DiamondSupplement(static_cast<const Configs::ShopDimondItem&>(*f.row));
        case Kind::Gift: return NormalGiftSupplement(static_cast<const Configs::ShopGiftItem&>(*f.row));
        case Kind::Monthly: return ShopMonthlySupplement(static_cast<const Configs::ShopMonthlyItem&>(*f.row));
        case Kind::GamePass:
            return PayManager::grantGamePass(static_cast<const Configs::GamePassItem&>(*f.row).id.str());
        case Kind::GrowFund: return GrowFundSupplement();
        case Kind::Basket: return BasketSupplement(static_cast<const Configs::ShopElfBasketItem&>(*f.row));
        case Kind::GiftSp: return GiftSpSupplement(static_cast<const Configs::ShopGiftSpItem&>(*f.row));
        case Kind::GiftClothes: return GiftClothesSupplement(static_cast<const Configs::ShopGiftClothesItem&>(*f.row));
    }
    return false;
}

// Dereferences p, so both callers test it for null first. payment_num comes from the static
// _count, which PayForProduct sets, not from the order.
nlohmann::json PurchaseProperties(Product* p) {
    return nlohmann::json{{"order_id", p->transactionID},
                          {"pay_amount", p->metadata.localizedPrice},
                          {"currency_type", p->metadata.isoCurrencyCode},
                          {"payment_name", p->metadata.localizedTitle},
                          {"payment_num", PayManager::_count},
                          {"payment_type", IAPManager::Inst()->GetPurchasingName()}};
}

}  // namespace

PayManager* PayManager::Instance() {
    if (!Current()) {
        // The instance is stored before Initialize runs, so a callback that asks for Instance()
        // during it finds this one and does not build a second. The constructor has by then
        // registered the products and the restore callback.
        Current().reset(new PayManager());
        Configs::ShopProductItem::payment = Current().get();
        IAPManager::Inst()->Initialize();
    }
    return Current().get();
}

bool PayManager::HasInstance() { return static_cast<bool>(Current()); }

PayManager::PayManager() {
    currency = IAPManager::GetCurrencySymbol(currencyCode).value_or(std::string());
    // Pointers into the config tables are kept, not copies, so the tables must stay in place as
    // long as this object lives.
    Configs& c = Configs::instance();
    for (const auto& [k, r] : c.ShopDimond()) productItems.push_back(&r);
    for (const auto& [k, r] : c.ShopGift()) productItems.push_back(&r);
    for (const auto& [k, r] : c.ShopMonthly()) productItems.push_back(&r);
    for (const auto& [k, r] : c.GamePass()) productItems.push_back(&r);
    for (const auto& [k, r] : c.GrowFund()) productItems.push_back(&r);
    for (const auto& [k, r] : c.ShopElfBasket()) productItems.push_back(&r);
    for (const auto& [k, r] : c.ShopGiftSp()) productItems.push_back(&r);
    for (const auto& [k, r] : c.ShopGiftClothes()) productItems.push_back(&r);
    IAPManager* iap = IAPManager::Inst();
    // Everything is registered as consumable, cards and passes included, so the store lets it be
    // bought again; what the player owns is recorded in the save. Rows without a goods id cannot
    // be sold and are left out.
    for (const auto* row : productItems)
        if (!row->goodsID.empty()) iap->SetProduct(row->goodsID.str(), ProductType::Consumable);
    iap->SetDefaultMetaData([this](const std::string& id) -> std::optional<ProductMetadata> {
        for (const auto* row : productItems) {
            if (row->goodsID != id) continue;
            char price[32];
            // %g drops trailing zeros and keeps six significant digits: 6.00 shows as "6", and a
            // float 0.99 as "0.99" without its rounding noise.
            std::snprintf(price, sizeof price, "%g", static_cast<double>(row->price));
            return ProductMetadata{currency + price, row->LocalizationTitle(), row->payText.str(), currencyCode,
                                   static_cast<double>(row->price)};
        }
        return std::nullopt;
    });
    iap->SetRestoreCallBack([](Product* p) {
        engine::Debug::Log("恢复购买道具: " + p->definition.id);
        // Only what was granted is delivered: an order that grants nothing now stays at the store.
        return SupplementCallBack(p, true);
    });
    // These two stores get the prefix and a lowercase id, "Gift101" becoming the prefix followed
    // by "gift101". The game goes on using the config's spelling for its lookups.
    for (const char* store : {"GooglePlay", "AppleAppStore"})
        iap->SetStoreFormat(store, [](const std::string& id) { return kStorePrefix + Lower(id); });
}

void PayManager::PayForProduct(const Configs::ShopProductItem& item, int count) { PayForProduct(item.goodsID.str(), count); }

void PayManager::PayForProduct(const std::string& productId, int count) {
    // An empty id becomes a null product, so it meets the same error branch as an absent one.
    PayForProduct(productId.empty() ? nullptr : IAPManager::Inst()->GetProduct(productId), count);
}

void PayManager::PayForProduct(Product* product, int count) {
    if (!product) {
        engine::Debug::LogError("无法购买商品");
        return;
    }
    // Without an open id no purchase starts. Confirming opens the settings and presses their login
    // button, but the purchase is not resumed: the player has to ask for it again.
    if (PlayerData::data().openId.value_or(std::string()).empty()) {
        UIManager::Show<ConfirmUI>(ConfirmUI::kName, [](ConfirmUI* ui) {
            if (!ui) return;
            ui->SetData(
                "还没有登录", "微信登录后才可以付款哦",
                [] {
                    UIManager::Show<SettingUI>(eUIType::SettingUI, [](SettingUI* s) {
                        if (s) s->ButtonLoginClicked();
                    });
                    UIManager::Close(ConfirmUI::kName);
                },
                [] { UIManager::Close(ConfirmUI::kName); });
        });
        return;
    }
    // Checked before the mask and _count are touched, so a second tap cannot overwrite the count
    // of the purchase under way.
    if (IAPManager::Inst()->IsPurchasing()) return;
    UIManager::Show<LoadingMaskUI>(eUIType::LoadingMaskUI, [](LoadingMaskUI* ui) {
        if (ui) ui->SetLoadingDes(Configs::TranslateLanguage("Paying"));
    });
    LoadingMaskUI::SetIsClose(false);
    _count = count;
    engine::Debug::Log("productId:" + product->definition.id);
    IAPManager::Inst()->Purchase(
        product, [](Product* p) { PaySuccess(p); },
        [this](Product* p, PurchaseFailureReason r, const std::string& m) { OnFailed(p, r, m); });
}

void PayManager::OnFailed(Product* product, PurchaseFailureReason reason, const std::string& message) {
    static constexpr const char* kReasons[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                               "SignatureInvalid",      "UserCancelled",           "PaymentDeclined",
                                               "DuplicateTransaction",  "Unknown"};
    // The names are picked by the enum's numeric value, so their order must follow
    // PurchaseFailureReason. A value past the end reads as "Unknown".
    auto index = static_cast<size_t>(reason);
    std::string text = std::string(index < std::size(kReasons) ? kReasons[index] : "Unknown") + ":" + message;
    nlohmann::json props = nlohmann::json::object();
    // A failure can arrive without a product; the report then lacks the price and title fields but
    // still has the keys set below.
    if (product) {
        props = PurchaseProperties(product);
        props.erase("order_id");
    }
    props["order_id"] = "null";
    props["fail_reason"] = text;
    props["is_first"] = static_cast<bool>(PlayerData::data().sensitiveData->isFirstPay);
    props["level"] = static_cast<int32_t>(PlayerData::data().sensitiveData->sceneLevel);
    SDKManager::instance()->Report(eEventName::payment_fail, props);
    CloseMaskSoon();
    showToast(Configs::TranslateLanguage("PayFailed"));
    engine::Debug::LogError("创建订单失败: " + text);
}

std::string PayManager::GetProductPrice(const std::string& productId) {
    std::string text;
    if (productId.empty() || !IAPManager::Inst()->TryGetProductPrice(productId, text)) return "?";
    return text;
}

std::string PayManager::GetProductPrice(const Configs::ShopProductItem& item) { return GetProductPrice(item.goodsID.str()); }

void PayManager::GetProductPrice(const std::string& productId, std::string& currencyInfo, double& price) {
    IAPManager::Inst()->TryGetProductPrice(productId, currencyInfo, price);
}

void PayManager::GetProductPrice(const Configs::ShopProductItem& item, std::string& currencyInfo, double& price) {
    GetProductPrice(item.goodsID.str(), currencyInfo, price);
}

void PayManager::QueryOrderByLogin() {
    // The orders themselves arrive through the restore callback set in the constructor; the empty
    // function only discards the overall result.
    IAPManager::Inst()->RestoreTransactions([](bool) {});
}

void PayManager::PaySuccess(Product* product) {
    // Closed first, so the mask also goes away when the throw below ends the delivery.
    CloseMaskSoon();
    SensitiveData& s = *PlayerData::data().sensitiveData;
    bool granted = SupplementCallBack(product, false);
    // Nothing granted now (a pack whose window closed while it was paid): the purchase service
    // answers "pending" to a finish that throws, so the store keeps the order for a later delivery.
    if (!granted) throw std::runtime_error("nothing granted for " + product->definition.id + "; the order is kept");
    // Added only after a grant, so a refused order does not raise the total. SupplementCallBack
    // has saved before this addition, hence the second save.
    s.totalPay = s.totalPay + static_cast<float>(product->metadata.localizedPrice);
    PlayerData::SaveNow();
}

bool PayManager::SupplementCallBack(Product* product, bool isReissue) {
    if (!product) return false;
    const std::string id = product->definition.id;
    engine::Debug::Log("发奖励_productId= " + id);
    // Built before the grant, because isFirstPay is cleared further down: the first order must
    // still be reported with is_first true.
    nlohmann::json props = PurchaseProperties(product);
    props["is_reissue"] = isReissue;
    props["is_first"] = static_cast<bool>(PlayerData::data().sensitiveData->isFirstPay);
    std::optional<Found> found = FindRow(id);
    if (!found) return false;
    bool granted = false;
    {
        // The granted state and the whole save in one commit; inside a delivery, the purchase
        // service's commit takes in the order's removal too.
        engine::PreferenceStore::Batch batch(engine::PlayerPrefs::Store());
        granted = Grant(*found);
        // A refusal leaves here before isFirstPay is cleared and before the save, so the next
        // order can still be the first.
        if (!granted) return false;
        if (PlayerData::data().sensitiveData->isFirstPay) PlayerData::instance().SetIsFirstPay(false);
        PlayerData::SaveNow();
    }
    // These four kinds also start or restart the repeating user-property set; the others are only
    // reported and uploaded.
    bool userSet = found->kind == Kind::Diamond || found->kind == Kind::Gift || found->kind == Kind::Monthly ||
                   found->kind == Kind::GamePass;
    // Told once the grant is stored with its order's removal (the next frame).
    auto tell = [props, userSet] {
        if (userSet) TAManager::instance()->DoFullUserSet();
        SDKManager::instance()->Report(eEventName::payment, props);
        PlayerDataUploaderManager::instance()->SilenceUploadData();
    };
    // Without a running engine there is no next frame, so the reports go out at once. The lambda
    // holds copies and does not need the product any more.
    if (engine::Runtime::TryCurrent())
        Tools::FrameCallOnce::Do(tell);
    else
        tell();
    return true;
}

bool PayManager::CheckIsDiamondProduct(const std::string& productId, std::string& diamondId) {
    for (const auto& [k, r] : Configs::instance().ShopDimond())
        if (r.goodsID == productId) {
            diamondId = r.id.str();
            return true;
        }
    // Cleared on a miss, so the caller does not keep an id from an earlier lookup.
    diamondId.clear();
    return false;
}

void PayManager::ResetForTests() {
    // The shared payment pointer is dropped before the object it points to is destroyed, and only
    // if it is this instance's; one set by someone else stays.
    if (Current() && Configs::ShopProductItem::payment == Current().get()) Configs::ShopProductItem::payment = nullptr;
    Current().reset();
    _count = 0;
}

namespace {
// The variable exists only for its initialiser, which registers the reset at program start.
[[maybe_unused]] const bool kResetJoined =
    engine::Resets::Join(engine::Resets::Floor::Game, &PayManager::ResetForTests);
}  // namespace

}  // namespace Tolmek_HotFix
