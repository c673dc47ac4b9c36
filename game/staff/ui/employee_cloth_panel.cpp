/*
 * Drives an employee's wardrobe: a row of clothes cards, a preview with figure, level, bonus and
 * buttons, and the popup shown after an upgrade. A card acts on its own skin entry and then asks
 * the shown panel, if there is one, to refresh the cards and preview it. The panel keeps the entry
 * under view in previewSkin, which ShowCloth and RenderAttr read, so it has to be set before
 * either draws. Buying and upgrading test the price first, then take it, change the entry and save
 * the record.
 */
#include "game/staff/ui/staff_ui_kit.h"
#include "game/staff/ui/employee_cloth_panel.h"

#include <charconv>
#include <memory>

#include "engine/anim/skeleton_data.h"
#include "engine/core/text_format.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/game_item_base.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/events/red_dot_manager.h"
#include "game/managers/item_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui/employee_figure.h"
#include "game/staff/ui/employee_info_ui.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/rows/star_level.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

using staff_ui::SetShown;
using staff_ui::SetText;

namespace {

using engine::FormatFloat;

constexpr const char* kDiamond = "1002";
constexpr const char* kSkillAtlas = "EmployeeSkillAtlas";


// Clearing the material matters as much as setting it, since the same image is drawn again after a
// level-up; without it an unlocked picture would stay grey.
void SetPic(LoaderBase& loader, const engine::Ref<engine::Image>& image, const Configs::EmployeeClothesItem* row, bool grey) {
    engine::Image* img = image.get();
    if (!img || !row) return;
    loader.SetSpriteIcon(img, row->show_pic, nullptr, false);
    img->material = grey ? engine::Material::Grey() : nullptr;
}

using Pics = std::array<engine::Ref<engine::Image>, 3>;
using Marks = std::array<engine::Ref<engine::GameObject>, 3>;

// The three level pictures of a clothes set at `level`: each greyed and locked above the level (one
// picture, greyed: the loader shows a picture again once its sprite is in), marks lit up to it.
void RenderLevels(LoaderBase& loader, const std::string& clothesId, int32_t level, const Pics& pics, const Pics& greys,
                  const Marks& locks, const Marks& marks) {
    // At level 1 picture 1 is in colour with its mark lit, and pictures 2 and 3 are grey and
    // locked; at level 0 or below all three are locked.
    for (int n = 1; n <= 3; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const bool locked = n == 1 ? level <= 0 : level < n;
        SetPic(loader, pics[i], ClothesLevelRow(clothesId, n), locked);
        SetShown(greys[i].get(), false);
        SetShown(locks[i], locked);
        SetShown(marks[i], n <= level);
    }
}

void ShowClothesExplain() {
    UIManager::Show<ExplainUI>(eUIType::ExplainUI, [](ExplainUI* ui) {
        if (ui) ui->SetData("功能介绍", "服装外观:", ClothesExplainText());
    });
}

// The text after the first colon: "7:50" gives "50", and a cost without a colon gives an empty
// text.
std::string CountPart(const std::string& cost) {
    size_t colon = cost.find(':');
    return colon == std::string::npos ? std::string() : cost.substr(colon + 1);
}

}  // namespace

// Returns a pointer into the config rows, or null for an unknown id or a level without a row, so
// callers have to test it.
const Configs::EmployeeClothesItem* ClothesLevelRow(const std::string& clothesId, int32_t level) {
    const auto* rows = Configs::Get_EmployeeClothes(clothesId);
    if (!rows) return nullptr;
    for (const auto& r : *rows)
        if (r.level == level) return &r;
    return nullptr;
}

// Zero means not for sale. The whole text has to be a positive number: "60" gives 60, while "60x",
// "-5" or a value too large for 64 bits gives 0.
int64_t ClothesDiamondPrice(const Configs::EmployeeClothesItem* row) {
    if (!row || row->getType != "diamond") return 0;
    int64_t v = 0;
    const std::string& t = row->getTypeConst;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size() && v > 0 ? v : 0;
}

std::string ClothesExplainText() {
    return std::string("1、部分服装在进行改良升星之后，会解锁新的外观；") + "\n" + "2、已解锁的外观，可以随时进行切换使用哦~；" + "\n" +
           "3、部分服装在升至满星后，还会解锁专属动作呢！";
}

ClothesBonusTexts DescribeClothesBonus(const EmployeeSkinData& skin) {
    ClothesBonusTexts t;
    const Configs::EmployeeClothesItem* cfg = skin.cfg;
    const bool walk = cfg && cfg->skillType == 3;
    t.name = walk ? "行走速度" : "烹饪速度";
    t.icon = walk ? "employee_icon_skill_2" : "employee_icon_skill_3";
    t.value = "+" + FormatFloat(cfg ? cfg->skillNum : 0) + "%";
    t.nextShown = skin.level != 3;
    if (t.nextShown) {
        // The text gives the next star's full bonus, not the difference to the present one; a
        // missing row shows as 0.
        const Configs::EmployeeClothesItem* next = ClothesLevelRow(skin.id, skin.level + 1);
        t.nextValue = "下一星：+" + FormatFloat(next ? next->skillNum : 0) + "%";
        t.nextLook = "下一星：解锁" + std::to_string(skin.level + 1) + "星外观";
    }
    return t;
}

// Nothing here removes an earlier figure from the parent, so a caller destroys its old one first.
engine::SkeletonGraphic* LoadClothesFigure(const std::string& id, const Configs::EmployeeClothesItem* row,
                                           engine::Transform* parent, engine::Vector2 feet, float scale) {
    if (!row) return nullptr;
    return ShowEmployeeFigure({row->path, row->skin, row->show_anim, feet, scale}, EmployeeLook(id, row), parent);
}

// ---- a clothes card ----

void EmployeeWearItem::AddListners() {
    MainMonoBase::AddListners();
    OnClicks<EmployeeWearItem>(this, {{Btn_Preview.get(), &EmployeeWearItem::OnPreviewClicked},
                                      {Btn_Change.get(), &EmployeeWearItem::OnChangeClicked},
                                      {Btn_Unlocked.get(), &EmployeeWearItem::OnUnlockedClicked}});
    if (ButtonExt* b = Btn_Selected.get()) b->AddClickListner([] {}, 0.2f);
}

// A null entry makes the card an empty slot. The card keeps bare pointers, so the record and its
// skin entries have to stay in place while the card lives.
void EmployeeWearItem::SetData(EmployeeData* record, EmployeeSkinData* entry) {
    employeeData = record;
    skin = entry;
    isEmpty = entry == nullptr;
    Refresh();
}

void EmployeeWearItem::Refresh() {
    // Everything is hidden first and the fitting button shown afterwards, so a card that was
    // locked before does not keep its price or unlock button once bought.
    SetShown(Btn_Change.get(), false);
    SetShown(Btn_Selected.get(), false);
    SetShown(Btn_Unlocked.get(), false);
    SetShown(price.get(), false);
    SetShown(Trans_Empty, isEmpty);
    SetShown(Img_Pic.get(), !isEmpty);
    SetShown(Btn_Preview.get(), !isEmpty);
    if (isEmpty || !skin || !employeeData) {
        SetShown(Img_RedDot, false);
        return;
    }
    if (Img_Pic && skin->cfg) Loader().SetSpriteIcon(Img_Pic.get(), skin->cfg->show_pic, nullptr, false);
    if (skin->unlock) {
        SetShown(employeeData->skinId == skin->id ? Btn_Selected.get() : Btn_Change.get(), true);
    } else {
        const Configs::EmployeeClothesItem* cfg = skin->cfg;
        SetText(Txt_GetHint, cfg ? Configs::TranslateLanguage(cfg->getTypeBtnText) : std::string());
        const bool diamond = cfg && cfg->getType == "diamond";
        SetShown(Txt_GetHint.get(), !diamond);
        // Diamond clothes show the price in place of the hint; a price that does not parse comes
        // out as 0 here, and BuyWithDiamonds then refuses the sale.
        if (diamond) staff_ui::FillCostSlots({price}, {{kDiamond, ClothesDiamondPrice(cfg)}});
        SetShown(Btn_Unlocked.get(), true);
    }
    SetShown(Img_RedDot, skin->unlock && !skin->hasRead);
}

void EmployeeWearItem::SetHighlight(bool on) { SetShown(Img_Selected, on); }

void EmployeeWearItem::ClearRedDot() {
    // Returns before the save when there is nothing to clear, so repeated previews do not write
    // the record again. Locked clothes are not marked as read, so looking at them early does not
    // use up the dot they get on unlock.
    if (!skin || !employeeData || !skin->unlock || skin->hasRead) return;
    skin->hasRead = true;
    employeeData->Save();
    SetShown(Img_RedDot, false);
    RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::EmployeeSkin);
}

namespace {
EmployeeClothPanel* ShownPanel() {
    if (!UIManager::IsActive(eUIType::EmployeeInfoUI)) return nullptr;
    auto* info = UIManager::GetShowInstance<EmployeeInfoUI>(eUIType::EmployeeInfoUI);
    return info ? info->clothPanel.get() : nullptr;
}
}  // namespace

void EmployeeWearItem::OnPreviewClicked() {
    if (isEmpty) return;
    if (EmployeeClothPanel* panel = ShownPanel()) panel->PreviewEmployeeWearItem(this);
    ClearRedDot();
}

void EmployeeWearItem::OnChangeClicked() {
    if (!skin || !employeeData || !skin->unlock) return;
    employeeData->ChangeSkin(*skin);
    ShowChanged();
}

void EmployeeWearItem::ShowChanged() {
    if (EmployeeClothPanel* panel = ShownPanel()) {
        // Every card is refreshed, since the set worn before has to swap its selected button for
        // the change button.
        panel->RefreshCards();
        panel->PreviewEmployeeWearItem(this);
    } else {
        Refresh();
    }
    ClearRedDot();
    EventManager::Dispatch(EventRefreshEmployeeItem());  // the list's cards show the new clothes
}

void EmployeeWearItem::OnUnlockedClicked() {
    if (!skin || !employeeData || skin->unlock || !skin->cfg) return;
    if (skin->cfg->getType == "gamePass") {
        EmployeeClothPanel::ObtainByPass(*skin);
        return;
    }
    if (skin->cfg->getType == "diamond" && EmployeeClothPanel::BuyWithDiamonds(*employeeData, *skin)) ShowChanged();
}

// ---- the panel ----

void EmployeeClothPanel::AddListners() {
    MainMonoBase::AddListners();
    OnClicks<EmployeeClothPanel>(this, {{Btn_Upgrade.get(), &EmployeeClothPanel::OnUpgradeClicked},
                                        {Btn_Max.get(), &EmployeeClothPanel::OnMaxClicked},
                                        {Btn_ComingSoon.get(), &EmployeeClothPanel::OnComingSoonClicked},
                                        {Btn_Go.get(), &EmployeeClothPanel::OnGoClicked},
                                        {Btn_Explain.get(), &EmployeeClothPanel::OnExplainClicked}});
    engine::Ref<EmployeeClothPanel> self(this);
    // The listener tests its Ref before use, as a click may come when the panel is gone. n runs
    // from 0 to 2 and the handler gets levels 1 to 3.
    for (int n = 0; n < 3; ++n)
        if (ButtonExt* b = Btn_Levels[static_cast<size_t>(n)].get())
            b->AddClickListner([self, n] {
                if (EmployeeClothPanel* s = self.get()) s->OnLevelClicked(n + 1);
            }, 0.2f);
}

void EmployeeClothPanel::OnTeardown() {
    afterUpgrade_.Clear();
    MainMonoBase::OnTeardown();
}

void EmployeeClothPanel::BuildCards() {
    if (!cards.empty() || !employeeData || !Trans_Cards) return;
    engine::Transform* row = Trans_Cards->transform();
    // At least kCards cards are asked for; the ones past the employee's skins get a null entry and
    // show as empty slots.
    const size_t n = std::max<size_t>(employeeData->skins.size(), kCards);
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* go = engine::Templates::Instantiate(EmployeeWearItem::kTemplate, row);
        auto* card = go ? go->GetComponent<EmployeeWearItem>() : nullptr;
        if (!card) continue;
        card->SetData(employeeData, i < employeeData->skins.size() ? &employeeData->skins[i] : nullptr);
        cards.emplace_back(card);
    }
}

void EmployeeClothPanel::RefreshCards() {
    for (auto& c : cards)
        if (c) c->Refresh();
}

// The test on entry keeps a null from matching an empty card, whose skin is null too.
EmployeeWearItem* EmployeeClothPanel::CardOf(const EmployeeSkinData* entry) const {
    for (const auto& c : cards)
        if (c && c->skin == entry && entry) return c.get();
    return nullptr;
}

void EmployeeClothPanel::SetDataFocus(EmployeeData* record, EmployeeSkinData* entry) {
    employeeData = record;
    BuildCards();
    RefreshCards();
    // The lookup needs the cards built above. An entry without a card, or a null one, falls back
    // to the first card.
    EmployeeWearItem* card = CardOf(entry);
    if (!card && !cards.empty()) card = cards.front().get();
    if (!card) return;
    PreviewEmployeeWearItem(card);
    card->ClearRedDot();
}

// Draws the look being worn, or the entry's own row when none is set. A null entry clears
// previewSkin, which makes ShowCloth and RenderAttr return at once.
void EmployeeClothPanel::SetData(EmployeeData* record, EmployeeSkinData* entry) {
    employeeData = record;
    previewSkin = entry;
    if (!entry) return;
    ShowCloth(entry->wearCfg ? entry->wearCfg : entry->cfg);
    BuildCards();
    RenderAttr();
}

void EmployeeClothPanel::PreviewEmployeeWearItem(EmployeeWearItem* card) {
    SetShown(Trans_LevelTip, false);
    for (auto& c : cards)
        if (c) c->SetHighlight(c.get() == card);
    // An empty card takes the highlight but leaves the former clothes in view.
    if (card && card->skin) SetData(employeeData, card->skin);
}

// The buttons follow the state of previewSkin while the texts and figure follow row, so another
// level can be viewed without changing what is offered. One of the four buttons shows at a time:
// go when locked; otherwise coming soon if the next level is closed, max at the top, or upgrade.
void EmployeeClothPanel::ShowCloth(const Configs::EmployeeClothesItem* row) {
    EmployeeSkinData* s = previewSkin;
    if (!s) return;
    const bool top = s->level == 3 || !s->nextCfg;
    if (s->unlock) {
        SetShown(Btn_Go.get(), false);
        if (s->nextCfg && !s->nextCfg->upOpen) {
            SetShown(Btn_ComingSoon.get(), true);
            SetShown(Btn_Max.get(), false);
        } else {
            SetShown(Btn_ComingSoon.get(), false);
            SetShown(Btn_Max.get(), top);
        }
        SetShown(Btn_Upgrade.get(), !top && s->nextCfg && s->nextCfg->upOpen);
    } else {
        // Clothes not owned yet cannot be upgraded: only the way to obtain them is offered.
        SetShown(Btn_Go.get(), true);
        SetShown(Btn_Upgrade.get(), false);
        SetShown(Btn_Max.get(), false);
        SetShown(Btn_ComingSoon.get(), false);
    }
    // A null row stops here, after the buttons are set, and leaves the former texts and figure.
    if (!row) return;
    SetText(Txt_Desc, Configs::TranslateLanguage(row->info));
    SetText(Txt_Title, Configs::TranslateLanguage(row->name));
    if (engine::GameObject* old = figure.get() ? figure->gameObject() : nullptr) engine::Object::Destroy(old);
    figure = nullptr;
    if (engine::RectTransform* area = Trans_Preview.get(); area && employeeData)
        figure = LoadClothesFigure(employeeData->id, row, area->transform(), kPreviewFeet, kPreviewScale);
}

void EmployeeClothPanel::RenderAttr() {
    EmployeeSkinData* s = previewSkin;
    if (!s) return;
    RenderLevels(Loader(), s->id, s->level, Img_LevelPics, Img_LevelGreys, Img_LevelLocks, Img_LevelMarks);
    for (int n = 1; n <= 3; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        SetShown(Img_LevelSelected[i], s->previewLevel == n);
        SetShown(Img_Stars[i], n <= s->level);
    }
    // The price of the next step is stored on the present level's row. Without a next row the text
    // is left alone, as the upgrade button is hidden then.
    if (s->nextCfg && s->cfg) SetText(Txt_Price, CountPart(s->cfg->lvUpCost));
    ClothesBonusTexts t = DescribeClothesBonus(*s);
    SetText(Txt_BonusName, t.name);
    if (Img_BonusIcon) Loader().GetSpriteAtlas(Img_BonusIcon.get(), kSkillAtlas, t.icon);
    SetText(Txt_Bonus, t.value);
    SetShown(Trans_Next, t.nextShown);
    SetText(Txt_NextBonus, t.nextValue);
    SetText(Txt_NextLook, t.nextLook);
}

void EmployeeClothPanel::SetLevelTip(const std::string& text) {
    SetShown(Trans_LevelTip, true);
    SetText(Txt_LevelTip, text);
}

// A level not yet reached can be viewed but not worn. At level 2, a click on 3 shows the tip and
// the look; a click on 1 puts that look on if the employee wears this set, and otherwise only
// shows it.
void EmployeeClothPanel::OnLevelClicked(int n) {
    EmployeeSkinData* s = previewSkin;
    if (!s || !employeeData) return;
    const Configs::EmployeeClothesItem* row = ClothesLevelRow(s->id, n);
    if (!row || !row->upOpen) {
        UIManager::ShowMessage("该服装改良即将开放");
        SetLevelTip("该服装改良即将开放！");
        return;
    }
    if (s->level < n)
        SetLevelTip(std::to_string(n) + "星解锁该外观！");
    else
        SetShown(Trans_LevelTip, false);
    s->previewLevel = n;
    if (s->level >= n && employeeData->curSkin() == s) {
        s->Wear(n);
        employeeData->Save();
    }
    RenderAttr();
    ShowCloth(row);
}

void EmployeeClothPanel::OnUpgradeClicked() {
    EmployeeSkinData* s = previewSkin;
    EmployeeData* record = employeeData;
    if (!s || !record || !s->unlock || !s->cfg || !s->nextCfg) return;
    std::unique_ptr<GameItemBase> cost = ItemManager::instance()->GetGameItemByString(s->cfg->lvUpCost);
    if (!cost) return;
    GameItemBase* held = ItemManager::instance()->GetItemData(cost->id, false);
    // The price is tested in full before anything changes, so a refusal leaves items, level and
    // record untouched.
    if (!held || held->count.Get() < cost->count.Get()) {
        staff_ui::ShowShortOf("资源不足", cost->id, cost->count.Get());
        return;
    }
    held->Add(-cost->count.Get());
    // LevelUp comes before the look, which is set from the new level, and the save comes last so
    // that it holds the whole step.
    s->LevelUp();
    record->SetSpeed();
    if (record->curSkin() == s) {
        s->Wear(s->level);
    } else {
        // Clothes in the wardrobe change their look without dressing the body in them.
        s->wearLevel = s->level;
        s->SetConfig();
    }
    s->previewLevel = s->level;
    record->Save();
    engine::Ref<EmployeeClothPanel> self(this);
    // The panel may be gone or show other clothes by the time this runs, so it draws previewSkin
    // as it is then instead of the upgraded entry.
    afterUpgrade_.DoDelayCall(kRefreshAfterUpgrade, [self] {
        EmployeeClothPanel* p = self.get();
        if (!p || !p->previewSkin) return;
        p->ShowCloth(p->previewSkin->wearCfg);
        p->RenderAttr();
    });
    UIManager::Show<EmployeeSkinUpgradeUI>(eUIType::EmployeeSkinUpgradeUI, [record, s](EmployeeSkinUpgradeUI* ui) {
        if (ui) ui->SetData(record, s);
    });
}

void EmployeeClothPanel::OnMaxClicked() { UIManager::ShowMessage("已满星"); }
void EmployeeClothPanel::OnComingSoonClicked() { UIManager::ShowMessage("改良即将开放"); }

void EmployeeClothPanel::OnGoClicked() {
    if (previewSkin) ObtainByPass(*previewSkin);
}

void EmployeeClothPanel::OnExplainClicked() { ShowClothesExplain(); }

void EmployeeClothPanel::ObtainByPass(const EmployeeSkinData& entry) {
    if (!entry.cfg) return;
    const std::string passId = entry.cfg->getTypeConst;
    // An unbound hook counts as having no pass, and the order of the two tests keeps it from being
    // called. The tip text is shown then and the window stays open.
    if (!ApproachHooks::hasGamePass.IsBound() || !ApproachHooks::hasGamePass(passId)) {
        UIManager::ShowMessage(Configs::TranslateLanguage(entry.cfg->getTypeTips));
        return;
    }
    ApproachHooks::openGamePass(passId);
    UIManager::Close(eUIType::EmployeeInfoUI);
}

bool EmployeeClothPanel::BuyWithDiamonds(EmployeeData& record, EmployeeSkinData& entry) {
    if (entry.unlock) return false;
    const int64_t cost = ClothesDiamondPrice(entry.cfg);
    // A price of 0 covers a row that is missing, not sold for diamonds or not a valid number, so
    // such clothes are not given away free.
    if (cost <= 0) {
        UIManager::ShowMessage("尚未开放");
        return false;
    }
    GameItemBase* diamonds = ItemManager::instance()->GetItemData(kDiamond, false);
    if (!diamonds || diamonds->count.Get() < cost) {
        staff_ui::ShowShortOf("钻石不足", kDiamond, cost);
        return false;
    }
    // The diamonds are taken and the set unlocked before the save; true is returned only after
    // that and is the card's sign to redraw.
    ItemManager::instance()->AddItem(eOtherSource::DiamondBuyStuff, kDiamond, -cost);
    EmployeeManager::instance()->UnlockSkin(entry.id);
    record.SetSpeed();
    record.Save();
    UIManager::ShowMessage("购买成功");
    return true;
}

// ---- the clothes upgrade popup ----

void EmployeeSkinUpgradeUI::AddListners() {
    UIBase::AddListners();
    OnClick<UIBase>(this, Btn_Close.get(), &UIBase::Close);
    if (ButtonExt* b = Btn_Explain.get()) b->AddClickListner(ShowClothesExplain, 0.2f);
}

void EmployeeSkinUpgradeUI::OnTeardown() {
    unlockClose_.Clear();
    if (engine::GameObject* g = figure.get() ? figure->gameObject() : nullptr) engine::Object::Destroy(g);
    UIBase::OnTeardown();
}

void EmployeeSkinUpgradeUI::SetData(EmployeeData* record, EmployeeSkinData* entry) {
    if (ButtonExt* b = Btn_Close.get()) {
        // Close stays off for kCloseLock; the Ref test covers a button that is gone before the
        // delay ends.
        b->SetInteractable(false);
        engine::Ref<ButtonExt> close(b);
        unlockClose_.DoDelayCall(kCloseLock, [close] {
            if (ButtonExt* c = close.get()) c->SetInteractable(true);
        });
    }
    AudioManager::PlaySound(AudioNames::audio_common_LvUp);
    EmployeeSkinData* s = entry ? entry : (record ? record->curSkin() : nullptr);
    if (!s) return;
    const int32_t L = s->level;
    if (engine::GameObject* old = figure.get() ? figure->gameObject() : nullptr) engine::Object::Destroy(old);
    if (Img_Light && record) figure = LoadClothesFigure(record->id, s->wearCfg, Img_Light->transform(), {0, -160}, 2.0f);
    if (StarLevel* stars = starLevel.get()) stars->SetData3(L, true);
    // The entry has already been levelled up, so L is the new level and L - 1 the old. With
    // bonuses of 5 and 8 the popup shows +5% and a gain of +3%; without an old row the whole bonus
    // counts as gain.
    const Configs::EmployeeClothesItem* before = ClothesLevelRow(s->id, L - 1);
    const float old = before ? before->skillNum : 0;
    const float now = s->cfg ? s->cfg->skillNum : 0;
    SetText(Txt_OldBonus, "+" + FormatFloat(old) + "%");
    SetText(Txt_Gain, "+" + FormatFloat(now - old) + "%");
    SetText(Txt_Look, "解锁" + std::to_string(L) + "星外观");
    ClothesBonusTexts t = DescribeClothesBonus(*s);
    SetText(Txt_BonusName, t.name);
    if (Img_BonusIcon) Loader().GetSpriteAtlas(Img_BonusIcon.get(), kSkillAtlas, t.icon);
    RenderLevels(Loader(), s->id, L, Img_LevelPics, Img_LevelGreys, Img_LevelLocks, Img_LevelMarks);
    // Only the arrow of the level just reached shows: at L = 2, the second.
    for (int n = 1; n <= 3; ++n) SetShown(Img_Arrows[static_cast<size_t>(n - 1)], n == L);
}

}  // namespace Tolmek_HotFix
