#pragma once
// The content's pacing, measured: a new player's restaurant played headless for game days on the
// manual clock, a player's choices made through the real managers every few seconds: the cheapest
// affordable step that raises a store score (an open area from its sign, a decoration, a hire, a
// recipe or employee level step paid in what the player holds), and the store raised by its own
// rule as soon as the next level's marks are met. Each level's first moment is recorded.
//
//   kitchen_test::Pacing p = kitchen_test::PlayPacing(folder, 7, {.days = 5, .untilLevel = 9});
//   p.why; p.reached[i].level / .seconds / .gold / .groups / .angry; p.errors;
//
// Header-only: the tool and its test build it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/data/player_data.h"
#include "game/decoration/decoration_ui.h"
#include "game/decoration/store_ui.h"
#include "game/events/events.h"
#include "game/events/event_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/recipe_manager.h"
#include "game/restaurant/ui/recipe_dev_draw.h"
#include "game/restaurant/ui/recipe_shop_ui.h"
#include "game/managers/simulation_timer.h"
#include "game/shop/shop_manager.h"
#include "game/tools/utils.h"
#include "game/restaurant/table.h"
#include "game/restaurant/ui/recipe_ui.h"
#include "game/staff/ui/employee_ui.h"
#include "support/game_week.h"

namespace kitchen_test {

struct PacingLevel {
    int level = 0;
    double seconds = 0;  // game seconds played since the first start
    int day = 0;         // the game day (from 1) it came in
    int64_t gold = 0;    // gold held just after it
    int environment = 0, recipe = 0, employee = 0;  // the scores that met its marks
    int groups = 0, angry = 0;  // the customer groups that left while the store was at it, and those out of patience
};

struct PacingOptions {
    int days = 5;
    double daySeconds = 1800;   // game clock a day
    double thinkSeconds = 5;    // between two of the player's choices
    int untilLevel = 1000;      // stop once this store level is reached
    bool taps = true;           // the player taps the bubbles the staff do not serve
    int framesPerSecond = 60;   // of the manual clock; fewer play a long stretch faster
};

struct Pacing {
    std::string why;
    std::vector<PacingLevel> reached;  // level 1 at 0 s, then each level as it came
    int64_t goldAtEnd = 0;
    double seconds = 0;
    PacingLevel end;  // where the play stopped: its level, time, gold and scores
    std::vector<std::string> bought;   // what the player did, in order ("area A002", "hire E003", ...)
    std::vector<std::string> errors;
};

namespace pacing_detail {

using namespace Tolmek_HotFix;

inline int64_t Held(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}
inline bool Affords(const std::vector<EmployeeCost>& costs) {
    if (costs.empty()) return false;
    for (const auto& c : costs)
        if (Held(c.id) < c.count) return false;
    return true;
}
inline void Pay(eOtherSource from, const std::vector<EmployeeCost>& costs) {
    for (const auto& c : costs) ItemManager::instance()->AddItem(from, c.id, -c.count);
}
inline int64_t GoldOf(const std::vector<EmployeeCost>& costs) {
    int64_t g = 0;
    for (const auto& c : costs) g += c.id == "1001" ? c.count : 0;
    return g;
}

// The player's taps on what the staff do not do yet: every shown bubble over a table (order, bill,
// clean-up, cooking) and every served dish's button at the pass. A hidden bubble takes no tap.
inline void Tap(RestaurantDay& day) {
    for (TablePanel* t : day.runtime().FindObjectsOfType<TablePanel>()) {
        if (!t) continue;
        t->CustomerOrderClicked();
        t->ManualCookClicked();
        t->CustomerWaitPaymentClicked();
        t->CustomerWaitCleanUpClicked();
    }
    for (DishPanel* d : day.runtime().FindObjectsOfType<DishPanel>())
        if (d && d->DishOKButton && d->DishOKButton->gameObject()->activeInHierarchy()) d->DishOKButtonClicked();
}

// One choice: the store level if its marks are met, else the cheapest affordable score step.
// False when there was nothing to do.
inline bool Choose(RestaurantDay& day, std::vector<std::string>& bought) {
    const int32_t level = PlayerData::data().sceneLevel();
    if (CanUpgradeStore(level, level, StoreScores::Current())) {
        // As the store screen's upgrade button raises it.
        PlayerData::instance().SetSceneLevel(level + 1);
        EventManager::Dispatch(EventStoreLevelChanged());
        StoreUI::updateSceneLevelTask();
        if (level + 1 == 2) StoreUI::setPropRefreshTime();
        bought.push_back("store level " + std::to_string(level + 1));
        return true;
    }
    struct Step {
        int64_t gold = std::numeric_limits<int64_t>::max();
        std::string what;
        std::function<void()> run;
    } best;
    auto offer = [&best](int64_t gold, std::string what, std::function<void()> run) {
        if (gold < best.gold) best = {gold, std::move(what), std::move(run)};
    };
    for (DecorationAreaAdapter* a : day.runtime().FindObjectsOfType<DecorationAreaAdapter>())
        if (a && a->cfg && a->cfg->isOpen && level >= a->cfg->unlockLv && Held("1001") >= a->cfg->unlockCost) {
            engine::Ref<DecorationAreaAdapter> sign(a);
            offer(a->cfg->unlockCost, "area " + a->cfg->id, [sign] {
                if (DecorationAreaAdapter* s = sign.get()) s->UnlockButtonClicked();
            });
        }
    for (const auto& d : DecorationManager::decorationItems()) {
        if (!d || !d->cfg) continue;
        const DecorationPurchase::TileVerdict v = DecorationPurchase::CheckTile(*d);
        if (!v.pay || v.wallet != "1001") continue;
        const std::string id = d->id;
        const int64_t price = d->cfg->price;
        offer(price, "decoration " + id, [id, price] {
            ItemManager::instance()->AddGold(eGoldSource::Decoration, -static_cast<int32_t>(price));
            DecorationManager::instance()->UnlockDecorationData(id);
        });
    }
    for (const auto& e : EmployeeManager::employees()) {
        if (!e || !e->cfg) continue;
        const std::string id = e->id;
        if (!e->hired()) {
            const std::vector<EmployeeCost> costs = EmployeeManager::InterviewCost(id);
            if (!EvaluateHire(id, *e->cfg).possible || !Affords(costs)) continue;
            offer(GoldOf(costs), "hire " + id, [id, costs] {
                EmployeeManager::instance()->CreateNewEmployee(id);
                Pay(eOtherSource::Interview, costs);
            });
            continue;
        }
        if (e->isMaxLevel()) continue;
        std::vector<EmployeeCost> costs;
        if (e->smallLevel < 4)
            costs.push_back({"1001", EmployeeManager::LevelUpGold(*e)});
        else
            costs = EmployeeManager::StarUpCost(*e);
        if (!Affords(costs)) continue;
        offer(GoldOf(costs), "employee " + id, [id, costs] {
            Pay(eOtherSource::EmployeeUpgraade, costs);
            EmployeeManager::instance()->UpgradeEmployeeLevel(id);
        });
    }
    for (RecipeItemData* r : RecipeManager::instance()->GetOwnedRecipes()) {
        if (!r || r->isMaxLevel()) continue;
        const std::vector<EmployeeCost> costs = EmployeeManager::ParseItemCosts(RecipeInfoUI::StepCost(*r));
        if (!Affords(costs)) continue;
        const std::string id = r->recipeID;
        offer(GoldOf(costs), "recipe " + id, [id, costs] {
            RecipeItemData* item = RecipeManager::instance()->GetRecipeItemData(id);
            if (!item) return;
            Pay(eOtherSource::RecipeUpgrade, costs);
            RecipeManager::instance()->UpgradeRecipeLevel(item);
        });
    }
    // The prop shop's gold offers of what the star-ups and the ink shop take, at the store level's
    // cash price, as its buy button sells them.
    // Opening the shop screen re-rolls its offers once their time has passed.
    if (level >= 2) {
        ShopManager& shop = *ShopManager::instance();
        if (shop.shopData().propRefreshTime.Get() <= Utils::ConverDateTimeToTimeStamp(SimulationTimer::RealNow()))
            shop.SetPropRefreshTime();
    }
    for (const ShopPropData& offerRow : ShopManager::instance()->shopData().shopPropDatas) {
        const Configs::ShopPropItem* row = Configs::instance().ShopProp().Find(offerRow.id);
        if (offerRow.isSellOut || !row || row->resType != 1) continue;
        if (row->propId != RecipeShopUI::kInk && row->propId != "5001") continue;
        const Configs::SceneLevelItem* lv = Configs::Get_SceneLevel(std::to_string(std::max(1, level)));
        const int32_t price = static_cast<int32_t>(row->price * (lv ? lv->cashBonus : 1.0f));
        if (Held("1001") < price) continue;
        const std::string id = row->id, prop = row->propId;
        const int32_t count = row->count;
        offer(price, "shop " + prop + "x" + std::to_string(count), [id, prop, count, price] {
            ItemManager::instance()->AddGold(eGoldSource::ShopBuy, -price);
            ItemManager::instance()->GetRewards(eOtherSource::ShopProp, prop, count);
            ShopManager::instance()->SetStampCount(1);
            ShopManager::instance()->SetShopPropStatus(id);
            EventManager::Dispatch(EventRefreshShopProp());
        });
    }
    // The ink shop: a recipe not owned yet for its ink.
    if (const auto& ink = Configs::instance().InkShop(); ink.begin() != ink.end()) {
        const int64_t price = ink.begin()->second.price;
        if (Held(RecipeShopUI::kInk) >= price && RecipeDevDraw::CanDraw(RecipeDevDraw::InkShopCandidates()))
            offer(0, "ink shop recipe", [price] {
                ItemManager::instance()->AddItem(eOtherSource::InkShop, RecipeShopUI::kInk, -price);
                RecipeManager::instance()->UnlockNotRepeatRecipe();
            });
    }
    if (!best.run) return false;
    bought.push_back(best.what);
    best.run();
    return true;
}

}  // namespace pacing_detail

// A new player's game days (one start a day on the same device and server stores, in `folder`,
// made anew and removed after), played by the choices above.
inline constexpr int kTapFrames = 20;  // a tap round every third of a second

inline Pacing PlayPacing(const std::string& folder, uint32_t seed, const PacingOptions& o) {
    using namespace Tolmek_HotFix;
    Pacing p;
    std::filesystem::remove_all(folder);
    const RestaurantDay::Stores stores{folder + "/player", folder + "/server"};
    int32_t last = 0;
    for (int d = 0; d < o.days && p.why.empty() && last < o.untilLevel; ++d) {
        RestaurantDay day(stores, seed);
        day.track = true;
        day.frameSeconds = 1.0f / static_cast<float>(o.framesPerSecond);
        day.serverTimeMs = kWeekStartMs + d * 86400000LL;
        int sink = engine::Debug::AddSink([&p](engine::LogType type, std::string_view line) {
            const bool tagged = type == engine::LogType::Error && line.rfind("【", 0) == 0;
            if (tagged || type == engine::LogType::Exception || type == engine::LogType::Assert) p.errors.emplace_back(line);
        });
        std::string why;
        if (!day.Open(why)) {
            p.why = "day " + std::to_string(d + 1) + ": " + why;
        } else {
            const int fps = o.framesPerSecond;
            const int think = static_cast<int>(o.thinkSeconds * fps + 0.5);
            const int frames = static_cast<int>(o.daySeconds * fps + 0.5);
            const int tapFrames = std::max(1, kTapFrames * fps / 60);
            // Each group that went, counted once at the level the store had then.
            size_t counted = 0;
            std::vector<bool> gone;
            auto countGone = [&] {
                gone.resize(day.visits.size(), false);
                for (size_t i = counted; i < day.visits.size(); ++i) {
                    const Visit& v = day.visits[i];
                    if (gone[i] || v.gone < 0 || p.reached.empty()) continue;
                    gone[i] = true;
                    ++p.reached.back().groups;
                    p.reached.back().angry += v.angry;
                }
                while (counted < gone.size() && gone[counted]) ++counted;
            };
            for (int f = 0; f < frames && last < o.untilLevel; f += think) {
                countGone();
                const int32_t level = PlayerData::data().sceneLevel();
                if (level > last) {
                    const StoreScores s = StoreScores::Current();
                    p.reached.push_back({level, p.seconds, d + 1, day.Gold(), s.environment, s.recipe, s.employee});
                    last = level;
                    if (last >= o.untilLevel) break;
                }
                // A few steps at once when there is gold for them, as a player empties the wallet.
                for (int i = 0; i < 8 && pacing_detail::Choose(day, p.bought); ++i) day.Frames(2);
                for (int t = 0; t < think; t += tapFrames) {
                    if (o.taps) pacing_detail::Tap(day);
                    day.Frames(tapFrames);
                }
                p.seconds += o.thinkSeconds;
            }
            countGone();
            p.goldAtEnd = day.Gold();
            const StoreScores s = StoreScores::Current();
            p.end = {PlayerData::data().sceneLevel(), p.seconds, d + 1, day.Gold(), s.environment, s.recipe, s.employee};
            day.runtime().Quit();
            day.Frame();
        }
        engine::Debug::RemoveSink(sink);
    }
    std::filesystem::remove_all(folder);
    return p;
}

}  // namespace kitchen_test
