/*
 * Turns an employee's record into texts, costs and pictures for the details screen and for the
 * popup shown after an upgrade. SetData stores the record, and RefreshPanel redraws from it
 * through DescribeEmployee and NextStepCosts. An upgrade click checks and pays the shown cost
 * slots, lets EmployeeManager change the record, opens the popup by employee id and redraws the
 * screen. The screen also switches to a clothes panel made on first use, and plays a two-step
 * guide whose progress rests on `guideAccept` and a saved flag.
 */
#include "game/staff/ui/staff_ui_kit.h"
#include "game/staff/ui/employee_info_ui.h"

#include <algorithm>
#include <memory>

#include "engine/core/text_format.h"
#include "engine/tween/tween_ui.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/events/event_manager.h"
#include "game/managers/item_manager.h"
#include "game/staff/ui/employee_cloth_panel.h"
#include "game/staff/ui/employee_ui.h"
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

using engine::FormatFloat;


// Gives 0 for a missing row and for an index outside the row, so the texts below can be built from
// incomplete config without checks of their own.
float Entry(const Configs::EmployeeSkillItem* row, int k) {
    if (!row || k < 0 || static_cast<size_t>(k) >= row->num.size()) return 0;
    return row->num[static_cast<size_t>(k)];
}

// Row `star` of the employee's skill key `index`.
const Configs::EmployeeSkillItem* SkillRowOf(const EmployeeData& e, size_t index, int star) {
    // `star` counts from 0 and picks the row directly. An index outside the skill keys or the rows
    // gives null, which Entry then reads as 0.
    if (!e.cfg || index >= e.cfg->skill.size() || star < 0) return nullptr;
    const auto* rows = Configs::Get_EmployeeSkill(e.cfg->skill[index]);
    if (!rows || static_cast<size_t>(star) >= rows->size()) return nullptr;
    return &(*rows)[static_cast<size_t>(star)];
}

// Without a row or an atlas name the image keeps the sprite it had.
void SetSkillIcon(LoaderBase& loader, engine::Image* image, const Configs::EmployeeSkillItem* row) {
    if (image && row && !row->atlas.empty()) loader.GetSpriteAtlas(image, row->atlas, row->icon);
}

}  // namespace

// ---- what the screens show ----

EmployeeInfoTexts DescribeEmployee(const EmployeeData& e) {
    EmployeeInfoTexts t;
    // `level` is the star and `smallLevel` the step towards the next one. The score and attribute
    // are read at the step's entry, while the skill chance is read at entry 0 whatever the step.
    const int s = e.level, k = e.smallLevel;
    const bool max = e.isMaxLevel();
    t.score = FormatFloat(Entry(e.cfgScore, k));
    t.attribute = "+" + FormatFloat(Entry(e.cfgAttribute, k)) + "%";
    t.skill = "触发几率" + FormatFloat(Entry(e.cfgSkill, 0)) + "%";
    t.nextScore = max ? "0" : "下1级进度:" + FormatFloat(EmployeeManager::GetNextEmployeeAttr(0, e));
    t.nextAttribute = max ? "0" : "下1级进度:+" + FormatFloat(EmployeeManager::GetNextEmployeeAttr(1, e)) + "%";
    // Up to star 4 a fixed hint replaces the number. From star 5 the next chance is read from the
    // following star's row of the third skill key, unless the employee is at the maximum.
    if (s <= 4)
        t.nextSkill = "进阶后可提升";
    else
        t.nextSkill = max ? "0" : "下1级进度:" + FormatFloat(Entry(SkillRowOf(e, 2, s + 1), 0)) + "%";
    t.starProgress = "升星进度:" + std::to_string(k) + "/4";
    // Four steps fill the bar: step 3 gives 0.75, and step 4 gives a full bar, at which point the
    // button's text changes from upgrading to gaining a star.
    t.progress = static_cast<float>(k) * 0.25f;
    t.upgradeShown = !max;
    t.upgradeText = k < 4 ? "升级" : "升星";
    return t;
}

// Steps 0 to 3 cost gold alone; at step 4 the next upgrade is a star, with its own list of costs.
std::vector<EmployeeCost> NextStepCosts(const EmployeeData& e, size_t slots) {
    std::vector<EmployeeCost> out;
    if (e.smallLevel < 4)
        out.push_back({EmployeeManager::kGold, EmployeeManager::LevelUpGold(e)});
    else
        out = EmployeeManager::StarUpCost(e);
    // The upgrade click pays what the cost slots show, so the screen needs at least as many slots
    // as the longest cost list has entries.
    if (out.size() > slots) out.resize(slots);
    return out;
}

// Every item other than gold is reported as missing training manuals.
const char* ShortCostText(const std::string& itemId) {
    return itemId == EmployeeManager::kGold ? "钞票不足" : "员工培训手册不足";
}

// Expects the record as it stands after the upgrade. The current rows supply the new values and
// EmployeeManager the previous ones, and each gain is their difference: a score going from 10 to
// 12 shows a gain of 2.
EmployeeUpgradeTexts DescribeUpgrade(const EmployeeData& e) {
    EmployeeUpgradeTexts t;
    const int s = e.level, k = e.smallLevel;
    t.levelUp = k > 0;
    t.progress = "升星进度:" + std::to_string(k) + "/" + std::to_string(4);
    t.progressTo = static_cast<float>(k) * 0.25f;
    const float oldScore = EmployeeManager::GetPreEmployeeAttr(0, e);
    const float oldAttr = EmployeeManager::GetPreEmployeeAttr(1, e);
    // The previous star's chance. At star 0 the lower bound keeps the lookup on row 0; a star of
    // -1 would find no row and make the old chance 0.
    const float oldChance = Entry(SkillRowOf(e, 2, std::max(s - 1, 0)), 0);
    t.oldScore = FormatFloat(oldScore);
    t.oldAttribute = FormatFloat(oldAttr) + "%";
    t.oldSkill = "触发几率" + FormatFloat(oldChance) + "%";
    t.scoreGain = "+" + FormatFloat(Entry(e.cfgScore, k) - oldScore);
    t.attributeGain = "+" + FormatFloat(Entry(e.cfgAttribute, k) - oldAttr) + "%";
    // Through star 5 the gain is a fixed hint; from star 6 it is the real difference between the
    // two chances.
    t.skillGain = s <= 5 ? "进阶后可提升" : "+" + FormatFloat(Entry(e.cfgSkill, 0) - oldChance) + "%";
    t.title = "员工升级！";
    if (k >= 4) {
        t.title = "员工升星！";
        t.skillShown = s >= 6;
    }
    return t;
}

// Replaces {A} to {Z} with the number at the letter's place: with nums 10 and 25, "{B}%" becomes
// "25%". A placeholder beyond the end of `nums` is copied unchanged. Going byte by byte is fine
// for UTF-8, where no byte of a multi-byte character can equal a brace or a letter.
std::string EmployeeInfoUI::LanguageAdapter(const std::string& text, const std::vector<float>& nums) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= 'A' && text[i + 1] <= 'Z' && text[i + 2] == '}') {
            size_t n = static_cast<size_t>(text[i + 1] - 'A');
            if (n < nums.size()) {
                out += FormatFloat(nums[n]);
                // Together with the loop's own increment this steps over the three characters of
                // the placeholder.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// ---- the details screen ----

void EmployeeInfoUI::AddListners() {
    UIBase::AddListners();
    OnClicks<EmployeeInfoUI>(this, {{Btn_Upgrade.get(), &EmployeeInfoUI::OnUpgradeClicked},
                                    {Btn_Max.get(), &EmployeeInfoUI::OnMaxClicked},
                                    {Btn_Explain.get(), &EmployeeInfoUI::OnExplainClicked},
                                    {Btn_MaskClose.get(), &EmployeeInfoUI::HideExplain},
                                    {Btn_GuideNext.get(), &EmployeeInfoUI::OnGuideNextClicked},
                                    {Btn_AttrTab.get(), &EmployeeInfoUI::OnAttrTabClicked},
                                    {Btn_ClothTab.get(), &EmployeeInfoUI::OnClothTabClicked},
                                    {Btn_Close.get(), &UIBase::Close}});
    redDots_.Join(this, &EmployeeInfoUI::OnRedDot);
}

void EmployeeInfoUI::RemoveListners() {
    // Ends the subscription made in AddListners, so that red dot changes are no longer delivered
    // to this screen.
    redDots_.Leave();
    UIBase::RemoveListners();
}

void EmployeeInfoUI::OnTeardown() {
    // The waiting guide step and the running scale tween both work on this screen's objects, so
    // they are stopped before the base class tears it down.
    guideDelay_.Clear();
    if (holeTween_.IsActive()) holeTween_.Kill();
    UIBase::OnTeardown();
}

// The record is kept as a plain pointer and read again by later clicks, so it has to stay valid
// for as long as the screen uses it. It is stored first because the refresh and the attributes tab
// read the member, not the argument.
void EmployeeInfoUI::SetData(EmployeeData* record) {
    employeeData = record;
    RefreshPanel();
    OnAttrTabClicked();
    TryGuide();
    RefreshRedDot();
}

void EmployeeInfoUI::RefreshRedDot() {
    SetShown(Img_ClothRed, employeeData && EmployeeManager::HasNewSkin(employeeData->id));
}

// Hidden slots are left out, so a cost left over from an earlier step is neither checked nor paid.
std::vector<ConsumeItem*> EmployeeInfoUI::ShownCosts() const {
    std::vector<ConsumeItem*> out;
    for (const auto& c : costs)
        if (c && c->gameObject()->activeSelf()) out.push_back(c.get());
    return out;
}

void EmployeeInfoUI::RefreshPanel() {
    EmployeeData* e = employeeData;
    // Without a record or its config row, the screen keeps what it showed before.
    if (!e || !e->cfg) return;
    const Configs::EmployeeItem& row = *e->cfg;
    if (Img_Icon) Loader().SetSpriteIcon(Img_Icon.get(), row.iconSquare, nullptr, false);
    StandEmployeeIn(figure, Trans_Figure.get(), e->id, kFigureAnim, kFigureScale);
    SetText(Txt_Name, Configs::TranslateLanguage(row.name));
    SetText(Txt_Type, Configs::TranslateLanguage(row.typeText));
    SetText(Txt_Desc, Configs::TranslateLanguage(row.desc));
    SetText(Txt_Work, Configs::TranslateLanguage(row.workDesc));
    EmployeeInfoTexts t = DescribeEmployee(*e);
    SetText(Txt_Score, t.score);
    SetText(Txt_Attr, t.attribute);
    SetText(Txt_Skill, t.skill);
    if (e->cfgAttribute) SetText(Txt_AttrName, Configs::TranslateLanguage(e->cfgAttribute->name));
    SetSkillIcon(Loader(), Img_AttrIcon.get(), e->cfgAttribute);
    if (e->cfgSkill) {
        SetText(Txt_SkillName, Configs::TranslateLanguage(e->cfgSkill->name));
        SetText(Txt_SkillName2, Configs::TranslateLanguage(e->cfgSkill->name));
        // The skill's explanation has lettered placeholders, filled from the same numbers the
        // chance is read from.
        SetText(Txt_SkillExplain, LanguageAdapter(Configs::TranslateLanguage(e->cfgSkill->tips), e->cfgSkill->num));
    }
    SetSkillIcon(Loader(), Img_SkillIcon.get(), e->cfgSkill);
    SetText(Txt_NextScore, t.nextScore);
    SetText(Txt_NextAttr, t.nextAttribute);
    SetText(Txt_NextSkill, t.nextSkill);
    SetText(Txt_StarProgress, t.starProgress);
    if (engine::Image* bar = Img_StarProgress.get()) bar->fillAmount = t.progress;
    if (StarLevel* stars = starLevel.get()) stars->SetData(e->level, false);
    // The lock pictures follow the system's state, but the upgrade button does not: it is shown
    // below the maximum even while locked, which is why the click handler tests the system again.
    const bool open = ApproachManager::instance()->IsOpen(kUpgradeSystem, false);
    SetShown(Img_Lock, !open);
    SetShown(Img_Unlock, open);
    SetShown(Btn_Upgrade.get(), t.upgradeShown);
    SetShown(Btn_Max.get(), !t.upgradeShown);
    SetText(Txt_Upgrade, t.upgradeText);
    // At the maximum the slots receive an empty list instead of a next step's costs.
    staff_ui::FillCostSlots(costs, t.upgradeShown ? NextStepCosts(*e, costs.size()) : std::vector<EmployeeCost>{});
}

void EmployeeInfoUI::OnUpgradeClicked() {
    EmployeeData* e = employeeData;
    if (!e) return;
    if (!ApproachManager::instance()->IsOpen(kUpgradeSystem, true)) return;
    if (e->isMaxLevel()) {
        UIManager::ShowMessage(kMax);
        return;
    }
    // One list serves both the check and the payment. The whole list is checked before anything is
    // consumed, so when the first cost is covered and the second is short, nothing is taken.
    std::vector<ConsumeItem*> shown = ShownCosts();
    for (ConsumeItem* c : shown) {
        if (c->CanAfford()) continue;
        // Only the first short item is reported, with its popup, and the upgrade stops there.
        UIManager::ShowMessage(ShortCostText(c->id));
        ShowItemPopUp(c->item);
        return;
    }
    // Payment comes before the upgrade and the refresh, because RefreshPanel fills these same
    // slots with the price of the following step.
    for (ConsumeItem* c : shown) c->Consume(eOtherSource::EmployeeUpgraade);
    // The callback holds its own copy of the id, so it depends on neither this screen nor the
    // record pointer if it runs later; the popup looks the record up itself.
    const std::string id = e->id;
    EmployeeManager::instance()->UpgradeEmployeeLevel(id);
    UIManager::Show<EmployeeUpgradeUI>(eUIType::EmployeeUpgradeUI, [id](EmployeeUpgradeUI* ui) {
        if (ui) ui->SetData(id);
    });
    RefreshPanel();
    EventManager::Dispatch(EventRefreshEmployeeItem());
}

void EmployeeInfoUI::OnMaxClicked() {
    if (employeeData && employeeData->isMaxLevel()) UIManager::ShowMessage(kMax);
}

void EmployeeInfoUI::OnExplainClicked() {
    SetShown(Img_Mask, true);
    SetShown(Trans_EmployeeSkillExplain, true);
}

void EmployeeInfoUI::HideExplain() {
    SetShown(Img_Mask, false);
    SetShown(Trans_EmployeeSkillExplain, false);
}

// Makes the attributes tab the visible one. SetData calls this too, so the screen opens on this
// tab even if the clothes were showing before.
void EmployeeInfoUI::OnAttrTabClicked() {
    SetShown(Trans_AttrPanel, true);
    SetShown(clothPanel.get(), false);
    // The clothes tab may have changed what the employee wears.
    if (employeeData) StandEmployeeIn(figure, Trans_Figure.get(), employeeData->id, kFigureAnim, kFigureScale);
    if (Btn_AttrTab && Btn_AttrTab->targetGraphic) Btn_AttrTab->targetGraphic->color = engine::Color::FromBytes(240, 150, 40);
    if (Btn_ClothTab && Btn_ClothTab->targetGraphic) Btn_ClothTab->targetGraphic->color = engine::Color::FromBytes(200, 180, 150);
}

void EmployeeInfoUI::OnClothTabClicked() {
    if (!employeeData) return;
    // This test comes before anything is hidden, so a refused click leaves the attributes tab as
    // it was.
    if (PlayerData::data().sceneLevel() < 2) {
        UIManager::ShowMessage(kClothesLocked);
        return;
    }
    SetShown(Trans_AttrPanel, false);
    // The panel is created on the first visit and reused afterwards. Without its own root it is
    // placed directly under the screen.
    if (!clothPanel) {
        engine::Transform* root = Trans_ClothRoot ? Trans_ClothRoot->transform() : transform();
        if (engine::GameObject* go = engine::Templates::Instantiate(EmployeeClothPanel::kTemplate, root))
            clothPanel = go->GetComponent<EmployeeClothPanel>();
    }
    EmployeeClothPanel* panel = clothPanel.get();
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    if (Btn_AttrTab && Btn_AttrTab->targetGraphic) Btn_AttrTab->targetGraphic->color = engine::Color::FromBytes(200, 180, 150);
    if (Btn_ClothTab && Btn_ClothTab->targetGraphic) Btn_ClothTab->targetGraphic->color = engine::Color::FromBytes(240, 150, 40);
    // Each visit starts from the entry the employee wears now, not from the one previewed last
    // time.
    panel->SetDataFocus(employeeData, employeeData->curSkin());
}

// The tutorial runs once per save, from the first opening after the store has passed level 1.
void EmployeeInfoUI::TryGuide() {
    if (PlayerData::data().sceneLevel() <= 1 || PlayerData::data().sensitiveData->newEmployeeHasGuide) return;
    // The hole's designed place and size are saved before the first step moves it, because the
    // second step puts it back there.
    if (engine::RectTransform* hole = Img_GuideHole.get()) {
        guideHolePos = hole->anchoredPosition();
        guideHoleSize = hole->sizeDelta();
    }
    SetShown(Trans_Guide, true);
    SetShown(Img_GuideBlocker, true);
    SetShown(Btn_GuideNext.get(), false);
    // The saved place is the fallback when the button or the hole is absent.
    engine::Vector2 at = guideHolePos;
    if (Btn_Upgrade && Img_GuideHole) {
        // The upgrade button's place in the guide layer's frame: both sit on the screen's canvas.
        engine::Vector3 world = Btn_Upgrade->transform()->position();
        engine::Transform* parent = Img_GuideHole->transform()->parent();
        engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
        at = {local.x, local.y};
    }
    ShowGuideText("Guide_601", at, {kGuideHoleW, kGuideHoleH}, false);
}

// Clicks are ignored from here until the text has been printed, through both the half-second wait
// and the typing. The screen may close meanwhile, so the callbacks hold a reference and test it
// again each time they run.
void EmployeeInfoUI::ShowGuideText(const std::string& key, engine::Vector2 pos, engine::Vector2 size, bool last) {
    guideAccept = false;
    engine::Ref<EmployeeInfoUI> self(this);
    guideDelay_.DoDelayCall(0.5f, [self, key, pos, size, last] {
        EmployeeInfoUI* s = self.get();
        if (!s) return;
        if (engine::RectTransform* hole = s->Img_GuideHole.get()) {
            hole->SetAnchoredPosition(pos);
            hole->SetSizeDelta(size);
            // The hole starts at five times its size and shrinks to normal in a quarter of a
            // second, drawing the eye to the spot. An older tween is killed first so that two do
            // not set the scale at once.
            hole->transform()->localScale = {5, 5, 1};
            if (s->holeTween_.IsActive()) s->holeTween_.Kill();
            s->holeTween_ = engine::Tweens::Scale(hole->transform(), 1.0f, 0.25f);
        }
        SetShown(s->Btn_GuideNext.get(), true);
        // Runs when the text is complete: the next click is accepted, and after the last text the
        // blocker goes away.
        auto done = [self, last] {
            EmployeeInfoUI* me = self.get();
            if (!me) return;
            me->guideAccept = true;
            if (last) SetShown(me->Img_GuideBlocker, false);
        };
        // Without a label there is nothing to print, so the step completes at once; otherwise
        // `guideAccept` would stay false and the guide could not go on.
        if (TextExt* label = s->Txt_Guide.get())
            TypeTextComponentUtility::Print(label, Configs::TranslateLanguage(key), 0.05f, done);
        else
            done();
    });
}

void EmployeeInfoUI::OnGuideNextClicked() {
    if (!guideAccept) return;
    // Cleared immediately, so a second quick click cannot skip the coming step.
    guideAccept = false;
    SetShown(Btn_GuideNext.get(), false);
    auto& sensitive = *PlayerData::data().sensitiveData;
    // The saved flag also tells the two clicks apart. The first finds it false, starts the second
    // text and sets it; the second finds it true and closes the guide. It must therefore be set
    // after this test.
    if (sensitive.newEmployeeHasGuide) {
        // The second text was read: nothing of the guide stays over the screen.
        SetShown(Trans_Guide, false);
        return;
    }
    ShowGuideText("Guide_602", guideHolePos, guideHoleSize, true);
    // Saved as soon as the second text is requested, so a player who leaves before reading it does
    // not get the guide again.
    sensitive.newEmployeeHasGuide = true;
    PlayerData::Save();
}

// ---- the result popup ----

void EmployeeUpgradeUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, Btn_Close.get(), &EmployeeUpgradeUI::OnCloseClicked);
}

void EmployeeUpgradeUI::OnTeardown() {
    // `showFigure_` was handed to the figure's loading, so it is cleared before the figure is
    // destroyed.
    showFigure_.Clear();
    if (progressTween_.IsActive()) progressTween_.Kill();
    if (engine::GameObject* g = figure.get() ? figure->gameObject() : nullptr) engine::Object::Destroy(g);
    UIBase::OnTeardown();
}

// The sound plays even when the id has no record; in that case the popup's contents are left as
// they are.
void EmployeeUpgradeUI::SetData(const std::string& id) {
    employeeId = id;
    AudioManager::PlaySound(AudioNames::audio_common_LvUp);
    EmployeeData* e = EmployeeManager::GetEmployeeData(id);
    if (!e) return;
    // Remembered for closing, so the decision there rests on the step this popup announced, even
    // if the record has moved on.
    shownSmallLevel = e->smallLevel;
    EmployeeUpgradeTexts t = DescribeUpgrade(*e);
    // The step and star parts exclude each other. Step 2 shows the progress bar, filling to 0.5,
    // and hides the stars; step 0 shows the stars and hides the bar.
    SetShown(Img_LevelUpBg, t.levelUp);
    SetShown(Img_StarUpBg, !t.levelUp);
    SetShown(Trans_Progress, t.levelUp);
    SetShown(starLevel.get(), !t.levelUp);
    if (t.levelUp) {
        SetText(Txt_Progress, t.progress);
        if (engine::Image* bar = Img_Progress.get()) {
            // The bar restarts from empty and fills in half a second. Killing the previous tween
            // keeps a repeated SetData from having two of them drive the same bar.
            bar->fillAmount = 0;
            if (progressTween_.IsActive()) progressTween_.Kill();
            progressTween_ = engine::UITweens::FillAmount(bar, t.progressTo, 0.5f);
        }
    }
    // The earlier figure is removed first, so filling the popup again does not leave two figures
    // standing.
    if (engine::GameObject* old = figure.get() ? figure->gameObject() : nullptr) engine::Object::Destroy(old);
    // The figure hangs under the light and needs it: without the light none is loaded. Its feet
    // are 200 below the light's centre, at double scale.
    if (engine::RectTransform* light = Img_Light.get())
        figure = LoadEmployeeFigure({id + "_UI", "", kFigureAnim, {0, -200}, 2.0f}, EmployeeLook(id, WornClothes(id)),
                                    light->transform(), showFigure_);
    if (StarLevel* stars = starLevel.get()) stars->SetData(e->level, true);
    SetText(Txt_OldScore, t.oldScore);
    SetText(Txt_OldAttr, t.oldAttribute);
    SetText(Txt_OldSkill, t.oldSkill);
    SetText(Txt_ScoreGain, t.scoreGain);
    SetText(Txt_AttrGain, t.attributeGain);
    SetText(Txt_SkillGain, t.skillGain);
    if (e->cfgAttribute) SetText(Txt_AttrName, Configs::TranslateLanguage(e->cfgAttribute->name));
    if (e->cfgSkill) SetText(Txt_SkillName, Configs::TranslateLanguage(e->cfgSkill->name));
    SetSkillIcon(Loader(), Img_AttrIcon.get(), e->cfgAttribute);
    SetSkillIcon(Loader(), Img_SkillIcon.get(), e->cfgSkill);
    SetShown(Trans_Skill, t.skillShown);
    SetText(Txt_Title, t.title);
}

void EmployeeUpgradeUI::OnCloseClicked() {
    // The gift pack refresh is requested before the popup closes, and only when the remembered
    // step was 4 or more.
    if (shownSmallLevel >= 4) refreshShopGiftPack(2, 9, nullptr);
    Close();
}

}  // namespace Tolmek_HotFix
