// The table menu screen: one part per menu type with its dish lines in their colours, the bill total
// with flashed dishes twice, the dial through waiting, cooking and done, the flash and skill bubbles,
// and the table's menu board opening the screen with its table and menu.
#include <gtest/gtest.h>

#include <memory>

#include "game/restaurant/dish_panel.h"
#include "game/restaurant/dishes.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/staff/skill_base.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"
#include "tests/game/restaurant/ui/recipe_screens_test_support.h"

namespace Tolmek_HotFix::testing {
namespace {

// Each test builds a real Menu with Order, shows the screen through UIManager, then reads back
// what was drawn through Part, Lines and State. Most later changes are made straight on the
// dishes, so a test must dispatch an event or run frames before the screen can reflect them.
class MenuUITest : public RecipeScreensTest {
protected:
    // Dishes are added in the order of ids, which is what lets the tests pick them by index: with
    // {"Q1", "Q2"}, dishesGroup[1] is Q2. Each dish is handed the raw menu pointer, so the
    // returned menu has to be kept alive while its dishes are in use.
    std::shared_ptr<Menu> Order(const std::vector<std::string>& ids) {
        auto m = std::make_shared<Menu>();
        for (const auto& id : ids) {
            auto d = std::make_shared<Dishes>();
            d->SetData(m.get(), id);
            m->Add(d);
        }
        return m;
    }
    // The callback captures m by value because SetData receives only a raw pointer; the capture
    // keeps the menu alive until the callback has run. The instance is looked up after three
    // frames and may be null, hence the assert in the callers.
    MenuUI* OpenMenu(Table* table, const std::shared_ptr<Menu>& m) {
        UIManager::Show<MenuUI>(eUIType::MenuUI, [table, m](MenuUI* ui) {
            if (ui) ui->SetData(table, m.get());
        });
        Frames(3);
        return UIManager::GetShowInstance<MenuUI>(eUIType::MenuUI);
    }
    // The pointer still belongs to the screen's menuParts. A type with no part gives null, which
    // the tests dereference unchecked.
    static MenuPartsItem* Part(MenuUI* s, eMenuType type) {
        for (const auto& p : s->menuParts)
            if (p->menuType == type) return p.get();
        return nullptr;
    }
    // Reads the label text raw, colour tags included, so one comparison covers order, colour, name
    // and price. Children without a MenuSmallItem are skipped.
    static std::vector<std::string> Lines(MenuPartsItem* p) {
        std::vector<std::string> out;
        for (const auto& c : p->Content->transform()->Children())
            if (auto* line = c->GetComponent<MenuSmallItem>()) out.push_back(line->DishName->text());
        return out;
    }
    // Words come in a fixed order with a trailing space, so comparing the whole string also proves
    // that the unnamed parts are hidden.
    static std::string State(MenuPartsItem* p) {
        std::string s;
        if (Shown(p->cookWait)) s += "wait ";
        if (Shown(p->cookDone)) s += "done ";
        if (Shown(p->cookProgress.get())) s += "dial ";
        return s;
    }
};

TEST_F(MenuUITest, PartsShowTheirDishesInTheirColoursAndTheTotalCountsAFlashTwice) {
    Own("Q1", 0, 2);  // sells for 12
    auto m = Order({"Q1", "Q2", "Y1", "Z1"});
    m->dishesGroup[1]->isFlash = true;  // Q2 at 10, twice
    MenuUI* screen = OpenMenu(nullptr, m);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->menuParts.size(), 6u);
    // The flashed Q2 takes the second colour but still shows its single price of 10; the doubling
    // appears only in the total.
    EXPECT_EQ(Lines(Part(screen, eMenuType::QianCai)),
              (std::vector<std::string>{"<color='#634607'>凉拌黄瓜/￥12</color>", "<color='#BB5F5B'>拍黄瓜/￥10</color>"}));
    EXPECT_EQ(Lines(Part(screen, eMenuType::YinPin)), (std::vector<std::string>{"<color='#634607'>酸梅汤/￥10</color>"}));
    EXPECT_TRUE(Lines(Part(screen, eMenuType::ZhuShi)).empty());
    EXPECT_EQ(screen->amount->text(), std::to_string(12 + 2 * 10 + 10 + 10));
    EXPECT_EQ(MenuUI::Total(*m), 52);
    // Only the flashed line shows its mark.
    auto lines = Part(screen, eMenuType::QianCai)->Content->transform();
    EXPECT_FALSE(Shown(lines->GetChild(0)->gameObject()->GetComponent<MenuSmallItem>()->ButtonFlash.get()));
    EXPECT_TRUE(Shown(lines->GetChild(1)->gameObject()->GetComponent<MenuSmallItem>()->ButtonFlash.get()));

    // A dish that flashes while the menu is open turns red; the total keeps its first figure.
    m->dishesGroup[2]->isFlash = true;
    // Setting isFlash alone sends nothing to the open screen; this event carries the change to it.
    EventManager::Dispatch(EventDishesFlashed(m->dishesGroup[2].get()));
    EXPECT_EQ(Lines(Part(screen, eMenuType::YinPin)), (std::vector<std::string>{"<color='#BB5F5B'>酸梅汤/￥10</color>"}));
    // Counting again with Y1 flashed would give 12 + 20 + 20 + 10 = 62, so 52 shows that the label
    // was not recomputed.
    EXPECT_EQ(screen->amount->text(), "52");
}

TEST_F(MenuUITest, TheDialWaitsCooksAndEndsWhenEveryDishIsDone) {
    auto m = Order({"Q1", "Q2"});  // 8 s each
    MenuUI* screen = OpenMenu(nullptr, m);
    ASSERT_NE(screen, nullptr);
    MenuPartsItem* front = Part(screen, eMenuType::QianCai);
    MenuPartsItem* empty = Part(screen, eMenuType::ZhuCai);
    EXPECT_EQ(State(front), "wait ");
    EXPECT_EQ(State(empty), "done dial ") << "a type without dishes counts as done";
    EXPECT_FLOAT_EQ(empty->cookProgress->fillAmount, 1);

    // One dish cooking with 4 s of 8 left: a quarter of the part's 16 s is done.
    Dishes& first = *m->dishesGroup[0];
    first.StartCook();
    // Written after StartCook so that the 4 stands whatever that call sets.
    first.LeftTime = 4;
    Frames(13);  // the next refresh of the 0.2 s dial
    EXPECT_EQ(State(front), "dial ");
    // Time left is 4 for Q1 plus 8 for the unstarted Q2, so (16 - 12) / 16 = 0.25.
    EXPECT_FLOAT_EQ(front->cookProgress->fillAmount, 0.25f);
    // The pointer turns by the same fraction in the negative direction: -360 * 0.25 = -90.
    EXPECT_FLOAT_EQ(front->pointer->transform()->localEulerAngles.z, -90);
    EXPECT_TRUE(front->SecondsLoopCall.IsPending());

    // Not cooking with no time left reads as done, whereas not cooking with time left read as
    // waiting above. Q2 gets there without ever being started.
    for (auto& d : m->dishesGroup) {
        d->isCooking = false;
        d->LeftTime = 0;
    }
    Frames(13);
    EXPECT_EQ(State(front), "done dial ");
    EXPECT_FLOAT_EQ(front->cookProgress->fillAmount, 1);
    EXPECT_FALSE(Shown(front->pointer.get()));
    Frames(13);
    EXPECT_FALSE(front->SecondsLoopCall.IsPending()) << "the refresh ends with the done state";
}

TEST_F(MenuUITest, TheFlashMarkAndTheSkillRowsShowTheirBubble) {
    // The skill and its row are locals passed by address, so they must stay in scope while the
    // menu and screen use them.
    Configs::EmployeeSkillItem row;
    row.tips = "skill_tip";
    row.num = {25};
    // The shared kRecipeLanguage text goes in ahead of the extra row, so the usual entries are
    // supplied along with it. The {A} is filled from num, giving 25%.
    Configs::InjectCacheData("Language", std::string(kRecipeLanguage) + "skill_tip|出餐加速{A}%\r\n");
    SkillBase skill;
    skill.cfg = &row;
    auto m = Order({"Q1"});
    m->dishesGroup[0]->isFlash = true;
    m->AddSkill(&skill);
    MenuUI* screen = OpenMenu(nullptr, m);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->skillContent->transform()->childCount(), 1);
    EXPECT_FALSE(Shown(screen->tipsGo));

    auto* line = Part(screen, eMenuType::QianCai)->Content->transform()->GetChild(0)->gameObject()->GetComponent<MenuSmallItem>();
    line->ButtonFlash->onClick.Invoke();
    EXPECT_TRUE(Shown(screen->tipsGo));
    EXPECT_EQ(screen->tips->text(), MenuSmallItem::kFlashTip);
    engine::Vector3 at = line->ButtonFlash->transform()->position();
    EXPECT_FLOAT_EQ(screen->tipsTrans->transform()->position().x, at.x);
    // The bubble has to be hidden again here, or the later check could not tell that the skill row
    // opened it.
    screen->CloseTipsButton->onClick.Invoke();
    EXPECT_FALSE(Shown(screen->tipsGo));

    auto* skillRow = screen->skillContent->transform()->GetChild(0)->gameObject()->GetComponent<TableMenuSkillItem>();
    Frames(15);  // past the buttons' debounce
    skillRow->SkillButton->onClick.Invoke();
    EXPECT_TRUE(Shown(screen->tipsGo));
    EXPECT_EQ(screen->tips->text(), "出餐加速25%");
}

TEST_F(MenuUITest, TheTablesBoardOpensTheScreenWithTheTableAndItsMenu) {
    auto* table = engine::GameObject::Create("hall_table_1")->AddComponent<Table>();
    table->editorData.decType = "hallDining_table1";
    auto m = Order({"Q1", "Y1"});
    table->SetMenu(m);
    table->ShowMenu();
    Frames(3);
    auto* screen = UIManager::GetShowInstance<MenuUI>(eUIType::MenuUI);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tableName->text(), "1号桌");
    // Pointer equality: the screen holds the very menu set on the table, not a copy.
    EXPECT_EQ(screen->menu, m);
    // Q1 counts 10 here, not 12, because this test makes no Own call: 10 + 10 = 20.
    EXPECT_EQ(screen->amount->text(), "20");
    screen->CloseButton->onClick.Invoke();
    // The screen must be inactive before the next step, or the final check could not show that
    // ShowMenu opened nothing.
    Frames(40);
    EXPECT_FALSE(UIManager::IsActive(eUIType::MenuUI));
    // A table without a menu opens nothing.
    table->SetMenu(nullptr);
    table->ShowMenu();
    Frames(3);
    EXPECT_FALSE(UIManager::IsActive(eUIType::MenuUI));
}

}  // namespace
}  // namespace Tolmek_HotFix::testing
