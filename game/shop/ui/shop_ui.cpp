/*
 * Builds and runs the shop screen with its six tabs, plus the dialog that sells the grow fund. The
 * templates at the end create the widgets once and store them in the fields of the page objects;
 * the render methods fill them from ShopManager's ShopData and the config tables. A tap checks
 * balance or remaining count, changes state through ItemManager and ShopManager, then redraws the
 * part concerned. Pages also redraw on refresh events, which they listen to between AddListners
 * and RemoveListners. Countdowns are loop calls of 0.2 seconds whose callback returns true to
 * stop.
 */
#include "game/shop/ui/shop_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/consts/const.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_prop_item.h"
#include "game/shop/ui/shop_gift_pages.h"
#include "game/shop/ui/shop_wealth_offers.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/red_dot_item.h"

namespace Tolmek_HotFix {

namespace {

double ServerNowStamp() { return Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()); }

// Throws when the row is missing, so callers can use the reference without a check. A missing row
// therefore ends the whole render or click that asked for it.
const Configs::GlobalItem& GlobalRow(const char* key) {
    const Configs::GlobalItem* row = Configs::Get_Global(key);
    if (!row) throw std::runtime_error(std::string("Global ") + key + " missing");
    return *row;
}

// Never throws: text that does not start with a number, or whose number does not fit an int,
// leaves v at 0. "12abc" gives 12, while " 5" gives 0 because from_chars skips no blanks.
int LenientInt(const std::string& text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
template <typename T>
void SetShown(const engine::Ref<T>& c, bool on) {
    if (T* t = c.get()) t->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* x = t.get()) x->text(s);
}

// Calls fn for the children that carry a Row component, and n counts those alone. With a heading
// followed by two tiles, the tiles get 0 and 1, not 1 and 2. Callers name Row explicitly, since it
// cannot be deduced from a lambda.
template <typename Row>
void Each(const engine::Ref<engine::GameObject>& parent, const std::function<void(Row&, size_t)>& fn) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    size_t n = 0;
    for (int i = 0; i < t->childCount(); ++i)
        if (Row* row = t->GetChild(i)->gameObject()->GetComponent<Row>()) fn(*row, n++);
}

float CashBonus() {
    // Levels below 1 use the row of level 1, and a level without a row leaves the money amounts
    // unscaled.
    const Configs::SceneLevelItem* level =
        Configs::Get_SceneLevel(std::to_string(std::max(1, PlayerData::data().sceneLevel())));
    return level ? level->cashBonus : 1.0f;
}

// "id:count" -> (id, count); a count that is not a number is 0.
std::pair<std::string, int> Split(const std::string& cell) {
    const size_t colon = cell.find(':');
    if (colon == std::string::npos) return {cell, 0};
    return {cell.substr(0, colon), LenientInt(cell.substr(colon + 1))};
}

// Scrolls `scroll` so that `target`'s centre comes to its viewport's centre, clamped to the ends.
void Navigate(engine::ScrollRect* scroll, engine::RectTransform* target) {
    if (!scroll || !target || !scroll->content) return;
    // A scroll view without a viewport of its own is measured by its own rectangle.
    engine::RectTransform* view = scroll->viewport ? scroll->viewport.get()
                                                   : scroll->gameObject()->GetComponent<engine::RectTransform>();
    // Centre of r in the scroll view's space, so that view and target can be compared although
    // they have different parents. localPosition is where the pivot sits, hence the shift: a pivot
    // y of 1 with height 710 moves the point by (0.5 - 1) * 710 = -355.
    auto centre = [&](engine::RectTransform* r) {
        const engine::Vector2 pivot = r->pivot(), size = r->size();
        engine::Transform* t = r->gameObject()->transform();
        engine::Vector3 local = t->localPosition + engine::Vector3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0};
        engine::Vector3 world = t->parent() ? t->parent()->TransformPoint(local) : local;
        return scroll->transform()->InverseTransformPoint(world);
    };
    // d points from the target to the view's centre. For a target 300 units below the centre d.y
    // is 300; with content 2100 high in a view of 1100, the position drops by 300 / 1000 = 0.3,
    // for example from 1 to 0.7.
    const engine::Vector3 d = centre(view) - centre(target);
    const engine::Vector2 contentSize = scroll->content->size(), viewSize = view->size();
    engine::Vector2 pos = scroll->normalizedPosition();
    // An axis on which the content fits has nothing to scroll, and the test also keeps the divisor
    // above zero.
    if (contentSize.x > viewSize.x) pos.x = std::clamp(pos.x - d.x / (contentSize.x - viewSize.x), 0.0f, 1.0f);
    if (contentSize.y > viewSize.y) pos.y = std::clamp(pos.y - d.y / (contentSize.y - viewSize.y), 0.0f, 1.0f);
    // Stops leftover motion first, which would otherwise carry the view away from the position set
    // next.
    scroll->StopMovement();
    scroll->SetNormalizedPosition(pos);
}

}  // namespace

// ---- the prop page ----

int ShopPropPanel::RefreshCost() {
    // The price climbs with the refreshes already used, and the last entry holds for all further
    // ones. With 5 in G016 and 3 left, 2 are used and costs[2] applies; a list of two prices gives
    // costs[1]. An empty list makes refreshing free, and a remaining count above G016 counts as
    // none used.
    const auto& costs = GlobalRow("G017").param1;
    if (costs.empty()) return 0;
    const int used = std::max(0, GlobalRow("G016").const1 - ShopManager::instance()->shopData().propRefreshCount.Get());
    return costs[std::min<size_t>(static_cast<size_t>(used), costs.size() - 1)];
}

// endStamp is in milliseconds. With 3725000 ms left the text shows 01, 02 and 05; a moment already
// past shows zeros, and whole days are dropped because hours wrap at 24.
std::string ShopPropPanel::Countdown(double endStamp) {
    const int64_t left = std::max<int64_t>(0, static_cast<int64_t>((endStamp - ServerNowStamp()) / 1000));
    char text[64];
    std::snprintf(text, sizeof text, "%02d时%02d分%02d秒", static_cast<int>(left / 3600 % 24),
                  static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
    return text;
}

void ShopPropPanel::Start() {
    // RenderStamp and RenderProps do more than draw: each renews a refresh time that has passed
    // and starts the loop that keeps its countdown running.
    RenderStamp();
    RenderRefreshCount();
    RenderProps();
}

void ShopPropPanel::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_StampReward.get(), &ShopPropPanel::OnStampRewardClicked);
    OnClick(this, Btn_PropRefresh.get(), &ShopPropPanel::OnPropRefreshClicked);
    EventManager::AddListener<EventRefreshShopProp>(
        EventManager::Listener<EventRefreshShopProp>::Bind(this, &ShopPropPanel::OnRefreshShopProp));
}

void ShopPropPanel::RemoveListners() {
    // Bind is given the same object and method as in AddListners, which is how the listener to
    // remove is identified. The two places have to change together.
    EventManager::RemoveListener<EventRefreshShopProp>(
        EventManager::Listener<EventRefreshShopProp>::Bind(this, &ShopPropPanel::OnRefreshShopProp));
    // Both loop callbacks use this page, so they end together with its listeners.
    StampLoopCall.Clear();
    PropLoopCall.Clear();
    MainMonoBase::RemoveListners();
}

void ShopPropPanel::RenderStamp() {
    ShopData& shop = ShopManager::instance()->shopData();
    // Renewed before the first draw, so the countdown starts from the new deadline and not from
    // zeros.
    if (shop.stampRefreshTime.Get() <= ServerNowStamp()) ShopManager::instance()->SetStampRefreshTime();
    SetText(Txt_StampRefreshTime, Countdown(shop.stampRefreshTime.Get()));
    // The loop keeps returning false: at the deadline it sets the next one and goes on counting,
    // until RemoveListners clears it.
    StampLoopCall.DoDelayCall(0.2f, [this] {
        ShopData& d = ShopManager::instance()->shopData();
        SetText(Txt_StampRefreshTime, Countdown(d.stampRefreshTime.Get()));
        if (d.stampRefreshTime.Get() <= ServerNowStamp()) {
            ShopManager::instance()->SetStampRefreshTime();
            // The marks are drawn from stampCount again, in case the renewal changed it.
            RenderStampMarks();
        }
        return false;
    });
    RenderStampMarks();
}

void ShopPropPanel::RenderStampMarks() {
    if (!Trans_StampItem) return;
    const int stamps = ShopManager::instance()->shopData().stampCount.Get();
    engine::Transform* t = Trans_StampItem->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* slot = t->GetChild(i);
        // Child 0 of a slot is the mark, as BuildPropPage lays it out. With 3 stamps the marks of
        // slots 0, 1 and 2 are on.
        if (slot->childCount() > 0) slot->GetChild(0)->gameObject()->SetActive(i < stamps);
    }
}

void ShopPropPanel::RenderProps() {
    ShopData& shop = ShopManager::instance()->shopData();
    if (shop.propRefreshTime.Get() <= ServerNowStamp()) ShopManager::instance()->SetPropRefreshTime();
    SetText(Txt_PropRefreshTime, Countdown(shop.propRefreshTime.Get()));
    PropLoopCall.DoDelayCall(0.2f, [this] {
        ShopData& d = ShopManager::instance()->shopData();
        // Here the deadline is checked before the text is written, so the label goes straight to
        // the new span. The tiles are drawn again only when the deadline has passed, not on each
        // tick.
        if (d.propRefreshTime.Get() <= ServerNowStamp()) {
            ShopManager::instance()->SetPropRefreshTime();
            RenderPropTiles();
        }
        SetText(Txt_PropRefreshTime, Countdown(d.propRefreshTime.Get()));
        return false;
    });
    RenderPropTiles();
}

// Tiles are reused: one without an offer is hidden, and an offer beyond the last tile is not
// shown. BuildPropPage therefore creates as many tiles as there are offers at that time, and at
// least six.
void ShopPropPanel::RenderPropTiles() {
    const auto& offers = ShopManager::instance()->shopData().shopPropDatas;
    Each<ShopPropItem>(Trans_PropItem, [&](ShopPropItem& tile, size_t i) {
        tile.gameObject()->SetActive(i < offers.size());
        if (i < offers.size()) tile.SetData(offers[i]);
    });
}

void ShopPropPanel::RenderRefreshCount() {
    // This label is more than display: OnPropRefreshClicked reads the price back from it. It has
    // to stay a bare number and be rewritten whenever the remaining count changes.
    SetText(Txt_PropRefreshConsume, std::to_string(RefreshCost()));
    SetText(Txt_PropRefreshCount, "剩余：" + std::to_string(ShopManager::instance()->shopData().propRefreshCount.Get()) + "次");
}

// Pays out one random reward for a full stamp card. The missing stamps are checked before the
// taken flag, so a player with too few stamps is told about those first.
void ShopPropPanel::OnStampRewardClicked() {
    ShopData& shop = ShopManager::instance()->shopData();
    if (shop.stampCount.Get() < ShopManager::kMaxStamps) {
        UIManager::ShowMessage(kStampsMissing);
        return;
    }
    if (shop.isReceive) {
        UIManager::ShowMessage(kStampTaken);
        return;
    }
    // Takes the last row in table order whose level the shop has reached, so the rows must stand
    // in ascending level. With rows for 1, 5 and 10, level 7 gets the row for 5. No match means
    // the table has no row for so low a level.
    const Configs::ShopStampRewardItem* rewardRow = nullptr;
    const int level = PlayerData::data().sceneLevel();
    for (const auto& [key, row] : Configs::instance().ShopStampReward())
        if (row.level <= level) rewardRow = &row;
    if (!rewardRow) {
        engine::Debug::LogError("ShopStampReward 没有店铺等级 " + std::to_string(level) + " 的奖励");
        return;
    }
    // Each cell reads id:count:weight. "1002:50:30" puts 50 into counts and 30 into weights, both
    // under "1002". Cells with fewer than two colons are skipped, and a repeated id overwrites the
    // earlier one.
    NorraModules::OrderedMap<std::string, int32_t> weights;
    std::map<std::string, int> counts;
    for (const auto& cell : rewardRow->reward) {
        const std::string s = cell.str();
        // The search for the second colon runs only when the first was found, because npos + 1
        // would wrap round to 0 and start from the front again.
        const size_t a = s.find(':'), b = a == std::string::npos ? a : s.find(':', a + 1);
        if (b == std::string::npos) continue;
        const std::string id = s.substr(0, a);
        counts[id] = LenientInt(s.substr(a + 1, b - a - 1));
        weights[id] = LenientInt(s.substr(b + 1));
    }
    const std::string id = Utils::GetRandomValueByWeight(&weights);
    // Set before the reward is granted, so the isReceive check above already turns down any
    // further tap.
    ShopManager::instance()->SetStampReceive(true);
    if (!id.empty()) ItemManager::instance()->GetRewards(eOtherSource::Stamp, id, counts[id]);
}

void ShopPropPanel::OnPropRefreshClicked() {
    // The price charged is the one on the label, so the player pays what was shown. A missing or
    // empty label reads as 0.
    const int cost = LenientInt(Txt_PropRefreshConsume ? Txt_PropRefreshConsume->text() : std::string());
    // Diamonds are checked before the remaining refreshes; a player short of both gets the diamond
    // message and the item pop-up.
    if (PlayerData::data().GetDiamond() < cost) {
        UIManager::ShowMessage(kNoDiamonds);
        ShowItemPopUp(GameItemBase::CreateNew("1002", 0));
        return;
    }
    ShopManager& shop = *ShopManager::instance();
    if (shop.shopData().propRefreshCount.Get() <= 0) {
        UIManager::ShowMessage(kNoRefreshes);
        return;
    }
    ItemManager::instance()->AddDiamond(eDiamondSource::RefreshShop, -cost);
    // The count must drop before RenderRefreshCount, which works out the next price from it.
    // RenderProps comes after the new refresh time, so that its loop counts towards that.
    shop.SetPropRefreshCount(-1);
    shop.SetPropRefreshTime();
    RenderRefreshCount();
    RenderProps();
    // Reports the refreshes used, this one included: with 5 in G016 and 2 left after the
    // decrement, the value is 3.
    SDKManager::instance()->Report(
        eEventName::shop_refresh,
        nlohmann::json{{"refresh_count", GlobalRow("G016").const1 - shop.shopData().propRefreshCount.Get()}});
}

// ---- the wealth page ----

void ShopDiamondItem::SetData(const ShopDiamondData& data) {
    // Kept even when the row is missing; OnBuyClicked then finds no row either and does nothing.
    id = data.id;
    const Configs::ShopDimondItem* cfg = Configs::instance().ShopDimond().Find(id);
    if (!cfg) return;
    SetShown(Img_DoubleTag, data.isDouble);
    SetText(Txt_Title, Configs::TranslateLanguage(cfg->title));
    SetText(Txt_Price, cfg->GetPrice());
    diamondCount = cfg->count;
    SetText(Txt_Count, "X" + std::to_string(cfg->count));
}

void ShopDiamondItem::OnBuyClicked() {
    if (const Configs::ShopDimondItem* cfg = Configs::instance().ShopDimond().Find(id)) cfg->PayForProduct(cfg->count);
}

void ShopDiamondItem::OnRefreshShopDiamond(EventRefreshShopDiamond&) {
    // The event's content is not looked at: each tile asks ShopManager for the double status of
    // its own id.
    SetShown(Img_DoubleTag, ShopManager::instance()->GetShopDiamondStatus(id));
}

void ShopDiamondItem::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Buy.get(), &ShopDiamondItem::OnBuyClicked);
    EventManager::AddListener<EventRefreshShopDiamond>(EventManager::Listener<EventRefreshShopDiamond>::Bind(this, &ShopDiamondItem::OnRefreshShopDiamond));
}

void ShopDiamondItem::RemoveListners() {
    EventManager::RemoveListener<EventRefreshShopDiamond>(EventManager::Listener<EventRefreshShopDiamond>::Bind(this, &ShopDiamondItem::OnRefreshShopDiamond));
    MainMonoBase::RemoveListners();
}

void ShopMoneyItem::SetData(const std::string& rowId, bool free) {
    id = rowId;
    isFree = free;
    const Configs::ShopMoneyItem* cfg = Configs::instance().ShopMoney().Find(id);
    if (!cfg) return;
    // Money amounts grow with the scene level and are cut down to whole numbers: a bonus of 1.5 on
    // 1000 gives 1500, and on 25 it gives 37.
    const float bonus = CashBonus();
    const int freeLeft = static_cast<int>(ShopManager::instance()->shopData().freeMoneyCount.Get());
    SetText(Txt_Name, Configs::TranslateLanguage(cfg->title));
    SetText(Txt_Price, std::to_string(cfg->price));
    // Exactly one of the two buttons is shown. They share the same place on the tile, so the paid
    // button appears where the free one was when the free count runs out.
    const bool freeOffer = isFree && freeLeft > 0;
    SetShown(Btn_Free, freeOffer);
    SetShown(Btn_Buy, !freeOffer);
    // Cleared for both branches, so a tile that turns from free to paid does not keep a cooldown
    // loop writing to its label.
    SecondsLoopCall.Clear();
    if (freeOffer) {
        moneyCount = static_cast<int>(bonus * GlobalRow("G021").const1);
        SetText(Txt_Count, "X" + Utils::ConvertToThousand(static_cast<float>(moneyCount)));
        // Writes either the cooldown left or the free count, and returns true once the cooldown is
        // over. freeLeft is a copy, which holds because a changed count goes through SetData and a
        // new draw.
        auto draw = [this, freeLeft] {
            std::optional<std::string> left;
            const bool cooling = SDKManager::instance()->IsVideoCooldown(eVideoType::AddGold, left);
            SetText(Txt_FreeCount, cooling && left ? *left : "免费(" + std::to_string(freeLeft) + ")");
            return !cooling;
        };
        // The first call draws at once, and the loop is started only if there is a cooldown to
        // follow.
        if (!draw()) SecondsLoopCall.DoDelayCall(0.2f, draw);
    } else {
        moneyCount = static_cast<int>(bonus * cfg->num);
        SetText(Txt_Count, "X" + Utils::ConvertToThousand(static_cast<float>(moneyCount)));
        if (freeLeft > 0) SDKManager::instance()->Report(eEventName::ad_buttonshow, nlohmann::json{{"ad_name", "ShopGold"}});
    }
}

void ShopMoneyItem::OnBuyClicked() {
    const Configs::ShopMoneyItem* cfg = Configs::instance().ShopMoney().Find(id);
    if (!cfg) return;
    if (PlayerData::data().GetDiamond() < cfg->price) {
        UIManager::ShowMessage(ShopPropPanel::kNoDiamonds);
        return;
    }
    ItemManager::instance()->AddDiamond(eDiamondSource::BuyMoney, -cfg->price);
    // Grants moneyCount as the last SetData worked it out, which is the amount on the tile. A
    // change of scene level counts only after the tile has been drawn again.
    ItemManager::instance()->GetRewards(eOtherSource::ShopMoney, "1001", moneyCount);
    SDKManager::instance()->Report(eEventName::shop_buy,
                                   nlohmann::json{{"shop_name", "钞票商店"}, {"item_id", id}, {"item_num", moneyCount},
                                                  {"item_price", cfg->price}, {"cost_type", "钻石"}, {"cost_amount", cfg->price}});
}

void ShopMoneyItem::OnFreeClicked() {
    if (ShopManager::instance()->shopData().freeMoneyCount.Get() <= 0) {
        UIManager::ShowMessage(kNoFree);
        return;
    }
    // The video ends long after this call, and the shop may be closed by then. The callback holds
    // a Ref and not this, and gives up if the tile is gone.
    engine::Ref<ShopMoneyItem> self(this);
    SDKManager::instance()->WatchVideo(eVideoType::AddGold, [self](bool ok) {
        ShopMoneyItem* t = self.get();
        if (!ok || !t || t->Destroyed) return;
        // Copied because SetData below overwrites moneyCount. When the last free video has been
        // used, the tile switches to its paid amount, while the report still needs what was
        // granted.
        const int granted = t->moneyCount;
        ItemManager::instance()->GetRewards(eOtherSource::ADMoney, "1001", granted);
        // Lowered before SetData, which reads the count to choose between the free and the paid
        // look.
        ShopManager::instance()->SetFreeMoneyCount(-1);
        t->SetData(t->id, t->isFree);
        SDKManager::instance()->Report(eEventName::shop_buy,
                                       nlohmann::json{{"shop_name", "钞票商店"}, {"item_id", t->id}, {"item_num", granted},
                                                      {"item_price", 0}, {"cost_type", "广告"}, {"cost_amount", 1}});
    });
}

void ShopMoneyItem::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Buy.get(), &ShopMoneyItem::OnBuyClicked);
    OnClick(this, Btn_Free.get(), &ShopMoneyItem::OnFreeClicked);
}

// Whole days, cut towards zero: 36 hours left give 1, and so does one minute less than two days. 0
// stands for no card as well as for less than a day, and a card that ended more than a day ago
// gives a negative number.
int ShopWealthPanel::DaysLeft(double endStamp) {
    if (endStamp == 0) return 0;
    return static_cast<int>((endStamp - ServerNowStamp()) / (24.0 * 3600 * 1000));
}

// Adds 30 days to those left and refuses when the sum passes 90. With 60 days left the sum is
// exactly 90 and buying is allowed; with 61 it is not. Since part days are cut off, 60 and a half
// still counts as 60.
bool ShopWealthPanel::CanBuyMonthlyCard() {
    const double end = ShopManager::instance()->shopData().monthlyCardTime.Get();
    return !(end > 0 && DaysLeft(end) + 30 > 90);
}

// The full render happens on the first opening only. Later changes have to reach the page through
// its refresh event or the redraws after a tap.
void ShopWealthPanel::OnEnable() {
    if (!drawn) Render();
}

void ShopWealthPanel::Render() {
    drawn = true;
    RenderMonthlyCardTime();
    if (const Configs::ShopMonthlyItem* card = Configs::instance().ShopMonthly().Find(ShopManager::kMonthlyCardId))
        SetText(Txt_MonthlyCardPrice, card->GetPrice());
    RenderFreeDiamond();
    RenderDiamondItems();
    RenderMoneyItems();
    if (ShopManager::instance()->shopData().freeDiamondCount.Get() > 0)
        SDKManager::instance()->Report(eEventName::ad_buttonshow, nlohmann::json{{"ad_name", "ShopDiamond"}});
}

void ShopWealthPanel::RenderMonthlyCardTime() {
    const double end = ShopManager::instance()->shopData().monthlyCardTime.Get();
    SetText(Txt_MonthlyCardTime, end != 0 ? "<color=#FFF95D>会员生效中(剩余" + std::to_string(DaysLeft(end)) + "天)</color>"
                                          : std::string("激活期间每天发放奖励"));
}

void ShopWealthPanel::RenderFreeDiamond() {
    // Stored because the video callback in OnFreeDiamondClicked grants this value, so the label
    // and the reward agree.
    freeRewardCount = GlobalRow("G019").const1;
    const int left = static_cast<int>(ShopManager::instance()->shopData().freeDiamondCount.Get());
    SetText(Txt_FreeDiamond, "X" + std::to_string(freeRewardCount));
    SetText(Txt_ADCount, "免费(" + std::to_string(left) + ")");
    SecondsLoopCall.Clear();
    // With no videos left the label keeps its count of 0, and no cooldown is followed.
    if (left == 0) return;
    // Same scheme as in the money tile: the text is the cooldown or the count, and true ends the
    // loop. left stays right because this method runs again after a video has been used up.
    auto draw = [this, left] {
        std::optional<std::string> time;
        const bool cooling = SDKManager::instance()->IsVideoCooldown(eVideoType::AddDiamond, time);
        SetText(Txt_ADCount, cooling && time ? *time : "免费(" + std::to_string(left) + ")");
        return !cooling;
    };
    if (!draw()) SecondsLoopCall.DoDelayCall(0.2f, draw);
}

void ShopWealthPanel::RenderDiamondItems() {
    const auto& packs = ShopManager::instance()->shopData().shopDiamondDatas;
    Each<ShopDiamondItem>(Trans_DiamondItem, [&](ShopDiamondItem& tile, size_t i) {
        if (i < packs.size()) tile.SetData(packs[i]);
    });
}

void ShopWealthPanel::RenderMoneyItems() {
    std::vector<std::string> rows;
    // Rows are taken in table order, the order in which BuildWealthPage made the tiles, so tile i
    // belongs to row i. The first tile alone can carry the free video offer.
    for (const auto& [key, row] : Configs::instance().ShopMoney()) rows.push_back(row.id.str());
    Each<ShopMoneyItem>(Trans_MoneyItem, [&](ShopMoneyItem& tile, size_t i) {
        if (i < rows.size()) tile.SetData(rows[i], i == 0);
    });
}

void ShopWealthPanel::OnBuyMonthlyCardClicked() {
    // Checked at the tap and not when drawing, so the button stays active and the player is told
    // why the card cannot be extended.
    if (!CanBuyMonthlyCard()) {
        UIManager::ShowMessage(kTooMany);
        return;
    }
    if (const Configs::ShopMonthlyItem* card = Configs::instance().ShopMonthly().Find(ShopManager::kMonthlyCardId))
        card->PayForProduct(1);
}

void ShopWealthPanel::OnFreeDiamondClicked() {
    if (ShopManager::instance()->shopData().freeDiamondCount.Get() <= 0) {
        UIManager::ShowMessage(kNoFreeDiamonds);
        return;
    }
    // As with the money tile, the page may be gone when the video ends, so the callback checks the
    // Ref and Destroyed before it grants anything.
    engine::Ref<ShopWealthPanel> self(this);
    SDKManager::instance()->WatchVideo(eVideoType::AddDiamond, [self](bool ok) {
        ShopWealthPanel* p = self.get();
        if (!ok || !p || p->Destroyed) return;
        ItemManager::instance()->GetRewards(eOtherSource::ADMoney, "1002", p->freeRewardCount);
        // Lowered before RenderFreeDiamond, which shows the remaining count and decides from it
        // whether to follow a cooldown.
        ShopManager::instance()->SetFreeDiamondCount(-1);
        p->RenderFreeDiamond();
    });
}

// A frame later: a page shown this frame has not been laid out yet.
void ShopWealthPanel::ScrollTo(engine::Ref<engine::GameObject> target) {
    // target is captured as a Ref and tested when the call runs, since the page may have changed
    // by then. Without content, scroll is null and Navigate returns without moving.
    navigateCall_.DoDelayCall([this, target] {
        engine::ScrollRect* scroll = content ? content->GetComponentInParent<engine::ScrollRect>() : nullptr;
        if (target) Navigate(scroll, target->GetComponent<engine::RectTransform>());
    });
}

void ShopWealthPanel::OnSkipToDiamondButtonClicked() { ScrollTo(Trans_DiamondItem); }

void ShopWealthPanel::OnSkipToGoldButtonClicked() { ScrollTo(Trans_MoneyItem); }

void ShopWealthPanel::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_BuyMonthlyCard.get(), &ShopWealthPanel::OnBuyMonthlyCardClicked);
    OnClick(this, Btn_FreeDiamond.get(), &ShopWealthPanel::OnFreeDiamondClicked);
    EventManager::AddListener<EventRefreshMonthlyCard>(EventManager::Listener<EventRefreshMonthlyCard>::Bind(this, &ShopWealthPanel::OnRefreshMonthlyCard));
}

void ShopWealthPanel::RemoveListners() {
    EventManager::RemoveListener<EventRefreshMonthlyCard>(EventManager::Listener<EventRefreshMonthlyCard>::Bind(this, &ShopWealthPanel::OnRefreshMonthlyCard));
    // Both delayed calls use this page and must not outlive its listeners.
    SecondsLoopCall.Clear();
    navigateCall_.Clear();
    MainMonoBase::RemoveListners();
}

// ---- the grow fund ----

void GrowFundItem::SetData(const GrowFundItemData& data) {
    id = data.id;
    const Configs::GrowFundItem* cfg = Configs::instance().GrowFund().Find(id);
    if (!cfg) {
        engine::Debug::LogError("GrowFund 没有 " + id);
        return;
    }
    // The row's id doubles as the scene level it asks for: row "12" opens at level 12.
    const int L = LenientInt(id), S = PlayerData::data().sceneLevel();
    const ShopData& shop = ShopManager::instance()->shopData();
    const bool bought = shop.growFundUnlock.Get();
    SetText(Txt_SceneLevel, id);
    SetText(Txt_NormalReward, "X" + std::to_string(Split(cfg->basicReward.str()).second));
    SetText(Txt_HightReward, "X" + std::to_string(Split(cfg->highReward.str()).second));
    // Every widget is set on every render, so a row that changes state never keeps an old look.
    SetShown(Btn_Receive, false);
    SetShown(Btn_KeepOnReceive, false);
    SetShown(Btn_Condition, false);
    SetShown(Img_NormalRewardReceive, false);
    SetShown(Img_HightRewardReceive, false);
    SetShown(Txt_AllReceive, false);
    SetShown(Img_BarMask, false);
    // A locked row shows its level, both rewards and the condition button. The early return relies
    // on the reset above having hidden everything else.
    if (S < L) {
        SetShown(Img_LockBg, true);
        SetShown(Img_UnlockBg, false);
        SetShown(Btn_Condition, true);
        return;
    }
    SetShown(Img_LockBg, false);
    SetShown(Img_UnlockBg, true);
    // The bar is lit for rows below the current level, not for the current one: at level 5, row 4
    // has it and row 5 does not.
    SetShown(Img_BarMask, S - 1 >= L);
    SetText(Txt_SceneLevel, "<color=#60381f>" + id + "</color>");
    SetShown(Img_NormalRewardReceive, data.normalReceive);
    // This is the state before the fund is bought. In the bought branch below, highReceive decides
    // about the button instead, which works because OnReceiveClicked sets highReceive only
    // together with or after normalReceive.
    SetShown(Btn_Receive, !data.normalReceive);
    if (bought) {
        SetShown(Img_HightRewardReceive, data.highReceive);
        SetShown(Btn_Receive, !data.highReceive);
        SetShown(Txt_AllReceive, data.normalReceive && data.highReceive);
    } else if (data.normalReceive) {
        // The basic reward is taken and the fund not bought: the button now leads to the purchase
        // dialog instead of a claim.
        SetShown(Btn_KeepOnReceive, true);
    }
}

// Hands out what the row still owes in one go. Without the fund that is the basic reward; with it,
// both, or the high one alone if the basic reward was taken before the purchase. The scene level
// is not tested here: SetData shows Btn_Receive only on rows already reached.
void GrowFundItem::OnReceiveClicked() {
    ShopManager& manager = *ShopManager::instance();
    ShopData& shop = manager.shopData();
    // The iterator points into ShopData, so the flags below change the stored row itself. It is
    // used until the end of the method, so nothing in between may add or remove rows.
    auto it = std::find_if(shop.growFundItemDatas.begin(), shop.growFundItemDatas.end(),
                           [&](const GrowFundItemData& r) { return r.id == id; });
    const Configs::GrowFundItem* cfg = Configs::instance().GrowFund().Find(id);
    if (it == shop.growFundItemDatas.end() || !cfg) return;
    const bool bought = shop.growFundUnlock.Get();
    std::vector<std::string> grant;
    if (!it->normalReceive) {
        grant.push_back(cfg->basicReward.str());
        it->normalReceive = true;
        if (bought) {
            grant.push_back(cfg->highReward.str());
            it->highReceive = true;
        }
    } else if (bought && !it->highReceive) {
        grant.push_back(cfg->highReward.str());
        it->highReceive = true;
    }
    if (grant.empty()) return;
    // Asked after the flags are set, so that this claim counts. Once growFundFinished is true,
    // GrowFundTabShown no longer shows the tab.
    if (manager.CheckIsFinishGrowFund()) shop.growFundFinished = true;
    // The flags and the items go into one save: the rewards are added before the dialog shows.
    ItemManager::instance()->GetRewards(eOtherSource::GrowFund, grant);
    manager.Save();
    SetData(*it);
}

void GrowFundItem::OnKeepOnClicked() {
    // The id is copied into both callbacks, so the dialog can start the payment even if this row
    // no longer exists.
    const std::string rowId = id;
    UIManager::Show<GrowFundConfirmUI>(eUIType::GrowFundConfirmUI, [rowId](GrowFundConfirmUI* ui) {
        if (!ui) return;
        ui->SetData([rowId] {
            if (const Configs::GrowFundItem* cfg = Configs::instance().GrowFund().Find(rowId)) cfg->PayForProduct(1);
        });
    });
}

void GrowFundItem::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Receive.get(), &GrowFundItem::OnReceiveClicked);
    OnClick(this, Btn_KeepOnReceive.get(), &GrowFundItem::OnKeepOnClicked);
    if (ButtonExt* b = Btn_Condition.get()) b->AddClickListner([] { UIManager::ShowMessage(kAhead); });
}

namespace {
// Price and bonus text of the fund are read from the first row, which stands for the one product
// all rows share on the page. Null means an empty table, and each caller checks for it.
const Configs::GrowFundItem* FirstFundRow() {
    for (const auto& [key, row] : Configs::instance().GrowFund()) return &row;
    return nullptr;
}
}  // namespace

void GrowFundPanel::OnEnable() { RenderContent(); }

// Runs each time the page is enabled, so a level gained or a claim made since then shows in the
// rows.
void GrowFundPanel::RenderContent() {
    const Configs::GrowFundItem* cfg = FirstFundRow();
    if (!cfg) return;
    SetText(Txt_Price, cfg->GetPrice());
    SetText(Txt_Discount, std::to_string(cfg->bonusText) + "%\r\n奖励");
    const bool bought = ShopManager::instance()->shopData().growFundUnlock.Get();
    SetShown(Btn_Buy, !bought);
    SetShown(Btn_HasBuy, bought);
    const auto& rows = ShopManager::instance()->shopData().growFundItemDatas;
    // BuildGrowFundPage made one item per data row in the same order, so the counter of Each is
    // also the index into rows.
    Each<GrowFundItem>(Trans_Content, [&](GrowFundItem& item, size_t i) {
        if (i < rows.size()) item.SetData(rows[i]);
    });
}

void GrowFundPanel::OnBuyClicked() {
    if (const Configs::GrowFundItem* cfg = FirstFundRow()) cfg->PayForProduct(1);
}

void GrowFundPanel::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, Btn_Buy.get(), &GrowFundPanel::OnBuyClicked);
    EventManager::AddListener<EventRefreshGrowFund>(
        EventManager::Listener<EventRefreshGrowFund>::Bind(this, &GrowFundPanel::OnRefreshGrowFund));
}

void GrowFundPanel::RemoveListners() {
    EventManager::RemoveListener<EventRefreshGrowFund>(
        EventManager::Listener<EventRefreshGrowFund>::Bind(this, &GrowFundPanel::OnRefreshGrowFund));
    MainMonoBase::RemoveListners();
}

void GrowFundConfirmUI::Show() {
    UIBase::Show();
    // Read on each showing, not when the dialog is built, so the label follows the config in use
    // at that time.
    if (const Configs::GrowFundItem* cfg = FirstFundRow()) SetText(Txt_Price, cfg->GetPrice());
}

void GrowFundConfirmUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
    if (ButtonExt* b = Btn_Buy.get())
        b->AddClickListner([this] {
            // The payment is started before the dialog closes, while the stored callback is
            // certain to exist still.
            if (action_confirm) action_confirm();
            Close();
        });
}

// ---- the screen ----

bool ShopUI::LimitTabShown() {
    // The tab depends on the running activity: without an id, or without a table row for it, it
    // stays hidden.
    const std::string activity = Const::activityId();
    if (activity.empty()) return false;
    const Configs::ActivityItem* row = Configs::instance().Activity().Find(activity);
    if (!row) return false;
    // Table times are whole seconds: the last second of the window still counts.
    const double nowMs = std::floor(ServerNowStamp() / 1000) * 1000;
    const engine::DateTime now = Utils::ConvertTimeStamp(nowMs);
    // Both ends are included. With an end of 23:59:59, a server time of 23:59:59.7 has been cut to
    // 23:59:59 and still matches.
    return Utils::ConvertExcelTime(row->startTime.str()) <= now && now <= Utils::ConvertExcelTime(row->endTime.str());
}

// One pack is enough for the tab: of type 1, currently shown and with purchases left. When the
// last such pack is bought out, the tab is gone the next time Initialize runs.
bool ShopUI::GrownTabShown() {
    for (const ShopGiftPackData& pack : ShopManager::instance()->shopData().shopGiftPackDatas) {
        const Configs::ShopGiftItem* cfg = pack.cfg();
        if (cfg && cfg->type == 1 && pack.isShow && pack.buyCount.Get() > 0) return true;
    }
    return false;
}

bool ShopUI::GrowFundTabShown() {
    return ApproachManager::instance()->IsOpen("34", false) && !ShopManager::instance()->shopData().growFundFinished.Get();
}

bool ShopUI::HasFree() { return ShopManager::instance()->HasFreeGoods(); }
bool ShopUI::GrowFundReceivable() { return ShopManager::instance()->CheckGrowFundIsReceive(); }

bool ShopUI::TabShown(eShopPageType t) const {
    // Page types count from 1 and the arrays from 0, hence the minus 1 here and wherever a type is
    // turned into an index.
    const auto& b = tabButtons[static_cast<size_t>(t) - 1];
    return b && b->gameObject()->activeSelf();
}

void ShopUI::Initialize() {
    UIBase::Initialize();
    // Must come before the tabs are decided, because GrownTabShown reads the isShow flags of the
    // packs. The tabs not named below keep the state they were built with.
    ShopManager::instance()->RefreshShopGiftPack(0, 0);
    auto show = [this](eShopPageType t, bool on) {
        if (auto& b = tabButtons[static_cast<size_t>(t) - 1]) b->gameObject()->SetActive(on);
    };
    show(eShopPageType::Limit, LimitTabShown());
    show(eShopPageType::Grown, GrownTabShown());
    show(eShopPageType::GrowFund, GrowFundTabShown());
    // Opened without a tab pick it starts on the props; an opener's pick comes after.
    SwitchTab(eShopPageType::Prop);
}

void ShopUI::OnCreate() {
    UIBase::OnCreate();
    // The nodes are kept in redDotTreeNodes because OnTeardown hands the same list back to remove
    // them. Each callback works out its state when the dot is updated.
    redDotTreeNodes.push_back(std::make_shared<RedDotTreeNode>(eRedDotDefine::Shop_Wealth, eRedDotDefine::ShopRoot,
                                                               [](RedDotTreeNode& n) { n.redDotActive = HasFree(); }));
    redDotTreeNodes.push_back(std::make_shared<RedDotTreeNode>(eRedDotDefine::Shop_GrowFund, eRedDotDefine::GrowFundRoot,
                                                               [](RedDotTreeNode& n) { n.redDotActive = GrowFundReceivable(); }));
    RedDotManager::instance()->InitRedDotTree(redDotTreeNodes);
    // The first update has to follow InitRedDotTree, since the nodes are made known there.
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Shop_Wealth);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Shop_GrowFund);
}

void ShopUI::OnTeardown() {
    // The manager may already be gone when the screen is torn down; asking first avoids calling
    // instance() for one that no longer exists.
    if (RedDotManager::HasInstance()) RedDotManager::instance()->RemoveRedDotTree(redDotTreeNodes);
    UIBase::OnTeardown();
}

void ShopUI::SwitchTab(eShopPageType t) {
    current = t;
    const size_t index = static_cast<size_t>(t) - 1;
    // Buttons, pages, titles and marks are parallel arrays: index i means the same tab in all
    // four, so exactly one set is switched on.
    for (size_t i = 0; i < 6; ++i) {
        if (auto& b = tabButtons[i]) b->targetGraphic->color = i == index ? engine::Color::FromBytes(255, 200, 90)
                                                                           : engine::Color::FromBytes(236, 214, 176);
        SetShown(pages[i], i == index);
        SetShown(titles[i], i == index);
        SetShown(selectedMarks[i], i == index);
    }
    // Hidden tabs leave the row: the marks follow their buttons once the layout has moved them.
    marksCall_.DoDelayCall(0.1f, [this] {
        for (size_t i = 0; i < 6; ++i) {
            if (!selectedMarks[i] || !tabButtons[i]) continue;
            engine::Transform* mark = selectedMarks[i]->transform();
            const engine::Vector3 p = mark->position();
            // The mark takes over the button's x in world space and keeps its own height, because
            // the two have different parents and local positions would not compare.
            mark->SetPosition({tabButtons[i]->transform()->position().x, p.y, 0});
        }
    });
}

// Scrolls the wealth page without switching to it, so the caller has to open that tab itself.
void ShopUI::JumpToDiamond() {
    if (wealthPanel) wealthPanel->OnSkipToDiamondButtonClicked();
}

void ShopUI::JumpToGold() {
    if (wealthPanel) wealthPanel->OnSkipToGoldButtonClicked();
}

void ShopUI::AddListners() {
    UIBase::AddListners();
    if (ButtonExt* b = Bnt_Close.get()) b->AddClickListner([this] { Close(); });
    for (size_t i = 0; i < 6; ++i)
        if (ButtonExt* b = tabButtons[i].get())
            b->AddClickListner([this, i] { SwitchTab(static_cast<eShopPageType>(i + 1)); });
}

// ---- the templates ----

namespace {

namespace ui = engine::ui;
using engine::Color;

const Color kPaper = Color::FromBytes(255, 246, 228);
const Color kCard = Color::FromBytes(250, 232, 200);
const Color kInk = Color::FromBytes(73, 53, 51);
const Color kGreen = Color::FromBytes(120, 200, 110);

// The order is that of the tab index: it labels both buttons and titles, and has to match the
// pages assigned in RegisterTemplate.
constexpr const char* kTabNames[6] = {"杂货铺", "财富", "成长礼包", "每日礼包", "限时礼包", "成长基金"};

ui::W Text(ui::W& parent, const char* name, const std::string& text, int size, ui::AnchorPreset anchor, float x, float y,
           float w, float h, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    ui::W t = AddText(parent, name, text, size).Anchor(anchor).Pos(x, y).Size(w, h).Align(align);
    t.Get<TextExt>()->color = kInk;
    return t;
}

ui::W Button(ui::W& parent, const char* name, const std::string& label, ui::AnchorPreset anchor, float x, float y, float w,
             float h, Color c = kGreen, int size = 30) {
    ui::W b = AddButton(parent, name, label, size).Anchor(anchor).Pos(x, y).Size(w, h);
    b.Color(c);
    return b;
}

void BuildPropPage(ui::W& page, ShopPropPanel& p) {
    ui::W stamps = page.Panel("Stamps", kCard).Anchor(ui::Top).Pos(0, -10).Size(1000, 250);
    Text(stamps, "Txt_StampTitle", "集印花：每购买一件商品得一枚，集满5枚领奖励", 28, ui::Top, 0, -10, 960, 44);
    ui::W slots = stamps.Node("Trans_StampItem").Anchor(ui::Left).Pos(40, -10).Size(600, 110);
    for (int i = 0; i < ShopManager::kMaxStamps; ++i) {
        // Slots are 100 wide and start every 118 units, which leaves 18 between them.
        ui::W slot = slots.Panel("Slot" + std::to_string(i), Color::FromBytes(220, 200, 170)).Anchor(ui::Left)
                         .Pos(i * 118.0f, 0).Size(100, 100);
        // The mark must stay the slot's first child, since RenderStampMarks switches child 0.
        ui::W mark = slot.Panel("Mark", Color::FromBytes(230, 80, 60)).Stretch(12, 12, 12, 12).RaycastTarget(false);
        AddText(mark, "Txt", "印", 40).Stretch().Align(engine::TextAnchor::MiddleCenter);
        mark.Active(false);
    }
    p.Trans_StampItem = slots.go();
    p.Txt_StampRefreshTime = Text(stamps, "Txt_StampRefreshTime", "", 26, ui::Bottom, -180, 14, 560, 40).Get<TextExt>();
    p.Btn_StampReward = Button(stamps, "Btn_StampReward", "领取奖励", ui::Right, -30, -10, 260, 100).Get<ButtonExt>();

    ui::W bar = page.Node("RefreshBar").Anchor(ui::Top).Pos(0, -280).Size(1000, 110);
    p.Txt_PropRefreshTime = Text(bar, "Txt_PropRefreshTime", "", 28, ui::Left, 10, 20, 400, 44,
                                 engine::TextAnchor::MiddleLeft).Get<TextExt>();
    Text(bar, "Txt_RefreshHint", "后自动刷新", 24, ui::Left, 10, -24, 400, 40, engine::TextAnchor::MiddleLeft);
    p.Txt_PropRefreshCount = Text(bar, "Txt_PropRefreshCount", "", 28, ui::Center, 60, 0, 220, 44).Get<TextExt>();
    ui::W refresh = Button(bar, "Btn_PropRefresh", "刷新", ui::Right, -10, 0, 300, 100);
    // The label moves to the left half, so that the diamond icon and the price fit on the same
    // button.
    refresh.Find("Txt").Anchor(ui::Left).Pos(20, 0).Size(120, 60);
    p.Btn_PropRefresh = refresh.Get<ButtonExt>();
    p.Txt_PropRefreshConsume = Text(refresh, "Txt_PropRefreshConsume", "", 30, ui::Right, -20, 0, 130, 60).Get<TextExt>();
    refresh.Panel("Img_Diamond", Color::FromBytes(90, 170, 240)).Anchor(ui::Center).Pos(20, 0).Size(40, 40).RaycastTarget(false);

    // Three columns of 280 with two gaps of 40 give the width of 920; two rows take 840 of the 900
    // units of height.
    ui::W grid = page.Grid("Trans_PropItem", {280, 400}, {40, 40}, 3).Anchor(ui::Top).Pos(0, -420).Size(920, 900);
    // Tiles are made once, while the number of offers can change with each refresh. Six is the
    // minimum, and RenderPropTiles hides those without an offer.
    const size_t tiles = std::max<size_t>(6, ShopManager::instance()->shopData().shopPropDatas.size());
    for (size_t i = 0; i < tiles; ++i) engine::Templates::Instantiate(ShopPropItem::kTemplate, grid.go()->transform());
    p.Trans_PropItem = grid.go();
}

void BuildWealthPage(ui::W& page, ShopWealthPanel& p) {
    ui::W scroll = page.ScrollView("Scroll_View").Stretch();
    ui::W c = scroll.Content();
    // A first height only; it is set again at the end, when the height of the offers is known.
    c.Size(1000, 2100);
    p.content = c.go();

    ui::W card = c.Panel("MonthlyCard", kCard).Anchor(ui::Top).Pos(0, -10).Size(1000, 300);
    Text(card, "Txt_Name", "月卡", 44, ui::Top, -300, -20, 360, 60);
    Text(card, "Txt_Desc", "立得钻石，每日登录再领奖励", 28, ui::Top, -160, -90, 640, 44, engine::TextAnchor::MiddleLeft);
    // The state line's active text is a light yellow: it sits on a dark strip to be read.
    card.Panel("Img_TimeBg", Color::FromBytes(120, 84, 56)).Anchor(ui::Top).Pos(-170, -150).Size(620, 50).RaycastTarget(false);
    p.Txt_MonthlyCardTime = Text(card, "Txt_MonthlyCardTime", "", 28, ui::Top, -160, -150, 580, 44,
                                 engine::TextAnchor::MiddleLeft).Get<TextExt>();
    p.Txt_MonthlyCardTime->color = Color::FromBytes(255, 250, 240);
    ui::W buy = Button(card, "Btn_BuyMonthlyCard", "", ui::BottomRight, -30, 30, 280, 100);
    p.Btn_BuyMonthlyCard = buy.Get<ButtonExt>();
    p.Txt_MonthlyCardPrice = buy.Find("Txt").Get<TextExt>();

    ui::W free = c.Panel("FreeDiamond", kCard).Anchor(ui::Top).Pos(0, -330).Size(1000, 200);
    Text(free, "Txt_Name", "免费钻石", 36, ui::Left, 30, 30, 300, 60, engine::TextAnchor::MiddleLeft);
    p.Txt_FreeDiamond = Text(free, "Txt_FreeDiamond", "", 34, ui::Left, 30, -40, 300, 60,
                             engine::TextAnchor::MiddleLeft).Get<TextExt>();
    ui::W watch = Button(free, "Btn_FreeDiamond", "", ui::Right, -30, 0, 280, 100);
    p.Btn_FreeDiamond = watch.Get<ButtonExt>();
    p.Txt_ADCount = watch.Find("Txt").Get<TextExt>();

    Text(c, "Txt_DiamondHead", "钻石", 40, ui::Top, 0, -550, 600, 60);
    // Two rows of 340 with a gap of 30 make 710, so the grid ends at 620 + 710 = 1330, just above
    // the money heading at 1350. A seventh tile would start a third row and run into that heading.
    ui::W diamonds = c.Grid("Trans_DiamondItem", {300, 340}, {30, 30}, 3).Anchor(ui::Top).Pos(0, -620).Size(960, 710);
    for (const auto& [key, row] : Configs::instance().ShopDimond()) {
        ui::W tile = diamonds.Panel("ShopDiamondItem_" + row.id.str(), kCard);
        auto* item = tile.Add<ShopDiamondItem>();
        item->Txt_Title = Text(tile, "Txt_Title", "", 30, ui::Top, 0, -56, 280, 50).Get<TextExt>();
        item->Txt_Count = Text(tile, "Txt_Count", "", 40, ui::Center, 0, 20, 280, 60).Get<TextExt>();
        ui::W b = Button(tile, "Btn_Buy", "", ui::Bottom, 0, 20, 240, 80);
        item->Btn_Buy = b.Get<ButtonExt>();
        item->Txt_Price = b.Find("Txt").Get<TextExt>();
        ui::W dbl = tile.Panel("Img_DoubleTag", Color::FromBytes(230, 60, 50)).Anchor(ui::TopLeft).Pos(0, 0).Size(110, 44)
                        .RaycastTarget(false);
        AddText(dbl, "Txt", "首充双倍", 22).Stretch().Align(engine::TextAnchor::MiddleCenter);
        item->Img_DoubleTag = dbl.go();
    }
    p.Trans_DiamondItem = diamonds.go();

    Text(c, "Txt_MoneyHead", "钞票", 40, ui::Top, 0, -1350, 600, 60);
    ui::W money = c.Grid("Trans_MoneyItem", {300, 340}, {30, 30}, 3).Anchor(ui::Top).Pos(0, -1420).Size(960, 710);
    for (const auto& [key, row] : Configs::instance().ShopMoney()) {
        ui::W tile = money.Panel("ShopMoneyItem_" + row.id.str(), kCard);
        auto* item = tile.Add<ShopMoneyItem>();
        item->Txt_Name = Text(tile, "Txt_Name", "", 30, ui::Top, 0, -14, 280, 50).Get<TextExt>();
        item->Txt_Count = Text(tile, "Txt_Count", "", 40, ui::Center, 0, 20, 280, 60).Get<TextExt>();
        ui::W b = Button(tile, "Btn_Buy", "", ui::Bottom, 0, 20, 240, 80, Color::FromBytes(90, 170, 240));
        item->Btn_Buy = b.Get<ButtonExt>();
        item->Txt_Price = b.Find("Txt").Get<TextExt>();
        // Placed exactly over Btn_Buy; ShopMoneyItem::SetData sees to it that one of them is
        // hidden.
        ui::W f = Button(tile, "Btn_Free", "", ui::Bottom, 0, 20, 240, 80);
        item->Btn_Free = f.Get<ButtonExt>();
        item->Txt_FreeCount = f.Find("Txt").Get<TextExt>();
    }
    p.Trans_MoneyItem = money.go();
    // The ad-free offers and the elf baskets come last.
    c.Size(1000, 2140 + ShopWealthOffers::Build(c, 2140) + 20);
}

void BuildGrowFundPage(ui::W& page, GrowFundPanel& p) {
    ui::W head = page.Panel("Head", kCard).Anchor(ui::Top).Pos(0, -10).Size(1000, 220);
    Text(head, "Txt_Name", "成长基金：店铺升级领取钻石", 34, ui::TopLeft, 30, -20, 640, 56, engine::TextAnchor::MiddleLeft);
    p.Txt_Discount = Text(head, "Txt_Discount", "", 30, ui::Left, 30, -40, 240, 90).Get<TextExt>();
    ui::W buy = Button(head, "Btn_Buy", "", ui::Right, -30, -20, 280, 100);
    p.Btn_Buy = buy.Get<ButtonExt>();
    p.Txt_Price = buy.Find("Txt").Get<TextExt>();
    ui::W has = head.Panel("Btn_HasBuy", Color::FromBytes(200, 190, 180)).Anchor(ui::Right).Pos(-30, -20).Size(280, 100);
    AddText(has, "Txt", "已购买", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    // Btn_HasBuy is a plain panel with a caption and takes no clicks of its own; it stands where
    // the buy button was.
    p.Btn_HasBuy = has.go();

    ui::W scroll = page.ScrollView("Scroll_View").Stretch(0, 0, 0, 250);
    ui::W c = scroll.Content();
    const auto& rows = ShopManager::instance()->shopData().growFundItemDatas;
    // Rows are 150 high and start every 170 units, with 10 units above the first: ten rows give 20
    // + 1700 = 1720. The number of items is fixed here, so a row added to the data later has no
    // item to show it.
    c.Size(1000, 20 + 170.0f * static_cast<float>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        ui::W row = c.Node("GrowFundItem_" + rows[i].id).Anchor(ui::Top).Pos(0, -10 - 170.0f * i).Size(1000, 150);
        auto* item = row.Add<GrowFundItem>();
        // The two backgrounds are added first so that the bar, texts and buttons lie on top;
        // SetData shows one of them.
        item->Img_LockBg = row.Panel("Img_LockBg", Color::FromBytes(215, 205, 190)).Stretch().RaycastTarget(false).go();
        item->Img_UnlockBg = row.Panel("Img_UnlockBg", kCard).Stretch().RaycastTarget(false).go();
        item->Img_BarMask = row.Panel("Img_BarMask", Color::FromBytes(250, 200, 90)).Anchor(ui::Left).Pos(0, 0).Size(12, 150)
                                .RaycastTarget(false).go();
        Text(row, "Txt_LevelHead", "店铺等级", 24, ui::Left, 30, 30, 160, 40);
        item->Txt_SceneLevel = Text(row, "Txt_SceneLevel", "", 44, ui::Left, 30, -20, 160, 60).Get<TextExt>();
        Text(row, "Txt_NormalHead", "免费", 24, ui::Left, 240, 30, 160, 40);
        item->Txt_NormalReward = Text(row, "Txt_NormalReward", "", 34, ui::Left, 240, -20, 160, 60).Get<TextExt>();
        // Despite the prefix this is a text label, kept as a GameObject because it is only
        // switched on and off.
        item->Img_NormalRewardReceive = Text(row, "Img_NormalRewardReceive", "已领", 24, ui::Left, 380, -20, 70, 40).go();
        Text(row, "Txt_HighHead", "基金", 24, ui::Left, 470, 30, 160, 40);
        item->Txt_HightReward = Text(row, "Txt_HightReward", "", 34, ui::Left, 470, -20, 160, 60).Get<TextExt>();
        item->Img_HightRewardReceive = Text(row, "Img_HightRewardReceive", "已领", 24, ui::Left, 610, -20, 70, 40).go();
        item->Btn_Receive = Button(row, "Btn_Receive", "领取", ui::Right, -30, 0, 220, 90).Get<ButtonExt>();
        item->Btn_KeepOnReceive = Button(row, "Btn_KeepOnReceive", "继续领取", ui::Right, -30, 0, 220, 90,
                                         Color::FromBytes(255, 170, 70)).Get<ButtonExt>();
        item->Btn_Condition = Button(row, "Btn_Condition", "未达成", ui::Right, -30, 0, 220, 90,
                                     Color::FromBytes(200, 190, 180)).Get<ButtonExt>();
        item->Txt_AllReceive = Text(row, "Txt_AllReceive", "已全部领取", 28, ui::Right, -30, 0, 220, 90).go();
        // These overlap at the right edge of the row, so they start hidden until SetData picks the
        // one that fits.
        for (auto* b : {item->Btn_Receive.get(), item->Btn_KeepOnReceive.get()}) b->gameObject()->SetActive(false);
        item->Txt_AllReceive->SetActive(false);
    }
    p.Trans_Content = c.go();
}

}  // namespace

void ShopUI::RegisterTemplate() {
    RegisterScreen<ShopUI>(
        eUIType::ShopUI,
        [](ui::W& root, ShopUI& s) {
            // The pack pages list the packs as they are built: their visibility is brought up to
            // date first, so a tab shown by Initialize never opens on an empty page.
            ShopManager::instance()->RefreshShopGiftPack(0, 0);
            root.Panel("Bg", kPaper).Stretch();
            ui::W title = root.Node("Trans_Title").Anchor(ui::Top).Pos(0, -40).Size(700, 90);
            for (int i = 0; i < 6; ++i) {
                ui::W t = AddText(title, std::to_string(i + 1), kTabNames[i], 56).Stretch().Align(engine::TextAnchor::MiddleCenter);
                t.Get<TextExt>()->color = kInk;
                s.titles[i] = t.go();
                // The first title is on from the start, matching the prop page, which is the one
                // left visible below.
                t.Active(i == 0);
            }
            s.Bnt_Close = Button(root, "Bnt_Close", "关闭", ui::TopRight, -20, -40, 160, 90, Color::FromBytes(220, 120, 100))
                              .Get<ButtonExt>();
            ui::W tabs = root.Row("Tabs", 8).Anchor(ui::Top).Pos(0, -150).Size(1060, 100).ChildAlign(engine::TextAnchor::MiddleCenter);
            constexpr const char* kButtons[6] = {"Btn_Prop", "Btn_Wealth", "Btn_GiftPack", "Btn_DailyPack", "Btn_LimitPack", "Btn_GrowFund"};
            for (int i = 0; i < 6; ++i) {
                ui::W b = AddButton(tabs, kButtons[i], kTabNames[i], 28).Size(168, 96).LayoutSize(168, 96).Color(kCard);
                b.Find("Txt").Get<TextExt>()->color = kInk;
                s.tabButtons[i] = b.Get<ButtonExt>();
                // The wealth and grow fund tabs carry a red dot. Their keys must be those of the
                // nodes created in OnCreate, or the dot has no state to follow.
                if (i == 1 || i == 5)
                    if (engine::GameObject* dot = engine::Templates::Instantiate("RedDotItem", b.go()->transform())) {
                        if (auto* item = dot->GetComponent<RedDotItem>())
                            item->redKey = i == 1 ? eRedDotDefine::Shop_Wealth : eRedDotDefine::Shop_GrowFund;
                        if (auto* rt = dot->GetComponent<engine::RectTransform>()) {
                            // Pins the dot to the button's top right corner, 12 units in from both
                            // edges.
                            rt->SetAnchors({1, 1}, {1, 1});
                            rt->SetAnchoredPosition({-12, -12});
                        }
                    }
                // The marks hang under the root and not under the buttons, so the row's layout
                // does not move them. SwitchTab sets their x; the height given here stays.
                ui::W mark = root.Panel("Img_Selected_" + std::to_string(i + 1), Color::FromBytes(230, 120, 40))
                                 .Anchor(ui::Top).Pos(0, -252).Size(150, 10).RaycastTarget(false);
                mark.Active(false);
                s.selectedMarks[i] = mark.go();
            }
            ui::W pages = root.Node("Pages").Stretch(20, 20, 20, 280);
            ui::W prop = pages.Node("ShopPropPanel").Stretch();
            s.propPanel = prop.Add<ShopPropPanel>();
            BuildPropPage(prop, *s.propPanel);
            ui::W wealth = pages.Node("ShopWealthPanel").Stretch();
            s.wealthPanel = wealth.Add<ShopWealthPanel>();
            BuildWealthPage(wealth, *s.wealthPanel);
            constexpr const char* kPackPages[3] = {"ShopGiftPaclPanel", "ShopDailyGiftPaclPanel", "ShopLimitPackPanel"};
            for (int i = 0; i < 3; ++i) {
                ui::W pack = pages.Node(kPackPages[i]).Stretch();
                // Gift pack pages go by page type, 3 to 5, while their places in pages are one
                // lower, 2 to 4.
                BuildGiftPackPage(pack, 3 + i);
                s.pages[2 + i] = pack.go();
                pack.Active(false);
            }
            ui::W fund = pages.Node("GrowFundPanel").Stretch();
            s.growFundPanel = fund.Add<GrowFundPanel>();
            BuildGrowFundPage(fund, *s.growFundPanel);
            s.pages[0] = prop.go();
            s.pages[1] = wealth.go();
            s.pages[5] = fund.go();
            // Hidden only after it has been filled, so the first frame shows the prop page alone.
            wealth.Active(false);
            fund.Active(false);
            s.selectedMarks[0]->SetActive(true);
        },
        ScreenLook{false, false});
}

void GrowFundConfirmUI::RegisterTemplate() {
    RegisterScreen<GrowFundConfirmUI>(
        eUIType::GrowFundConfirmUI,
        [](ui::W& root, GrowFundConfirmUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Size(900, 600);
            TopText(panel, "Txt_Title", "成长基金", 52, kInk, 0, -40, 700, 80);
            TopText(panel, "Txt_Desc", "购买成长基金，每个店铺等级再领一份基金奖励", 30, kInk, 0, -170, 820, 60);
            ui::W buy = TopButton(panel, "Btn_Buy", "", 0, -330, 320, 110);
            // Show fills the price into the button's own label, so the button is built without
            // text.
            s.Btn_Buy = buy.Get<ButtonExt>();
            s.Txt_Price = buy.Find("Txt").Get<TextExt>();
            s.Btn_Close = TopButton(panel, "Btn_Close", "关闭", 0, -470, 240, 90, 30).Get<ButtonExt>();
        },
        ScreenLook{true, true});
}

}  // namespace Tolmek_HotFix
