// The staff screens on the sample tables: the page filters and hiring conditions, the hire by a card
// with its price, the red dots of cards and tabs, the details screen's values and upgrade step with
// its cost table, the upgrade popup's titles, the clothes panel (levels, diamond purchase) and the
// details tutorial.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/ui/figure.h"
#include "engine/ui/frame.h"
#include "game/data/game_item_base.h"
#include "game/decoration/decoration_manager.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/restaurant_map.h"
#include "game/staff/ui/employee_cloth_panel.h"
#include "game/staff/ui/employee_info_ui.h"
#include "game/staff/ui/employee_ui.h"
#include "game/ui/message/message_ui.h"
#include "game/ui/rows/row_templates.h"
#include "game/ui/ui_type.h"
#include "tests/game/staff/staff_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Drives the list, details, clothes and popup screens by calling their click handlers directly,
// then reads back texts, toasts, holdings and visible parts. The setup fills the item store,
// registers the screens and builds the red dot tree, after the base fixture has loaded the config
// tables and the roster. Cases prepare the store level, the holdings and the employee records
// before the screen or click that depends on them. Records are shared by all the screens, so a
// change made through one can be checked on another. The last cases look at the figures
// themselves, down to the colours in the drawn frame.
class StaffScreens : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        ItemManager::DeSerializeCloudData("");
        engine::Application::streamingAssetsPath = std::string(KITCHEN_SOURCE_DIR) + "/content";  // the figures
        RegisterItemRowTemplates();
        RegisterStaffScreens();
        // The main screen's two staff nodes.
        auto handler = [](RedDotTreeNode& n) { n.redDotActive = EmployeeManager::HasNewSkin(); };
        // The skin node hangs under the employee node, which has no parent, and both ask the same
        // question about new clothes.
        RedDotManager::instance()->InitRedDotTree(
            {std::make_shared<RedDotTreeNode>(eRedDotDefine::Employee, eRedDotDefine::None, handler),
             std::make_shared<RedDotTreeNode>(eRedDotDefine::EmployeeSkin, eRedDotDefine::Employee, handler)});
        Frames(1);
    }
    // Writes the store level straight into the player's data. A panel that is already open may
    // need RefreshPanel afterwards, as in the upgrade case.
    static void Level(int level) { PlayerData::data().sensitiveData->sceneLevel = level; }
    static int64_t Held(const std::string& id) { return ItemManager::instance()->GetItemData(id)->count.Get(); }
    // Reaches an exact holding by adding the difference, which may be negative: going from 100000
    // to 100 adds -99900.
    static void Hold(const std::string& id, int64_t n) {
        ItemManager::instance()->AddItem(eOtherSource::None, id, n - Held(id));
    }
    // Looks at the whole chain of parents, so a part inside a hidden panel counts as not shown.
    // Null also reads as not shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
    EmployeeUI* OpenList() { return Open<EmployeeUI>(eUIType::EmployeeUI); }
    // The employee is set before the frame runs, so the frame already works on the right record.
    // Null is passed on for the case to assert.
    EmployeeInfoUI* OpenInfo(const std::string& id) {
        EmployeeInfoUI* ui = Open<EmployeeInfoUI>(eUIType::EmployeeInfoUI);
        if (ui) ui->SetData(&Employee(id));
        Frames(1);
        return ui;
    }
    // Finds a card on the page now showing; hidden cards are skipped whatever id they carry. Turn
    // to the employee's page first, or the answer is null.
    EmployeeItem* Card(EmployeeUI* ui, const std::string& id) {
        for (EmployeeItem* c : ui->Cards())
            if (c && c->gameObject()->activeSelf() && c->employeeId == id) return c;
        return nullptr;
    }
    // The decoration record of a room table, in use or not.
    void RoomTable(const std::string& decType, bool inUse) {
        // Takes the first config row of the type and appends a new record on every call, leaving
        // earlier ones alone. After a call with false and one with true, the list holds both
        // records.
        for (const auto& [key, row] : Configs::instance().DecorationItemData())
            if (row.decType == decType) {
                auto d = DecorationItemData::Create(key);
                d->Init();
                // Set after Init, so the value the case asked for is the one that stays.
                d->isUsing = inUse;
                DecorationManager::decorationItems().push_back(std::move(d));
                return;
            }
        FAIL() << "no decoration of type " << decType;
    }
};

using Texts = std::vector<std::string>;

// Checks the page contents as data first, then the same split on the open screen.
TEST_F(StaffScreens, PagesListTheRosterByTypeAndTheLastPageHidesTheSpareSlots) {
    std::vector<std::string> titles;
    for (const auto& p : EmployeePageContent()) titles.push_back(p.title);
    EXPECT_EQ(titles, (Texts{"大厅厨师", "包间厨师", "服务员", "收银员"}));
    // Every roster employee is on exactly the page its type belongs to.
    for (const auto& e : EmployeeManager::employees()) {
        int pages = 0;
        for (const auto& p : EmployeePageContent()) {
            const bool listed = std::find(p.employees.begin(), p.employees.end(), e->id) != p.employees.end();
            // Fails in both directions: an employee missing from the page of its type, and one
            // listed on a page of another type.
            EXPECT_EQ(listed, PageHoldsType(p.id, e->type)) << e->id << " on page " << p.id;
            pages += listed;
        }
        EXPECT_EQ(pages, 1) << e->id;
    }
    EXPECT_FALSE(PageHoldsType("5", eNPCType::Hero));

    EmployeeUI* ui = OpenList();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->curEmployeePageID, "1");
    ui->ApproachPage("4");
    EXPECT_EQ(ui->curEmployeePageID, "4");
    // The cashier page has a single employee, so one active card also proves that the unused slots
    // were switched off.
    int shown = 0;
    for (EmployeeItem* c : ui->Cards()) shown += c->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1);
    ASSERT_NE(Card(ui, "YG501"), nullptr);
    for (EmployeePageButton* tab : ui->Tabs()) EXPECT_EQ(Shown(tab->select), tab->EmployeePageID == "4") << tab->EmployeePageID;
    // An unknown page id must leave the current page as it was, here still 4.
    ui->ApproachPage("9");
    EXPECT_EQ(ui->curEmployeePageID, "4") << "no tab carries an unknown page";
}

// Moves one condition at a time, so that each refusal or permission can have only one cause.
TEST_F(StaffScreens, HiringConditionsFollowTheStoreLevelTheRoomTablesAndTheSignIn) {
    auto row = [](const char* id) { return *Configs::Get_Employee(id); };
    Level(1);
    EXPECT_TRUE(EvaluateHire("YG401", row("YG401")).possible);
    EXPECT_FALSE(EvaluateHire("YG202", row("YG202")).possible);
    EXPECT_EQ(EvaluateHire("YG202", row("YG202")).text, UnlockLevelText(2));
    EXPECT_EQ(UnlockLevelText(2), "-招聘条件-\r\n进阶至[" + Configs::TranslateLanguage(Configs::Get_SceneLevel("2")->name) + "]");
    // A high store level takes that condition out of play. Whoever is still refused below is held
    // back by the sign-in, by not being open yet or by a room table.
    Level(10);
    EXPECT_TRUE(EvaluateHire("YG202", row("YG202")).possible);
    EXPECT_EQ(EvaluateHire("YG201", row("YG201")).text, "[开业7日签到]\r\n活动获得");
    EXPECT_FALSE(EvaluateHire("YG201", row("YG201")).possible) << "only the sign-in gives it";
    EXPECT_EQ(EvaluateHire("YG303", row("YG303")).text, "即将开放，敬请期待");
    EXPECT_FALSE(EvaluateHire("YG303", row("YG303")).possible);
    EXPECT_EQ(EvaluateHire("YG301", row("YG301")).text, "-招聘条件-\r\n解锁[包间1桌子]");
    EXPECT_FALSE(EvaluateHire("YG301", row("YG301")).possible) << "the store level does not open a room";
    // Back to the first level, so only the room table can open YG301 in the checks that follow.
    Level(1);
    RoomTable("room1_table", false);
    EXPECT_FALSE(EvaluateHire("YG301", row("YG301")).possible) << "owned but not in use";
    RoomTable("room1_table", true);
    EXPECT_TRUE(EvaluateHire("YG301", row("YG301")).possible) << "in use, whatever the store level";
    // The table of the first room opens YG301 and does nothing for YG302.
    EXPECT_FALSE(EvaluateHire("YG302", row("YG302")).possible);
    EXPECT_EQ(UnlockLevelText(0), "");
}

// Tries the price of 100 once with 99 held and once with 1000, and follows the successful hire
// into its popup and back to the card.
TEST_F(StaffScreens, AHireSpendsThePriceAfterHiringAndAShortPriceSpendsNothing) {
    Level(1);
    EmployeeUI* ui = OpenList();
    ASSERT_NE(ui, nullptr);
    ui->ApproachPage("3");
    EmployeeItem* card = Card(ui, "YG401");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->Btn_Interview.get()));
    EXPECT_EQ(card->Txt_Price->text(), "100");
    EXPECT_TRUE(Shown(card->Trans_CanInterview));

    Hold("1001", 99);
    // Called to empty the list of earlier toasts, so the comparison after the click sees that
    // click's message alone.
    TakeToasts();
    card->OnInterviewClicked();
    EXPECT_EQ(TakeToasts(), Texts{"人才电话不足"});
    EXPECT_FALSE(Employee("YG401").hired());
    EXPECT_EQ(Held("1001"), 99);
    // The refused hire also leaves a gift check behind; the newest entry is the one compared.
    ASSERT_FALSE(giftChecks.empty());
    EXPECT_EQ(giftChecks.back().jump, 2);
    EXPECT_EQ(giftChecks.back().gift, 8);

    Hold("1001", 1000);
    card->OnInterviewClicked();
    EXPECT_TRUE(Employee("YG401").hired());
    EXPECT_EQ(Held("1001"), 900);
    Frames(3);
    EXPECT_TRUE(UIManager::IsActive(eUIType::EmployeeGainUI));
    auto* gain = UIManager::GetShowInstance<EmployeeGainUI>(eUIType::EmployeeGainUI);
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->Txt_Name->text(), Configs::TranslateLanguage(Configs::Get_Employee("YG401")->name));
    ASSERT_NE(gain->figure.get(), nullptr) << "the hire popup shows the employee's figure";
    EXPECT_EQ(gain->figure->CurrentAnimationName(), "front_stand_sp");
    EXPECT_FALSE(gain->figure->gameObject()->activeSelf()) << "shown 0.1 s after it loaded";
    // Eight frames at sixty a second are about 0.13 s, just past the 0.1 s for which the figure is
    // kept hidden.
    Frames(8);
    EXPECT_TRUE(gain->figure->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(card->Btn_Interview.get()));
    EXPECT_TRUE(Shown(card->Txt_Name.get()));
    // A new hire is at small level 0, which is the index into the score row.
    EXPECT_EQ(card->Txt_Score->text(), "评分\r\n" + engine::FormatFloat(Employee("YG401").cfgScore->num[0]));

    // The button is hidden by now, but the handler is called all the same: the handler itself has
    // to refuse a second payment.
    card->OnInterviewClicked();
    EXPECT_EQ(Held("1001"), 900) << "a hired employee is not paid for again";
}

TEST_F(StaffScreens, CardAndTabDotsFollowNewClothesOfHiredEmployees) {
    Level(1);
    // Hired by setting the flag, without price or popup, and before the list opens so that the
    // card starts out as a hired one.
    Employee("YG401").unlocked = true;
    EmployeeUI* ui = OpenList();
    ASSERT_NE(ui, nullptr);
    ui->ApproachPage("3");
    EmployeeItem* card = Card(ui, "YG401");
    ASSERT_NE(card, nullptr);
    // A tab without a dot object and a page without a tab both answer false.
    auto tabDot = [ui](const char* page) {
        for (EmployeePageButton* t : ui->Tabs())
            if (t->EmployeePageID == page) return t->redDot && t->redDot->activeSelf();
        return false;
    };
    EXPECT_FALSE(Shown(card->Img_RedDot));
    EXPECT_FALSE(tabDot("3"));
    // No frame runs between unlocking and the checks, so the dots of card and tab must follow
    // within the call itself.
    EmployeeManager::instance()->UnlockSkin("YG401_C2");
    EXPECT_TRUE(Shown(card->Img_RedDot));
    EXPECT_TRUE(tabDot("3"));
    EXPECT_FALSE(tabDot("1"));
    // Clothes of an employee not hired light nothing.
    EmployeeManager::instance()->UnlockSkin("YG402_C3");
    EXPECT_FALSE(Shown(Card(ui, "YG402")->Img_RedDot));
}

// One position on the upgrade ladder and the texts expected there. The star is the record's level
// and small its steps within the star, 0 to 4. In the row for the last star neither the locked
// text nor a next value applies, because the next values read 0.
struct InfoCase {
    int star, small;
    const char* upgrade;
    const char* progress;
    bool nextSkillLocked;  // "进阶后可提升"
    bool max;
};

TEST_F(StaffScreens, TheDetailsShowTheNextStepAndItsValues) {
    const InfoCase cases[] = {
        {0, 0, "升级", "升星进度:0/4", true, false},  {0, 3, "升级", "升星进度:3/4", true, false},
        {2, 4, "升星", "升星进度:4/4", true, false},  {4, 4, "升星", "升星进度:4/4", true, false},
        {5, 1, "升级", "升星进度:1/4", false, false}, {10, 0, "升级", "升星进度:0/4", false, true},
    };
    EmployeeData& hero = Employee("YG101");
    for (const auto& c : cases) {
        hero.level = c.star;
        hero.smallLevel = c.small;
        // The levels are written directly and not through LevelUp, so the config rows kept on the
        // record must be brought up to date; otherwise the score would be read from the previous
        // case's star.
        hero.RefreshSkillCfgs();
        EmployeeInfoTexts t = DescribeEmployee(hero);
        const std::string at = std::to_string(c.star) + "/" + std::to_string(c.small);
        EXPECT_EQ(t.upgradeText, c.upgrade) << at;
        EXPECT_EQ(t.starProgress, c.progress) << at;
        // Each small level fills a quarter of the bar: 3 gives 0.75, and 4 gives a full bar, the
        // point where the button text turns to the star-up.
        EXPECT_FLOAT_EQ(t.progress, c.small * 0.25f) << at;
        EXPECT_EQ(t.upgradeShown, !c.max) << at;
        EXPECT_EQ(t.score, engine::FormatFloat(hero.cfgScore->num[static_cast<size_t>(c.small)])) << at;
        if (c.max) {
            // With no next step, the three next values are a bare 0, without the prefix they carry
            // elsewhere.
            EXPECT_EQ(t.nextScore, "0") << at;
            EXPECT_EQ(t.nextAttribute, "0") << at;
            EXPECT_EQ(t.nextSkill, "0") << at;
        } else {
            EXPECT_EQ(t.nextScore, "下1级进度:" + engine::FormatFloat(EmployeeManager::GetNextEmployeeAttr(0, hero))) << at;
            EXPECT_EQ(t.nextAttribute, "下1级进度:+" + engine::FormatFloat(EmployeeManager::GetNextEmployeeAttr(1, hero)) + "%")
                << at;
            // At star 4 the skill's next value is still withheld, even with the bar full; at star
            // 5 it appears. The rfind from position 0 is a test for the prefix only, not for the
            // value behind it.
            if (c.nextSkillLocked) EXPECT_EQ(t.nextSkill, "进阶后可提升") << at;
            else EXPECT_EQ(t.nextSkill.rfind("下1级进度:", 0), 0u) << at;
        }
    }
    // The letters index the list of values: A is the first, 30, and C the third, 10. The 2.5 has
    // no placeholder and is left out, and Z has no value, so its braces stay in the text.
    EXPECT_EQ(EmployeeInfoUI::LanguageAdapter("几率{A}%，持续{C}秒{Z}", {30, 2.5f, 10}), "几率30%，持续10秒{Z}");
}

// Walks the whole ladder: ten stars of four levels and one star-up each make fifty steps. Costs
// are added up on the way and compared with totals worked out separately.
TEST_F(StaffScreens, FiftyStepsCostTheRowsGoldAndStarUpItems) {
    EmployeeData& hero = Employee("YG101");
    const Configs::EmployeeItem& row = *hero.cfg;
    int64_t gold = 0, books = 0;
    for (int step = 0; step < 50; ++step) {
        // The cost is asked for before LevelUp, while the record still stands on the step being
        // paid for.
        std::vector<EmployeeCost> cost = NextStepCosts(hero, 3);
        const int s = hero.level, k = hero.smallLevel;
        // Small levels 0 to 3 cost gold alone, taken from the star's entry by small level. At 4
        // the next step is the star-up, with its own list of items.
        if (k < 4) {
            ASSERT_EQ(cost.size(), 1u) << step;
            EXPECT_EQ(cost[0], (EmployeeCost{"1001", EmployeeManager::ParseLevelGold(row.lvUpCost[static_cast<size_t>(s)], k)}));
        } else {
            EXPECT_EQ(cost, EmployeeManager::ParseItemCosts(row.starUpCost[static_cast<size_t>(s)])) << step;
        }
        // Whatever is not gold is counted as books, so an unexpected item in a star-up cost would
        // upset that total.
        for (const auto& c : cost) (c.id == "1001" ? gold : books) += c.count;
        hero.LevelUp();
    }
    EXPECT_TRUE(hero.isMaxLevel());
    // The sample rows: star s pays (s+1)*200 + ... in gold per level, 5001 x (s+1) and (s+1)*1000 gold per star.
    int64_t expectGold = 0, expectBooks = 0;
    for (int s = 0; s < 10; ++s) {
        // For star 0 the levels cost 200, 300, 400 and 500, and the star-up 1000, so 2400 gold and
        // one book. Over all ten stars this comes to 105000 gold and 55 books.
        for (int k = 0; k < 4; ++k) expectGold += (s + 1) * 200 + k * 100;
        expectGold += (s + 1) * 1000;
        expectBooks += s + 1;
    }
    EXPECT_EQ(gold, expectGold);
    EXPECT_EQ(books, expectBooks);
    EXPECT_EQ(NextStepCosts(hero, 1).size(), 1u) << "only as many costs as there are slots";
    EXPECT_EQ(ShortCostText("1001"), std::string("钞票不足"));
    EXPECT_EQ(ShortCostText("5001"), std::string("员工培训手册不足"));
}

// Separates the three reasons for a refusal, the store level, the gold and the books, by making
// one of them fall short while the others are met.
TEST_F(StaffScreens, TheUpgradeButtonTestsTheGateAndEveryCostBeforeTakingAny) {
    EmployeeData& hero = Employee("YG101");
    Level(1);
    // Marks the tutorial as already seen, since it would otherwise start on the details screen
    // from the second store level.
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    EmployeeInfoUI* ui = OpenInfo("YG101");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->Img_Lock)) << "employee upgrades open with the store's second level";
    // With this much gold the refusal below can only come from the store level.
    Hold("1001", 100000);
    TakeToasts();
    ui->OnUpgradeClicked();
    EXPECT_EQ(TakeToasts().size(), 1u);
    EXPECT_EQ(hero.smallLevel, 0);

    Level(2);
    // The panel was filled at the first level, so it is refreshed by hand before the lock and the
    // costs are read again.
    ui->RefreshPanel();
    EXPECT_FALSE(Shown(ui->Img_Lock));
    ASSERT_EQ(ui->ShownCosts().size(), 1u);
    EXPECT_EQ(ui->ShownCosts()[0]->id, "1001");
    // Below the 200 that the first step costs.
    Hold("1001", 100);
    ui->OnUpgradeClicked();
    EXPECT_EQ(TakeToasts(), Texts{"钞票不足"});
    EXPECT_EQ(hero.smallLevel, 0);

    Hold("1001", 100000);
    // Four steps cost 200, 300, 400 and 500, together 1400, which leaves 98600 and puts the hero
    // right before the star-up.
    for (int i = 0; i < 4; ++i) ui->OnUpgradeClicked();
    EXPECT_EQ(hero.smallLevel, 4);
    EXPECT_EQ(Held("1001"), 100000 - (200 + 300 + 400 + 500));
    EXPECT_EQ(ui->Txt_Upgrade->text(), "升星");
    ASSERT_EQ(ui->ShownCosts().size(), 2u);
    EXPECT_EQ(ui->ShownCosts()[0]->id, "5001");
    EXPECT_EQ(ui->ShownCosts()[1]->id, "1001");
    Frames(3);
    auto* popup = UIManager::GetShowInstance<EmployeeUpgradeUI>(eUIType::EmployeeUpgradeUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Txt_Title->text(), "员工升星！") << "the level-up to 4 already reads as the star-up";
    EXPECT_TRUE(Shown(popup->Trans_Progress));

    // The books are there, the gold of the second cost is not.
    Hold("5001", 10);
    // One short of the 1000 needed. The books come first in the cost list, so this shows that they
    // are not taken before the gold has been tested.
    Hold("1001", 999);
    TakeToasts();
    ui->OnUpgradeClicked();
    EXPECT_EQ(TakeToasts(), Texts{"钞票不足"});
    EXPECT_EQ(Held("5001"), 10);
    EXPECT_EQ(hero.level, 0);
    // The reverse shortage: enough gold and no books.
    Hold("5001", 0);
    Hold("1001", 5000);
    ui->OnUpgradeClicked();
    EXPECT_EQ(TakeToasts(), Texts{"员工培训手册不足"});
    EXPECT_EQ(Held("1001"), 5000) << "nothing is taken when any cost is short";

    Hold("5001", 10);
    ui->OnUpgradeClicked();
    EXPECT_EQ(hero.level, 1);
    EXPECT_EQ(hero.smallLevel, 0);
    // The star-up takes one book and 1000 gold in a single click, and the small level starts again
    // from 0.
    EXPECT_EQ(Held("5001"), 9);
    EXPECT_EQ(Held("1001"), 4000);
    Frames(3);
    // Fetched again after the second upgrade instead of using the earlier pointer, which belongs
    // to the popup shown before.
    popup = UIManager::GetShowInstance<EmployeeUpgradeUI>(eUIType::EmployeeUpgradeUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Txt_Title->text(), "员工升级！");
    EXPECT_FALSE(Shown(popup->Trans_Progress));
    EXPECT_EQ(popup->Txt_SkillGain->text(), "进阶后可提升");
}

// Steps through both tutorial texts and checks which taps count: one made while a text is still
// printing must change nothing.
TEST_F(StaffScreens, TheTutorialRunsOnceAfterTheFirstLevelAndSavesItsFlag) {
    Level(1);
    EmployeeInfoUI* ui = OpenInfo("YG101");
    ASSERT_NE(ui, nullptr);
    Frames(40);
    EXPECT_FALSE(Shown(ui->Trans_Guide)) << "not at the first level";
    UIManager::Close(eUIType::EmployeeInfoUI);
    // Gives the closed screen a second to go away before it is opened again at the higher level.
    Frames(60);

    Level(2);
    ui = OpenInfo("YG101");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->Trans_Guide));
    ui->OnGuideNextClicked();
    EXPECT_FALSE(PlayerData::data().sensitiveData->newEmployeeHasGuide) << "no tap before the text is printed";
    // Five seconds are enough for the text to print in full; only then does a tap move on.
    Frames(60 * 5);
    EXPECT_EQ(ui->Txt_Guide->text(), Configs::TranslateLanguage("Guide_601"));
    EXPECT_FLOAT_EQ(ui->Img_GuideHole->sizeDelta().x, EmployeeInfoUI::kGuideHoleW);
    ui->OnGuideNextClicked();
    // The flag is set by the first accepted tap, while the second text is still to come, and not
    // at the end of the tutorial.
    EXPECT_TRUE(PlayerData::data().sensitiveData->newEmployeeHasGuide);
    Frames(60 * 5);
    EXPECT_EQ(ui->Txt_Guide->text(), Configs::TranslateLanguage("Guide_602"));
    // The blocker is gone once the second text stands, and the next tap closes the guide.
    EXPECT_FALSE(Shown(ui->Img_GuideBlocker));
    ui->OnGuideNextClicked();
    EXPECT_FALSE(Shown(ui->Trans_Guide));
}

// Tries the tab at the first level and again at the second, then checks what opening the clothes
// panel does to the cards and the new mark.
TEST_F(StaffScreens, TheClothesTabOpensWithTheSecondLevelAndListsFiveCards) {
    Level(1);
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    EmployeeInfoUI* ui = OpenInfo("YG101");
    ASSERT_NE(ui, nullptr);
    TakeToasts();
    ui->OnClothTabClicked();
    EXPECT_EQ(TakeToasts(), Texts{"进阶至街旁红店后解锁"});
    EXPECT_TRUE(Shown(ui->Trans_AttrPanel));

    Level(2);
    EmployeeData& hero = Employee("YG101");
    // Set back by hand, so that the check below proves it was opening the panel that marked the
    // outfit as read.
    hero.skins[0].hasRead = false;  // the worn outfit is new
    // No refresh after the level change: the click itself must look at the current store level.
    ui->OnClothTabClicked();
    EmployeeClothPanel* panel = ui->clothPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(ui->Trans_AttrPanel));
    // There are always five cards here; the hero's two outfits fill the first two, and the rest
    // are placeholders marked as empty.
    ASSERT_EQ(panel->cards.size(), 5u);
    EXPECT_FALSE(panel->cards[1]->isEmpty);
    for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(panel->cards[i]->isEmpty) << i;
    EXPECT_EQ(panel->previewSkin, hero.curSkin()) << "the worn clothes are previewed";
    EXPECT_TRUE(hero.skins[0].hasRead) << "and their dot cleared";
    EXPECT_TRUE(Shown(panel->cards[0]->Btn_Selected.get()));
    EXPECT_TRUE(Shown(panel->cards[1]->Btn_Unlocked.get()));

    // The pass-bound outfit without a pass: its own toast.
    panel->cards[1]->OnUnlockedClicked();
    // The expected message comes from the outfit's own config row, so it is the outfit that
    // decides what a refused click says.
    EXPECT_EQ(TakeToasts(), Texts{Configs::TranslateLanguage(hero.skins[1].cfg->getTypeTips)});
    ui->OnAttrTabClicked();
    EXPECT_FALSE(Shown(panel));
}

// Keeps two things apart, the look shown in the panel and the clothes on the body in the
// restaurant. The fake body records every skin it is told to wear.
TEST_F(StaffScreens, LevelButtonsPreviewLooksAndDressOnlyTheWornClothes) {
    Level(2);
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    EmployeeData& hero = Employee("YG101");
    FakeBody* body = BodyFor(hero);
    EmployeeSkinData& worn = *hero.curSkin();
    // Owning level 2 gives the level buttons both a lower look to go back to and a next one that
    // is not owned.
    worn.LevelUp();  // level 2
    EmployeeInfoUI* ui = OpenInfo("YG101");
    ui->OnClothTabClicked();
    EmployeeClothPanel* panel = ui->clothPanel.get();
    ASSERT_NE(panel, nullptr);
    TakeToasts();
    panel->OnLevelClicked(3);
    EXPECT_EQ(TakeToasts(), Texts{"该服装改良即将开放"}) << "the third level of the sample clothes is not released";
    EXPECT_EQ(panel->Txt_LevelTip->text(), "该服装改良即将开放！");
    panel->OnLevelClicked(1);
    // The look may be lower than the level owned: the clothes stay at level 2 while the body wears
    // the first look.
    EXPECT_EQ(worn.wearLevel, 1);
    ASSERT_FALSE(body->skins.empty());
    EXPECT_EQ(body->skins.back(), worn.wearCfg->skin);
    EXPECT_FALSE(Shown(panel->Trans_LevelTip));
    EXPECT_EQ(panel->Txt_NextLook->text(), "下一星：解锁3星外观");
    // An outfit not worn shows its look without dressing the body.
    const size_t dressed = body->skins.size();
    panel->PreviewEmployeeWearItem(panel->cards[1].get());
    panel->OnLevelClicked(2);
    EXPECT_EQ(panel->Txt_LevelTip->text(), "2星解锁该外观！");
    // The number of skin changes is compared, since asking the body to wear the same skin again
    // would also be wrong. The choice is kept in the outfit's preview level alone.
    EXPECT_EQ(body->skins.size(), dressed);
    EXPECT_EQ(hero.skins[1].previewLevel, 2);
}

// Buys one outfit with too few diamonds, then with enough, puts it on, and clicks the purchase
// again.
TEST_F(StaffScreens, DiamondClothesAreBoughtForTheirPrice) {
    Level(2);
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    EmployeeData& waiter = Employee("YG401");
    waiter.unlocked = true;
    EmployeeInfoUI* ui = OpenInfo("YG401");
    ui->OnClothTabClicked();
    EmployeeClothPanel* panel = ui->clothPanel.get();
    ASSERT_NE(panel, nullptr);
    EmployeeWearItem* casual = nullptr;
    // Searched by clothes id instead of by position; placeholder cards have no skin, hence the
    // null test.
    for (auto& c : panel->cards)
        if (c->skin && c->skin->id == "YG401_C3") casual = c.get();
    ASSERT_NE(casual, nullptr);
    const int64_t price = ClothesDiamondPrice(casual->skin->cfg);
    ASSERT_EQ(price, 200);
    EXPECT_TRUE(Shown(casual->price.get())) << "the card shows the diamond price";
    EXPECT_EQ(casual->price->count->text(), "200");

    Hold("1002", 199);
    TakeToasts();
    casual->OnUnlockedClicked();
    EXPECT_EQ(TakeToasts(), Texts{"钻石不足"});
    EXPECT_FALSE(casual->skin->unlock);
    EXPECT_EQ(Held("1002"), 199);

    Hold("1002", 500);
    // The speed is compared across the purchase alone. The outfit is put on later, so the bonus
    // must come from owning it.
    const float speedBefore = waiter.moveSpeed();
    casual->OnUnlockedClicked();
    EXPECT_TRUE(casual->skin->unlock);
    // The price of 200 is taken once from 500, and the last check expects the same 300 after
    // another click.
    EXPECT_EQ(Held("1002"), 300);
    EXPECT_GT(waiter.moveSpeed(), speedBefore) << "owned clothes add their bonus";
    EXPECT_TRUE(casual->skin->hasRead) << "bought while looked at";
    EXPECT_EQ(panel->previewSkin, casual->skin);
    EXPECT_TRUE(Shown(casual->Btn_Change.get()));
    casual->OnChangeClicked();
    EXPECT_EQ(waiter.skinId, "YG401_C3");
    EXPECT_TRUE(Shown(casual->Btn_Selected.get()));
    casual->OnUnlockedClicked();
    EXPECT_EQ(Held("1002"), 300) << "owned clothes are not sold again";
}

// Upgrades the worn outfit from level 1 to 2 and checks the payment, the body, the popup and the
// panel behind it.
TEST_F(StaffScreens, AClothesUpgradePaysItsItemAndShowsTheGainOfTheUpgradedClothes) {
    Level(2);
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    EmployeeData& hero = Employee("YG101");
    FakeBody* body = BodyFor(hero);
    EmployeeInfoUI* ui = OpenInfo("YG101");
    ui->OnClothTabClicked();
    EmployeeClothPanel* panel = ui->clothPanel.get();
    ASSERT_NE(panel, nullptr);
    EmployeeSkinData& worn = *hero.curSkin();
    EXPECT_TRUE(Shown(panel->Btn_Upgrade.get()));
    Hold("1005", 5);
    TakeToasts();
    panel->OnUpgradeClicked();
    EXPECT_EQ(TakeToasts(), Texts{"资源不足"});
    EXPECT_EQ(worn.level, 1);

    // From 25 the upgrade leaves 15, so it costs 10, and the 5 held before were too few.
    Hold("1005", 25);
    panel->OnUpgradeClicked();
    EXPECT_EQ(worn.level, 2);
    // Worn clothes take the new look along with the new level.
    EXPECT_EQ(worn.wearLevel, 2);
    EXPECT_EQ(Held("1005"), 15);
    // The clothes bonus can change the speed, so the body must have been told to set it anew.
    ASSERT_FALSE(body->speeds.empty());
    Frames(3);
    auto* popup = UIManager::GetShowInstance<EmployeeSkinUpgradeUI>(eUIType::EmployeeSkinUpgradeUI);
    ASSERT_NE(popup, nullptr);
    // The popup opens after the level has changed, so the old bonus must be that of level 1 and
    // the gain the difference between both rows, not the new total.
    const float l1 = ClothesLevelRow(worn.id, 1)->skillNum, l2 = ClothesLevelRow(worn.id, 2)->skillNum;
    EXPECT_EQ(popup->Txt_OldBonus->text(), "+" + engine::FormatFloat(l1) + "%");
    EXPECT_EQ(popup->Txt_Gain->text(), "+" + engine::FormatFloat(l2 - l1) + "%");
    EXPECT_EQ(popup->Txt_Look->text(), "解锁2星外观");
    EXPECT_FALSE(popup->Btn_Close->interactable()) << "held for its first 2 s";
    // Just over two seconds of frames, enough to outlast the hold on the close button.
    Frames(60 * 2 + 10);
    EXPECT_TRUE(popup->Btn_Close->interactable());
    // The panel shows the whole bonus of level 2, where the popup showed the step.
    EXPECT_EQ(panel->Txt_Bonus->text(), "+" + engine::FormatFloat(l2) + "%");
    EXPECT_TRUE(Shown(panel->Btn_ComingSoon.get())) << "level 3 is not released";
}

// ---- the figures ----

// The colour a figure asset is drawn in.
engine::Color FigureColour(const std::string& asset) {
    auto data = engine::SkeletonData::Load(asset);
    EXPECT_NE(data, nullptr) << asset;
    // A missing asset has already failed the check above; the default colour only lets the case
    // run on.
    return data ? data->color : engine::Color{};
}
// The look a screen figure is drawn in, or none when there is no figure or it draws the data's own.
std::optional<engine::FigureLook> LookOf(const engine::Ref<engine::SkeletonGraphic>& figure) {
    const auto* drawn = figure ? figure->GetComponent<engine::FigureGraphic>() : nullptr;
    return drawn ? drawn->look : std::nullopt;
}
// Whether one mesh of the frame holds all of `colours`: the figure's parts drawn together.
bool FrameDrawsTogether(const std::vector<engine::Color>& colours) {
    // Builds a frame of its own from the current scene, so the answer holds for this moment and
    // not for an earlier drawing.
    engine::DrawList list;
    engine::BuildFrame(list);
    for (const engine::DrawCommand& c : list.commands) {
        if (c.kind != engine::DrawKind::Mesh) continue;
        bool all = true;
        // All the colours must turn up within one and the same mesh; hat and body in separate draw
        // commands do not count. Vertex colours are compared exactly, so a faded figure would not
        // match.
        for (const engine::Color& want : colours) {
            bool found = false;
            for (uint32_t k = 0; k < c.vertexCount && !found; ++k) found = list.vertices[c.firstVertex + k].color == want;
            all = all && found;
        }
        if (all) return true;
    }
    return false;
}

// Follows three hired employees and one not hired through each screen that shows a figure. The hat
// and apron expected come from the skeleton used at work, the body colour from the clothes.
TEST_F(StaffScreens, FiguresWearTheHatAndApronOfTheirJobInTheClothesTheyWear) {
    Level(5);
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    struct Case {
        const char* id;
        const char* page;
        const char* workBody;  // the skeleton the employee walks the restaurant in
        bool hired;
    };
    const Case cases[] = {
        {"YG101", "1", "role_chef", true},
        {"YG401", "3", "role_waiter", true},
        {"YG501", "4", "role_cashier", true},
        {"YG402", "3", "role_waiter", false},
    };
    // The roster may already hold some of them as hired, so only the missing ones are hired, and
    // before the list opens.
    for (const Case& c : cases)
        if (c.hired && !Employee(c.id).hired()) EmployeeManager::instance()->CreateNewEmployee(c.id);
    EmployeeUI* list = OpenList();
    ASSERT_NE(list, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto work = engine::SkeletonData::Load(c.workBody);
        // Hat and apron are optional in the skeleton data and are dereferenced further down, so
        // both must be there.
        ASSERT_TRUE(work && work->hat && work->apron);
        // Hired, the employee is seen in the clothes it wears; before, in its own figure's colour.
        EmployeeSkinData* worn = c.hired ? Employee(c.id).curSkin() : nullptr;
        const engine::Color body = worn && worn->wearCfg ? FigureColour(worn->wearCfg->path) : FigureColour(std::string(c.id) + "_UI");
        auto expectDressed = [&](const engine::Ref<engine::SkeletonGraphic>& figure, const char* where) {
            SCOPED_TRACE(where);
            std::optional<engine::FigureLook> look = LookOf(figure);
            // ASSERT inside a lambda leaves only the lambda: the case goes on to the next screen
            // after a failure here.
            ASSERT_TRUE(look);
            EXPECT_EQ(look->body, body);
            EXPECT_EQ(look->hat, work->hat);
            EXPECT_EQ(look->apron, work->apron);
            EXPECT_FLOAT_EQ(look->hatHeight, work->hatHeight);
        };
        list->ApproachPage(c.page);
        EmployeeItem* card = Card(list, c.id);
        ASSERT_NE(card, nullptr);
        expectDressed(card->figure, "the card");
        Frames(1);
        EXPECT_TRUE(FrameDrawsTogether({body, *work->hat, *work->apron})) << "the card's figure is drawn";
        // Someone not hired is checked on the card alone; the details and the two popups are for
        // hired employees.
        if (!c.hired) continue;

        EmployeeInfoUI* info = OpenInfo(c.id);
        ASSERT_NE(info, nullptr);
        expectDressed(info->figure, "the details");
        auto* upgrade = Open<EmployeeUpgradeUI>(eUIType::EmployeeUpgradeUI);
        ASSERT_NE(upgrade, nullptr);
        // The popups are opened and filled directly, without an upgrade or a hire, so the records
        // stay as they were.
        upgrade->SetData(c.id);
        expectDressed(upgrade->figure, "the upgrade popup");
        auto* gain = Open<EmployeeGainUI>(eUIType::EmployeeGainUI);
        ASSERT_NE(gain, nullptr);
        gain->SetData(c.id);
        expectDressed(gain->figure, "the hire popup");
        // The figure of the hire popup is hidden for its first 0.1 s, so frames must pass before
        // it can be found in the drawing.
        Frames(8);
        EXPECT_TRUE(FrameDrawsTogether({body, *work->hat, *work->apron})) << "the hire popup's figure is drawn";
        // Closed from the top down, the reverse of the order in which they were opened, with half
        // a second to finish before the next employee's page.
        for (UIBase* screen : {static_cast<UIBase*>(gain), static_cast<UIBase*>(upgrade), static_cast<UIBase*>(info)})
            screen->Close();
        Frames(30);
    }
}

// Separates trying clothes on from wearing them: the first touches the preview alone, the second
// must reach the details and the list behind.
TEST_F(StaffScreens, ThePreviewShowsTheChosenClothesAndPuttingThemOnDressesTheOtherFigures) {
    Level(2);
    PlayerData::data().sensitiveData->newEmployeeHasGuide = true;
    EmployeeData& hero = Employee("YG101");
    BodyFor(hero);
    ASSERT_GE(hero.skins.size(), 2u);
    const engine::Color first = FigureColour(hero.skins[0].wearCfg->path), second = FigureColour(hero.skins[1].wearCfg->path);
    // If both outfits had the same colour, none of the comparisons below could tell them apart.
    ASSERT_NE(first, second);
    const auto chef = engine::SkeletonData::Load("role_chef");
    EmployeeUI* list = OpenList();
    EmployeeItem* card = Card(list, "YG101");
    ASSERT_NE(card, nullptr);
    EmployeeInfoUI* ui = OpenInfo("YG101");
    ASSERT_NE(ui, nullptr);
    ui->OnClothTabClicked();
    EmployeeClothPanel* panel = ui->clothPanel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LookOf(panel->figure)->body, first) << "the worn clothes are previewed";
    EXPECT_EQ(panel->figure->CurrentAnimationName(), hero.skins[0].wearCfg->show_anim);

    // Clothes not worn are shown in the preview alone, with the cook's hat still on.
    panel->PreviewEmployeeWearItem(panel->cards[1].get());
    EXPECT_EQ(LookOf(panel->figure)->body, second);
    EXPECT_EQ(LookOf(panel->figure)->hat, chef->hat);
    // The card behind must not follow the preview, as the record still wears the first outfit.
    EXPECT_EQ(LookOf(card->figure)->body, first);

    // Put on, they dress the details and the list's card too.
    EmployeeManager::instance()->UnlockSkin(hero.skins[1].id);
    panel->cards[1]->OnChangeClicked();
    // An ASSERT, because the figures below can only show the second outfit once the record really
    // wears it.
    ASSERT_EQ(hero.skinId, hero.skins[1].id);
    ui->OnAttrTabClicked();
    EXPECT_EQ(LookOf(ui->figure)->body, second);
    // The list stayed open underneath all along, so its card has to be dressed anew without the
    // page being turned.
    EXPECT_EQ(LookOf(card->figure)->body, second);
}

// Goes through the whole employee table and not just the hired staff, with three levels for each
// outfit. Levels not yet released are included, so a row and a skin must exist for them too.
TEST_F(StaffScreens, TheBodyAtWorkOfEveryEmployeeCanWearEachOfItsClothes) {
    // A skin the body lacks is refused with an error, and the body stays in what it wore.
    for (const auto& [id, row] : Configs::instance().Employee()) {
        auto work = RestaurantMap::BodySkeleton(id);
        ASSERT_NE(work, nullptr) << id;
        for (const auto& clothes : row.clothes)
            for (int32_t level = 1; level <= 3; ++level) {
                const Configs::EmployeeClothesItem* look = ClothesLevelRow(clothes, level);
                ASSERT_NE(look, nullptr) << clothes << " " << level;
                EXPECT_TRUE(work->HasSkin(look->skin)) << id << " in " << clothes << " " << level << ": " << look->skin;
            }
    }
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
