// The store level: the rule (each score against its mark of the next level, the next level
// released, the last level), the store screen's views, and the level-up with its effects in order.
#include <gtest/gtest.h>

#include "game/decoration/store_ui.h"
#include "game/events/event_manager.h"
#include "game/restaurant/recipe_manager.h"
#include "game/staff/employee_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/decoration/decoration_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// One row of the rule table. The `viewed` and `player` levels stay apart because the rule turns
// down a level that is merely being looked at, however high the scores are.
struct RuleCase {
    const char* what;
    int32_t viewed, player;
    StoreScores scores;
    bool canUpgrade;
};

// Needs no screen or player data: the rule gets both levels and the scores as arguments, and the
// marks come from the injected table.
class StoreLevelRule : public kitchen_test::Test {};

TEST_F(StoreLevelRule, EachScoreMustReachItsMarkOfTheNextReleasedLevel) {
    Configs::InjectCacheData("SceneLevel", kSceneLevels);  // marks of 2: 10 5 3; 4 is not released
    // The three "one short" rows each lower a single score from 10, 5, 3, so a check that skips
    // one score fails on its own row. The rows that fail on level alone carry high scores, so the
    // scores can't be the cause.
    const RuleCase cases[] = {
        {"every score exactly at its mark", 1, 1, {10, 5, 3}, true},
        {"environment one short", 1, 1, {9, 5, 3}, false},
        {"recipe one short", 1, 1, {10, 4, 3}, false},
        {"employee one short", 1, 1, {10, 5, 2}, false},
        {"above every mark", 2, 2, {400, 50, 30}, true},
        {"viewing another level", 2, 1, {400, 50, 30}, false},
        {"the next level not released", 3, 3, {1000, 100, 100}, false},
        {"the last level", 4, 4, {1000, 100, 100}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CanUpgradeStore(c.viewed, c.player, c.scores), c.canUpgrade) << c.what;
}

class StoreUITest : public DecorationTest {
protected:
    // The base set-up has to be called by hand, since this override replaces it. The templates
    // must be registered before a test shows a screen.
    void SetUp() override {
        DecorationTest::SetUp();
        StoreUI::RegisterTemplate();
        StoreUpgradeUI::RegisterTemplate();
        ImproveGuideUI::RegisterTemplate();
    }
    // The real scores: the owned recipe (5), the hired cook (3), the environment of the owned decorations.
    void Scores(bool recipe, bool cook) {
        // False leaves a score as it is and takes nothing back, so `Scores(true, false)` followed
        // by `Scores(false, true)` ends with both. The empty check keeps a repeated call from
        // hiring a second cook and raising the 3.
        if (recipe) RecipeManager::instance()->GetRecipeItemData("R1")->isUnlock = true;
        if (cook && EmployeeManager::employees().empty()) EmployeeManager::employees().push_back(EmployeeData::Create("E1"));
    }
    // The screen arrives through the callback; if that hasn't run after three frames the result is
    // null, so callers assert on it first.
    StoreUI* Open() {
        StoreUI* screen = nullptr;
        UIManager::Show<StoreUI>(eUIType::StoreUI, [&](StoreUI* ui) { screen = ui; });
        Frames(3);
        return screen;
    }
    // Null counts as not shown, so an absent view gives false instead of a crash.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
};

TEST_F(StoreUITest, TheUpgradeShowsOnlyWhenTheRuleHolds) {
    decorations().UnlockRegion("A1");
    decorations().UnlockDecorationData("T1");  // environment 10
    Scores(true, false);
    StoreUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curSceneLevel, 1);
    EXPECT_FALSE(Shown(screen->Btn_Upgrade.get())) << "the cook is missing";
    // The colour tells whether the mark is met: 0 of 3 employees gets the first colour, 10 of 10
    // environment the second.
    EXPECT_EQ(screen->Txt_EmployeeScore->text(), "<color=#AF410A>0</color>");
    EXPECT_EQ(screen->Txt_DecorationScore->text(), "<color=#5E920B>10</color>");
    EXPECT_EQ(screen->Txt_DecorationScoreLimit->text(), "10");
    EXPECT_FALSE(Shown(screen->Btn_Left.get())) << "level 1 has nothing to its left";
    EXPECT_TRUE(Shown(screen->Btn_Right.get()));
    EXPECT_EQ(screen->Txt_UnlockTip->text(), "下级解锁");
    Scores(false, true);
    // The hire went straight into the employee list, so the screen is redrawn by hand. The scores
    // are now 10, 5, 3, exactly the marks of level 2.
    screen->RenderBaseMsg();
    EXPECT_TRUE(Shown(screen->Btn_Upgrade.get()));
}

TEST_F(StoreUITest, LevelUpRunsItsStepsInOrderAndTheLastLevelAnnounces) {
    decorations().UnlockRegion("A1");
    decorations().UnlockDecorationData("T1");
    Scores(true, true);
    std::vector<std::string> steps;
    EventSubscriptions events;
    // Records the level as listeners see it: "level 2" proves the player's level was raised before
    // the event went out.
    events.Listen<EventStoreLevelChanged>([&](EventStoreLevelChanged&) {
        steps.push_back("level " + std::to_string(PlayerData::data().sceneLevel()));
    });
    events.Listen<EventActivityUpdate>([&](EventActivityUpdate&) { steps.push_back("activity"); });
    events.Listen<EventRefreshStoreLight>([&](EventRefreshStoreLight&) { steps.push_back("light"); });
    StoreUI::updateSceneLevelTask = [&] { steps.push_back("task"); };
    StoreUI::setPropRefreshTime = [&] { steps.push_back("prop shop"); };
    StoreUI::randomEventType = [&] { steps.push_back("event type"); };
    StoreUI::randomScratchReward = [&] { steps.push_back("scratch"); };
    StoreUI::resetEvaluateDailyTask = [&] { steps.push_back("evaluate tasks"); };

    StoreUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->OnUpgradeClicked();
    // The steps depend on the level reached: the scratch and evaluation hooks are set too, but
    // must stay silent at level 2.
    EXPECT_EQ(steps, (std::vector<std::string>{"level 2", "task", "prop shop", "event type", "activity", "light"}));
    EXPECT_EQ(screen->curSceneLevel, 2) << "the carousel moves to the new level";
    auto reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, "Scenelevelup_complete");
    // The report carries the new level and the full scores. Levelling up spends nothing; taking
    // off the marks 10, 5, 3 would have left zeros.
    EXPECT_EQ(reports.back().second,
              (nlohmann::json{{"scene_id", 2}, {"left_decorationscore", 10}, {"left_recipescore", 5}, {"left_empscore", 3}}));
    Frames(40);  // the slide ends
    ASSERT_TRUE(UIManager::IsActive(eUIType::StoreUpgradeUI));
    auto* popup = UIManager::GetShowInstance<StoreUpgradeUI>(eUIType::StoreUpgradeUI);
    ASSERT_NE(popup, nullptr);
    popup->ClosePanel();
    EXPECT_TRUE(UIManager::IsActive(eUIType::StoreUpgradeUI)) << "held for its first 1.5 s";
    EXPECT_FALSE(Shown(screen->Btn_Upgrade.get())) << "40 environment is needed for level 3";

    // Level 3: the scratch card and the evaluation tasks.
    Level(1);
    // Only the environment grows here; recipe and employee scores stay at 5 and 3, so these two
    // decorations are what lifts it from 10 to the 40 that level 3 asks for.
    decorations().UnlockDecorationData("L1");
    decorations().UnlockDecorationData("V1");
    Level(2);
    // Drops the steps of the first level-up, so the next comparison covers the second alone.
    steps.clear();
    screen->Show();
    ASSERT_TRUE(Shown(screen->Btn_Upgrade.get()));
    Frames(40);
    screen->OnUpgradeClicked();
    EXPECT_EQ(steps, (std::vector<std::string>{"level 3", "task", "scratch", "evaluate tasks", "light"}));
    Frames(40);

    // At level 3 the next level is not released: the announcement, no way right, no upgrade.
    screen->Show();
    EXPECT_TRUE(Shown(screen->Trans_Announce.get()));
    EXPECT_FALSE(Shown(screen->Trans_DecorationNum.get()));
    EXPECT_FALSE(Shown(screen->Btn_Right.get()));
    EXPECT_FALSE(Shown(screen->Btn_Upgrade.get()));
    EXPECT_EQ(screen->Txt_DecorationScoreLimit->text(), "100") << "the next level's marks still show";

    // At the last level the click only says so.
    Level(4);
    // The handler is called directly, whether or not the button shows, so it has to check for the
    // last level itself: the level stays 4 and a toast appears.
    screen->OnUpgradeClicked();
    Frames(2);
    EXPECT_EQ(PlayerData::data().sceneLevel(), 4);
    EXPECT_EQ(Toasts().back(), StoreUI::kMaxLevel);
}

TEST_F(StoreUITest, ViewingAHigherLevelShowsItsBonusesAndFeatures) {
    StoreUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Txt_CurCustomerSpeed->text(), "0%");
    EXPECT_FALSE(Shown(screen->Txt_CustomerSpeed.get()));
    screen->RightButtonClicked();
    // Were this click taken, the view would stand at level 3 instead of 2.
    screen->RightButtonClicked();  // ignored while sliding
    EXPECT_EQ(screen->curSceneLevel, 2);
    EXPECT_EQ(screen->Txt_CustomerSpeed->text(), "5%");
    EXPECT_EQ(screen->Txt_OfflineCash->text(), "10%");
    EXPECT_TRUE(Shown(screen->Txt_CustomerSpeed.get()));
    EXPECT_TRUE(screen->Img_CustomerSpeedAngel->activeSelf());
    // The bonus has two labels that swap: the player's own level uses the `Cur` one, a higher
    // level the other one with its picture.
    EXPECT_FALSE(Shown(screen->Txt_CurCustomerSpeed.get()));
    EXPECT_EQ(screen->Txt_UnlockTip->text(), "本级解锁");
    EXPECT_FALSE(Shown(screen->Btn_Upgrade.get()));
    // The slide must end first, or the left click would be ignored as well.
    Frames(40);
    screen->LeftButtonClicked();
    EXPECT_EQ(screen->curSceneLevel, 1);
    EXPECT_EQ(screen->curIndex, 1);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
