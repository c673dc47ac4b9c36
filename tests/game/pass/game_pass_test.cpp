// The game passes on the sample tables: the season windows on the real clock, experience and levels
// up to the top, task progress from the task hub counted only in the season, the premium purchase
// through the shop's grant, the current ids by date (a row with a bad time text is skipped), and the
// screens reached from the main screen's pass buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/analytics/analytics.h"
#include "engine/core/log.h"
#include "framework/purchasing/iap_manager.h"
#include "game/data/proto_buf_extension.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/event_manager.h"
#include "game/liveops/task_manager.h"
#include "game/pass/activity_utils.h"
#include "game/pass/game_pass.h"
#include "game/pass/game_pass_manager.h"
#include "game/pass/ui/game_pass_cut_down.h"
#include "game/pass/ui/game_pass_ui.h"
#include "game/shop/pay_manager.h"
#include "game/managers/item_manager.h"
#include "game/ui/main_ui_hooks.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/offline_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

constexpr const char* kCommon = "1003";  // 2026-12-01 .. end 2027-02-28 23:59:59 .. close 2027-03-07 23:59:59
constexpr const char* kSkin = "1004";

int64_t At(int year, int month, int day, int hour = 10) {
    return static_cast<int64_t>(Utils::ConverDateTimeToTimeStamp(engine::DateTime(year, month, day, hour, 0, 0)));
}

class PassTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        SetClock(At(2026, 12, 15));
        // The adoption ran at the July start: bring the records to the season's date as a load does.
        GamePassContainer::DeSerialize("");
        SettleToasts();
    }
    static GamePass& Pass(const char* id = kCommon) {
        GamePass* p = GamePassContainer::Live().Find(id);
        EXPECT_NE(p, nullptr) << id;
        return *p;
    }
    static std::string StoredPasses() { return Stored()->PB_GamePassContainers; }
};

// A new pass: level 1 with its reward fulfilled, one reward per level row, three basic and two
// high tasks drawn; the record is on the device.
TEST_F(PassTest, ALoadInTheSeasonMakesBothPassesFromTheirRows) {
    ASSERT_EQ(GamePassContainer::Live().gamePasses.size(), 2u) << "the two open rows; the winter ones are closed";
    GamePass& p = Pass();
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.exp, 0);
    EXPECT_EQ(p.maxLevel, 15);
    ASSERT_EQ(p.gamePassRewards.size(), 15u);
    EXPECT_TRUE(p.gamePassRewards[0].fullfilled);
    EXPECT_FALSE(p.gamePassRewards[1].fullfilled);
    ASSERT_EQ(p.dailyTasks.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(p.dailyTasks[i].cfg->type, i < 3 ? 0 : 1) << "basic ones first";
    Frames(3);
    auto stored = GamePassContainer::FromProto(
        ProtoBufExtension::PB_DeserializeFromString<pb::GamePassContainer>(StoredPasses()));
    ASSERT_EQ(stored->gamePasses.size(), 2u);
    EXPECT_EQ(stored->gamePasses[0]->dailyTasks.size(), 5u);
}

// The windows on the clock: before the start nothing counts; in the season both hold; between the
// end and the close only the claiming holds; after the close the next load drops the record.
TEST_F(PassTest, TheWindowsBeforeActiveClaimingAndClosed) {
    struct Case {
        const char* name;
        int64_t now;
        bool open, active, keptByLoad;
    } cases[] = {
        {"before the start", At(2026, 11, 30), false, false, false},
        {"in the season", At(2027, 1, 20), true, true, true},
        {"claiming", At(2027, 3, 3), true, false, true},
        {"closed", At(2027, 3, 8), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(c.now);
        auto pass = GamePass::CreateNew(kCommon);
        EXPECT_EQ(pass->IsStillOpen(), c.open);
        EXPECT_EQ(pass->IsInActivityTime(), c.active);
        GamePassContainer::Live().Serialize();
        std::string saved = PlayerData::data().PB_GamePassContainers;
        GamePassContainer::DeSerialize(saved);
        EXPECT_EQ(GamePassContainer::Live().Find(kCommon) != nullptr, c.keptByLoad);
    }
}

// Experience: a level is left when its requirement is met, several in one call; the top level takes
// 999 and then only makes sure its reward is fulfilled.
TEST_F(PassTest, ExperienceRaisesLevelsUpToTheTop) {
    GamePass& p = Pass();  // requirements 100, 120, 140, ... 380 at level 15
    p.exp = 90;
    p.AddExp(20);
    EXPECT_EQ(std::make_pair(p.level, p.exp), std::make_pair(2, 10));
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"通行证升至2级"});
    p.AddExp(250);  // 260 against 120, then 140 against 140
    EXPECT_EQ(std::make_pair(p.level, p.exp), std::make_pair(4, 0));
    EXPECT_EQ(TakeToasts(), (std::vector<std::string>{"通行证升至3级", "通行证升至4级"}));
    for (int lv = 1; lv <= 4; ++lv) EXPECT_TRUE(p.gamePassRewards[lv - 1].fullfilled) << lv;
    EXPECT_FALSE(p.gamePassRewards[4].fullfilled);

    p.level = 14;
    p.exp = 0;
    for (auto& r : p.gamePassRewards) r.fullfilled = r.level <= 14;
    p.Init();
    p.AddExp(400);  // 360 leaves level 14
    EXPECT_EQ(p.level, 15);
    EXPECT_EQ(p.exp, 999 + 400 - 360);
    EXPECT_TRUE(p.gamePassRewards[14].fullfilled);
    p.AddExp(50);
    EXPECT_EQ(p.exp, 1039) << "nothing more is added at the top";

    p.exp = 10;
    p.gamePassRewards[14].fullfilled = false;
    p.AddExp(30);
    EXPECT_EQ(p.exp, 10) << "below the top requirement the experience is not added";
    p.exp = 380;
    p.AddExp(0);
    EXPECT_TRUE(p.gamePassRewards[14].fullfilled);

    // A level bought into the top keeps 999 whatever the experience was.
    p.level = 14;
    p.exp = 70;
    p.Init();
    SettleToasts();
    p.LevelUp();
    EXPECT_EQ(std::make_pair(p.level, p.exp), std::make_pair(15, 999));
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{"通行证升至15级"});
    p.LevelUp();
    EXPECT_EQ(std::make_pair(p.level, p.exp), std::make_pair(15, 999)) << "no level above the top";
}

// Progress reported to the task hub reaches the day's pass tasks of that kind, up to their target,
// while the pass is in its season; in the claiming period nothing moves and nothing is sent.
TEST_F(PassTest, TaskProgressFromTheHubCountsOnlyInTheSeason) {
    GamePass& p = Pass();
    int sent = 0;
    auto listener = EventManager::Listener<EventGamePassTaskProgressChanged>(
        [&sent](EventGamePassTaskProgressChanged&) { ++sent; });
    EventManager::AddListener<EventGamePassTaskProgressChanged>(listener);
    GamePassTask& first = p.dailyTasks.front();
    const int32_t type = first.cfg->testType;
    TaskManager::instance()->UpdateTaskProgress(type, 1);
    EXPECT_EQ(first.progress, 1.f);
    EXPECT_EQ(sent, 1);
    TaskManager::instance()->UpdateTaskProgress(type, 100000);
    EXPECT_EQ(first.progress, static_cast<float>(first.cfg->testNum)) << "capped at the target";
    EXPECT_TRUE(first.Claimable());
    for (const GamePassTask& t : p.dailyTasks)
        if (t.cfg->testType != type) {
            EXPECT_EQ(t.progress, 0.f) << t.taskId;
        }
    TaskManager::instance()->UpdateTaskProgress(999, 1);
    EXPECT_EQ(sent, 2) << "a kind no pass task counts sends nothing";

    SetClock(At(2027, 3, 3));  // claiming
    GamePassTask& other = p.dailyTasks.back();
    const float before = other.progress;
    TaskManager::instance()->UpdateTaskProgress(other.cfg->testType, 1);
    EXPECT_EQ(other.progress, before);
    EXPECT_EQ(sent, 2);
    EventManager::RemoveListener<EventGamePassTaskProgressChanged>(listener);
}

// What the main screen's red dot asks: a fulfilled free part, a bought premium part, or a task to
// claim; an id without a record has nothing.
TEST_F(PassTest, HasRewardToFetchFollowsRewardsTasksAndPurchase) {
    GamePassManager& m = *GamePassManager::instance();
    GamePass& p = Pass();
    EXPECT_TRUE(m.HasRewardToFetch(kCommon)) << "level 1's free reward";
    p.gamePassRewards[0].normalFetched = true;
    EXPECT_FALSE(m.HasRewardToFetch(kCommon)) << "the premium part waits for the purchase";
    p.hasBuy = true;
    EXPECT_TRUE(m.HasRewardToFetch(kCommon));
    p.gamePassRewards[0].premiumFetched = true;
    EXPECT_FALSE(m.HasRewardToFetch(kCommon));
    p.dailyTasks[0].progress = static_cast<float>(p.dailyTasks[0].cfg->testNum);
    EXPECT_TRUE(m.HasRewardToFetch(kCommon));
    EXPECT_FALSE(m.HasRewardToFetch("nope"));
    EXPECT_TRUE(MainUIHooks::passHasReward(kCommon)) << "bound for the main screen";
}

// The premium product paid goes through the shop's grant: the pass is bought and stored in the same
// save, once; a second delivery of another order buys nothing new, and a product of a closed season
// is not granted (its order waits).
TEST_F(PassTest, ThePremiumPurchaseIsGrantedThroughTheShopOnce) {
    engine::Analytics::Init("pass-test", "");
    PayManager::Instance();
    auto paid = [](const std::string& goods, const std::string& order) {
        NorraModules::Product pr;
        pr.definition.id = goods;
        pr.definition.storeSpecificId = goods;
        pr.transactionID = order;
        pr.metadata = {"¥68", goods, goods, "CNY", 68};
        return pr;
    };
    int refreshed = 0;
    auto listener = EventManager::Listener<EventRefreshGamePass>([&refreshed](EventRefreshGamePass&) { ++refreshed; });
    EventManager::AddListener<EventRefreshGamePass>(listener);
    NorraModules::Product product = paid("gamepass1003", "KO1");
    ASSERT_TRUE(PayManager::SupplementCallBack(&product));
    EXPECT_TRUE(Pass().hasBuy);
    EXPECT_FALSE(Pass(kSkin).hasBuy);
    EXPECT_EQ(refreshed, 1);
    auto stored = GamePassContainer::FromProto(
        ProtoBufExtension::PB_DeserializeFromString<pb::GamePassContainer>(StoredPasses()));
    ASSERT_NE(stored->Find(kCommon), nullptr);
    EXPECT_TRUE(stored->Find(kCommon)->hasBuy) << "stored by the grant's own save";

    NorraModules::Product skin = paid("gamepass1004", "KO2");
    ASSERT_TRUE(PayManager::SupplementCallBack(&skin));
    EXPECT_TRUE(Pass(kSkin).hasBuy);
    EventManager::RemoveListener<EventRefreshGamePass>(listener);

    SetClock(At(2027, 3, 9));
    NorraModules::Product late = paid("gamepass1003", "KO3");
    EXPECT_FALSE(PayManager::SupplementCallBack(&late)) << "the season closed: the order waits";
}

// The current ids: the open rows of each kind, found again once a day; the fallback to the last row
// of its kind when none is open; a row whose time text does not read is skipped, not the scan.
TEST_F(PassTest, TheCurrentIdsByDateSkipARowWithABadTime) {
    EXPECT_EQ(ActivityUtils::CommonGamePassId(), kCommon);
    EXPECT_EQ(ActivityUtils::SkinGamePassId(), kSkin);

    ActivityUtils::ResetForTests();
    SetClock(At(2027, 4, 1));
    GamePassContainer::DeSerialize("");
    EXPECT_EQ(ActivityUtils::CommonGamePassId(), kCommon) << "the last type-1 row";
    EXPECT_EQ(ActivityUtils::SkinGamePassId(), kSkin);
    EXPECT_TRUE(GamePassContainer::Live().gamePasses.empty()) << "a fallback makes no record";

    // A table whose first rows carry a bad time text.
    ActivityUtils::ResetForTests();
    SetClock(At(2026, 12, 15));
    std::ifstream in(std::string(KITCHEN_SOURCE_DIR) + "/content/Configs/GamePass.txt");
    std::string table, line;
    for (int i = 0; std::getline(in, line); ++i) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto renamed = [&line](const std::string& id) { return id + line.substr(line.find('|')); };
        if (i < 2) table += line + "\r\n";
        else if (line.rfind("1003|", 0) == 0) {
            std::string bad = renamed("2001");
            bad.replace(bad.find("2026-12-01-00:00:00"), 19, "2026/12/01");
            table += bad + "\r\n" + renamed("2002") + "\r\n";
        } else if (line.rfind("1004|", 0) == 0) {
            table += renamed("2003") + "\r\n";
        }
    }
    Configs::ConfigCache().erase("GamePass");
    Configs::InjectCacheData("GamePass", table);
    Configs::Init();
    ASSERT_EQ(Configs::instance().GamePass().size(), 3u);
    std::vector<std::string> errors;
    const int sink = engine::Debug::AddSink([&errors](engine::LogType type, std::string_view msg) {
        if (type == engine::LogType::Error) errors.emplace_back(msg);
    });
    EXPECT_EQ(ActivityUtils::CommonGamePassId(), "2002");
    EXPECT_EQ(ActivityUtils::SkinGamePassId(), "2003");
    engine::Debug::RemoveSink(sink);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find("2001") != std::string::npos && e.find("2026/12/01") != std::string::npos;
                            }),
              1)
        << "the skipped row is logged once";
    EXPECT_NE(GamePassContainer::Live().Find("2002"), nullptr) << "the refresh made the record";
    EXPECT_EQ(GamePassContainer::Live().Find("2001"), nullptr);
}

// The countdown widget of a kind: days and hours to the end, empty from the end on.
TEST_F(PassTest, TheCountdownWidgetShowsDaysAndHoursUntilTheEnd) {
    EXPECT_EQ(GamePassCutDown::TimeText(engine::TimeSpan(2, 5, 30, 0)), "02天05时");
    EXPECT_EQ(GamePassScreen::SeasonText(engine::TimeSpan(5, 5, 7, 0), false), " 5天05时07分后结束");
    EXPECT_EQ(GamePassScreen::SeasonText(engine::TimeSpan(12, 0, 0, 0), true), "领奖12天00时00分");
    EXPECT_EQ(GamePassScreen::RefreshText(engine::TimeSpan(0, 3, 4, 5)), "03时04分05秒后刷新");

    engine::GameObject* go = engine::GameObject::Create("cut", nullptr);
    go->SetActive(false);
    auto* w = go->AddComponent<DecorationGamePassCutDown>();
    auto* textGo = engine::GameObject::Create("Text_Time", go->transform());
    w->Text_Time = textGo->AddComponent<TextExt>();
    go->SetActive(true);
    EXPECT_EQ(DecorationGamePassCutDown::Instance, w);
    SetClock(At(2027, 2, 26, 18));  // the end is 2027-02-28 23:59:59
    Frames(70);
    EXPECT_EQ(w->Text_Time->text(), "02天05时");
    SetClock(At(2027, 3, 2));
    Frames(70);
    EXPECT_EQ(w->Text_Time->text(), "") << "claiming: no countdown";
    engine::Object::Destroy(go);
    Frames(2);
    EXPECT_EQ(DecorationGamePassCutDown::Instance, nullptr);
}

// A premium decoration suit: while one of its decorations is missing the suit itself is granted;
// once all are owned it turns into its repeat reward, shown alone with the tip naming the suit.
TEST_F(PassTest, APremiumSuitAlreadyOwnedGivesItsRepeatReward) {
    struct Case {
        const char* name;
        bool allOwned;
        const char* shown;
        int64_t diamonds;
        const char* tip;
    } cases[] = {
        {"a decoration missing", false, "DG1001", 0, ""},
        {"all owned", true, "1002", 50, "已拥有梅园雅间套装，转化为钻石"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePassContainer::DeSerialize("");
        GamePass& p = Pass();
        p.hasBuy = true;
        DecorationManager::GetDecorationItemData("D20101")->isUnlock = true;
        DecorationManager::GetDecorationItemData("D20201")->isUnlock = c.allOwned;
        GamePassManager::instance()->OpenPass(p);
        Frames(40);
        auto* ui = UIManager::GetShowInstance<GamePassUI>(eUIType::GamePassUI);
        ASSERT_NE(ui, nullptr);
        GamePassPremiumRewardItem* cell = ui->gamePassItems[0]->premiumReward.get();
        cell->Bind(p, p.gamePassRewards[0], "DG1001:1");
        const int64_t before = std::max<int64_t>(Count("1002"), 0);
        cell->OnFetch();
        Frames(20);
        EXPECT_TRUE(p.gamePassRewards[0].premiumFetched);
        EXPECT_EQ(std::max<int64_t>(Count("1002"), 0) - before, c.diamonds);
        auto* reward = UIManager::GetShowInstance<RewardUI>(eUIType::RewardUI);
        ASSERT_NE(reward, nullptr);
        ASSERT_NE(reward->items, nullptr);
        ASSERT_EQ(reward->items->size(), 1u);
        EXPECT_EQ(reward->items->front()->id, c.shown);
        const TextExt* tip = reward->Txt_DecorationTip.get();
        if (*c.tip) {
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->text(), c.tip);
        }
        UIManager::Close(eUIType::RewardUI);
        UIManager::Close(eUIType::GamePassUI);
        Frames(20);
    }
}

// The first tick of the id loop on a new day finds the open rows again and closes an open pass
// screen; the day's change draws the tasks afresh.
TEST_F(PassTest, ANewDayClosesTheOpenPassScreenAndDrawsNewTasks) {
    ASSERT_EQ(ActivityUtils::CommonGamePassId(), kCommon);  // the loop runs from here
    GamePass& p = Pass();
    const int firstDay = p.day;
    for (GamePassTask& t : p.dailyTasks) t.progress = static_cast<float>(t.Target());
    GamePassManager::instance()->OpenPass(p);
    Frames(40);
    ASSERT_NE(UIManager::GetShowInstance<GamePassUI>(eUIType::GamePassUI), nullptr);
    Frames(61 * 60);
    EXPECT_NE(UIManager::GetShowInstance<GamePassUI>(eUIType::GamePassUI), nullptr) << "the same day closes nothing";

    NextDay();
    Frames(61 * 60);
    EXPECT_EQ(UIManager::GetShowInstance<GamePassUI>(eUIType::GamePassUI), nullptr);
    EXPECT_EQ(p.day, firstDay + 1);
    ASSERT_EQ(p.dailyTasks.size(), 5u);
    for (const GamePassTask& t : p.dailyTasks) EXPECT_EQ(t.progress, 0.f) << t.taskId;
    EXPECT_EQ(ActivityUtils::CommonGamePassId(), kCommon);
}

// The screen opened as the main screen's button opens it: one row per level; a bought level costs
// its diamonds (refused without them); a task done by play is claimed from the task tab, adds its
// experience and moves below the open ones; after the season's end the task tab is refused while
// the rewards stay.
TEST_F(PassTest, TheScreenBuysALevelClaimsATaskAndRefusesTheTaskTabAfterTheSeason) {
    GamePass& p = Pass();
    GamePassManager::instance()->OpenPass(p);
    Frames(40);
    auto* ui = UIManager::GetShowInstance<GamePassUI>(eUIType::GamePassUI);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->gamePassItems.size(), 15u);
    EXPECT_EQ(ui->Text_Level->text(), "1");
    GamePassItem* first = ui->gamePassItems[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->UpgradeButton->gameObject()->activeSelf());
    EXPECT_FALSE(ui->gamePassItems[1]->UpgradeButton->gameObject()->activeSelf());

    SettleToasts();
    first->OnUpgrade();
    EXPECT_EQ(p.level, 1);
    auto toasts = TakeToasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.front(), GamePassItem::kNoDiamond);
    UIManager::Close(eUIType::PopUpUI);
    ItemManager::instance()->AddItem(eOtherSource::None, "1002", 100);
    first->OnUpgrade();
    EXPECT_EQ(p.level, 2);
    EXPECT_EQ(Count("1002"), 40);
    Frames(40);
    EXPECT_EQ(ui->Text_Level->text(), "2");
    EXPECT_EQ(ui->Text_Exp->text(), "0/120");

    ui->OnTaskTab();
    ASSERT_EQ(ui->gamePassTaskItems.size(), 5u);
    GamePassTaskItem* row = ui->gamePassTaskItems[0].get();
    const std::string done = row->taskId;
    GamePassTask* task = row->Task();
    ASSERT_NE(task, nullptr);
    TaskManager::instance()->UpdateTaskProgress(task->cfg->testType, task->cfg->testNum);
    EXPECT_TRUE(row->ButtonFetch->gameObject()->activeSelf()) << "the row re-rendered on the progress event";
    const int32_t gain = task->cfg->exp;
    row->OnFetch();
    EXPECT_EQ(p.exp, gain);
    EXPECT_EQ(p.dailyTasks.back().taskId, done) << "a claimed task goes below the open ones";
    EXPECT_TRUE(p.dailyTasks.back().fetched);

    SetClock(At(2027, 3, 3));
    SettleToasts();
    ui->RenderRewardPanel();
    ui->OnTaskTab();
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{GamePassScreen::kSeasonOver});
    EXPECT_TRUE(ui->RewardPanelGo->activeSelf());
    EXPECT_TRUE(GamePassManager::instance()->HasRewardToFetch(kCommon)) << "level rewards still wait";
}

// A task row's 前往 jumps to the feature that moves the task and closes the pass screen showing it.
TEST_F(PassTest, ATaskRowJumpsToItsFeatureAndClosesThePassScreen) {
    for (const char* screen : {eUIType::GamePassUI, eUIType::GamePassSkinUI}) {
        SCOPED_TRACE(screen);
        GamePass& p = Pass(screen == eUIType::GamePassUI ? kCommon : kSkin);
        GamePassManager::instance()->OpenPass(p);
        Frames(40);
        auto* ui = UIManager::GetShowInstance<GamePassScreen>(screen);
        ASSERT_NE(ui, nullptr);
        ui->OnTaskTab();
        GamePassTaskItem* merge = nullptr;
        for (auto& row : ui->gamePassTaskItems)
            if (row->Task() && row->Task()->cfg->jumpID == "6") merge = row.get();
        ASSERT_NE(merge, nullptr) << "the merge task is always drawn";
        merge->OnGo();
        Frames(40);
        EXPECT_EQ(UIManager::GetShowInstance(screen), nullptr);
        EXPECT_NE(UIManager::GetShowInstance(eUIType::MergeUI), nullptr);
        UIManager::Close(eUIType::MergeUI);
        Frames(40);
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
