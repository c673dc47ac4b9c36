/*
 * Builds the staff roster from a fixed page table, decides whether an employee can be hired, and
 * runs a hire from the card tap to the popup. Picking a tab calls RenderContent, which hands page
 * ids to the cards by position, and each card then reads its configuration row and its
 * EmployeeManager record to draw a hired or a hireable state. A hire creates the employee first,
 * opens the popup, takes the price and then redraws the item count and the card. The staff screen
 * also plays the tutorial's text step, whose tap counts only once the text has finished printing.
 * At program start two constants install the hooks through which the sign-in and the tutorial
 * reach these screens.
 */
#include "game/staff/ui/employee_ui.h"

#include <memory>

#include "engine/anim/skeleton_data.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/liveops/seven_sign_manager.h"
#include "game/managers/item_manager.h"
#include "game/staff/employee_guide_hooks.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui/employee_info_ui.h"
#include "game/staff/ui/staff_ui_kit.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

using staff_ui::SetShown;
using staff_ui::SetText;

namespace {


// Tests Contains before fetching the row, so an id without configuration gives null, which callers
// check before reading any field.
const Configs::EmployeeItem* EmployeeRow(const std::string& id) {
    return Configs::instance().Employee().Contains(id) ? Configs::Get_Employee(id) : nullptr;
}

// A room chef's room table: "YG301" needs "room1_table" in use, and so on.
int RoomOf(const std::string& id) {
    // These ids must match the ones listed on page "2"; a room chef missing here would be judged
    // by store level instead of by its table.
    if (id == "YG301") return 1;
    if (id == "YG302") return 2;
    if (id == "YG303") return 3;
    return 0;
}

// Room 2 looks for the type "room2_table". Owning the table is not enough: a matching decoration
// must also be marked as in use.
bool RoomTableInUse(int room) {
    const std::string type = "room" + std::to_string(room) + "_table";
    for (const auto& d : DecorationManager::decorationItems())
        if (d && d->cfg && d->cfg->decType == type && d->isUsing) return true;
    return false;
}

}  // namespace

// ---- pages ----

const std::vector<EmployeePage>& EmployeePageContent() {
    // Card order follows the order of these ids. The red dot of a page goes by employee type in
    // PageHoldsType, not by this list, so a new employee needs both places to agree.
    static const std::vector<EmployeePage> pages = {
        {"1", "大厅厨师", {"YG101", "YG201", "YG202", "YG203"}},
        {"2", "包间厨师", {"YG301", "YG302", "YG303"}},
        {"3", "服务员", {"YG401", "YG402", "YG403"}},
        {"4", "收银员", {"YG501"}},
    };
    return pages;
}

const std::vector<std::string>& EmployeesOfPage(const std::string& pageId) {
    // The empty list is static because the function returns a reference; an unknown page then gets
    // a list that outlives the call.
    static const std::vector<std::string> none;
    for (const auto& p : EmployeePageContent())
        if (p.id == pageId) return p.employees;
    return none;
}

bool PageHoldsType(const std::string& pageId, eNPCType type) {
    // The comparisons use the numeric values of eNPCType, so renumbering that enum would move
    // employees between the pages' red dots.
    const int t = static_cast<int>(type);
    if (pageId == "1") return t >= 1 && t <= 4;
    if (pageId == "2") return t >= 5 && t <= 7;
    if (pageId == "3") return t == 8;
    if (pageId == "4") return t == 9;
    return false;
}

bool PageHasNewSkin(const std::string& pageId) {
    for (const auto& e : EmployeeManager::employees())
        if (e && e->hired() && PageHoldsType(pageId, e->type) && EmployeeManager::HasNewSkin(e->id)) return true;
    return false;
}

std::string UnlockLevelText(int32_t unlockLv) {
    if (unlockLv <= 0) return "";
    const std::string key = std::to_string(unlockLv);
    // The level number stands in for the name when there is no SceneLevel row: level 3 without a
    // row reads [3].
    std::string name = key;
    if (Configs::instance().SceneLevel().Contains(key)) name = Configs::TranslateLanguage(Configs::Get_SceneLevel(key)->name);
    return "-招聘条件-\r\n进阶至[" + name + "]";
}

// The order of the tests sets the priority: a closed row beats everything, then the room table,
// then the sign-in employee, and only the rest are judged by store level.
HireCondition EvaluateHire(const std::string& employeeId, const Configs::EmployeeItem& row) {
    HireCondition c;
    if (row.isOpen) c.text = UnlockLevelText(row.unlockLv);
    if (!row.isOpen) return {"即将开放，敬请期待", false};
    if (int room = RoomOf(employeeId)) {
        // For a room chef this text replaces the store level line, and the result returns before
        // the level is compared, so unlockLv plays no part in the decision.
        c.text = "-招聘条件-\r\n解锁[包间" + std::to_string(room) + "桌子]";
        c.possible = RoomTableInUse(room);
        return c;
    }
    // This employee is granted by the sign-in event, so its card stays closed to hiring whatever
    // the store level is.
    if (employeeId == "YG201") return {"[开业7日签到]\r\n活动获得", false};
    // Reaching the level exactly is enough: with unlockLv 3, store level 2 fails and 3 passes.
    c.possible = PlayerData::data().sceneLevel() >= row.unlockLv;
    return c;
}

// ---- a page tab ----

void EmployeePageButton::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, button.get(), &EmployeePageButton::OnClicked);
}

void EmployeePageButton::RemoveListners() {
    redDots_.Leave();
    MainMonoBase::RemoveListners();
}

void EmployeePageButton::Start() {
    std::string title;
    for (const auto& p : EmployeePageContent())
        if (p.id == EmployeePageID) title = p.title;
    if (TextExt* t = Txt_Select.get()) t->text(title);
    if (TextExt* t = Txt_Unselect.get()) t->text(title);
    redDots_.Join(this, &EmployeePageButton::OnRedDot);
    RefreshRedDot();
}

void EmployeePageButton::SetSelected(bool on) {
    SetShown(select, on);
    SetShown(unselect, !on);
}

void EmployeePageButton::RefreshRedDot() { SetShown(redDot, PageHasNewSkin(EmployeePageID)); }

void EmployeePageButton::OnClicked() {
    // The tab holds no pointer to its screen; it asks for the shown instance on each tap and does
    // nothing if there is none.
    if (auto* ui = UIManager::GetShowInstance<EmployeeUI>(eUIType::EmployeeUI)) ui->RenderContent(EmployeePageID);
}

// ---- a card ----

void EmployeeItem::AddListners() {
    MainMonoBase::AddListners();
    events.Listen(this, &EmployeeItem::OnRefresh);
    OnClick(this, Btn_Check.get(), &EmployeeItem::OnCheckClicked);
    OnClick(this, Btn_Interview.get(), &EmployeeItem::OnInterviewClicked);
    // Joined here and left in RemoveListners, so the pair must stay together for the card to stop
    // getting red dot calls once its listeners are removed.
    redDots_.Join(this, &EmployeeItem::OnRedDot);
}

void EmployeeItem::RemoveListners() {
    events.Clear();
    redDots_.Leave();
    MainMonoBase::RemoveListners();
}

void EmployeeItem::SetData(const std::string& id) {
    employeeId = id;
    UpdatePanel();
    RefreshRedDot();
}

void EmployeeItem::RefreshRedDot() { SetShown(Img_RedDot, EmployeeManager::HasNewSkin(employeeId)); }

void EmployeeItem::UpdatePanel() {
    EmployeeData* record = EmployeeManager::GetEmployeeData(employeeId);
    cfg = EmployeeRow(employeeId);
    // Cleared before any early return, so a card reused for an unhired or unknown employee can't
    // open the details of the one it showed before.
    employeeData = nullptr;
    if (!cfg) return;
    if (Img_Icon) Loader().SetSpriteIcon(Img_Icon.get(), cfg->iconSquare, nullptr, false);
    StandEmployeeIn(figure, Trans_Figure.get(), employeeId, kFigureAnim, kFigureScale);
    if (Txt_Type) Txt_Type->text(Configs::TranslateLanguage(cfg->typeText));
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(cfg->name));
    if (!cfg->interviewCost.empty() && Txt_Price) {
        // The price label shows only what follows the first colon: "4001:5" shows 5, and a text
        // without a colon is shown whole.
        size_t colon = cfg->interviewCost.find(':');
        Txt_Price->text(colon == std::string::npos ? cfg->interviewCost : cfg->interviewCost.substr(colon + 1));
    }
    SetShown(Txt_Price.get(), !cfg->interviewCost.empty());
    if (cfg->isOpen && Txt_Condition) Txt_Condition->text(UnlockLevelText(cfg->unlockLv));
    // The hired branch and the unhired code below set the same group of objects to opposite or
    // matching states. Cards are reused across pages, so an object switched in one branch must be
    // switched in the other too, or it keeps the look of the previous employee.
    if (record && record->hired()) {
        employeeData = record;
        float score = 0;
        // smallLevel indexes the score list directly, so small level 0 reads the first entry. A
        // missing row, a negative level or one past the end leaves the score at 0.
        if (record->cfgScore && record->smallLevel >= 0 &&
            static_cast<size_t>(record->smallLevel.Get()) < record->cfgScore->num.size())
            score = record->cfgScore->num[static_cast<size_t>(record->smallLevel.Get())];
        if (Txt_Score) Txt_Score->text("评分\r\n" + engine::FormatFloat(score));
        SetShown(Img_ScoreTag, true);
        SetShown(Img_EmptyTag, false);
        SetShown(Txt_Name.get(), true);
        SetShown(starLevel.get(), true);
        if (StarLevel* s = starLevel.get()) s->SetData(record->level, false);
        SetShown(Trans_LockTip, false);
        SetShown(Trans_CanInterview, false);
        SetShown(Trans_CannotInterview, false);
        SetShown(Btn_Interview.get(), false);
        SetShown(Txt_Condition.get(), false);
        return;
    }
    SetShown(Txt_Name.get(), false);
    SetShown(starLevel.get(), false);
    SetShown(Img_ScoreTag, false);
    SetShown(Img_EmptyTag, true);
    SetShown(Txt_Condition.get(), true);
    HireCondition c = EvaluateHire(employeeId, *cfg);
    if (Txt_Condition) Txt_Condition->text(c.text);
    SetShown(Trans_CanInterview, c.possible);
    SetShown(Btn_Interview.get(), c.possible);
    SetShown(Trans_CannotInterview, !c.possible);
    SetShown(Trans_LockTip, !c.possible);
}

void EmployeeItem::OnCheckClicked() {
    if (!employeeData) return;
    // The callback captures the id rather than the record pointer and looks the record up again
    // when the screen is ready.
    const std::string id = employeeId;
    UIManager::Show<EmployeeInfoUI>(eUIType::EmployeeInfoUI, [id](EmployeeInfoUI* ui) {
        EmployeeData* record = EmployeeManager::GetEmployeeData(id);
        if (ui && record) ui->SetData(record);
    });
}

void EmployeeItem::OnInterviewClicked() {
    const Configs::EmployeeItem* row = EmployeeRow(employeeId);
    EmployeeData* record = EmployeeManager::GetEmployeeData(employeeId);
    // A second hire of the same employee would spend the price for nothing.
    if (!row || !record || record->hired()) return;
    std::vector<EmployeeCost> costs = EmployeeManager::ParseItemCosts(row->interviewCost);
    if (costs.empty()) return;
    // Only the first parsed cost is checked and charged; further entries in interviewCost have no
    // effect on a hire.
    const EmployeeCost cost = costs.front();
    GameItemBase* held = ItemManager::instance()->GetItemData(cost.id, false);
    if (!held) return;
    if (held->count.Get() < cost.count) {
        UIManager::ShowMessage(EmployeeUI::kShortInterview);
        std::shared_ptr<GameItemBase> shown = GameItemBase::CreateNew(cost.id, static_cast<int32_t>(cost.count));
        // Runs with false when no gift pack was offered, and then shows the missing item instead.
        // The captured shared_ptr keeps that item alive if the callback comes later.
        auto popUp = [shown](bool offered) {
            if (!offered) ShowItemPopUp(shown);
        };
        if (UIBase::refreshShopGiftPack.IsBound())
            UIBase::refreshShopGiftPack(2, 8, popUp);
        else
            popUp(false);
        return;
    }
    const std::string id = employeeId;
    EmployeeManager::instance()->CreateNewEmployee(id);
    UIManager::Show<EmployeeGainUI>(eUIType::EmployeeGainUI, [id](EmployeeGainUI* ui) {
        if (ui) ui->SetData(id);
    });
    // The price is taken by adding a negative count. It must come before Refresh below, which
    // reads the held count again for the label.
    ItemManager::instance()->AddItem(eOtherSource::Interview, cost.id, -cost.count);
    if (UIManager::IsActive(eUIType::EmployeeUI))
        if (auto* ui = UIManager::GetShowInstance<EmployeeUI>(eUIType::EmployeeUI)) ui->Refresh();
    UpdatePanel();
}

// ---- the staff screen ----

void EmployeeUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &EmployeeUI::OnShopGift);
    OnClick<UIBase>(this, Btn_Back.get(), &UIBase::Close);
    OnClick(this, Btn_ItemBox.get(), &EmployeeUI::OnItemBoxClicked);
    OnClick(this, Btn_GuideNext.get(), &EmployeeUI::OnGuideNextClicked);
    if (ButtonExt* b = Btn_Floor.get()) b->AddClickListner([] {}, 0.2f);
}

void EmployeeUI::OnTeardown() {
    events.Clear();
    guideDelay_.Clear();
    // The delayed call and the running tween both work on this screen's objects, so both are
    // stopped before the base teardown.
    if (holeTween_.IsActive()) holeTween_.Kill();
    UIBase::OnTeardown();
}

void EmployeeUI::Show() {
    UIBase::Show();
    // Opens on the page held in curEmployeePageID, which starts as "1" and follows each
    // RenderContent, then updates the item count.
    RenderContent(curEmployeePageID);
    Refresh();
}

std::vector<EmployeeItem*> EmployeeUI::Cards() const {
    std::vector<EmployeeItem*> out;
    if (engine::RectTransform* c = Trans_Content.get())
        for (const auto& child : c->transform()->Children())
            out.push_back(child->GetComponent<EmployeeItem>());
    return out;
}

std::vector<EmployeePageButton*> EmployeeUI::Tabs() const {
    std::vector<EmployeePageButton*> out;
    if (engine::RectTransform* n = Trans_Nav.get())
        for (const auto& child : n->transform()->Children())
            if (auto* tab = child->GetComponent<EmployeePageButton>()) out.push_back(tab);
    return out;
}

void EmployeeUI::RenderContent(const std::string& pageId) {
    curEmployeePageID = pageId;
    const std::vector<std::string>& ids = EmployeesOfPage(pageId);
    std::vector<EmployeeItem*> cards = Cards();
    for (size_t i = 0; i < cards.size(); ++i) {
        EmployeeItem* card = cards[i];
        if (!card) continue;
        // Cards past the end of the id list are hidden: page "4" has one id, so only the first
        // card stays active. Ids beyond the number of cards would not be shown, so the content
        // needs as many cards as the longest page.
        const bool used = i < ids.size();
        card->gameObject()->SetActive(used);
        if (used) card->SetData(ids[i]);
    }
    for (EmployeePageButton* tab : Tabs()) tab->SetSelected(tab->EmployeePageID == pageId);
}

void EmployeeUI::Refresh() {
    GameItemBase* item = ItemManager::instance()->GetItemData(kInterviewItem, false);
    gameItemCount = item ? item->count.Get() : 0;
    if (Txt_ItemCount) Txt_ItemCount->text(std::to_string(gameItemCount));
}

void EmployeeUI::ApproachPage(const std::string& pageId) {
    // The page changes only if a tab with that id exists, so an unknown page leaves the current
    // one in place.
    for (EmployeePageButton* tab : Tabs())
        if (tab->EmployeePageID == pageId) RenderContent(pageId);
}

void EmployeeUI::OnItemBoxClicked() {
    // If system "11" is not open yet the tap ends here and the staff screen stays up; it closes
    // only after the jump.
    if (!ApproachManager::instance()->IsOpen("11", false)) return;
    ApproachManager::instance()->JumpToSystem("11");
    Close();
}

void EmployeeUI::SetEmployeeGuide(const std::string& text, std::function<void()> callback) {
    guideCallback = std::move(callback);
    // Taps are refused from now until the text is fully printed, which covers the half second of
    // delay as well.
    guideAccept = false;
    engine::Ref<EmployeeUI> self(this);
    guideDelay_.DoDelayCall(0.5f, [self, text] {
        EmployeeUI* s = self.get();
        if (!s) return;
        SetShown(s->Trans_Guide, true);
        if (engine::RectTransform* hole = s->Img_GuideHole.get()) {
            // The hole starts at five times its size and shrinks to normal in 0.25 s. An earlier
            // tween is killed first, since two would fight over the same scale.
            hole->transform()->localScale = {5, 5, 1};
            if (s->holeTween_.IsActive()) s->holeTween_.Kill();
            s->holeTween_ = engine::Tweens::Scale(hole->transform(), 1.0f, 0.25f);
        }
        if (TextExt* label = s->Txt_Guide.get())
            TypeTextComponentUtility::Print(label, text, 0.05f, [self] {
                if (EmployeeUI* me = self.get()) me->guideAccept = true;
            });
        else
            s->guideAccept = true;
    });
}

void EmployeeUI::OnGuideNextClicked() {
    if (!guideAccept) return;
    guideAccept = false;
    SetShown(Trans_Guide, false);
    // The callback is moved out before it runs, so it may call SetEmployeeGuide itself and the new
    // step's callback is not overwritten afterwards.
    if (auto cb = std::move(guideCallback)) cb();
}

// ---- the hire popup ----

engine::SkeletonGraphic* LoadEmployeeFigure(const EmployeeFigurePose& pose, const engine::FigureLook& look,
                                            engine::Transform* parent, Tools::DelayCallOnce& reveal) {
    engine::SkeletonGraphic* figure = ShowEmployeeFigure(pose, look, parent);
    if (!figure) return nullptr;
    engine::GameObject* go = figure->gameObject();
    // Hidden at once and shown by the delayed call 0.1 s later. The caller owns `reveal` and must
    // clear it on teardown, as EmployeeGainUI does with showFigure_.
    go->SetActive(false);
    engine::Ref<engine::GameObject> shown(go);
    reveal.DoDelayCall(0.1f, [shown] {
        if (engine::GameObject* g = shown.get()) g->SetActive(true);
    });
    return figure;
}

void EmployeeGainUI::AddListners() {
    UIBase::AddListners();
    OnClick<UIBase>(this, Btn_Close.get(), &UIBase::Close);
}

void EmployeeGainUI::OnTeardown() {
    showFigure_.Clear();
    UIBase::OnTeardown();
}

void EmployeeGainUI::SetData(const std::string& id) {
    employeeId = id;
    AudioManager::PlaySound(AudioNames::audio_employee_hire);
    const Configs::EmployeeItem* row = EmployeeRow(id);
    if (!row) return;
    if (Txt_Type) Txt_Type->text(Configs::TranslateLanguage(row->typeText));
    if (Txt_Name) Txt_Name->text(Configs::TranslateLanguage(row->name));
    if (Txt_Desc) Txt_Desc->text(Configs::TranslateLanguage(row->oneDesc));
    // A second SetData on the same popup would otherwise leave the earlier figure standing under
    // the new one.
    if (engine::GameObject* old = figure.get() ? figure->gameObject() : nullptr) engine::Object::Destroy(old);
    // The figure is named after the employee, so "YG101" loads "YG101_UI", dressed in the clothes
    // the employee wears. Without the light there is no parent to stand under and no figure is
    // loaded.
    if (engine::RectTransform* light = Img_Light.get())
        figure = LoadEmployeeFigure({id + "_UI", "", kFigureAnim, kFigureFeet, 2.0f}, EmployeeLook(id, WornClothes(id)),
                                    light->transform(), showFigure_);
}

// The hire pop-up of an employee granted elsewhere (the seven-day sign-in).
namespace {
// The comma expression drops the result of Install and yields true, so initialising this constant
// is what runs the installation.
[[maybe_unused]] const bool kGainInstalled = (SevenSignManager::showEmployeeGain.Install([](const std::string& id) {
                                                  UIManager::Show<EmployeeGainUI>(eUIType::EmployeeGainUI, [id](EmployeeGainUI* ui) {
                                                      if (ui) ui->SetData(id);
                                                  });
                                              }),
                                              true);
}  // namespace

// The tutorial's reach into the staff screen (its steps find their targets here).
namespace {
// Gives null for a null pointer or another kind of screen, and each hook below then does nothing
// or returns null.
EmployeeUI* AsStaffScreen(UIBase* ui) { return dynamic_cast<EmployeeUI*>(ui); }
// The first card that shows its hire button: a page whose first candidate is hired already still
// has one to interview.
EmployeeItem* FirstHireable(EmployeeUI* s) {
    if (!s) return nullptr;
    for (EmployeeItem* card : s->Cards())
        if (card && card->gameObject()->activeSelf() && card->Btn_Interview && card->Btn_Interview->gameObject()->activeInHierarchy())
            return card;
    return nullptr;
}
[[maybe_unused]] const bool kGuideInstalled = [] {
    EmployeeGuideHooks::approachPage.Install([](UIBase* ui, const std::string& page) {
        if (EmployeeUI* s = AsStaffScreen(ui)) s->ApproachPage(page);
    });
    EmployeeGuideHooks::setEmployeeGuide.Install([](UIBase* ui, const std::string& text, std::function<void()> cb) {
        if (EmployeeUI* s = AsStaffScreen(ui)) s->SetEmployeeGuide(text, std::move(cb));
    });
    EmployeeGuideHooks::pageTab.Install([](UIBase* ui, const std::string& page) -> engine::RectTransform* {
        EmployeeUI* s = AsStaffScreen(ui);
        if (!s) return nullptr;
        for (EmployeePageButton* tab : s->Tabs())
            if (tab->EmployeePageID == page) return tab->gameObject()->GetComponent<engine::RectTransform>();
        return nullptr;
    });
    EmployeeGuideHooks::firstInterviewButton.Install([](UIBase* ui) -> engine::RectTransform* {
        EmployeeItem* card = FirstHireable(AsStaffScreen(ui));
        return card ? card->Btn_Interview->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    });
    EmployeeGuideHooks::interviewFirst.Install([](UIBase* ui) {
        // Goes through the same handler as a real tap, so the checks on the record, the price and
        // the held count apply to the tutorial as well.
        if (EmployeeItem* card = FirstHireable(AsStaffScreen(ui))) card->OnInterviewClicked();
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
