// The main screen: which buttons show by store level, features and records, what a press does, its
// red dots and task row, its layouts and sides, and that it leaves nothing subscribed behind.
#include "game/ui/main/main_ui.h"

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/consts/const.h"
#include "game/managers/game_date_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/main/bulletin_ui.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/rows/calendar_item.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_type.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Texts = std::vector<std::string>;

// The third column holds a condition, and its number after the colon is the store level the tests
// work with: merge has 1:3, so it is locked at level 1 and opens at level 3, while grow fund has
// 1:4 and its button is expected at level 4 but not at level 2. Changing a number here moves the
// expectations of the visibility cases, the locked presses and the red dots.
inline const char* kMainSystems =
    "19|merge|1:3|1|tip_lv3\r\n20|recipe dev|1:3|1|tip_lv3\r\n22|shop|1:1|1|\r\n24|evaluate|1:2|1|tip_lv5\r\n"
    "30|scratch|1:3|1|tip_lv3\r\n34|grow fund|1:4|1|tip_lv5\r\n42|dec merge|1:6|1|tip_lv5\r\n"
    "44|garden|1:6|1|tip_lv5\r\n45|daily bless|1:2|1|tip_lv5\r\n";
// The mark of level 2, 120^80^40, is tied to the light test: it sets environment 120, recipe 80
// and employee 40, and in that order each score just reaches its part. Level 3 is closed with a
// mark of zeros, so only its isOpen flag can keep the light off at level 2.
inline const char* kMainLevels =
    "##Header##|id|name|isOpen|mark|icon\r\n##Type##|string|string|bool|int[]|string\r\n"
    "1|lv_1|true|0^0^0|store_1\r\n2|lv_2|true|120^80^40|store_2\r\n3|lv_3|false|0^0^0|store_3\r\n";
// Passes around the test clock's now (2026-07-01 12:00): an open common pass, a clothes pass that
// closes exactly now.
inline const char* kMainPasses =
    "##Header##|id|type|startTime|endTime|closeTime|level|levelTips\r\n"
    "##Type##|string|int|string|string|string|int|string\r\n"
    "P1|1|2026-06-01-00:00:00|2026-06-30-00:00:00|2026-07-02-00:00:00|3|tip_pass\r\n"
    "P2|2|2026-06-01-00:00:00|2026-06-30-00:00:00|2026-07-01-12:00:00|1|tip_pass\r\n";
// The end time equals the test clock's noon, so the row serves as the boundary case: the activity
// still counts at that very instant. The 3 is the store level needed to take part, which a press
// at level 1 answers with the row's tip.
inline const char* kMainActivities = "A_END|2026-06-01-00:00:00|2026-07-01-12:00:00|3|tip_act_lv\r\n";
// One free time is allowed. The bless states used by the visibility cases differ only in their
// last number: 0 is below the limit of 1 and shows the button, 1 has reached it and hides the
// button.
inline const char* kMainBless =
    "##Header##|id|freeCost|freeTimes\r\n##Type##|string|int|int\r\n1|10|1\r\n";
inline const char* kMainLanguage = "tip_pass|店铺3级开放通行证\r\nlv_1|路边小摊\r\nlv_2|街角小馆\r\nlv_3|餐馆\r\n";

// The hooks bound in SetUp capture the fixture and read passes and activity when they are called.
// A test can therefore change either member after the screen is open and see the effect at the
// next refresh or press. What the screen asks of the outside is appended to calls, in order.
class MainTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Configs::InjectCacheData("SystemOpen", kMainSystems);
        Configs::InjectCacheData("SceneLevel", kMainLevels);
        Configs::InjectCacheData("GamePass", kMainPasses);
        Configs::InjectCacheData("Activity", kMainActivities);
        Configs::InjectCacheData("BlessLevel", kMainBless);
        Configs::InjectCacheData("Language", kMainLanguage);
        // Stubs stand in for the screens a press leads to, so a test can check by name which one
        // opened. BulletinUI is left out of the list because its real template is registered
        // below, and the notice test reads its text and presses its close button.
        RegisterStubs({"MergeUI", "RecipeUI", "RecipeDevUI", "StoreUI", "EmployeeUI", "DecorationUI", "EvaluateUI",
                       "ShopUI", "TaskUI", "SettingUI", "SevenSignUI", "ScratchUI", "ActivityMergeMainUI", "GardenUI",
                       "GamePassUI", "GamePassSkinUI", "BlessUI", "ElfHouseUI", "ElfOrderListUI", "ElfShopUI",
                       "DecorationMergeUI", "DailyBlessUI", "AddMiniProgramUI"});
        BulletinUI::RegisterTemplate();
        RegisterItemRowTemplates();
        MainUI::RegisterTemplate();
        ApproachHooks::hasGamePass = [this](const std::string& id) { return passes.count(id) > 0; };
        ApproachHooks::gamePassSetData = [this](UIBase*, const std::string& id) { calls.push_back("pass " + id); };
        ApproachHooks::cameraFocus = [this](engine::Vector3 p, float speed) {
            // The speed is kept as text cut to three characters, so 0.900000 becomes "0.9" and can
            // be compared exactly with the rest of the call list.
            focus = p;
            calls.push_back("focus " + std::to_string(speed).substr(0, 3));
        };
        // This only records the request. The id is not added to passes, so the player still has no
        // such pass until a test puts it there.
        MainUIHooks::createGamePass = [this](const std::string& id) { calls.push_back("create " + id); };
        Const::activityIdSource = [this] { return activity; };
    }
    void TearDown() override {
        // The source captures this fixture. It has to be cleared before the fixture is destroyed,
        // or a later read of the activity id would go through a dangling pointer.
        Const::activityIdSource = nullptr;
        HudTest::TearDown();
    }
    // The show callback delivers the screen, and one frame is run to let it arrive. The result
    // stays null if it has not come by then, which is why the tests assert on it first. The
    // callback writes to a local variable, so it must not be called after this function has
    // returned.
    MainUI* Open() {
        MainUI* shown = nullptr;
        UIManager::Show<MainUI>(eUIType::MainUI, [&shown](MainUI* ui) { shown = ui; });
        Frames(1);
        return shown;
    }
    // Shows the screen again, as the game does when it comes back to the restaurant.
    MainUI* Reopen() {
        UIManager::Show(eUIType::MainUI);
        Frames(1);
        // The screen already exists here, so the static instance is returned and no callback is
        // needed.
        return MainUI::Instance;
    }
    // The three overloads read the object's own active flag, not that of its parents, so a button
    // under a hidden parent still counts as on. A missing reference counts as off, which means
    // that a check for false also passes when the button was not bound at all.
    static bool On(const engine::Ref<ButtonExt>& b) { return b && b->gameObject()->activeSelf(); }
    static bool On(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    static bool On(const engine::Ref<engine::RectTransform>& r) { return r && r->gameObject()->activeSelf(); }

    std::set<std::string> passes;
    std::string activity;
    Texts calls;
    engine::Vector3 focus;
};

// One case is a store level, an optional record and the expected state of six parts of the screen.
// The setup word must match one of those compared in the test body; another word binds nothing and
// the case runs as if it were blank.
struct Visibility {
    int level;
    const char* setup;  // which records the case binds
    bool leftSide, sevenSign, growFund, decMerge, garden, bless;
};

// MainTest already brings in the gtest base class, so only the parameter interface is added.
// Deriving from TestWithParam as well would give the fixture two Test bases.
class MainVisibilityTest : public MainTest, public ::testing::WithParamInterface<Visibility> {};

TEST_P(MainVisibilityTest, TheButtonsFollowTheStoreLevelTheFeaturesAndTheRecords) {
    const Visibility& v = GetParam();
    // Level and records are set before the screen opens, because the case checks what the first
    // showing displays and no refresh event is sent afterwards.
    Level(v.level);
    // The copy into a std::string makes the comparisons below compare text; on the raw const char*
    // they would compare addresses.
    std::string setup = v.setup;
    if (setup == "signed7") PlayerData::data().sensitiveData->SevenSignReceive = 7;
    if (setup == "fundDone") MainUIHooks::growFundFinished = [] { return true; };
    if (setup == "blessReady") MainUIHooks::blessState = [] { return std::optional<BlessState>(BlessState{10, "1", 0}); };
    if (setup == "blessUsed") MainUIHooks::blessState = [] { return std::optional<BlessState>(BlessState{10, "1", 1}); };
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(On(ui->Trans_LeftSide), v.leftSide);
    EXPECT_EQ(On(ui->Btn_SevenSign), v.sevenSign);
    EXPECT_EQ(On(ui->Btn_GrowFund), v.growFund);
    EXPECT_EQ(On(ui->Btn_DecMerge), v.decMerge);
    EXPECT_EQ(On(ui->Btn_GardenActivity), v.garden);
    EXPECT_EQ(On(ui->Btn_Bless), v.bless);
    // Never shown on this platform; always there.
    EXPECT_FALSE(On(ui->Btn_AddDesktop));
    EXPECT_FALSE(On(ui->Btn_GameClub));
    // These buttons are expected in each case, level 1 included. Merge is among them although it
    // needs level 3: a locked feature keeps its button and explains itself when pressed. The list
    // holds addresses of the members, so the references are not copied, and the object name tells
    // which button failed.
    for (auto* b : {&ui->Btn_Merge, &ui->Btn_Recipe, &ui->Btn_RecipeDev, &ui->Btn_Store, &ui->Btn_Employee,
                    &ui->Btn_Decoration, &ui->Btn_Shop, &ui->Btn_Evaluate, &ui->Btn_Setting, &ui->Btn_Bulletin,
                    &ui->Btn_Scratch, &ui->Btn_DailyBless, &ui->Btn_Floor2, &ui->Btn_Task})
        EXPECT_TRUE(On(*b)) << (*b)->gameObject()->name;
}

// The cases come largely in pairs that differ in one record, so a failure points at one rule. At
// level 2 the sign button shows until seven sign rewards are received; at level 4 the grow fund
// button shows until the fund is finished. Level 6 adds decoration merge and the garden, and the
// bless button needs a state with a free time left.
INSTANTIATE_TEST_SUITE_P(
    Levels, MainVisibilityTest,
    ::testing::Values(Visibility{1, "", false, false, false, false, false, false},
                      Visibility{2, "", true, true, false, false, false, false},
                      Visibility{2, "signed7", true, false, false, false, false, false},
                      Visibility{4, "", true, true, true, false, false, false},
                      Visibility{4, "fundDone", true, true, false, false, false, false},
                      Visibility{6, "", true, true, true, true, true, false},
                      Visibility{2, "blessReady", true, true, false, false, false, true},
                      Visibility{2, "blessUsed", true, true, false, false, false, false}));

TEST_F(MainTest, TheActivityAndPassButtonsFollowTheirTimeWindowsEndsIncluded) {
    // Setting the start to the engine's present time makes the elapsed time zero, so the test
    // clock reads noon exactly. Any frame run after that moves it on, and the boundary rows would
    // then be past their end.
    auto stopTheClock = [] { SimulationTimer::startTime = SimulationTimer::EngineNow(); };  // now is 12:00 sharp
    stopTheClock();
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(On(ui->Btn_MergeActivity)) << "no current activity";
    // P1 has an endTime of 30 June, already past, and a closeTime of 2 July. The button is still
    // on, so it is the close time that decides.
    EXPECT_TRUE(On(ui->Btn_GamePass));
    EXPECT_FALSE(On(ui->Btn_GamePassSkin)) << "a pass whose close time is now is over";
    EXPECT_EQ(calls, Texts{"create P1"}) << "the shown pass gets a record once the player has none";
    activity = "A_END";  // ends exactly now
    passes = {"P1"};
    calls.clear();
    // Opening the screen ran a frame, so the clock is set back to noon before the refresh. Without
    // this A_END would already be over and its inclusive end would not be tested.
    stopTheClock();
    EventManager::Dispatch(EventActivityUpdate());
    EXPECT_TRUE(On(ui->Btn_MergeActivity));
    // P1 is now among the player's passes, so the refresh must not ask for a second record.
    EXPECT_TRUE(calls.empty());
    // This id has no row in the activity table, so there is no time window to be inside of and the
    // button goes off.
    activity = "A_OLD";
    EventManager::Dispatch(EventActivityUpdate());
    EXPECT_FALSE(On(ui->Btn_MergeActivity));
    MainUIHooks::trySSP1001 = [] { return true; };
    EventManager::Dispatch(EventRefreshShopSpecialGift());
    EXPECT_TRUE(On(ui->Btn_ShopGiftSp));
    EXPECT_FALSE(On(ui->Btn_ShopGiftClothes));
}

TEST_F(MainTest, LockedFeaturesToastTheirTipAndOpenNothing) {
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    SettleToasts();
    Press(ui->Btn_Merge.get());
    EXPECT_EQ(TakeToasts(), Texts{"店铺3级开放"});
    Press(ui->Btn_Bless.get());
    EXPECT_EQ(TakeToasts(), Texts{"需要进阶至街旁红店后解锁"});
    // The pass button has two gates, and the record comes first. Without P1 the answer is the
    // general not-open text; once P1 is in passes, the pass row's level 3 is above the store's
    // level 1 and its own tip appears.
    Press(ui->Btn_GamePass.get());
    EXPECT_EQ(TakeToasts(), Texts{ApproachManager::kNotOpen}) << "the player has no such pass";
    passes = {"P1"};
    Press(ui->Btn_GamePass.get());
    EXPECT_EQ(TakeToasts(), Texts{"店铺3级开放通行证"});
    activity = "A_END";
    Press(ui->Btn_MergeActivity.get());
    EXPECT_EQ(TakeToasts(), Texts{"店铺3级参与活动"});
    // The garden feature also asks for level 6, yet the toast is the general one and not a level
    // tip: the missing garden activity is reported ahead of the level.
    Press(ui->Btn_GardenActivity.get());
    EXPECT_EQ(TakeToasts(), Texts{ApproachManager::kNotOpen}) << "no garden activity is current";
    EXPECT_EQ(ShownScreens(), Texts{"MainUI"});
}

TEST_F(MainTest, OpenFeaturesOpenTheirScreens) {
    // Level 3 is the lowest that satisfies the features pressed below: merge, recipe dev, scratch
    // and the pass P1 ask for 3, evaluate and daily bless for 2.
    Level(3);
    // The pass has to be owned before the screen opens. Otherwise the first showing would add
    // "create P1" to calls and the exact list checked after the loop would not match.
    passes = {"P1"};
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    struct Case {
        engine::Ref<ButtonExt>* button;
        const char* screen;
    };
    const Case cases[] = {{&ui->Btn_Merge, "MergeUI"},       {&ui->Btn_Recipe, "RecipeUI"},
                          {&ui->Btn_RecipeDev, "RecipeDevUI"}, {&ui->Btn_Store, "StoreUI"},
                          {&ui->Btn_Employee, "EmployeeUI"},   {&ui->Btn_Decoration, "DecorationUI"},
                          {&ui->Btn_Evaluate, "EvaluateUI"},   {&ui->Btn_Shop, "ShopUI"},
                          {&ui->Btn_Task, "TaskUI"},           {&ui->Btn_Setting, "SettingUI"},
                          {&ui->Btn_Scratch, "ScratchUI"},     {&ui->Btn_DailyBless, "DailyBlessUI"},
                          {&ui->Btn_GamePass, "GamePassUI"},   {&ui->Btn_Bless, "BlessUI"},
                          {&ui->Btn_MergeActivity, "ActivityMergeMainUI"}, {&ui->Btn_House, "ElfHouseUI"},
                          {&ui->Btn_Order, "ElfOrderListUI"},  {&ui->Btn_Exchange, "ElfShopUI"},
                          {&ui->Btn_Floor2Shop, "ShopUI"},     {&ui->Btn_SevenSign, "SevenSignUI"}};
    for (const Case& c : cases) {
        Press(c.button->get());
        Frames(1);
        // The whole list of shown screens is compared, so a press that opens an extra screen fails
        // too. That also means the previous screen must be gone before the next press, hence the
        // close and the 30 frames at the end of each round.
        EXPECT_EQ(ShownScreens(), (Texts{"MainUI", c.screen})) << c.screen;
        UIManager::CloseExcept();
        Frames(30);
    }
    // Of the twenty presses just two reach these hooks: the pass screen is handed its id, and
    // later one camera move is requested. A second focus call from another button would fail here.
    EXPECT_EQ(calls, (Texts{"pass P1", "focus 0.9"}));
    EXPECT_NEAR(focus.x, -111.38f, 1e-3);
    EXPECT_NEAR(focus.y, 98.4f, 1e-3);
    // Nothing built behind these yet: a press does nothing visible and nothing breaks.
    for (auto* b : {&ui->Btn_ShopGiftSp, &ui->Btn_ShopGiftClothes, &ui->Btn_Floor2, &ui->Btn_ReturnMain,
                    &ui->Btn_Basket, &ui->Btn_GameClub})
        Press(b->get());
    EXPECT_EQ(ShownScreens(), Texts{"MainUI"});
}

TEST_F(MainTest, TheNoticeButtonOpensTheNoticeOnceAndItShrinksIntoTheSettingsButton) {
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(On(ui->Btn_Bulletin));
    Press(ui->Btn_Bulletin.get());
    EXPECT_FALSE(On(ui->Btn_Bulletin));
    // The default passed in is true, so a result of false proves that the press stored the flag
    // and did not merely leave it unset.
    EXPECT_FALSE(PlayerData::GetBool("Bulletin", true));
    auto* notice = UIManager::GetShowInstance<BulletinUI>(eUIType::BulletinUI);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(TextOf(notice->Txt_Content.get()).find("店长"), std::string::npos);
    Press(notice->Btn_Close.get());
    // The close button goes off in the same call as the press, so the notice cannot be closed a
    // second time while it flies. The two waits of 20 frames then bracket the flight: halfway the
    // notice is still shown but smaller than full size, and by the end it has closed.
    EXPECT_FALSE(On(notice->Btn_Close));
    Frames(20);
    EXPECT_EQ(ShownScreens(), (Texts{"MainUI", "BulletinUI"})) << "still flying into the settings button";
    EXPECT_LT(notice->content->transform()->localScale.x, 1);
    Frames(20);
    EXPECT_EQ(ShownScreens(), Texts{"MainUI"});
    EXPECT_FALSE(On(Reopen()->Btn_Bulletin)) << "the notice button stays gone";

    // Opened from the settings screen it closes at once.
    UIManager::Show(eUIType::SettingUI);
    UIManager::Show(eUIType::BulletinUI);
    Frames(2);
    // The notice is fetched again because the earlier pointer belongs to a screen that has since
    // been closed.
    notice = UIManager::GetShowInstance<BulletinUI>(eUIType::BulletinUI);
    ASSERT_NE(notice, nullptr);
    Press(notice->Btn_Close.get());
    // No frame is run between the press and this check. With the settings screen open there is no
    // flight to wait for.
    EXPECT_EQ(ShownScreens(), (Texts{"MainUI", "SettingUI"}));
}

TEST_F(MainTest, AHideRequestBeforeTheScreenExistsIsAppliedAtItsCreation) {
    // The call is static and no screen exists yet, so the request has to be remembered until the
    // screen is created. Applying it to the current instance alone would lose it.
    MainUI::ShowMainUI(false);
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->canvasGroup->alpha, 0);
    // Transparency and input are checked separately, since an invisible screen that still took
    // presses would get in the way of what lies behind it.
    EXPECT_FALSE(ui->canvasGroup->interactable);
    MainUI::ShowMainUI(true);
    EXPECT_EQ(ui->canvasGroup->alpha, 1);
    EXPECT_TRUE(ui->canvasGroup->interactable);
}

TEST_F(MainTest, TheScreenLeavesNoListenerAndNoRedDotNodeBehind) {
    // The counts are compared with those taken before opening, so listeners that belong to other
    // objects do not disturb the check.
    size_t before = EventManager::ListenerCount<EventDayNightChanged>();
    size_t tasks = EventManager::ListenerCount<EventRefreshTask>();
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(EventManager::ListenerCount<EventDayNightChanged>(), before + 2) << "the screen and its calendar badge";
    EXPECT_NE(RedDotManager::instance()->Find(eRedDotDefine::TaskRoot), nullptr);
    engine::Object::Destroy(ui->gameObject());
    // The frame lets the destruction be carried out before the counts and the static instance are
    // read.
    Frames(1);
    EXPECT_EQ(MainUI::Instance, nullptr);
    EXPECT_EQ(EventManager::ListenerCount<EventDayNightChanged>(), before);
    EXPECT_EQ(EventManager::ListenerCount<EventRefreshTask>(), tasks);
    EXPECT_EQ(RedDotManager::instance()->Find(eRedDotDefine::TaskRoot), nullptr);
    // A listener left behind would be called here on a destroyed screen, so these dispatches catch
    // what the two counts above do not cover, such as the store level event.
    EventManager::Dispatch(EventDayNightChanged());  // nothing calls the gone screen
    EventManager::Dispatch(EventStoreLevelChanged());
}

TEST_F(MainTest, TheTaskRowDescribesTheFirstTaskOrTellsThatOneIsDone) {
    // The target "30:5" is used in two ways: the description puts the whole text in place of
    // {num}, while the progress takes the 30 before the colon, giving 12/30 and a bar filled to 12
    // / 30 = 0.4.
    std::vector<MainTask> tasks = {{"T1", "text_t", 27, "30:5", 12, false, false},
                                   {"T2", "text_t", 6, "3", 1, false, false}};
    // The hook captures the list by reference and returns a copy on each call. Editing tasks below
    // therefore changes what the next refresh sees.
    MainUIHooks::curTasks = [&tasks] { return tasks; };
    Configs::InjectCacheData("Language", "text_t|完成{num}次\r\n");
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    engine::Transform* t = ui->Btn_Task->transform();
    auto text = [t](const char* p) { return t->Find(p)->gameObject()->GetComponent<TextExt>(); };
    auto shown = [t](const char* p) { return t->Find(p)->gameObject()->activeSelf(); };
    EXPECT_EQ(TextOf(text("Txt_TaskDesc")), "完成30:5次");
    EXPECT_EQ(TextOf(text("Trans_Progress/Txt_Progress")), "12/30");
    EXPECT_FLOAT_EQ(t->Find("Trans_Progress/Img_ProgressBar")->gameObject()->GetComponent<engine::Image>()->fillAmount,
                    0.4f);
    EXPECT_FALSE(shown("Txt_TaskComplete"));
    EXPECT_FALSE(RedDotManager::instance()->Find(eRedDotDefine::TaskRoot)->redDotActive);

    // Here the target is read as a store level. The level table ends at 3, so 9 has no name and
    // the row falls back to the words for "next level".
    tasks[0] = {"T1", "text_t", 23, "9", 0, false, false};
    // Updating the task dot also redraws the row. The test sends no event and does not reopen the
    // screen, so the new text comes from this call.
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::TaskRoot);
    EXPECT_EQ(TextOf(text("Txt_TaskDesc")), "完成下一级次") << "a level beyond the table";

    // The second task is marked done while the first stays unfinished: one finished task anywhere
    // in the list is enough to switch the row to its complete look.
    tasks[1].isMeets = true;
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::TaskRoot);
    EXPECT_TRUE(shown("Txt_TaskComplete"));
    EXPECT_FALSE(shown("Txt_TaskDesc"));
    EXPECT_FALSE(shown("Trans_Progress"));
    EXPECT_TRUE(t->Find("Img_Icon")->gameObject()->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(RedDotManager::instance()->Find(eRedDotDefine::TaskRoot)->redDotActive);

    // The button is hidden with an empty task list and the last chapter done, both set before the
    // refresh.
    tasks.clear();
    MainUIHooks::isMaxChapter = [] { return true; };
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::TaskRoot);
    EXPECT_FALSE(On(ui->Btn_Task)) << "every chapter is done";
}

TEST_F(MainTest, TheMergeActivityDotCountsOneStrengthPerEightMinutesSinceTheLastGame) {
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    SetAmount("MA10302", 45);
    // Milliseconds are divided down to seconds, the unit of the hook below. The case of 2399 is
    // one second short of a step, so this reading and the one the dot makes must fall in the same
    // second; no frames are run in between.
    int64_t now = SimulationTimer::RealNow().ToUnixMillisecondsOfTicks() / 1000;
    // The active flag is stored state, so the node is updated first and then read. Reading alone
    // would return the result of the previous case.
    auto dot = [] {
        RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::MergeActivityRoot);
        return RedDotManager::instance()->Find(eRedDotDefine::MergeActivityRoot)->redDotActive;
    };
    // One strength comes back per 480 seconds and the dot needs 50. 2400 / 480 = 5 on top of 45
    // reaches it, while 2399 gives only 4 whole steps and stops at 49.
    MainUIHooks::mergeActivityEndGameTime = [now] { return now - 2400; };
    EXPECT_TRUE(dot()) << "45 + 5 = 50";
    MainUIHooks::mergeActivityEndGameTime = [now] { return now - 2399; };
    EXPECT_FALSE(dot()) << "45 + 4 = 49";
    // Zero means that there is no last game. Taken as a real time it would count every second
    // since the epoch and light the dot at once.
    MainUIHooks::mergeActivityEndGameTime = [] { return int64_t{0}; };
    EXPECT_FALSE(dot()) << "no game played yet: no time has passed";
    // The strength is still 45 with nothing regained, so this single item lights the dot by
    // itself.
    SetAmount("MA10102", 1);
    EXPECT_TRUE(dot());
}

TEST_F(MainTest, TheRedDotsOfTheLevelAndTheRecords) {
    MainUIHooks::evaluateHasReward = [] { return true; };
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    auto active = [](eRedDotDefine k) { return RedDotManager::instance()->Find(k)->redDotActive; };
    // The reward hook already answers true, so it is the level that keeps the dot dark: evaluate
    // needs level 2.
    EXPECT_FALSE(active(eRedDotDefine::EvaluateRoot)) << "level 1";
    EXPECT_TRUE(active(eRedDotDefine::SevenSignRoot)) << "day 1 not received";
    SetAmount("DM1002", 20);
    SetAmount("7001", 1);
    Level(3);
    // The amounts and the level are changed first and the event sent last, because the dots are
    // computed again when it arrives.
    EventManager::Dispatch(EventStoreLevelChanged());
    EXPECT_TRUE(active(eRedDotDefine::EvaluateRoot));
    EXPECT_TRUE(active(eRedDotDefine::DecMerge));
    EXPECT_TRUE(active(eRedDotDefine::ScratchRoot));
    EXPECT_FALSE(active(eRedDotDefine::ShopRoot));
    MainUIHooks::growFundReceivable = [] { return true; };
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::GrowFundRoot);
    EXPECT_TRUE(active(eRedDotDefine::ShopRoot)) << "a child's refresh walks up to the shop";
    int refreshes = 0;
    // Declared after the counter, so it is destroyed before the variable its listener refers to.
    EventSubscriptions listen;
    listen.Listen<EventRefreshTask>(EventManager::Listener<EventRefreshTask>([&refreshes](EventRefreshTask&) { ++refreshes; }));
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(MainTest, TheSignGiftEntriesFollowThePackList) {
    engine::Templates::Register("ShopGiftEnter", [](engine::Transform* parent) {
        return engine::GameObject::Create("ShopGiftEnter", parent);
    });
    // The gift entries sit under the left side, which is shown from level 2.
    Level(2);
    Texts packs = {"G1", "G2"};
    std::map<std::string, int> updates;
    MainUIHooks::signGiftPacks = [&packs] { return packs; };
    MainUIHooks::shopGiftEnterSetData = [&updates](engine::GameObject*, const std::string& id) { ++updates[id]; };
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    Frames(3);
    // The size is asserted before the lookups because operator[] on a map inserts an empty entry
    // for a missing key, which would hide a missing gift and change the count.
    ASSERT_EQ(ui->shopGiftEnters.size(), 2u);
    engine::GameObject* kept = ui->shopGiftEnters["G1"].get();
    engine::GameObject* dropped = ui->shopGiftEnters["G2"].get();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    packs = {"G1"};
    EventManager::Dispatch(EventRefreshShopGift());
    Frames(2);
    EXPECT_EQ(ui->shopGiftEnters.size(), 1u);
    EXPECT_EQ(ui->shopGiftEnters["G1"].get(), kept) << "the kept entry is updated in place";
    // One call when the entry was created and one at the refresh. Together with the unchanged
    // pointer this shows that the entry was not rebuilt.
    EXPECT_EQ(updates["G1"], 2);
    EXPECT_EQ(ui->Trans_LeftSide->transform()->childCount(), 1) << "the dropped entry's object is released";
}

TEST_F(MainTest, TheCalendarBadgeSitsUnderTheCountersAndFollowsTheGameClock) {
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    // Passing true includes inactive objects, so the count of one also rules out a hidden
    // duplicate. The next check then looks through the parents to confirm that the badge can
    // really be seen.
    auto badges = ui->gameObject()->GetComponentsInChildren<CalendarItem>(true);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0]->gameObject()->activeInHierarchy());
    EXPECT_EQ(badges[0]->Txt_Year->text(), "第<b>1</b>年");
}

TEST_F(MainTest, TheLayoutsTheSidesTheLightAndTheMusic) {
    MainUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->ShowFloor2UI();
    EXPECT_FALSE(On(ui->Btn_Floor2));
    EXPECT_FALSE(On(ui->Btn_Task));
    EXPECT_FALSE(On(ui->BottomMain));
    EXPECT_FALSE(On(ui->GoldGo));
    EXPECT_TRUE(On(ui->BottomFloor2));
    EXPECT_TRUE(On(ui->LingQiGo));
    EXPECT_TRUE(On(ui->Btn_Basket));
    ui->ShowFloor2Red(true);
    EXPECT_TRUE(On(ui->Floor2RedPoint));
    ui->ShowFloor1UI();
    EXPECT_TRUE(On(ui->BottomMain));
    EXPECT_FALSE(On(ui->LingQiGo));

    // The sides slide, so the positions are read after 40 frames and with a tolerance of one unit.
    // After the return the left edge is at 0 and the right one at the screen width, whatever that
    // width is.
    MainUI::HideSides();
    Frames(40);
    EXPECT_NEAR(ui->left->transform()->position().x, -500, 1);
    EXPECT_NEAR(ui->down->transform()->position().y, -500, 1);
    MainUI::ShowSides();
    Frames(40);
    EXPECT_NEAR(ui->left->transform()->position().x, 0, 1);
    EXPECT_NEAR(ui->right->transform()->position().x, static_cast<float>(engine::Screen::width), 1);

    EXPECT_FALSE(On(ui->Skeleton_Light->gameObject()->GetComponent<engine::RectTransform>()));
    MainUIHooks::employeeScore = [] { return int64_t{40}; };
    MainUIHooks::recipeScore = [] { return int64_t{80}; };
    MainUIHooks::environmentScore = [] { return int64_t{120}; };
    EventManager::Dispatch(EventRefreshStoreLight());
    EXPECT_TRUE(ui->Skeleton_Light->gameObject()->activeSelf()) << "every score reaches the next level's mark";
    // The mark of level 3 is 0^0^0 and the scores set above exceed it, yet the light goes off. A
    // closed next level outweighs the scores.
    Level(2);
    EventManager::Dispatch(EventRefreshStoreLight());
    EXPECT_FALSE(ui->Skeleton_Light->gameObject()->activeSelf()) << "the next level is not open";
    // There is no row after level 3, so the refresh leaves the light as it was, which is off from
    // the step before.
    Level(3);
    EventManager::Dispatch(EventRefreshStoreLight());
    EXPECT_FALSE(ui->Skeleton_Light->gameObject()->activeSelf()) << "the top level keeps what it shows";

    // The flag is changed before the event, since the listeners read it when they are called.
    // Music and calendar pointer are checked together because both follow this one event.
    GameDateManager::instance()->IsDayTime = false;
    EventManager::Dispatch(EventDayNightChanged());
    ASSERT_NE(AudioManager::bgmPlayer(), nullptr);
    EXPECT_EQ(AudioManager::bgmPlayer()->clipName, "bgm_night");
    EXPECT_EQ(ui->Skeleton_CalenderPointer->CurrentAnimationName(0), "idle_moon");
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
