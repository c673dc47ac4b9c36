/*
 * Fills the table menu screen from one menu and keeps its cooking dials moving. MenuUI::SetData
 * hands the menu to the parts, and each part keeps the dishes of its own type and makes a line per
 * dish. One tips callback travels the same way, so a press deep in a line opens the bubble that
 * the screen owns. After the fill, a part polls its dishes on a repeating call until they are
 * done, while a line redraws itself on the flash event. The builders in the second half register
 * the line, skill row and screen templates that SetData relies on by name.
 */
#include "game/restaurant/ui/menu_ui.h"

#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/extensions/text_extension.h"
#include "game/restaurant/dish_panel.h"
#include "game/restaurant/dishes.h"
#include "game/restaurant/menu.h"
#include "game/restaurant/table.h"
#include "game/restaurant/ui/recipe_screen_kit.h"
#include "game/staff/skill_base.h"
#include "game/ui/button_ext.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

using recipe_ui::SetShown;

// ---- a dish line ----

std::string MenuSmallItem::LineText(const Dishes& dish) {
    // Either lookup may come back null: without a table row the name is empty, and without a
    // recipe the price reads 0, so the line is still drawn.
    const Configs::RecipeItem* row = dish.cfg;
    RecipeItemData* recipe = dish.recipe();
    std::string name = row ? Configs::TranslateLanguage(row->name) : std::string();
    std::string price = std::to_string(recipe ? recipe->price() : 0);
    // A plain dish X at price 12 gives <color='#634607'>X/￥12</color>. A flashed one changes the
    // colour but keeps the 12; the doubling happens in MenuUI::Total.
    return std::string(dish.isFlash ? "<color='#BB5F5B'>" : "<color='#634607'>") + name + "/￥" + price + "</color>";
}

void MenuSmallItem::AddListners() {
    MainMonoBase::AddListners();
    events.Listen(this, &MenuSmallItem::OnFlashed);
    engine::Ref<MenuSmallItem> self(this);
    if (ButtonExt* b = ButtonFlash.get())
        b->AddClickListner([self] {
            // The callback is read at click time, so it does not matter whether SetData ran before
            // or after the listeners were added. The test for an empty callback is needed because
            // calling an empty std::function throws.
            MenuSmallItem* s = self.get();
            if (s && s->tipsCallBack) s->tipsCallBack(s->ButtonFlash->transform(), kFlashTip);
        });
}

void MenuSmallItem::SetData(std::shared_ptr<Dishes> dish, TipsCallBack tips) {
    dishes = std::move(dish);
    tipsCallBack = std::move(tips);
    RenderContent();
}

// Safe to repeat: SetData and the flash event both come through here, and text and button are set
// afresh from the dish. Before the first SetData there is no dish and the template's look stays.
void MenuSmallItem::RenderContent() {
    if (!dishes) return;
    if (DishName) DishName->text(LineText(*dishes));
    SetShown(ButtonFlash.get(), dishes->isFlash);
}

void MenuSmallItem::OnFlashed(EventDishesFlashed& e) {
    // The event is compared by the dish's address, not its id, so a second order of the same
    // recipe does not light up with the first.
    if (dishes && e.Dishes == dishes.get()) RenderContent();
}

// ---- the part of one menu type ----

void MenuPartsItem::OnCreate() {
    // The state marks start hidden; the first RenderContent out of SetData decides which of them
    // to show.
    MainMonoBase::OnCreate();
    SetShown(cookDone, false);
    SetShown(cookWait, false);
    SetShown(cookProgress.get(), false);
}

void MenuPartsItem::OnTeardown() {
    // The repeating call is dropped before the base class tears down, so no refresh runs against a
    // half-dismantled part.
    SecondsLoopCall.Clear();
    MainMonoBase::OnTeardown();
}

// Rebuilds the part in a fixed order: filter the dishes, replace the lines, stop the old polling,
// draw once, and start new polling if something is still unfinished. Calling it again with another
// menu is allowed.
void MenuPartsItem::SetData(const Menu& menu, TipsCallBack tips) {
    tipsCallBack = std::move(tips);
    dishes.clear();
    for (const auto& d : menu.dishesGroup)
        if (d && d->cfg && d->cfg->type == static_cast<int32_t>(menuType)) dishes.push_back(d);
    if (engine::RectTransform* content = Content.get()) {
        // A second fill replaces the lines of the first.
        for (const auto& child : content->transform()->Children()) engine::Object::Destroy(child.get());
        for (const auto& d : dishes)
            if (engine::GameObject* line = engine::Templates::Instantiate(MenuPartItemTemplate, content->transform()))
                if (auto* item = line->GetComponent<MenuSmallItem>()) item->SetData(d, tipsCallBack);
    }
    // The old call and the old flag must go before the redraw. RenderContent sets finished_ when
    // it finds everything done, so a reset after it would wipe out that answer and start a poll
    // with nothing to wait for.
    SecondsLoopCall.Clear();
    finished_ = false;
    RenderContent();
    if (finished_) return;
    engine::Ref<MenuPartsItem> self(this);
    SecondsLoopCall.DoDelayCall(kRefreshSeconds, [self] {
        MenuPartsItem* s = self.get();
        // Answering true ends the repeating call, here because the part is gone.
        if (!s) return true;
        // The done state ends the call by the answer: the routine is not stopped from inside itself.
        s->inLoop_ = true;
        // RenderContent answers false on every path, so finished_ is what ends the polling.
        // inLoop_ is raised around it to keep its done branch from clearing the call that is
        // running at that moment.
        bool stop = s->RenderContent() || s->finished_;
        s->inLoop_ = false;
        return stop;
    });
}

// Picks one of three states from the dishes, with cooking tested first: a single cooking dish
// keeps the dial running even if the others are finished. The dial shows the part as a whole,
// weighted by cook time, rather than dish by dish.
bool MenuPartsItem::RenderContent() {
    // done starts as true and is only ever lowered, so a part without dishes lands in the done
    // branch at once and SetData starts no polling for it.
    bool cooking = false, done = true;
    float total = 0, left = 0;
    for (const auto& d : dishes) {
        cooking = cooking || d->isCooking;
        done = done && d->cookFinished();
        total += d->CookTime;
        left += d->LeftTime;
    }
    if (cooking) {
        // With cook times 10 and 30 and 0 and 20 left, total is 40, left is 20 and the share is
        // 0.5. A total of zero would divide by zero, so it counts as a full dial.
        float share = total > 0 ? 1 - left / total : 1;
        SetShown(cookDone, false);
        SetShown(cookWait, false);
        SetShown(cookProgress.get(), true);
        if (cookProgress) cookProgress->SetFillAmount(share);
        SetShown(pointer.get(), true);
        // The hand makes one whole turn over the cook: a share of 0.25 puts it at -90 degrees.
        if (pointer) pointer->transform()->localEulerAngles = {0, 0, -360 * share};
    } else if (done) {
        SetShown(cookDone, true);
        SetShown(cookWait, false);
        SetShown(cookProgress.get(), true);
        if (cookProgress) cookProgress->SetFillAmount(1);
        finished_ = true;
        // Outside the loop this stops a call directly; inside it the callback's own answer does
        // so.
        if (!inLoop_) SecondsLoopCall.Clear();
        SetShown(pointer.get(), false);
    } else {
        // Reached when no dish is cooking and at least one is not finished yet.
        SetShown(cookWait, true);
    }
    return false;
}

// ---- the screen ----

int64_t MenuUI::Total(const Menu& m) {
    // Prices of 10 and 15 with the second dish flashed give 10 + 30 = 40. Null entries and dishes
    // without a recipe add nothing.
    int64_t sum = 0;
    for (const auto& d : m.dishesGroup) {
        RecipeItemData* r = d ? d->recipe() : nullptr;
        if (!r) continue;
        int64_t price = r->price();
        sum += d->isFlash ? 2 * price : price;
    }
    return sum;
}

void MenuUI::AddListners() {
    UIBase::AddListners();
    engine::Ref<MenuUI> self(this);
    if (ButtonExt* b = CloseTipsButton.get())
        b->AddClickListner([self] {
            if (MenuUI* s = self.get()) SetShown(s->tipsGo, false);
        });
    OnClick(this, CloseButton.get(), &MenuUI::Close);
}

void MenuUI::SetData(Table* table, Menu* m) {
    // Without a menu the screen keeps whatever it showed before.
    if (!m) return;
    // Holding the shared pointer keeps the menu alive as long as the screen refers to it. For a
    // menu not owned by a shared_ptr, lock() yields null, where shared_from_this() would throw;
    // the rest of the fill works on m either way.
    menu = m->weak_from_this().lock();
    engine::Ref<MenuUI> self(this);
    // This one callback is passed to the parts, their lines and the skill rows. It looks the
    // screen up through the Ref on each use and does nothing once that yields null.
    TipsCallBack show = [self](engine::Transform* anchor, const std::string& text) {
        if (MenuUI* s = self.get()) s->ShowTips(anchor, text);
    };
    for (const auto& part : menuParts)
        if (MenuPartsItem* p = part.get()) p->SetData(*m, show);
    // A null table is accepted and gives an empty title.
    if (tableName) tableName->text(table ? Configs::TranslateLanguage(table->editorData.decType) : std::string());
    if (amount) amount->text(std::to_string(Total(*m)));
    if (engine::RectTransform* content = skillContent.get()) {
        for (const auto& child : content->transform()->Children()) engine::Object::Destroy(child.get());
        for (SkillBase* skill : m->skills) {
            if (!skill) continue;
            engine::GameObject* row = engine::Templates::Instantiate(skillItem, content->transform());
            if (auto* item = row ? row->GetComponent<TableMenuSkillItem>() : nullptr) item->SetData(skill->cfg, show);
        }
    }
}

void MenuUI::ShowTips(engine::Transform* anchor, const std::string& text) {
    if (!tipsGo) return;
    // Off and on again, so that a bubble already open goes through activation anew when another
    // anchor is pressed.
    tipsGo->SetActive(false);
    tipsGo->SetActive(true);
    // Without an anchor the bubble stays where it was last placed.
    if (anchor && tipsTrans) tipsTrans->transform()->SetPosition(anchor->position());
    if (tips) TextExtension::mDialogText(tips.get(), text, rectBg.get(), 500, 80);
}

// ---- templates ----

namespace {

namespace ui = engine::ui;
using engine::Color;
using recipe_ui::kInk;
using recipe_ui::kPaper;

const Color kPartBg = Color::FromBytes(246, 228, 196);
const Color kDial = Color::FromBytes(232, 150, 60);

// Builds one part and appends it to menuParts. The order there carries no meaning for the dishes,
// because a part filters the menu by its own menuType.
void BuildPart(ui::W& parent, MenuUI& s, eMenuType type, float x, float y) {
    ui::W part = parent.Node(std::string("Part_") + std::to_string(static_cast<int>(type))).Anchor(ui::Top).Pos(x, y).Size(470, 300);
    part.Panel("Bg", kPartBg).Stretch();
    auto* p = part.Add<MenuPartsItem>();
    p->menuType = type;
    p->partName = recipe_ui::Text(part, "partName", MenuTypes::Name(type), 34, -120, -10, 200, 56).Get<TextExt>();
    // The dial: a full disc behind, the filled share over it, the hand on top.
    ui::W dial = part.Node("Dial").Anchor(ui::TopRight).Pos(-20, -8).Size(70, 70);
    dial.Panel("DialBg", Color::FromBytes(220, 200, 170)).Stretch();
    ui::W fill = dial.Panel("cookProgress", kDial).Stretch().Filled(engine::Image::FillMethod::Radial360, 0, 2);
    p->cookProgress = fill.Get<engine::Image>();
    // The hand goes with the dial: hidden while the part waits.
    ui::W hand = fill.Node("pointerRoot").Anchor(ui::Center).Size(0, 0);
    p->pointer = hand.Panel("pointer", kInk).Anchor(ui::Bottom).Pivot(0.5f, 0).Pos(0, 0).Size(6, 32).rect();
    p->cookDone = recipe_ui::Text(part, "cookDone", "已上齐", 26, 110, -16, 140, 50).go();
    p->cookWait = recipe_ui::Text(part, "cookWait", "等待中", 26, 110, -16, 140, 50).go();
    // Four lines of 48 with gaps of 4 take 204 of the 210 height.
    ui::W lines = part.Column("Content", 4).Anchor(ui::Top).Pos(0, -80).Size(440, 210);
    lines.ChildAlign(engine::TextAnchor::UpperCenter);
    p->Content = lines.rect();
    s.menuParts.emplace_back(p);
}

void RegisterDishLine() {
    // The key must equal MenuPartsItem::MenuPartItemTemplate, since the part instantiates its
    // lines by that string.
    engine::Templates::Register("MenuSmallItem", [](engine::Transform* parent) {
        return BuildInactive("MenuSmallItem", parent, [](ui::W& root) {
            root.Size(440, 48).LayoutSize(440, 48);
            auto* line = root.Add<MenuSmallItem>();
            ui::W name = AddText(root, "DishName", "", 30).Anchor(ui::Left).Pos(10, 0).Size(330, 48);
            name.Align(engine::TextAnchor::MiddleLeft);
            line->DishName = name.Get<TextExt>();
            ui::W flash = AddButton(root, "ButtonFlash", "闪", 26).Anchor(ui::Right).Pos(-10, 0).Size(60, 44);
            flash.Color(Color::FromBytes(250, 210, 90));
            line->ButtonFlash = flash.Get<ButtonExt>();
        });
    });
}

void RegisterSkillRow() {
    // The key must equal the default of MenuUI::skillItem, by which SetData makes the rows.
    engine::Templates::Register("TableMenuSkillItem", [](engine::Transform* parent) {
        return BuildInactive("TableMenuSkillItem", parent, [](ui::W& root) {
            root.Size(96, 96).LayoutSize(96, 96);
            auto* row = root.Add<TableMenuSkillItem>();
            ui::W b = AddButton(root, "SkillButton", "技", 30).Stretch();
            b.Color(Color::FromBytes(150, 200, 240));
            row->SkillButton = b.Get<ButtonExt>();
            row->icon = b.Image("icon", "").Anchor(ui::Center).Size(72, 72).Get<engine::Image>();
        });
    });
}

}  // namespace

void MenuUI::RegisterTemplate() {
    RegisterDishLine();
    RegisterSkillRow();
    RegisterScreen<MenuUI>(
        eUIType::MenuUI,
        [](ui::W& root, MenuUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(1000, 1500);
            s.tableName = recipe_ui::Text(panel, "tableName", "", 48, 0, -30, 700, 80).Get<TextExt>();
            s.CloseButton = recipe_ui::Btn(panel, "CloseButton", "关闭", 400, -30, 160, 80).Get<ButtonExt>();
            // Two columns by three rows. Index 3 lands at x 245, y -450. Parts are 470 by 300 and
            // the steps are 490 and 320, which leaves 20 between neighbours both ways; the last
            // row starts at -770 and the skills follow at -1100.
            for (int i = 0; i < 6; ++i)
                BuildPart(panel, s, MenuTypes::kAll[i], i % 2 == 0 ? -245.0f : 245.0f, -130.0f - 320.0f * static_cast<float>(i / 2));
            recipe_ui::Text(panel, "Lbl_Skill", "技能", 32, -400, -1110, 140, 60);
            ui::W skills = panel.Row("skillContent", 12).Anchor(ui::Top).Pos(60, -1100).Size(760, 100);
            skills.ChildAlign(engine::TextAnchor::MiddleLeft);
            s.skillContent = skills.rect();
            recipe_ui::Text(panel, "Lbl_Amount", "合计：￥", 40, -120, -1260, 260, 80);
            ui::W total = recipe_ui::Text(panel, "amount", "0", 44, 90, -1260, 240, 80);
            total.Align(engine::TextAnchor::MiddleLeft);
            s.amount = total.Get<TextExt>();
            // The bubble: a full-screen catcher that hides it, and the bubble at its anchor.
            ui::W tipsGo = root.Node("tipsGo").Stretch();
            s.tipsGo = tipsGo.go();
            ui::W catcher = AddButton(tipsGo, "CloseTipsButton", "", 20).Stretch();
            catcher.Color(Color{0, 0, 0, 0.01f});
            s.CloseTipsButton = catcher.Get<ButtonExt>();
            // The anchor has no size, so ShowTips can put it exactly on the pressed button while
            // the background hangs 40 above it. It is created after the catcher and so lies over
            // it.
            ui::W anchor = tipsGo.Node("tipsTrans").Anchor(ui::Center).Size(0, 0);
            s.tipsTrans = anchor.rect();
            ui::W bg = anchor.Panel("rectBg", Color::FromBytes(60, 40, 30, 235)).Anchor(ui::Bottom).Pivot(0.5f, 0).Pos(0, 40).Size(300, 100);
            s.rectBg = bg.rect();
            ui::W tip = AddText(bg, "tips", "", 30).Anchor(ui::Center).Size(260, 60);
            tip.Get<TextExt>()->color = kPaper;
            s.tips = tip.Get<TextExt>();
            tipsGo.Active(false);
        },
        ScreenLook{true, true});
}

namespace {
// The table's menu board opens this screen and hands it the table and the menu.
[[maybe_unused]] const bool kInstalled = [] {
    // Runs while this file's static objects are initialised. The cast gives null for a null
    // pointer or another kind of screen, and the call is then ignored.
    RestaurantHooks::menuUISetData.Install([](UIBase* ui, Table* table, Menu* m) {
        if (auto* screen = dynamic_cast<MenuUI*>(ui)) screen->SetData(table, m);
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
