// The evaluation screen as a player uses it: the day pages over the year's ends, the barrages each
// page cycles, the gift row's claim, the hearts' collection and red dot, and the tabs.
#include "game/events/red_dot_manager.h"
#include "game/extensions/game_random.h"
#include "game/liveops/evaluate_manager.h"
#include "game/liveops/ui/evaluate_ui.h"
#include "game/managers/game_date_manager.h"
#include "game/ui/ui_type.h"
#include "tests/game/liveops/liveops_screen_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Opens the real screen over the manager's stores. Tests fill the stores, open the screen, let
// frames run for slides and typing, then compare the widgets with the stores.
class EvaluateScreen : public LiveopsScreenTest {
protected:
    void SetUp() override {
        LiveopsScreenTest::SetUp();
        EvaluateData::DeSerialize("", false);
        // The manager is a singleton, so barrages of an earlier test would otherwise appear on
        // this test's pages.
        EvaluateManager::instance()->barrageDatas.clear();
        Day(12);
    }
    static void Day(int d) { GameDateManager::instance()->ThisYearDays = d; }
    static BarrageItemData Line(const char* customer, eBarrageType type, const char* text = "cus_good_1") {
        return {"", customer, text, type, ""};
    }
    EvaluateUI* OpenScreen() { return Open<EvaluateUI>(eUIType::EvaluateUI); }
    // The barrages a page holds: waiting or sliding.
    static std::multiset<std::string> OnPage(const BarrageContent* page) {
        // A multiset keeps repeats, so a barrage that is both waiting and sliding, or loaded
        // twice, makes the comparison fail.
        std::multiset<std::string> out;
        for (const auto& b : page->queue) out.insert(b.customerID);
        // Row 0 is the gift row and is left out. The other rows count while isSlider is set, as an
        // idle row is not showing a barrage.
        for (size_t i = 1; i < page->rows.size(); ++i)
            if (page->rows[i]->isSlider) out.insert(page->rows[i]->barrageItemDatas.customerID);
        return out;
    }
    static const BarrageContent* Centre(const MessageWallPanel* w) {
        // The three pages are reused as a ring, and curIndex can go below zero. C++ keeps the sign
        // in %, so -1 % 3 is -1; adding 3 and taking % 3 again gives 2 instead of a huge size_t.
        return w->contents[static_cast<size_t>(((w->curIndex % 3) + 3) % 3)];
    }
};

TEST_F(EvaluateScreen, DayPagesKeepTheirOwnBarragesAndStopAtTheYearsEnds) {
    EvaluateManager* ev = EvaluateManager::instance();
    ev->AddBarrageData(11, Line("GK10001", eBarrageType::Normal));
    ev->AddBarrageData(11, Line("GK10002", eBarrageType::Bad));
    ev->AddBarrageData(12, Line("GK10003", eBarrageType::Like));
    EvaluateUI* ui = OpenScreen();
    ASSERT_NE(ui, nullptr);
    MessageWallPanel* w = ui->wall.get();
    Frames(2);
    ASSERT_EQ(w->curDay, 12);
    EXPECT_EQ(w->Txt_Date->text(), "第" + std::to_string(GameDateManager::instance()->TotalYears) + "年1月12日");
    EXPECT_TRUE(Shown(w->Btn_PreDay));
    EXPECT_FALSE(Shown(w->Btn_NextDay)) << "day 13 has nothing";
    Frames(60 * 8);  // several launches: the day's barrages cycle on their page
    EXPECT_EQ(OnPage(Centre(w)), (std::multiset<std::string>{"GK10003"}));
    // The second round comes back to pages that were already filled once. A page that kept its old
    // barrages on refilling would then hold them twice.
    for (int i = 0; i < 2; ++i) {
        Press(w->Btn_PreDay);
        // 40 frames are about 0.67 s at 60 frames a second, enough for the page slide to end. The
        // page and its day are read once sliding is false.
        Frames(40);
        ASSERT_FALSE(w->sliding);
        EXPECT_EQ(w->curDay, 11);
        Frames(60 * 8);
        EXPECT_EQ(OnPage(Centre(w)), (std::multiset<std::string>{"GK10001", "GK10002"}));
        Press(w->Btn_NextDay);
        Frames(40);
        EXPECT_EQ(w->curDay, 12);
        EXPECT_EQ(OnPage(Centre(w)), (std::multiset<std::string>{"GK10003"}));
    }
    ui->Close();
    // The closing gets a second to finish before the next screen opens. ui and w point into the
    // closed screen, so both are fetched again after each opening.
    Frames(60);

    // Day 1: nothing before it; a day without local barrages slides none.
    ev->barrageDatas.clear();
    Day(1);
    ui = OpenScreen();
    w = ui->wall.get();
    Frames(60 * 8);
    EXPECT_FALSE(Shown(w->Btn_PreDay));
    // The centre is slot 0 on opening, so the page before it is slot -1, which the ring turns into
    // 2.
    EXPECT_FALSE(w->contents[2]->gameObject()->activeSelf()) << "the page before day 1";
    EXPECT_TRUE(OnPage(Centre(w)).empty());
    ui->Close();
    Frames(60);
    // The other end of the year: the pages stop at day 365 and do not run on to day 1, unlike the
    // manager's three-day window, which does cross the turn.
    Day(365);
    ev->AddBarrageData(364, Line("GK10001", eBarrageType::Normal));
    ui = OpenScreen();
    w = ui->wall.get();
    Frames(2);
    EXPECT_FALSE(Shown(w->Btn_NextDay));
    EXPECT_TRUE(Shown(w->Btn_PreDay));
}

TEST_F(EvaluateScreen, AGiftIsClaimedOnceForTwoQuickTapsAndGrantsADrawOfTheStoreLevel) {
    EvaluateManager* ev = EvaluateManager::instance();
    ev->AddGiftBarrageData(12, Line("GK10001", eBarrageType::Gift, "cus_gift_1"));
    ev->AddGiftBarrageData(12, Line("GK10002", eBarrageType::Gift, "cus_gift_1"));
    EvaluateUI* ui = OpenScreen();
    MessageWallPanel* w = ui->wall.get();
    Frames(40);
    // Row 0 of the page queues the day's gifts and shows them one after the other, so both gifts
    // sit in this single row.
    BarrageItem* gift = Centre(w)->rows[0];
    ASSERT_EQ(gift->giftBarrageDatas.size(), 2u);
    EXPECT_NEAR(gift->x(), BarrageItem::kInX, 1) << "the gift row slid in";
    // The draw of giftBullet: 1001:50:60 ^ 1002:2:30 ^ 3001:1:10 at level 2's row; every item counts.
    std::map<std::string, int64_t> before;
    for (const char* id : {"1001", "1002", "3001"}) before[id] = Held(id);
    // The handler is called directly so that the two taps are exactly 0.3 s apart, the second
    // while the first claim is still under way. A second claim would empty day 12 in the record.
    gift->OnGiftClicked();
    Frames(18);  // 0.3 s
    gift->OnGiftClicked();
    EXPECT_EQ(EvaluateManager::evaluateData()->giftBarrageDatas[12].size(), 1u) << "one gift claimed";
    int64_t gained = 0;
    // Adds 1 for each item whose count changed, whatever the amount. A draw picks one of the three
    // items, so two claims of different items would give 2.
    for (const auto& [id, n] : before) gained += Held(id.c_str()) != n;
    EXPECT_EQ(gained, 1);
    // The reward window is closed before the frames run that bring in the next gift.
    CloseReward();
    Frames(60);
    ASSERT_EQ(gift->giftBarrageDatas.size(), 1u) << "the next gift slides in";
    EXPECT_NEAR(gift->x(), BarrageItem::kInX, 1);
    // Away and back: the claimed gift does not come back.
    Press(w->Btn_PreDay);
    Frames(40);
    Press(w->Btn_NextDay);
    Frames(40);
    // Coming back fills the page from the record again, so a claim that had removed the gift from
    // the row alone would show two here.
    EXPECT_EQ(Centre(w)->rows[0]->giftBarrageDatas.size(), 1u);
}

TEST_F(EvaluateScreen, FullHeartsLightTheDotAndAreCollectedThroughThePopup) {
    const int32_t heartMax = Configs::Get_SceneLevel("2")->heartMax;
    EvaluateData* d = EvaluateManager::evaluateData();
    d->heartCount = heartMax;
    EvaluateUI* ui = OpenScreen();
    ASSERT_NE(ui, nullptr);
    // The dot is brought up to date by hand after opening. The node is then checked for null
    // before its state is read, as Find returns null for a node that does not exist.
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Evaluate_Message);
    ASSERT_NE(RedDotManager::instance()->Find(eRedDotDefine::Evaluate_Message), nullptr);
    EXPECT_TRUE(RedDotManager::instance()->Find(eRedDotDefine::Evaluate_Message)->redDotActive) << "no gift, full hearts";
    MessageWallPanel* w = ui->wall.get();
    EXPECT_EQ(w->Txt_OwnHeart->text(), std::to_string(heartMax));
    Press(w->Btn_Collect);
    Frames(30);
    auto* popup = static_cast<AddHeartUI*>(UIManager::GetShowInstance(eUIType::AddHeartUI));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Txt_Count->text(), "x" + std::to_string(heartMax));
    // The popup offers both ways at once: the plain amount, and twice that for a video, with the
    // doublings left today in the button's text.
    EXPECT_EQ(popup->Txt_CountByAD->text(), "x" + std::to_string(2 * heartMax));
    EXPECT_EQ(popup->Txt_Video->text(), "免费(" + std::to_string(d->AdDoubleCount) + ")");
    Press(popup->Btn_Receive);
    // Btn_Receive is the plain way, so heartMax arrives and not the double. The count is compared
    // outright, which relies on the player holding none of this item before.
    EXPECT_EQ(Held("3001"), heartMax);
    EXPECT_EQ(d->heartCount, 0);
    // The panel's static keeps the collected amount after the record's heartCount has gone to 0.
    EXPECT_EQ(MessageWallPanel::heartCount, heartMax);
    EXPECT_EQ(w->Txt_OwnHeart->text(), "0");
    EXPECT_FALSE(RedDotManager::instance()->Find(eRedDotDefine::Evaluate_Message)->redDotActive);
    CloseReward();
    SettleToasts();
    // With nothing left to collect the same button answers with a toast. The earlier toasts are
    // settled first so that the list holds this one alone.
    Press(w->Btn_Collect);
    EXPECT_EQ(TakeToasts(), std::vector<std::string>{EvaluateManager::kNoHeart});
}

TEST_F(EvaluateScreen, TheWallOpensFirstAndTheTaskTabIsMarkedSeen) {
    // The seen mark is stored in the player data, so it is set to false here rather than assumed.
    PlayerData::SetBool(EvaluateUI::kCheckEvaluateTask, false);
    EvaluateUI* ui = OpenScreen();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->curTab, EvaluateUI::eTab::MessageWall);
    EXPECT_TRUE(Shown(ui->MessageWallGo));
    EXPECT_FALSE(Shown(ui->StatisticPanelGo));
    EXPECT_TRUE(RedDotManager::instance()->Find(eRedDotDefine::Evaluate_Task)->redDotActive) << "the tab is not seen today";
    Press(ui->Btn_DailyTask);
    EXPECT_TRUE(Shown(ui->DailyTaskGo));
    EXPECT_FALSE(Shown(ui->MessageWallGo));
    // Opening the tab is what stores the mark, and the dot goes out in the same step, with no
    // update asked for by the test.
    EXPECT_TRUE(PlayerData::GetBool(EvaluateUI::kCheckEvaluateTask, false));
    EXPECT_FALSE(RedDotManager::instance()->Find(eRedDotDefine::Evaluate_Task)->redDotActive);
    Press(ui->Btn_Statistic);
    EXPECT_TRUE(Shown(ui->StatisticPanelGo));
    ui->Close();
    Frames(60);
    EXPECT_EQ(RedDotManager::instance()->Find(eRedDotDefine::Evaluate_Task), nullptr) << "the screen's nodes go with it";
}

TEST_F(EvaluateScreen, TheGuidesSecondOverlayWritesItsBarrageOnceAndTakesATapOnlyWhenTyped) {
    EvaluateUI* ui = OpenScreen();
    ASSERT_NE(ui, nullptr);
    int done = 0;
    ui->ShowGuideStep2("留言墙", [&] { ++done; });
    EvaluateManager* ev = EvaluateManager::instance();
    ASSERT_EQ(ev->barrageDatas[12].size(), 1u) << "today had no barrage";
    EXPECT_EQ(ev->barrageDatas[12][0].employeeID, EvaluateManager::kGuideEmployee);
    // No frame has run since the overlay opened, so the new barrage is still in the centre page's
    // queue and not yet on a row.
    EXPECT_EQ(Centre(ui->wall.get())->queue.size(), 1u) << "the wall shows it";
    EXPECT_TRUE(Shown(ui->Btn_GuideStep2));
    // Called directly with no frame in between, so the tap surely lands while the text is being
    // typed. It must neither finish the step nor call back.
    ui->Btn_GuideStep2->OnClicked();
    EXPECT_EQ(done, 0) << "still typing";
    // Half a second is enough to type this short text, after which the tap counts.
    Frames(30);
    Press(ui->Btn_GuideStep2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown(ui->Btn_GuideStep2));
    ui->ShowGuideStep2("留言墙", [&] { ++done; });
    EXPECT_EQ(ev->barrageDatas[12].size(), 1u) << "not again while today has one";
}

TEST_F(EvaluateScreen, TheTaskTutorialRunsOnceFromStoreLevelThree) {
    // Set before the screen opens and the tab is pressed, since the tutorial depends on the store
    // level.
    PlayerData::data().sensitiveData->sceneLevel = 3;
    EvaluateUI* ui = OpenScreen();
    ASSERT_NE(ui, nullptr);
    Press(ui->Btn_DailyTask);
    EXPECT_TRUE(Shown(ui->Img_Enable));
    const engine::Ref<ButtonExt>* steps[] = {&ui->Btn_TaskGuideStep1, &ui->Btn_TaskGuideStep2, &ui->Btn_TaskGuideStep3};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Each step appears 0.5 s after what came before it; 40 frames, about 0.67 s, cover that.
        // The 120 frames further down give the text 2 s to be typed.
        Frames(40);  // 0.5 s later
        ASSERT_TRUE(Shown(*steps[i]));
        Frames(120);  // typed
        if (i == 2) {
            // Img_Enable covers the screen through the tutorial and goes when the third text is
            // complete, before the tap that closes that step.
            EXPECT_FALSE(Shown(ui->Img_Enable)) << "the last text typed frees the screen";
        }
        Press(*steps[i]);
        EXPECT_FALSE(Shown(*steps[i]));
    }
    // The flag is kept in the player data, which is what makes the tutorial run a single time.
    EXPECT_TRUE(PlayerData::data().sensitiveData->evaluateTaskGuide);
    Press(ui->Btn_MessageWall);
    Press(ui->Btn_DailyTask);
    // The same wait that was enough for the first step above, so its absence now means it was not
    // started and not that it is late.
    Frames(40);
    EXPECT_FALSE(Shown(ui->Btn_TaskGuideStep1)) << "once";
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
