// The whole game on the manual clock at store level 3: the restaurant earns its gold, and the player
// spends only that gold on the areas and furnishings the level allows, cheapest points first, until
// the environment score reaches the mark of level 4. Shows that level 3 is not a dead end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/decoration/decoration_ui.h"
#include "game/managers/item_manager.h"
#include "support/restaurant_day.h"
#include "support/test_base.h"

namespace {

using namespace Tolmek_HotFix;
using kitchen_test::RestaurantDay;

// Buys what the held gold pays for: first the areas of the level, then decorations by price per point.
void Spend(RestaurantDay& day) {
    for (DecorationAreaAdapter* a : day.runtime().FindObjectsOfType<DecorationAreaAdapter>())
        if (a->cfg && a->cfg->isOpen && a->cfg->unlockLv <= PlayerData::data().sceneLevel() &&
            PlayerData::data().GetGold() >= a->cfg->unlockCost) {
            engine::Ref<DecorationAreaAdapter> sign(a);
            DecorationPurchase::BuyArea(*a->cfg, [sign] {
                if (DecorationAreaAdapter* s = sign.get()) s->DoUnlock();
            });
        }
    std::vector<DecorationItemData*> wanted;
    for (const auto& d : DecorationManager::decorationItems())
        if (d && d->cfg && d->cfg->isOpen && !d->isUnlock && d->cfg->costType == 0 && d->cfg->decPoint > 0) wanted.push_back(d.get());
    std::sort(wanted.begin(), wanted.end(), [](const DecorationItemData* a, const DecorationItemData* b) {
        return a->cfg->price * b->cfg->decPoint < b->cfg->price * a->cfg->decPoint;
    });
    for (DecorationItemData* d : wanted) {
        const DecorationPurchase::TileVerdict v = DecorationPurchase::CheckTile(*d);
        if (!v.pay || v.wallet != "1001") continue;
        ItemManager::instance()->AddGold(eGoldSource::Decoration, -d->cfg->price);
        DecorationManager::instance()->UnlockDecorationData(d->id);
    }
}

TEST(StoreLevelPace, ALevelThreeRestaurantEarnsTheEnvironmentMarkOfLevelFour) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an hour of game time is too long for the sanitizer build";
#endif
    RestaurantDay day(testing::TempDir() + "/kitchen-store-pace-" + std::to_string(getpid()), 7);
    std::string why;
    ASSERT_TRUE(day.Open(why)) << why;
    PlayerData::instance().SetSceneLevel(3);
    // The staff a level-3 player can have; what they cost is not measured here.
    std::vector<std::string> hire;
    for (const auto& e : EmployeeManager::employees())
        if (e && !e->hired() && e->cfg && e->cfg->unlockLv <= 3) hire.push_back(e->id);
    for (const std::string& id : hire) EmployeeManager::instance()->CreateNewEmployee(id);
    const int32_t mark = Configs::Get_SceneLevel("4")->mark[0];
    const int64_t goldAtStart = day.Gold();
    int64_t earned = 0;
    double minutes = 0;
    constexpr double kBudgetMinutes = 60;
    Spend(day);
    while (PlayerData::data().envScore() < mark && minutes < kBudgetMinutes) {
        const int64_t before = day.Gold();
        // No cashier before level 5: the player taps the waiting bubbles (order, bill, clean-up) once a second.
        for (int second = 0; second < 60; ++second) {
            day.Run(1);
            for (auto& ref : TableManager::instance->allTables) {
                Table* t = ref.get();
                TablePanel* p = t ? t->tablePanel.get() : nullptr;
                if (!p) continue;
                auto shown = [](const engine::Ref<ButtonExt>& b) { return b && b->gameObject()->activeSelf(); };
                if (shown(p->CustomerWaitOrder)) p->CustomerOrderClicked();
                if (shown(p->CustomerWaitPayment)) p->CustomerWaitPaymentClicked();
                if (shown(p->WaitCleanUp)) p->CustomerWaitCleanUpClicked();
            }
        }
        minutes += 1;
        earned += std::max<int64_t>(0, day.Gold() - before);
        Spend(day);
    }
    EXPECT_GE(PlayerData::data().envScore(), mark)
        << day.visits.size() << " visits; after " << minutes << " game minutes, " << earned << " gold earned (" << goldAtStart << " held at the start)";
    EXPECT_GT(earned, 0) << "the furnishings were paid with gold the restaurant took";
    std::printf("environment mark %d of level 4 reached after %.0f game minutes, %lld gold earned\n", mark, minutes,
                static_cast<long long>(earned));
}

}  // namespace
