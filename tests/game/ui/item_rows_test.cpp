// The shared rows and badges: reward rows, where-to-get rows, star badges, the calendar badge and the
// red-dot view; and the item popup with its fixed and scrolling areas.
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/core.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/game_date_manager.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/calendar_item.h"
#include "game/ui/rows/gain_item.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/red_dot_item.h"
#include "tests/game/ui/services_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

using Texts = std::vector<std::string>;

// Each test gets a root canvas of its own, and the rows are instantiated from their templates
// under it, without opening a screen.
class RowsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        canvas = engine::ui::RootCanvas("Canvas", 0);
    }
    // Returns null both when the template cannot be instantiated and when its root object has no T
    // component.
    template <typename T>
    T* Make(const std::string& templateName) {
        engine::GameObject* go = engine::Templates::Instantiate(templateName, canvas.transform());
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The shared pointer takes over the raw record from CreateNew, so every call yields a separate
    // item, independent of what the player owns.
    static std::shared_ptr<GameItemBase> Item(const std::string& id, int32_t count) {
        return std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(id, count));
    }
    engine::ui::W canvas;
};

TEST_F(RowsTest, RewardRowShowsTheAmountInThousandsForm) {
    // Counts up to 9999 are written out. 12345 is 12.345 thousand and rounds to 12.35K, and 10005
    // rounds up to 10.01K. For 123456789 the decimals go: 123456.789 becomes 123457K.
    struct Case {
        int32_t count;
        const char* withX;
        const char* bare;
    } cases[] = {{12345, "X12.35K", "12.35K"}, {0, "X0", "0"}, {9999, "X9999", "9999"}, {10005, "X10.01K", "10.01K"},
                 {2500, "X2500", "2500"}, {123456789, "X123457K", "123457K"}};
    RewardItem* row = Make<RewardItem>("RewardItem");
    ASSERT_NE(row, nullptr);
    for (const auto& c : cases) {
        row->desc->text("");
        row->SetData(Item("1001", c.count));
        EXPECT_EQ(row->count->text(), c.withX) << c.count;
        EXPECT_EQ(row->desc->text(), "金币");
        // A marker text shows whether the call with a scale touches the name. That call also drops
        // the X before the amount.
        row->desc->text("keep");
        row->SetData(Item("1001", c.count), 0.8f);
        EXPECT_EQ(row->count->text(), c.bare) << c.count;
        EXPECT_EQ(row->desc->text(), "keep") << "the scaled form leaves the name";
    }
    // The last SetData asked for 0.8, and the icon takes that scale once its load has answered,
    // hence the frames before the check. Only x and y shrink; z stays 1.
    Frames(2);  // the icon's load answers
    EXPECT_EQ(row->icon->transform()->localScale, (engine::Vector3{0.8f, 0.8f, 1}));
}

// The same row is filled twice, so the scale has to follow the item of the latest SetData. It is
// read with no frame in between.
TEST_F(RowsTest, ADecorationsIconIsShownLarger) {
    RewardItem* row = Make<RewardItem>("RewardItem");
    row->SetData(Item("1001", 5));
    EXPECT_EQ(row->icon->transform()->localScale, engine::Vector3::one());
    row->SetData(Item("D10301", 1));
    EXPECT_EQ(row->icon->transform()->localScale, (engine::Vector3{1.5f, 1.5f, 1}));
}

TEST_F(RowsTest, RewardRowTapOpensTheItemPopupAndCanBeSwitchedOff) {
    RewardItem* row = Make<RewardItem>("RewardItem");
    row->SetData(Item("W3", 7));
    row->HideBackgroud();
    EXPECT_FALSE(row->backgroud->activeSelf());
    // Switching off has two parts: the button stops being interactable, and its graphic stops
    // catching raycasts, so a tap can reach what lies behind the row.
    row->EnableButton(false);
    EXPECT_FALSE(row->ButtonClick->interactable());
    EXPECT_FALSE(row->ButtonClick->targetGraphic->raycastTarget);
    row->EnableButton(true);
    EXPECT_TRUE(row->ButtonClick->targetGraphic->raycastTarget);
    row->ButtonClick->OnClicked();
    // The popup needs a few frames to load and show. Its item must then be the one the row was
    // filled with.
    Frames(3);
    auto* popup = UIManager::GetShowInstance<PopUpUI>(eUIType::PopUpUI);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->gameItem, nullptr);
    EXPECT_EQ(popup->gameItem->id, "W3");
    EXPECT_EQ(popup->Txt_Name->text(), "金币");
    EXPECT_EQ(popup->Txt_Description->text(), "餐厅的流通货币");
}

// Stub screens stand in for the jump targets. MainUI and ShopUI are open from the start, so a jump
// shows in the screen list both by what it opens and by what it closes. The focus hook is set
// again for every test because it captures this fixture.
class GainRowTest : public RowsTest {
protected:
    void SetUp() override {
        RowsTest::SetUp();
        RegisterStubs({"MainUI", "ShopUI", "MergeUI", "EmployeeUI", "DecorationUI"});
        ApproachHooks::focusDecorationItem = [this](UIBase*, const std::string& id) { focused.push_back(id); };
        UIManager::Show("MainUI");
        UIManager::Show("ShopUI");
        Frames(2);
    }
    static void Guide(const char* step) { PlayerData::data().sensitiveData->employeeGuideStep = step; }
    Texts focused;
};

TEST_F(GainRowTest, LockAndLabelFollowTheFeatureAndTheEmployeeGuide) {
    // The lock follows two conditions, the label one. The row is locked while the feature is
    // closed or the guide is unfinished, but the label says "未解锁" only for a closed feature. Guide
    // steps compare as text: "5" comes after "407" because '5' is greater than '4', while "0"
    // comes before it.
    struct Case {
        const char* way;
        int level;
        const char* guide;
        bool lock;
        const char* label;
    } cases[] = {
        {"W_MERGE", 1, "0", true, "前往"},    // open, guide unfinished
        {"W_MERGE", 1, "407", false, "前往"},  // open, guide finished
        {"W_EMP", 1, "407", true, "未解锁"},  // closed
        {"W_EMP", 3, "5", false, "前往"},     // "5" is after "407" as text
        {"W_EMP", 1, "0", true, "未解锁"},
    };
    GainItem* row = Make<GainItem>("GainItem");
    for (const auto& c : cases) {
        // Level and guide step are set before SetData, so that filling the row sees the new
        // values.
        Level(c.level);
        Guide(c.guide);
        row->SetData(c.way, Item("1001", 1));
        EXPECT_EQ(row->Img_Lock->gameObject()->activeSelf(), c.lock) << c.way << " " << c.guide;
        EXPECT_EQ(row->Txt_BtnDesc->text(), c.label) << c.way << " " << c.guide;
    }
}

// The same row is clicked twice with a different guide step. The first click must do nothing at
// all: no toast, and the same screens even after half a second.
TEST_F(GainRowTest, GoActsOnlyWhenOpenAndThenClosesOthersAndJumps) {
    GainItem* row = Make<GainItem>("GainItem");
    Guide("0");
    row->SetData("W_MERGE", Item("1001", 1));
    row->Btn_Goto->OnClicked();
    EXPECT_EQ(TakeToasts(), Texts{});
    Frames(30);
    EXPECT_EQ(ShownScreens(), (Texts{"MainUI", "ShopUI"})) << "an unfinished employee guide holds the button";

    Guide("407");
    // The row is filled again so that its lock is worked out with the finished guide.
    row->SetData("W_MERGE", Item("1001", 1));
    Frames(15);  // past the button's debounce
    row->Btn_Goto->OnClicked();
    EXPECT_EQ(TakeToasts(), Texts{"去合成"});
    // One second covers closing and opening. ShopUI has gone, MainUI has stayed and the way's own
    // screen is up; the item is no decoration, so the focus hook was not called.
    Frames(60);
    EXPECT_EQ(ShownScreens(), (Texts{"MainUI", "MergeUI"}));
    EXPECT_TRUE(focused.empty());
}

// The way is the same W_MERGE as in the test before, so the item alone makes the difference:
// MergeUI does not open, and the decoration's id goes to the focus hook.
TEST_F(GainRowTest, ADecorationItemJumpsToTheDecorationNotToTheWaysFeature) {
    Guide("407");
    GainItem* row = Make<GainItem>("GainItem");
    row->SetData("W_MERGE", Item("D10301", 1));
    row->Btn_Goto->OnClicked();
    Frames(60);
    EXPECT_EQ(ShownScreens(), (Texts{"MainUI", "DecorationUI"}));
    EXPECT_EQ(focused, Texts{"D10301"});
}

// On a fresh row both fields are still at their empty values afterwards, so an unknown way must be
// turned down before the item is stored.
TEST_F(GainRowTest, AWayWithoutARowLeavesTheRowUnfilled) {
    GainItem* row = Make<GainItem>("GainItem");
    row->SetData("W_NONE", Item("1001", 1));
    EXPECT_EQ(row->systemID, "");
    EXPECT_EQ(row->gameItem, nullptr);
}

// The popup's get-way areas by the number of ways.
TEST_F(RowsTest, PopupPutsUpToThreeWaysInTheFixedAreaAndMoreInTheScrollArea) {
    // The digit in each id is its number of ways. 3 and 4 sit on the two sides of the limit
    // between the areas. A scroll area opens at its left end, so Btn_Right shows and Btn_Left does
    // not.
    struct Case {
        const char* id;
        bool fixed, scroll, none, left, right;
        int fixedRows, scrollRows;
    } cases[] = {
        {"W0", false, false, true, false, false, 0, 0},
        {"W1", true, false, false, false, false, 1, 0},
        {"W3", true, false, false, false, false, 3, 0},
        {"W4", false, true, false, false, true, 0, 4},
        {"W6", false, true, false, false, true, 0, 6},
    };
    for (const auto& c : cases) {
        PopUpUI* ui = nullptr;
        // The callback writes through references to this iteration's locals, so it has to run
        // within the frames waited below.
        UIManager::Show<PopUpUI>(eUIType::PopUpUI, [&](PopUpUI* p) {
            ui = p;
            if (p) p->SetData(Item(c.id, 1));
        });
        Frames(3);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->Trans_LessContent->gameObject()->activeSelf(), c.fixed) << c.id;
        EXPECT_EQ(ui->Trans_Gain->gameObject()->activeSelf(), c.scroll) << c.id;
        EXPECT_EQ(ui->Trans_NotGain->gameObject()->activeSelf(), c.none) << c.id;
        EXPECT_EQ(ui->Btn_Left->gameObject()->activeSelf(), c.left) << c.id;
        EXPECT_EQ(ui->Btn_Right->gameObject()->activeSelf(), c.right) << c.id;
        // Both areas are counted in every case: the unused one must be empty, and rows left from
        // the previous case would make the number too high.
        EXPECT_EQ(ui->Trans_LessContent->transform()->childCount(), c.fixedRows) << c.id;
        EXPECT_EQ(ui->Trans_Content->transform()->childCount(), c.scrollRows) << c.id;
        // W0 has no row to look at, so the order check is skipped for it.
        if (c.scrollRows + c.fixedRows > 0) {
            engine::Transform* parent = c.fixed ? ui->Trans_LessContent->transform() : ui->Trans_Content->transform();
            auto* first = parent->GetChild(0)->gameObject()->GetComponent<GainItem>();
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->Txt_Name->text(), "餐厅营业") << "rows in the item's order";
        }
        UIManager::Close(eUIType::PopUpUI);
        // The closing gets a full second before the next case shows the same screen.
        Frames(60);
    }
}

TEST_F(RowsTest, PopupScrollButtonsWaitForTheRunningScrollAndFollowThePositionAfterOneSecond) {
    PopUpUI* ui = nullptr;
    UIManager::Show<PopUpUI>(eUIType::PopUpUI, [&](PopUpUI* p) {
        ui = p;
        if (p) p->SetData(Item("W6", 1));
    });
    Frames(3);
    ASSERT_NE(ui, nullptr);
    engine::ScrollRect* s = ui->scrollRect.get();
    // In the first second the buttons do not follow the position.
    engine::Canvas::ForceUpdateCanvases();  // the rows are laid out (the window does this every frame)
    // The scroll position means something only if the content is wider than the window onto it;
    // without this check the steps below could pass or fail for the wrong reason.
    ASSERT_GT(s->content->rect().width, s->viewport->rect().width);
    // In the middle both buttons would normally show. Btn_Left staying hidden proves that the
    // position is not followed yet.
    s->SetHorizontalNormalizedPosition(0.5f);
    Frames(1);
    EXPECT_FALSE(ui->Btn_Left->gameObject()->activeSelf());
    Frames(60);  // past the first second
    // Left shows above 0.1 and right below 0.9. So 0.05 counts as the left end, 0.95 as the right
    // end, and 0.3 and 0.5 show both.
    struct Case {
        float p;
        bool left, right;
    } cases[] = {{0.5f, true, true}, {0.05f, false, true}, {0.95f, true, false}, {0.3f, true, true}};
    for (const auto& c : cases) {
        s->SetHorizontalNormalizedPosition(c.p);
        EXPECT_EQ(ui->Btn_Left->gameObject()->activeSelf(), c.left) << c.p;
        EXPECT_EQ(ui->Btn_Right->gameObject()->activeSelf(), c.right) << c.p;
    }
    // The two limits themselves (a scrolled position reads back with float noise around them).
    ui->OnScrollValueChanged({0.1f, 1});
    EXPECT_FALSE(ui->Btn_Left->gameObject()->activeSelf());
    EXPECT_TRUE(ui->Btn_Right->gameObject()->activeSelf());
    // Exactly on a limit counts as being at that end, so both comparisons are strict.
    ui->OnScrollValueChanged({0.9f, 1});
    EXPECT_TRUE(ui->Btn_Left->gameObject()->activeSelf());
    EXPECT_FALSE(ui->Btn_Right->gameObject()->activeSelf());
    // Back to the middle, so that the scroll to the right has a distance to cover.
    s->SetHorizontalNormalizedPosition(0.5f);
    // Right runs a 0.3 s scroll; Left pressed meanwhile does nothing.
    ui->OnRightClicked();
    // isSlider is true while a button's scroll runs, and it is what the two click handlers have to
    // respect.
    EXPECT_TRUE(ui->isSlider);
    Frames(6);  // 0.1 s
    // Pressed 0.1 s into the 0.3 s scroll. Had it been obeyed, the position would not be at 1 when
    // the 24 frames, 0.4 s, are over.
    ui->OnLeftClicked();
    Frames(18);  // the scroll has ended
    EXPECT_FALSE(ui->isSlider);
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_FALSE(ui->Btn_Right->gameObject()->activeSelf());
    EXPECT_TRUE(ui->Btn_Left->gameObject()->activeSelf());
    // The same press works once the scroll has ended; 20 frames are about 0.33 s, just over its
    // length.
    ui->OnLeftClicked();
    Frames(20);
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.0f, 1e-3f);
    EXPECT_FALSE(ui->Btn_Left->gameObject()->activeSelf());
    EXPECT_TRUE(ui->Btn_Right->gameObject()->activeSelf());
}

// The helpers turn a badge into short strings, so one table row can state which stars are lit and
// which are popping.
class StarTest : public RowsTest {
protected:
    // Stars sit two levels down: Trans_Stars holds slots, and the slots hold children named by
    // number. An unknown number gives null, which Lit and Popping do not check, so their count
    // must fit the badge: 10 for StarLevel, 6 for StarLevel3.
    static engine::Transform* Star(StarLevel* s, const std::string& name) {
        engine::Transform* stars = s->Trans_Stars->transform();
        for (int i = 0; i < stars->childCount(); ++i)
            for (int k = 0; k < stars->GetChild(i)->childCount(); ++k)
                if (stars->GetChild(i)->GetChild(k)->gameObject()->name == name) return stars->GetChild(i)->GetChild(k);
        return nullptr;
    }
    // One mark per star in order of number, so level 3 on a badge of ten reads "***.......".
    static std::string Lit(StarLevel* s, int count) {
        std::string out;
        for (int n = 1; n <= count; ++n) out += Star(s, std::to_string(n))->gameObject()->activeSelf() ? '*' : '.';
        return out;
    }
    // A star carries a Canvas of its own only while it pops, so having that component is the sign.
    // Star 7 popping alone gives "7 ", with the trailing space.
    static std::string Popping(StarLevel* s, int count) {
        std::string out;
        for (int n = 1; n <= count; ++n)
            if (Star(s, std::to_string(n))->gameObject()->GetComponent<engine::Canvas>()) out += std::to_string(n) + " ";
        return out;
    }
};

TEST_F(StarTest, LevelsLightTheirStarsAndTheNewestOnePops) {
    StarLevel* five = Make<StarLevel>("StarLevel");
    StarLevel* three = Make<StarLevel>("StarLevel3");
    // The two badges are reused from case to case, so a lower level must also put stars out: going
    // from 10 to 7 darkens 8, 9 and 10. Level 0 lights nothing and pops nothing, and without anim
    // the stars light but do not pop.
    struct Case {
        bool fiveSlots;
        int level;
        bool anim;
        const char* lit;
        const char* pops;
    } cases[] = {
        {true, 0, true, "..........", ""},
        {true, 3, true, "***.......", "3 "},
        {true, 5, true, "*****.....", "5 "},
        {true, 7, true, "*******...", "7 "},  // the upper star of the second slot
        {true, 10, true, "**********", "10 "},
        {true, 7, false, "*******...", ""},
        {false, 2, true, "**....", "2 "},
        {false, 4, true, "****..", ""},  // three-star badges pop only below 4
        {false, 6, true, "******", ""},
    };
    for (const auto& c : cases) {
        StarLevel* s = c.fiveSlots ? five : three;
        int stars = c.fiveSlots ? 10 : 6;
        if (c.fiveSlots)
            s->SetData(c.level, c.anim);
        else
            s->SetData3(c.level, c.anim);
        EXPECT_EQ(Lit(s, stars), c.lit) << c.level;
        EXPECT_EQ(Popping(s, stars), c.pops) << c.level;
        // 130 frames are about 2.2 s, longer than a whole pop. A pop still running would show up
        // in the next case's string.
        Frames(130);  // every pop has ended
        EXPECT_EQ(Popping(s, stars), "") << c.level;
    }
}

// A pop lasts 2 s in four equal parts: a wait, growth to 3, shrinking to 0.9 and settling at 1.
// The checks fall at the ends of these parts.
TEST_F(StarTest, APopGrowsThreeFoldSettlesAndCannotRestartWhileItRuns) {
    // The layer has to exist for the star's canvas to report the name "UI". The definitions are
    // global, so the test empties them again at its end.
    engine::SortingLayer::Define({"UI"});
    StarLevel* s = Make<StarLevel>("StarLevel");
    engine::Transform* star = Star(s, "2");
    s->SetData(2, true);
    auto* canvas = star->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Overriding the sorting lets the growing star draw over its neighbours instead of in
    // hierarchy order.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 10);
    EXPECT_EQ(canvas->sortingLayerName(), "UI");
    EXPECT_NE(star->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    Frames(30);  // 0.5 s: the wait
    // Half a second in, the pop is about to grow. A restart would begin the wait again, and the
    // star could not be at 3 after the next 30 frames.
    s->SetData(2, true);  // skipped: the first pop still runs
    Frames(30);  // 1.0 s: grown
    EXPECT_NEAR(star->localScale.x, 3, 1e-3f);
    EXPECT_NEAR(star->localScale.z, 0, 1e-3f);
    Frames(30);
    EXPECT_NEAR(star->localScale.x, 0.9f, 1e-3f);
    // One frame more than the last half second, so that the end of the pop has surely been
    // handled. Both helper components must then be gone, which is also what allows a new pop.
    Frames(31);
    EXPECT_NEAR(star->localScale.x, 1, 1e-3f);
    EXPECT_EQ(star->gameObject()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(star->gameObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    s->SetData(2, true);
    EXPECT_NE(star->gameObject()->GetComponent<engine::Canvas>(), nullptr) << "it can pop again";
    engine::SortingLayer::Define({});
}

TEST_F(RowsTest, CalendarFollowsTheGameClock) {
    // A game day is 600 units of baseTime, so four full days have passed and the label reads 1月5日.
    // It is set before the badge is made, so the first text is already right.
    Core::baseTime = 600 * 4;  // the fifth game day of the first year
    CalendarItem* cal = Make<CalendarItem>("CalendarItem");
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->Txt_Year->text(), "第<b>1</b>年");
    EXPECT_EQ(cal->Txt_Day->text(), "1月5日");
    EXPECT_NE(cal->material, nullptr);
    // Refresh writes the strip's offset into the material. With a shared one, a badge would move
    // the strip of all the others and alter the template.
    EXPECT_NE(cal->material, cal->materialTemplate) << "each badge draws with its own copy";
    EXPECT_EQ(cal->flowBg->material, cal->material);

    Core::baseTime = 600 * 5;  // the next day begins
    // 13 frames are about 0.217 s, just over the two waits of 0.1 s that follow one another.
    Frames(13);                // the clock's refresh and the badge's, 0.1 s each
    EXPECT_EQ(cal->Txt_Day->text(), "1月6日");

    // The strip, straight from the clock's time of day.
    GameDateManager* clock = GameDateManager::instance();
    // The offset is the fraction left of 0.4 + curTime / 600. At 60 that is 0.5; at 540 it is 1.3,
    // which wraps to 0.3; at 360 it is 1.0, which wraps to 0.
    struct Case {
        float curTime, offset;
    } cases[] = {{0, 0.4f}, {360, 0.0f}, {60, 0.5f}, {540, 0.3f}, {599, 0.398333f}};
    for (const auto& c : cases) {
        clock->curTime = c.curTime;
        // Refresh is called directly and no frame runs, so the clock cannot overwrite the curTime
        // set by hand.
        cal->Refresh();
        EXPECT_NEAR(cal->m_start.x, c.offset, 1e-5f) << c.curTime;
        EXPECT_EQ(cal->material->mainTextureOffset.x, cal->m_start.x);
    }
    // The start and the wrap point are checked again for exact equality, since the tolerance above
    // would let a tiny remainder pass.
    clock->curTime = 0;
    cal->Refresh();
    EXPECT_EQ(cal->m_start.x, 0.4f);
    clock->curTime = 360;
    cal->Refresh();
    EXPECT_EQ(cal->m_start.x, 0.0f);

    // A day without a row keeps the label; a new year and the day-night event refresh at once.
    clock->ThisYearDays = 7;
    clock->TotalYears = 2;
    EventManager::Dispatch(EventDayNightChanged());
    EXPECT_EQ(cal->Txt_Day->text(), "1月6日");
    EXPECT_EQ(cal->Txt_Year->text(), "第<b>2</b>年");
    // baseTime is static and would carry over into later tests.
    Core::baseTime = 0;
}

TEST_F(RowsTest, RedDotViewFollowsItsKey) {
    int count = 3;
    int refreshes = 0;
    // The node's callback copies count into the node and tallies its calls, so the test can change
    // the number and see how often the key was refreshed.
    auto data = std::make_shared<RedDotTreeNode>(
        eRedDotDefine::Task_Item, eRedDotDefine::None,
        [&](RedDotTreeNode& n) {
            ++refreshes;
            n.redDotCount = count;
        },
        eRedDotType::RedDotDataNum);
    // This node is given no type, and its callback sets the active flag directly instead of a
    // count.
    auto normal = std::make_shared<RedDotTreeNode>(eRedDotDefine::DailyBless, eRedDotDefine::None,
                                                   [](RedDotTreeNode& n) { n.redDotActive = true; });
    // The tree has to exist before the views start, because they look for the node of their key
    // there.
    RedDotManager::instance()->InitRedDotTree({data, normal});
    RedDotItem* counting = Make<RedDotItem>("RedDotItem");
    // The key is set between creation and the first frame, in time for Start to register with it.
    counting->redKey = eRedDotDefine::Task_Item;
    RedDotItem* plain = Make<RedDotItem>("RedDotItem");
    plain->redKey = eRedDotDefine::DailyBless;
    Frames(1);  // Start registers and refreshes
    EXPECT_TRUE(counting->redDotObj->activeSelf());
    EXPECT_EQ(counting->Txt_Count->text(), "3");
    EXPECT_TRUE(counting->Txt_Count->gameObject()->activeSelf());
    EXPECT_TRUE(plain->redDotObj->activeSelf());
    EXPECT_FALSE(plain->Txt_Count->gameObject()->activeSelf()) << "a normal node shows no count";

    count = 0;
    // Changing count does nothing by itself; the update runs the node's callback, and the view
    // follows at once, with no frame run. Zero hides the dot.
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::Task_Item);
    EXPECT_FALSE(counting->redDotObj->activeSelf());

    int before = refreshes;
    // Off and on again must give exactly one refresh, so switching off causes none.
    counting->gameObject()->SetActive(false);
    counting->gameObject()->SetActive(true);
    EXPECT_EQ(refreshes, before + 1) << "enabling refreshes the key";

    // Destroyed at once rather than at the end of the frame, so the listener list can be read on
    // the next line. The other node keeps its one listener: a view removes its own and no other.
    engine::Object::DestroyImmediate(counting->gameObject());
    EXPECT_TRUE(data->OnRedDotActiveChange.empty()) << "its listener leaves with it";
    EXPECT_EQ(normal->OnRedDotActiveChange.size(), 1u);
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
