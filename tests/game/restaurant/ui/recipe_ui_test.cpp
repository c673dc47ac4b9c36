// The recipe book screens: the cost of each step by star and small level, the book's pages (rows of
// three, the owned-only switch, the owned count), the cells' new marks and the tabs' red dots, the
// detail screen's texts, the upgrade with its refusals, the result popup and the one-time guide.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/events/red_dot_manager.h"
#include "game/restaurant/table_hooks.h"
#include "game/ui/button_ext.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"
#include "tests/game/restaurant/ui/recipe_screens_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Walks RecipeInfoUI::StepCost over the fixture's recipe table, then checks that the open detail
// screen draws the same amounts. Small levels 0 to 3 pay (L+1)*100+S*10 gold, so 3:2 costs
// 400+20=420. Small level 4 is the star step and pays from the star column, so 9:4 costs 10000
// gold and 10 ink. Star 10 has no further step and gives an empty string.
TEST_F(RecipeScreensTest, EachStepCostsGoldByItsSmallLevelAndTheStarStepItsItems) {
    struct Case {
        int level, small;
        std::string cost;
    } cases[] = {
        {0, 0, "1001:100"}, {0, 1, "1001:110"}, {0, 3, "1001:130"}, {0, 4, "1001:1000#1004:1"},
        {3, 2, "1001:420"}, {9, 3, "1001:1030"}, {9, 4, "1001:10000#1004:10"}, {10, 0, ""},
    };
    for (const Case& c : cases) {
        // Own writes the levels straight into the recipe's data, so a case doesn't have to buy its
        // way to 9:4 and nothing is paid.
        Own("Q1", c.level, c.small);
        EXPECT_EQ(RecipeInfoUI::StepCost(Item("Q1")), c.cost) << c.level << ":" << c.small;
    }
    // The detail screen's labels show the same: one gold label for a level step, a label per pair for a
    // star step, none at the top star.
    Own("Q1", 0, 3);
    RecipeInfoUI* info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    // Reads just the active labels, so one left hidden after a longer cost doesn't count. That is
    // how the change from two labels to none shows up below.
    auto labels = [&] {
        std::string s;
        for (const auto& c : info->costs)
            if (Shown(c.get())) s += c->item->id + "x" + std::to_string(c->item->count.Get()) + " ";
        return s;
    };
    // Star 0, small level 3: (0+1)*100+3*10=130, as one gold label.
    EXPECT_EQ(labels(), "1001x130 ");
    EXPECT_EQ(info->Txt_BtnDesc->text(), "升级");
    Own("Q1", 2, 4);
    // Own changes the data behind the screen's back, so the open panel has to be redrawn before
    // its labels are read.
    info->RefreshPanel();
    // The star step at star 2: (2+1)*1000 gold and 2+1 ink, one label for each pair of the cost
    // string.
    EXPECT_EQ(labels(), "1001x3000 1004x3 ");
    EXPECT_EQ(info->Txt_BtnDesc->text(), "升星");
    Own("Q1", 10, 0);
    info->RefreshPanel();
    EXPECT_EQ(labels(), "");
}

// Drives one open book through several pages and both positions of the owned-only switch. The
// filter changes the rows but not the count: page 0 reads 3/7 whether it lists seven recipes or
// three.
TEST_F(RecipeScreensTest, APageShowsItsTypeInRowsOfThreeAndTheSwitchKeepsTheOwnedOnes) {
    // Called for its side effect: it hands out the starters listed in the Global row G014. It runs
    // before the screen opens, so Q1 already counts as owned on the first page drawn.
    book().GetOwnedRecipes();  // the starters Q1 and Y1
    Own("Q2");
    Own("Q5");
    auto* screen = Open<RecipeUI>(eUIType::RecipeUI);
    ASSERT_NE(screen, nullptr);
    // Turns the list into text, one string per row. Child 0 is the fixed head, so recipe rows
    // start at child 1. An unused cell of a row is hidden rather than missing and prints as a
    // dash. In the expected tables a row has its lights on just when another row follows it.
    auto rows = [&] {
        std::vector<std::string> out;
        engine::Transform* t = screen->Trans_Content->transform();
        EXPECT_EQ(t->GetChild(0)->gameObject()->name, "Head") << "the list's head stays";
        for (int i = 1; i < t->childCount(); ++i) {
            auto* row = t->GetChild(i)->gameObject()->GetComponent<RecipeWidget>();
            std::string cells;
            for (const auto& c : row->recipeItems) cells += Shown(c.get()) ? c->recipeID + " " : "- ";
            cells += Shown(row->lights.front().get()) ? "lights" : "no lights";
            out.push_back(cells);
        }
        return out;
    };
    struct Case {
        int type;
        bool owned;
        std::vector<std::string> rows;
        std::string count;
    } cases[] = {
        {0, false, {"Q1 Q2 Q3 lights", "Q4 Q5 Q6 lights", "Q7 - - no lights"}, "3/7"},  // Q1 is a starter
        {0, true, {"Q1 Q2 Q5 no lights"}, "3/7"},
        {2, true, {}, "0/1"},
        {2, false, {"Z1 - - no lights"}, "0/1"},
        {1, false, {"Y1 - - no lights"}, "1/1"},
        {4, false, {}, "0/0"},
    };
    // The cases share one screen, so the switch position left by one case is what the next one
    // starts from.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.owned ? " owned" : " all"));
        screen->RenderContent(c.type);
        // The switch is touched just where the case wants another position than the screen holds.
        // The page is drawn by RenderContent first, then again by the switch if it moves.
        if (screen->isOwned != c.owned) screen->Toggle->SetIsOn(c.owned);
        Frames(2);
        EXPECT_EQ(screen->curType, c.type);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_EQ(screen->Txt_OwnedProgress->text(), c.count);
        // Each tab must show exactly one of its two looks, the selected one if its type is the
        // current page. This holds for type 4 as well, which has no recipes.
        for (const auto& tab : screen->Trans_Nav->transform()->Children()) {
            auto* b = tab->GetComponent<RecipePageButton>();
            EXPECT_EQ(Shown(b->Trans_Select), b->RecipeType == c.type);
            EXPECT_EQ(Shown(b->Trans_UnSelect), b->RecipeType != c.type);
        }
    }
    // The last case left the book on type 4 with 0 of 0 recipes. The fill must come out as 0,
    // where a plain division would give NaN and fail the comparison.
    EXPECT_FLOAT_EQ(screen->Img_OwnedProgress->fillAmount, 0) << "a page without recipes: an empty bar";
    screen->RenderContent(0);
    Frames(2);
    // Q1, Q2 and Q5 are owned out of the seven recipes of type 0.
    EXPECT_FLOAT_EQ(screen->Img_OwnedProgress->fillAmount, 3.0f / 7.0f);
    // The book remembers page and switch while it exists; showing it again renders that page.
    screen->Show();
    Frames(2);
    EXPECT_EQ(screen->curType, 0);
    // Seven recipes in rows of three make three rows; the last case left the switch off, so the
    // unowned ones are listed too.
    EXPECT_EQ(rows().size(), 3u);
    // Type 5 is the last one with a name here; a type past it gives an empty string.
    EXPECT_EQ(RecipePageButton::GetTypeName(5), "甜品");
    EXPECT_EQ(RecipePageButton::GetTypeName(6), "");
}

// Follows the new marks at three levels: the cell, the tab of its type and the main screen's
// recipe button. Each level goes dark when the last new recipe below it has been opened, so the
// recipes are opened one at a time and all three are compared.
TEST_F(RecipeScreensTest, OpeningANewRecipeClearsItsMarkAndTheTabsDot) {
    book().GetOwnedRecipes();  // Q1 and Y1, both new
    // Page 0 now holds two new recipes, Q1 and Q3, and page 1 holds Y1. One opening is therefore
    // not enough to clear the first tab.
    book().UnlockRecipe("Q3");
    auto* screen = Open<RecipeUI>(eUIType::RecipeUI);
    ASSERT_NE(screen, nullptr);
    Frames(2);
    // The tabs stand in the order of their types, so a tab's child index is its recipe type.
    auto tab = [&](int type) {
        return screen->Trans_Nav->transform()->GetChild(type)->gameObject()->GetComponent<RecipePageButton>();
    };
    // Finds the cell again on each call, so it keeps working after the page has been redrawn. The
    // 1 skips the list's head: cell 2 is row child 1, slot 2, which is Q3 on page 0.
    auto cell = [&](int i) {
        auto* row = screen->Trans_Content->transform()->GetChild(1 + i / 3)->gameObject()->GetComponent<RecipeWidget>();
        return row->recipeItems[static_cast<size_t>(i % 3)].get();
    };
    EXPECT_TRUE(Shown(tab(0)->RedDotObj));
    EXPECT_TRUE(Shown(tab(1)->RedDotObj));
    EXPECT_FALSE(Shown(tab(2)->RedDotObj));
    EXPECT_TRUE(Shown(cell(0)->Img_NewIcon));
    EXPECT_TRUE(Shown(cell(1)->Img_LockIcon)) << "Q2 is not owned";
    EXPECT_FALSE(Shown(cell(1)->Trans_Stars.get()));

    // A cell of a recipe not owned ignores the tap.
    cell(1)->OnCheckClicked();
    Frames(3);
    EXPECT_FALSE(UIManager::IsActive(eUIType::RecipeInfoUI));

    cell(0)->OnCheckClicked();
    Frames(3);
    // The mark is cleared in the recipe's data as well as on the cell, which is what the tab and
    // the main button count from.
    EXPECT_FALSE(Item("Q1").isNew);
    EXPECT_FALSE(Shown(cell(0)->Img_NewIcon));
    EXPECT_TRUE(Shown(tab(0)->RedDotObj)) << "Q3 is still new";
    ASSERT_TRUE(UIManager::IsActive(eUIType::RecipeInfoUI));
    EXPECT_EQ(UIManager::GetShowInstance<RecipeInfoUI>(eUIType::RecipeInfoUI)->recipeID, "Q1");
    UIManager::Close(eUIType::RecipeInfoUI);
    Frames(30);
    cell(2)->OnCheckClicked();
    Frames(3);
    EXPECT_FALSE(Shown(tab(0)->RedDotObj)) << "the type's last new recipe was opened";
    EXPECT_TRUE(Shown(tab(1)->RedDotObj));
    // The button's node counts new recipes of every type, so a dark first tab doesn't switch it
    // off.
    EXPECT_TRUE(RecipeButtonDot()) << "Y1 is still new";
    UIManager::Close(eUIType::RecipeInfoUI);
    Frames(30);
    screen->RenderContent(1);
    Frames(2);
    // Page 1 is shown now, so cell 0 is Y1, the last recipe still marked as new.
    cell(0)->OnCheckClicked();
    Frames(3);
    EXPECT_FALSE(RecipeButtonDot()) << "the main screen's dot follows the last new recipe";
}

// Compares the detail screen with the recipe table at the points where its texts change form.
// Points are L*10+S, the price is 10L+S+10 and the flash chance is 1.5 per star, so 5:2 reads 52,
// 62 and 7.5%.
TEST_F(RecipeScreensTest, TheDetailScreenShowsNowAndNextByStarAndSmallLevel) {
    // The next values follow the step about to be taken. From 4:4 that is 5:0, with 50 points and
    // price 60. From 9:4 it is star 10, whose cells hold the single values 500 and 999. Below star
    // 5 the next chance is a fixed text instead of a number, and at star 10 the next values read
    // as zero.
    struct Case {
        int level, small;
        const char *score, *price, *shiny, *nextScore, *nextPrice, *nextShiny, *progress;
        bool max;
    } cases[] = {
        {0, 0, "0", "10", "0%", "下一级：1", "下一级：11", "进阶后可提升", "升星进度:0/4", false},
        {4, 4, "44", "54", "6%", "下一级：50", "下一级：60", "进阶后可提升", "升星进度:4/4", false},
        {5, 2, "52", "62", "7.5%", "下一级：53", "下一级：63", "下一级：9%", "升星进度:2/4", false},
        {9, 4, "94", "104", "13.5%", "下一级：500", "下一级：999", "下一级：15%", "升星进度:4/4", false},
        {10, 0, "500", "999", "15%", "0", "0", "0%", "升星进度:0/4", true},
    };
    Own("Q1");
    RecipeInfoUI* info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Txt_RecipeTitle->text(), "凉拌黄瓜");
    EXPECT_EQ(info->Txt_RecipeType->text(), "前菜");
    EXPECT_EQ(info->Txt_RecipeDesc->text(), "爽口的凉菜。");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ":" + std::to_string(c.small));
        Own("Q1", c.level, c.small);
        // The screen stays open across the cases, so each redraw must also undo what the last one
        // showed, such as the buttons at the maximum.
        info->RefreshPanel();
        EXPECT_EQ(info->Txt_RecipeScore->text(), c.score);
        EXPECT_EQ(info->Txt_RecipePrice->text(), c.price);
        EXPECT_EQ(info->Txt_RecipeShiny->text(), c.shiny);
        EXPECT_EQ(info->Txt_NextRecipeScore->text(), c.nextScore);
        EXPECT_EQ(info->Txt_NextRecipePrice->text(), c.nextPrice);
        EXPECT_EQ(info->Txt_NextRecipeShiny->text(), c.nextShiny);
        EXPECT_EQ(info->Txt_Progress->text(), c.progress);
        // Four small levels fill the bar, a quarter each; the star step is taken with the bar
        // full.
        EXPECT_FLOAT_EQ(info->Img_Progress->fillAmount, 0.25f * static_cast<float>(c.small));
        EXPECT_EQ(Shown(info->Btn_Max.get()), c.max);
        EXPECT_EQ(Shown(info->Btn_Upgrade.get()), !c.max);
        EXPECT_EQ(Shown(info->Trans_ScoreNotice.get()), !c.max);
        EXPECT_EQ(Shown(info->Txt_BtnMaxLevel.get()), c.max);
        EXPECT_EQ(Shown(info->Trans_BtnDesc.get()), !c.max);
        EXPECT_FALSE(Shown(info->Trans_ShinyLock.get()));
        // Stars: the lower star of slot k from level k, the upper one from k + 5.
        engine::Transform* slot1 = info->Trans_Stars->transform()->GetChild(0);
        // Slot 1 shows the rule at its edges: at star 5 its lower star is on and the upper one
        // off, at star 9 both are on.
        EXPECT_EQ(slot1->GetChild(0)->gameObject()->activeSelf(), c.level >= 1);
        EXPECT_EQ(slot1->GetChild(1)->gameObject()->activeSelf(), c.level >= 6);
    }
    // The panel still shows star 10, so both places in the text take 10*1.5=15.
    EXPECT_EQ(info->Txt_ShinyExplain->text(), "有15%的概率闪光，15%！") << "every {num} takes the chance";
    // The maximum button only says so.
    info->OnMaxClicked();
    Frames(2);
    EXPECT_EQ(Toasts().back(), RecipeInfoUI::kMaxed);
}

// Takes the three kinds of step one after another on one open screen: an ordinary level step, the
// step that reaches small level 4, and the star step. Each is checked in the held items, the
// recipe's data, the result popup and the gift pack checks made after the popup closes.
TEST_F(RecipeScreensTest, AnUpgradePaysItsCostStepsAndOpensTheResult) {
    Own("Q1", 0, 1);
    Gold(1000);
    int refreshed = 0;
    EventSubscriptions events;
    events.Listen<EventRefreshRecipeItem>([&](EventRefreshRecipeItem&) { ++refreshed; });
    RecipeInfoUI* info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(Shown(info->Img_Unlock));
    info->OnUpgradeClicked();
    Frames(3);
    EXPECT_EQ(Held("1001"), 1000 - 110) << "position 1 of the level cell 0";
    EXPECT_EQ(Item("Q1").smallLevel.Get(), 2);
    EXPECT_EQ(info->Txt_Progress->text(), "升星进度:2/4") << "the panel is refreshed";
    // One upgrade raises the refresh event once.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(tasks.back(), std::make_pair(TaskKind::RecipeImprove, 1));
    auto* popup = UIManager::GetShowInstance<RecipeUpgradeUI>(eUIType::RecipeUpgradeUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Txt_Title->text(), "菜谱升级！");
    EXPECT_EQ(popup->Txt_Progress->text(), "升星进度:2/4");
    EXPECT_TRUE(Shown(popup->Img_LvUpBg));
    EXPECT_FALSE(Shown(popup->starLevel.get()));
    // The popup shows the values from before the step and the gain beside them. 0:1 has 1 point
    // and price 11, 0:2 has 2 and 12, so both gains are 1. The flash chance depends on the star
    // alone, so a level step adds 0%.
    EXPECT_EQ(popup->Txt_RecipeScore->text(), "1");
    EXPECT_EQ(popup->Txt_AddRecipeScore->text(), "+1");
    EXPECT_EQ(popup->Txt_RecipePrice->text(), "11");
    EXPECT_EQ(popup->Txt_AddRecipePrice->text(), "+1");
    EXPECT_EQ(popup->Txt_AddRecipeShiny->text(), "+0%");
    // Just after opening, the bar is still on its way up from the old level; 40 frames later it
    // must have arrived.
    EXPECT_LT(popup->Img_Progress->fillAmount, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(popup->Img_Progress->fillAmount, 0.5f) << "the bar fills to one half in 0.5 s";
    popup->ClosePanel();
    Frames(60);
    EXPECT_EQ(StepGiftChecks(), 0) << "only a step to small level 4 asks for gift packs";

    // The last level step (to small level 4): its title, and the gift packs of trigger 10 on closing.
    Own("Q1", 6, 3);
    info->RefreshPanel();
    info->OnUpgradeClicked();
    Frames(3);
    popup = UIManager::GetShowInstance<RecipeUpgradeUI>(eUIType::RecipeUpgradeUI);
    ASSERT_NE(popup, nullptr);
    // Reaching small level 4 fills the bar and makes the star step available, so this popup has
    // another title than the ordinary level step.
    EXPECT_EQ(popup->Txt_Title->text(), "菜谱升星！");
    EXPECT_TRUE(Shown(popup->Trans_RecipeShiny.get())) << "at star level 6 or more";
    popup->ClosePanel();
    Frames(60);
    EXPECT_EQ(StepGiftChecks(), 1);

    // The star step: gold and ink; the popup shows the star badge and holds its first 1.5 s.
    GameItemBase* ink = ItemManager::instance()->GetItemData("1004");
    // Exactly the ink for the step from star 6, so it ends at zero. The gold set next is 1000 more
    // than the 7000 needed, which shows that the price is taken and not the whole balance.
    ink->count = 7;
    Gold(8000);
    info->OnUpgradeClicked();
    Frames(3);
    EXPECT_EQ(Held("1001"), 1000);
    EXPECT_EQ(Held("1004"), 0);
    EXPECT_EQ(Item("Q1").level.Get(), 7);
    // A star step starts the small levels again from 0.
    EXPECT_EQ(Item("Q1").smallLevel.Get(), 0);
    popup = UIManager::GetShowInstance<RecipeUpgradeUI>(eUIType::RecipeUpgradeUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Txt_Title->text(), "菜谱升级！") << "a star step reads as a level-up";
    EXPECT_TRUE(Shown(popup->starLevel.get()));
    EXPECT_FALSE(Shown(popup->Trans_Progress.get()));
    // The chance before the step, 6*1.5=9%; the new star adds the 1.5% beside it.
    EXPECT_EQ(popup->Txt_RecipeShiny->text(), "9%");
    EXPECT_EQ(popup->Txt_AddRecipeShiny->text(), "+1.5%");
    EXPECT_FALSE(popup->canClick);
    // Taps through the button this time. While canClick is false the tap must leave the popup
    // open; the earlier popups were closed by calling ClosePanel directly.
    popup->Bnt_Close->onClick.Invoke();
    Frames(10);
    EXPECT_TRUE(UIManager::IsActive(eUIType::RecipeUpgradeUI)) << "held for its first 1.5 s";
    Frames(90);
    EXPECT_TRUE(popup->canClick);
}

// Tries four upgrades that must be refused and checks that items, levels and screens stay as they
// were. A shortage also opens the information screen of the missing item, while a locked feature
// just shows its tip.
TEST_F(RecipeScreensTest, AnUpgradeThatCannotBePaidOrIsLockedChangesNothing) {
    struct Case {
        const char* what;
        // The small level comes before the star level here, the other way round from the tables
        // above and from Own.
        int small, level;
        int64_t gold, ink;
        int sceneLevel;
        std::string toast;
        const char* popupItem;  // the item information screen opened, or none
    } cases[] = {
        {"gold short of a level step", 2, 0, 119, 5, 2, RecipeInfoUI::kNoMaterial, "1001"},
        {"ink short of a star step", 4, 1, 99999, 1, 2, RecipeInfoUI::kNoMaterial, "1004"},
        {"gold short of a star step", 4, 1, 1999, 9, 2, RecipeInfoUI::kNoMaterial, "1001"},
        {"the feature locked", 0, 0, 99999, 9, 1, "店铺2级开放", nullptr},
    };
    GameItemBase* ink = ItemManager::instance()->GetItemData("1004");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the screen opens, so that the lock picture checked below matches the case's
        // store level.
        PlayerData::data().sensitiveData->sceneLevel = c.sceneLevel;
        Own("Q1", c.level, c.small);
        Gold(c.gold);
        ink->count = c.ink;
        RecipeInfoUI* info = OpenInfo("Q1");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Shown(info->Img_Lock), c.sceneLevel < 2);
        info->OnUpgradeClicked();
        Frames(3);
        EXPECT_EQ(Toasts().back(), c.toast);
        // Neither item may be touched: with ink short, the gold of the same star step must not
        // have been taken either.
        EXPECT_EQ(Held("1001"), c.gold);
        EXPECT_EQ(Held("1004"), c.ink);
        EXPECT_EQ(Item("Q1").smallLevel.Get(), c.small);
        EXPECT_EQ(Item("Q1").level.Get(), c.level);
        EXPECT_FALSE(UIManager::IsActive(eUIType::RecipeUpgradeUI));
        auto* popup = UIManager::GetShowInstance<PopUpUI>(eUIType::PopUpUI);
        if (c.popupItem) {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->gameItem->id, c.popupItem);
        } else {
            EXPECT_EQ(popup, nullptr);
        }
        // Closes the information screen too; left open, it would be found by the next case, and
        // the locked case expects none.
        UIManager::CloseAll();
        Frames(40);
    }
}

// Runs the two-step guide from its first showing to its end. Whether it starts is decided when the
// screen opens, so the screen is closed and opened again after each change.
TEST_F(RecipeScreensTest, TheUpgradeGuideRunsOnceFromStoreLevelThree) {
    Own("Q1");
    // The upgrade feature is already open at store level 2, so the guide is seen to have a later
    // threshold of its own.
    PlayerData::data().sensitiveData->sceneLevel = 2;
    RecipeInfoUI* info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Shown(info->Img_Enable)) << "below store level 3";
    UIManager::Close(eUIType::RecipeInfoUI);
    Frames(40);

    PlayerData::data().sensitiveData->sceneLevel = 3;
    info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    // Kept for the end: the hole in the mask grows to 360 by 260 for the first text and returns to
    // this size for the second.
    engine::Vector2 firstSize = info->orgSize;
    EXPECT_TRUE(Shown(info->Img_Enable));
    EXPECT_FALSE(Shown(info->Btn_NextGuide.get())) << "the text comes 0.5 s later";
    Frames(30);
    EXPECT_TRUE(Shown(info->Btn_NextGuide.get()));
    EXPECT_FLOAT_EQ(info->Rect_MaskHole->sizeDelta().x, 360);
    EXPECT_FLOAT_EQ(info->Rect_MaskHole->sizeDelta().y, 260);
    // A tap while the text is still printing must not skip it, so the same call is made again once
    // isClick is set.
    info->OnNextGuideClicked();
    EXPECT_TRUE(Shown(info->Btn_NextGuide.get())) << "not before the text is printed";
    Frames(60);
    EXPECT_EQ(info->Txt_GuideContent->text(), "升级菜谱");
    EXPECT_TRUE(info->isClick);
    info->OnNextGuideClicked();
    // The flag is set by the tap that leaves the first text, before the second one has been
    // printed.
    EXPECT_TRUE(PlayerData::data().sensitiveData->recipeHasGuide.Get());
    Frames(90);
    EXPECT_EQ(info->Txt_GuideContent->text(), "升星");
    EXPECT_FLOAT_EQ(info->Rect_MaskHole->sizeDelta().x, firstSize.x) << "the second text in the hole's first place";
    EXPECT_FALSE(Shown(info->Img_Enable)) << "the overlay goes once the second text is printed";
    UIManager::Close(eUIType::RecipeInfoUI);
    Frames(40);

    // The store level is still 3, so it is the flag alone that keeps the guide away.
    info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(Shown(info->Img_Enable)) << "the guide never returns";
}

// Uses simulated mouse input instead of a handler call, because the explanation closes on a
// release anywhere outside it and not through a button of its own.
TEST_F(RecipeScreensTest, TheFlashExplanationOpensAndATapElsewhereClosesIt) {
    // Input state is shared between tests, so it is cleared before the first press is queued and
    // again at the end.
    engine::Input::ResetForTests();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Own("Q1", 2, 0);
    RecipeInfoUI* info = OpenInfo("Q1");
    ASSERT_NE(info, nullptr);
    info->OnShinyExplainClicked();
    EXPECT_TRUE(Shown(info->Img_Mask.get()));
    EXPECT_TRUE(Shown(info->Trans_ShinyTips.get()));
    // Opening adds a Canvas component to the flash line to lift it above the mask; closing must
    // take it away again, which the null check at the end shows.
    EXPECT_NE(info->Trans_RecipeShiny->GetComponent<engine::Canvas>(), nullptr) << "the flash line is lifted";
    // A release over nothing of the explanation hides it and drops the lift.
    engine::Input::QueueMouseButton(0, true, {5, 5});
    Frames(1);
    // The release is queued after a frame has run, so press and release arrive in separate frames
    // like a real tap.
    engine::Input::QueueMouseButton(0, false, {5, 5});
    Frames(2);
    EXPECT_FALSE(Shown(info->Trans_ShinyTips.get()));
    EXPECT_FALSE(Shown(info->Img_Mask.get()));
    EXPECT_EQ(info->Trans_RecipeShiny->GetComponent<engine::Canvas>(), nullptr);
    engine::Input::ResetForTests();
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
