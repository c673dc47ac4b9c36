/*
 * Runs the decorating screen: its entry panel, the locked-area face, and a details face with slot
 * titles above decoration tiles. Choosing a title rebuilds the tiles of its slot and then selects
 * one of them. Selecting a tile moves the breathing highlight to the placed object or to a
 * temporary preview loaded for it. Titles, tiles and previews share curGroupType, curTitleItem,
 * curData and curBreathItem, so the group has to be set before the details are built. Purchases go
 * through the DecorationPurchase rules, and hooks installed at program start let other code reach
 * the screen without including it.
 */
#include "game/decoration/decoration_ui.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/decoration/decoration_scene.h"
#include "game/decoration/decoration_ui_kit.h"
#include "game/managers/item_manager.h"
#include "game/restaurant/camera_adapter.h"
#include "game/restaurant/camera_manager.h"
#include "game/restaurant/map_manager.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/counters/currency_items.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/button_select_switch.h"

namespace Tolmek_HotFix {

// Constant initialisation makes both hooks ready before any dynamic initialiser runs, so another
// source file can install its side at start-up whatever order the files are initialised in.
constinit engine::Hook<void()> DecorationUI::hideSides{"MainUI.HideSides"};
constinit engine::Hook<void()> DecorationUI::showSides{"MainUI.ShowSides"};

namespace {

// Item ids kept as text; compare them through std::string, since comparing the bare pointers would
// test addresses.
constexpr const char* kGold = "1001";
constexpr const char* kDiamond = "1002";

using decoration_ui::SetShown;

int32_t StoreLevel() { return PlayerData::data().sceneLevel(); }

// Any id other than gold reads the diamonds. A missing item counts as 0, so every price above zero
// is then out of reach.
int64_t Held(const char* id) {
    GameItemBase* item = std::string(id) == kGold ? ItemManager::instance()->goldItem()
                                                  : ItemManager::instance()->diamondItem();
    return item ? item->count.Get() : 0;
}

// "{0}", "{1}" of a text filled in.
std::string Fill(std::string text, const std::vector<std::string>& args) {
    // Each pass replaces just the first occurrence of its placeholder: "{0}+{1}" with "12" and "3"
    // becomes "12+3", while a second "{0}" would stay as it is. Placeholders without an argument
    // are left in the text.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string key = "{" + std::to_string(i) + "}";
        if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), args[i]);
    }
    return text;
}

// A float as its shortest plain text: 20 -> "20", 2.5 -> "2.5".
std::string FloatText(float v) {
    std::ostringstream s;
    // The stream's default format keeps six significant digits, so 2.3333333 comes out as 2.33333.
    s << v;
    return s.str();
}

// An item made just to carry an id and an amount to a price widget; nothing here adds it to what
// the player holds.
std::shared_ptr<GameItemBase> Price(const char* id, int64_t count) {
    std::shared_ptr<GameItemBase> item = GameItemBase::CreateNew(id, 0);
    item->count = count;
    return item;
}

void OfferItem(const std::string& id) {
    ShowItemPopUp(GameItemBase::CreateNew(id, 1));
}

// Gives null while the screen is closing, so hooked callers do not open a panel on a screen that
// is going away.
DecorationUI* ShownScreen() {
    if (!UIManager::IsActive(eUIType::DecorationUI)) return nullptr;
    auto* screen = dynamic_cast<DecorationUI*>(UIManager::GetShowInstance(eUIType::DecorationUI));
    return screen && !screen->isClosing() ? screen : nullptr;
}

// Does nothing when the record is null or its object did not load, so load callbacks may pass
// their result straight in.
void PlayPlacing(DecorationItemData* record) {
    if (MapItem* item = record ? record->mapItem.get() : nullptr) item->PlayAnim();
}

// The placed object of a record; a preview is any breathing object that is not it.
bool IsPreview(MapItem* item) { return item && (!item->data || item->data->mapItem.get() != item); }

}  // namespace

// ---- the rules ----

namespace DecorationPurchase {

// A level without a table row gives an empty name, and the texts built from it then show empty
// brackets.
std::string LevelName(int32_t level) {
    const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(level));
    return row ? Configs::TranslateLanguage(row->name) : std::string();
}

std::string AreaLevelRefusal(int32_t level) { return "需进阶至【" + LevelName(level) + "】"; }

// Decides whether a tile can be bought, without changing anything. The first failing test sets the
// refusal text: way of getting and level, then release, group, and money. An owned record comes
// back with neither pay nor a refusal, which the caller treats as a silent no.
TileVerdict CheckTile(const DecorationItemData& record) {
    TileVerdict v;
    const Configs::DecorationItemDataItem* cfg = record.cfg;
    if (!cfg || record.isUnlock) return v;  // nothing to buy: an owned decoration is never paid twice
    // Just decorations got by level can be bought here. The level test is strict, so with unlockLv
    // 3 a store at level 3 passes and one at level 2 is refused.
    if (cfg->getType != "level" || StoreLevel() < cfg->unlockLv) {
        v.refusal = Configs::TranslateLanguage(cfg->lockTips);
        return v;
    }
    if (!cfg->isOpen) {
        v.refusal = kComingSoon;
        return v;
    }
    if (!record.GroupUnlocked()) {
        v.refusal = kUnlockFirst + Configs::TranslateLanguage(cfg->groupType);
        return v;
    }
    // Anything not priced in gold is charged to diamonds. The wallet is set before the balance
    // test because the caller also needs it to offer the item that is short.
    v.wallet = cfg->costType == DecorationItemData::kCostGold ? kGold : kDiamond;
    // Holding exactly the price is enough. With a price of 200 and 150 gold, shortage is set, the
    // gold text becomes the refusal and pay stays unset.
    if (Held(v.wallet.c_str()) < cfg->price) {
        v.shortage = true;
        v.refusal = cfg->costType == DecorationItemData::kCostGold ? kGoldShort : kDiamondShort;
        return v;
    }
    v.pay = true;
    return v;
}

void Refuse(const std::string& what, const std::string& text) {
    engine::Debug::Log("装修未购买 " + what + ": " + text);
    UIManager::ShowMessage(text);
}

// Tests release, level and gold in that order, then takes the gold before running the unlock, so
// the unlock code already sees the reduced balance. Returns true once paid, even when no unlock
// function was given.
bool BuyArea(const Configs::DecorationAreaItem& area, const std::function<void()>& unlock) {
    if (!area.isOpen) {
        Refuse(area.id, kAreaComingSoon);
        return false;
    }
    if (StoreLevel() < area.unlockLv) {
        Refuse(area.id, AreaLevelRefusal(area.unlockLv));
        return false;
    }
    if (Held(kGold) < area.unlockCost) {
        Refuse(area.id, kGoldShort);
        OfferItem(kGold);
        return false;
    }
    // AddGold takes a signed amount, so a cost of 500 is passed as -500. A free area skips the
    // call and is still unlocked.
    if (area.unlockCost > 0) ItemManager::instance()->AddGold(eGoldSource::Decoration, -area.unlockCost);
    engine::Debug::Log("装修区域购买 " + area.id + " 1001x" + std::to_string(area.unlockCost));
    if (unlock) unlock();
    return true;
}

}  // namespace DecorationPurchase

// ---- a slot title ----

void DecorationGroupTitleItem::AddListners() {
    MainMonoBase::AddListners();
    OnClick(this, titleButton.get(), &DecorationGroupTitleItem::TitleButtonClicked);
}

// The null record means no particular decoration was asked for; the screen then picks the one in
// use, or the first of the slot.
void DecorationGroupTitleItem::TitleButtonClicked() {
    if (clicked) clicked(this, nullptr);
}

// Runs again when a title row is reused for another slot, so the old slot and callback must both
// be replaced.
void DecorationGroupTitleItem::SetData(const std::string& slotType, Clicked callback) {
    decType = slotType;
    clicked = std::move(callback);
    if (groupText) groupText->text(Configs::TranslateLanguage(slotType));
}

void DecorationGroupTitleItem::Selected(bool on) {
    if (ButtonExt* b = titleButton.get())
        if (ButtonSelectSwitch* look = b->ButtonSelectSwitch.get()) look->selected(on);
}

// ---- a decoration tile ----

void DecorationItemAdapter::AddListners() {
    MainMonoBase::AddListners();
    OnClicks<DecorationItemAdapter>(this, {{ChangeButton.get(), &DecorationItemAdapter::ChangeButtonClicked},
                                           {UnlockButton.get(), &DecorationItemAdapter::UnlockButtonClicked},
                                           {LockedButton.get(), &DecorationItemAdapter::LockedButtonClicked},
                                           {SelfButton.get(), &DecorationItemAdapter::SelfButtonClicked},
                                           {UnlockCantUseButton.get(), &DecorationItemAdapter::UnlockCantUseButtonClicked}});
}

// Tiles are reused, so this may replace an earlier record. Both the screen and the record must be
// set before RenderContent, which reads the record, and before any tap, which reads both.
void DecorationItemAdapter::SetData(DecorationUI* screen, DecorationItemData* record) {
    ui = screen;
    decorationData = record;
    RenderContent();
    if (record && record->cfg && icon) Loader().SetSpriteIcon(icon.get(), record->cfg->pic, nullptr, false);
}

void DecorationItemAdapter::Selected(bool on) {
    if (ButtonSelectSwitch* look = buttonSelectSwitch.get()) look->selected(on);
}

// Gives RenderContent a blank start: each of its branches only turns things on, so a button left
// from the previous state or record would otherwise stay visible.
void DecorationItemAdapter::HideAll() {
    SetShown(SelectGo, false);
    for (ButtonExt* b : {ChangeButton.get(), UnlockButton.get(), LockedButton.get(), UnlockCantUseButton.get()})
        SetShown(b, false);
}

// Shows the one state that fits the record, tested in order: in use, not released, not owned or
// group locked, then owned. Each early return keeps a later state from being shown as well.
void DecorationItemAdapter::RenderContent() {
    HideAll();
    DecorationItemData* d = decorationData;
    if (!d || !d->cfg) return;
    const auto& cfg = *d->cfg;
    // The price is filled in before the state is chosen, so it is right whichever button ends up
    // visible. A cost type that is neither gold nor diamonds leaves the widget as it was.
    if (ConsumeItem* price = consumeItem.get()) {
        if (cfg.costType == DecorationItemData::kCostGold)
            price->SetData(Price(kGold, cfg.price));
        else if (cfg.costType == DecorationItemData::kCostDiamond)
            price->SetData(Price(kDiamond, cfg.price));
    }
    if (textName) textName->text(Configs::TranslateLanguage(cfg.name));
    if (d->isUsing) {
        SetShown(SelectGo, true);
        return;
    }
    if (!cfg.isOpen) {
        if (LockedText) LockedText->text(DecorationPurchase::kComingSoon);
        SetShown(LockedButton.get(), true);
        return;
    }
    int32_t level = StoreLevel();
    bool groupUnlocked = d->GroupUnlocked();
    if (!d->isUnlock || !groupUnlocked) {
        // The unlock button depends on level alone. With the group still locked or the money short
        // it is shown all the same, and the tap gets its refusal from CheckTile.
        if (cfg.getType == "level" && level >= cfg.unlockLv) {
            SetShown(UnlockButton.get(), true);
        } else {
            if (LockedText) LockedText->text(Configs::TranslateLanguage(cfg.lockText));
            SetShown(LockedButton.get(), true);
        }
        return;
    }
    // An owned decoration can still be above the store's level. With unlockLv 5 at level 4 the
    // tile shows the cannot-use button; at level 5 it shows the change button instead.
    if (level < cfg.unlockLv) SetShown(UnlockCantUseButton.get(), true);
    SetShown(ChangeButton.get(), level >= cfg.unlockLv);
}

// Buys the decoration and places it at once. The order matters: pay, mark as owned, take the old
// decoration out of the slot, drop the preview, load the new object, and only then redraw the tile
// and the score texts from the changed record.
void DecorationItemAdapter::UnlockButtonClicked() {
    DecorationItemData* d = decorationData;
    if (!d || !d->cfg) return;
    // Checked again at the tap, since level, group or money may have changed after the tile was
    // drawn; the refusal path redraws the tile for the same reason.
    DecorationPurchase::TileVerdict v = DecorationPurchase::CheckTile(*d);
    if (!v.pay) {
        if (!v.refusal.empty()) DecorationPurchase::Refuse(d->id, v.refusal);
        if (v.shortage) OfferItem(v.wallet);
        RenderContent();
        return;
    }
    // Compares the text of the id, because wallet is a std::string. Both branches pass a negative
    // amount, so a price of 200 takes 200 away.
    if (v.wallet == kGold)
        ItemManager::instance()->AddGold(eGoldSource::Decoration, -d->cfg->price);
    else if (GameItemBase* diamonds = ItemManager::instance()->diamondItem())
        diamonds->Add(-static_cast<int64_t>(d->cfg->price), true);
    engine::Debug::Log("装饰购买 " + d->id + " " + v.wallet + "x" + std::to_string(d->cfg->price));
    d->Unlock();
    DecorationUI* screen = ui.get();
    if (screen) screen->ReleaseOld(d);
    const std::string slot = d->cfg->decType;
    // Looks through all the records rather than the visible tiles to see whether the slot still
    // has a decoration in use. The preview is dropped here only if it has none.
    bool slotInUse = std::any_of(DecorationManager::decorationItems().begin(), DecorationManager::decorationItems().end(),
                                 [&slot](const auto& r) { return r && r->cfg && r->cfg->decType == slot && r->isUsing; });
    if (screen && !slotInUse) screen->ClearBreahItem();
    LoadAndSelect();
    RenderContent();
    if (screen) screen->RenderOtherParts();
    AudioManager::PlaySound(AudioNames::audio_deco_use);
}

void DecorationItemAdapter::LoadAndSelect() {
    // The load may finish after the tile is gone, so the tile is held through a Ref and looked up
    // again in the callback. The placing animation plays either way, as it belongs to the record's
    // object.
    engine::Ref<DecorationItemAdapter> self(this);
    DecorationItemData* record = decorationData;
    record->Load([self, record](DecorationItemData* placed) {
        PlayPlacing(placed);
        // The tile may have been handed another record meanwhile.
        DecorationItemAdapter* tile = self.get();
        if (tile && tile->decorationData == record)
            if (DecorationUI* screen = tile->ui.get()) screen->SelectAndBreath(tile);
    });
}

// Swaps in a decoration already owned, so nothing is paid. The old one is released first, so that
// the slot does not hold two objects once the new one loads.
void DecorationItemAdapter::ChangeButtonClicked() {
    DecorationItemData* d = decorationData;
    if (!d || !d->cfg) return;
    if (DecorationUI* screen = ui.get()) {
        screen->ReleaseOld(d);
        screen->ClearBreahItem();  // its preview, if it was one: the placed object takes over
    }
    LoadAndSelect();
    RenderContent();
    AudioManager::PlaySound(AudioNames::audio_deco_use);
}

void DecorationItemAdapter::SelfButtonClicked() {
    if (DecorationUI* screen = ui.get()) screen->SelectAndBreath(this);
    AudioManager::PlaySound(AudioNames::audio_deco_use);
}

namespace {

// Explains a locked tile. If it is released and the level has been reached since it was drawn, no
// toast appears and only the click sound plays.
void LockedToast(const DecorationItemData* d, const std::string& tipsKey) {
    if (!d || !d->cfg) return;
    if (!d->cfg->isOpen)
        UIManager::ShowMessage(DecorationPurchase::kComingSoon);
    else if (d->cfg->getType != "level" || StoreLevel() < d->cfg->unlockLv)
        UIManager::ShowMessage(Configs::TranslateLanguage(tipsKey));
    AudioManager::PlaySound(AudioNames::audio_common_click);
}

}  // namespace

void DecorationItemAdapter::LockedButtonClicked() {
    if (decorationData && decorationData->cfg) LockedToast(decorationData, decorationData->cfg->lockTips);
}

void DecorationItemAdapter::UnlockCantUseButtonClicked() {
    if (decorationData && decorationData->cfg) LockedToast(decorationData, decorationData->cfg->lockTips2);
}

// ---- the screen ----

void DecorationUI::AddListners() {
    UIBase::AddListners();
    OnClicks<DecorationUI>(this, {{EntryClose.get(), &DecorationUI::Close},
                                  {DetailsClose.get(), &DecorationUI::DetailsCloseClicked},
                                  {UnlockButton.get(), &DecorationUI::UnlockButtonClicked},
                                  {ButtonChangeSuit.get(), &DecorationUI::ButtonChangeSuitClicked}});
}

// Opens in decorating mode with nothing selected and the entry panel in front. Each change made
// here to the mode, the locators, the side panels and the camera mask has its counterpart in
// Close.
void DecorationUI::Show() {
    UIBase::Show();
    curGroupType.clear();
    DecorationManager* m = DecorationManager::instance();
    m->IsEditorMode = true;
    m->Selected(nullptr);
    m->ShowGroupLocators();
    hideSides();
    CameraManager::instance()->SetSceneDecorationCullingMask();
    ShowEntryPanel();
    // The suit button appears from store level 3 on.
    SetShown(ButtonChangeSuit.get(), StoreLevel() > 2);
}

void DecorationUI::ShowEntryPanel() {
    SetShown(EntryPanel, true);
    SetShown(DetailsPanel, false);
}

// The guard lets the undoing run once, even if a second tap comes during the closing. It leaves
// decorating mode, sends the camera back to the active adapter's target and restores the mask, and
// the last step removes the preview and any highlight.
void DecorationUI::Close() {
    if (isClosing()) return;
    UIBase::Close();
    DecorationManager* m = DecorationManager::instance();
    m->IsEditorMode = false;
    CameraManager* camera = CameraManager::instance();
    if (CameraAdapterBase* adapter = camera->active()) camera->Focus(adapter->targetPos, kFocusSpeed);
    showSides();
    camera->SetSceneCullingMask();
    m->HideGroupLocators();
    ResetAllDecorations();
}

void DecorationUI::OnTeardown() {
    // Torn down without a close (a scene change): nothing stays hidden or half-shown.
    if (!isClosing() && DecorationManager::HasInstance()) DecorationManager::instance()->IsEditorMode = false;
    // Comes before the base teardown because a preview is released through the screen's own
    // Loader().
    ResetAllDecorations();
    UIBase::OnTeardown();
}

void DecorationUI::DetailsCloseClicked() {
    ResetAllDecorations();
    DecorationManager::instance()->Selected(nullptr);
    Close();
}

void DecorationUI::ButtonChangeSuitClicked() {
    UIManager::Show(eUIType::ThemeSuitUI);
    Close();
}

// curGroupType has to be set before ShowDetailsPanel, which collects its records by that field.
void DecorationUI::FocusLocator(DecorationGroupLocator* locator, const std::string& decorationId) {
    if (!locator) return;
    curGroupType = locator->groupType;
    ResetAllDecorations();
    ShowDetailsPanel(decorationId);
}

// Uses the curGroupType the caller has already set. An empty id selects the first slot title.
void DecorationUI::FocusGroupType(const std::string& decorationId) {
    ResetAllDecorations();
    ShowDetailsPanel(decorationId);
}

namespace {

// Finds the first standing sign whose area lists the group, passing over signs that are gone or
// have no configuration. Null means no sign holds the group.
DecorationAreaAdapter* SignOf(const std::string& groupType) {
    for (auto& sign : DecorationManager::instance()->lockedAreas)
        if (DecorationAreaAdapter* s = sign.get(); s && s->cfg &&
                                                   std::find(s->cfg->groupType.begin(), s->cfg->groupType.end(),
                                                             groupType) != s->cfg->groupType.end())
            return s;
    return nullptr;
}

// Holds the sign through a Ref because the action is kept until the unlock button is tapped; if
// the sign is destroyed before that, the action does nothing.
std::function<void()> UnlockOf(DecorationAreaAdapter* sign) {
    engine::Ref<DecorationAreaAdapter> ref(sign);
    return [ref] {
        if (DecorationAreaAdapter* s = ref.get()) s->UnlockClicked();
    };
}

}  // namespace

// Opens the details on one decoration, or the locked-area face when its group is still locked.
// Absent area data counts as locked.
void DecorationUI::FocusCorrItem(const std::string& decorationId) {
    const Configs::DecorationItemDataItem* row = Configs::Get_DecorationItemData(decorationId);
    if (!row) {
        LogError("装饰不存在 " + decorationId);
        return;
    }
    curGroupType = row->groupType;
    const auto& area = DecorationManager::areaData();
    if (area && area->IsGroupUnlocked(curGroupType)) {
        ResetAllDecorations();
        ShowDetailsPanel(decorationId);
        return;
    }
    UIManager::ShowMessage(DecorationPurchase::kUnlockFirst + Configs::TranslateLanguage(curGroupType));
    // A group no sign holds stays on the entry panel: the toast says what is missing.
    if (DecorationAreaAdapter* sign = SignOf(curGroupType)) FocusDecorationAreaAdapter(sign, UnlockOf(sign));
}

// Tries the sign first and the unlocked state second. With neither, the toast is all that happens
// and the panel stays as it is.
void DecorationUI::FocusLockedGroup(const std::string& groupType) {
    if (DecorationAreaAdapter* sign = SignOf(groupType)) {
        FocusDecorationAreaAdapter(sign, UnlockOf(sign));
        return;
    }
    const auto& area = DecorationManager::areaData();
    if (area && area->IsGroupUnlocked(groupType)) {  // unlocked meanwhile: its details
        curGroupType = groupType;
        FocusGroupType();
        return;
    }
    UIManager::ShowMessage(DecorationPurchase::kUnlockFirst + Configs::TranslateLanguage(groupType));
}

// Switches to the locked-area face and keeps the action for UnlockButtonClicked, which hands it to
// BuyArea to run after payment. With a null sign the face still opens, but its texts and the
// camera stay unchanged.
void DecorationUI::FocusDecorationAreaAdapter(DecorationAreaAdapter* sign, std::function<void()> action) {
    ResetAllDecorations();  // no preview stays behind the locked-area face
    DecAdapter = sign;
    unlockAction = std::move(action);
    SetShown(EntryPanel, false);
    SetShown(DetailsPanel, true);
    SetShown(unlockedGo, false);
    SetShown(lockedGo, true);
    ShowLocked(sign);
    if (sign) Focus(sign->transform()->position());
}

// An area not yet released hides the unlock button and says so in place of the level it needs; its
// price is filled in either way.
void DecorationUI::ShowLocked(DecorationAreaAdapter* sign) {
    const Configs::DecorationAreaItem* cfg = sign ? sign->cfg : nullptr;
    if (!cfg) return;
    if (Text_title) Text_title->text(Configs::TranslateLanguage(cfg->name));
    if (ConsumeItem* price = consumeItem.get()) price->SetData(Price(kGold, cfg->unlockCost));
    if (cfg->isOpen) {
        SetShown(UnlockButton.get(), true);
        if (unlockDesc) unlockDesc->text("进阶至【" + DecorationPurchase::LevelName(cfg->unlockLv) + "】解锁");
    } else {
        if (unlockDesc) unlockDesc->text(DecorationPurchase::kAreaComingSoon);
        SetShown(UnlockButton.get(), false);
    }
}

void DecorationUI::UnlockButtonClicked() {
    DecorationAreaAdapter* sign = DecAdapter.get();
    // The sign went meanwhile (its area was bought elsewhere): nothing to pay for.
    if (!sign || !sign->cfg || DecorationManager::areaData()->IsRegionUnlocked(sign->cfg->id)) {
        ShowEntryPanel();
        return;
    }
    // The result is not needed here: BuyArea shows its own refusal, and on success the stored
    // action carries on.
    DecorationPurchase::BuyArea(*sign->cfg, unlockAction);
}

void DecorationUI::Focus(engine::Vector3 position) {
    // Aims kFocusDrop units below the position on the y axis, so with a positive drop the piece
    // stands above the middle of the view.
    CameraManager::instance()->Focus(position - engine::Vector3{0, 1, 0} * kFocusDrop, kFocusSpeed);
}

void DecorationUI::ShowDetailsPanel(const std::string& decorationId) {
    SetShown(EntryPanel, false);
    SetShown(DetailsPanel, true);
    SetShown(unlockedGo, true);
    SetShown(lockedGo, false);
    ShowUnlock(decorationId);
}

// Rebuilds the groups and titles from curGroupType, then acts as if a title had been tapped.
// Without an id that is the first title; with one, it is the title of the record's slot, and the
// record itself is selected.
void DecorationUI::ShowUnlock(const std::string& decorationId) {
    InitDatas();
    RenderTitleScroll();
    // The details are made anew: nothing in them is selected yet.
    curData = nullptr;
    if (decorationId.empty()) {
        if (!decorationGroupTitleButtons.empty()) GroupTitleClicked(decorationGroupTitleButtons.front().get(), nullptr);
    } else {
        DecorationItemData* record = DecorationManager::GetDecorationItemData(decorationId);
        for (auto& title : decorationGroupTitleButtons)
            if (title && record && record->cfg && title->decType == record->cfg->decType) {
                GroupTitleClicked(title.get(), record);
                break;
            }
    }
    if (Text_title) Text_title->text(Configs::TranslateLanguage(curGroupType));
}

// Groups the records by slot, keeping the order in which slots first appear: records in slots A,
// B, A give A with two entries, then B with one. The pointers are borrowed from the manager.
void DecorationUI::InitDatas() {
    decDatas.clear();
    for (const auto& d : DecorationManager::decorationItems()) {
        if (!d || !d->cfg || d->cfg->groupType != curGroupType) continue;
        auto it = std::find_if(decDatas.begin(), decDatas.end(), [&d](const auto& e) { return e.first == d->cfg->decType; });
        if (it == decDatas.end()) it = decDatas.insert(decDatas.end(), {d->cfg->decType, {}});
        it->second.push_back(d.get());
    }
}

const std::vector<DecorationItemData*>& DecorationUI::RecordsOf(const std::string& slotType) const {
    // Static, so that the reference returned for an unknown slot stays valid after the call.
    static const std::vector<DecorationItemData*> kNone;
    for (const auto& [slot, records] : decDatas)
        if (slot == slotType) return records;
    return kNone;
}

namespace {

// Child i of a list parent made visible, or a new one from the template.
template <typename T>
T* Row(engine::Transform* parent, int i, const char* templateName) {
    engine::GameObject* g = nullptr;
    if (i < parent->childCount()) {
        g = parent->GetChild(i)->gameObject();
        g->SetActive(true);
    } else {
        g = engine::Templates::Instantiate(templateName, parent);
    }
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

void DecorationUI::RenderTitleScroll() {
    // Title rows are reused, so the same object may now stand for another slot. Left set, it would
    // make GroupTitleClicked take the tap for a repeat and ignore it.
    curTitleItem.reset();
    decorationGroupTitleButtons.clear();
    engine::RectTransform* box = titleContent.get();
    if (!box) return;
    engine::Transform* t = box->transform();
    for (const auto& child : t->Children()) child->SetActive(false);
    // The rows keep this callback, so it holds the screen through a Ref and does nothing once the
    // screen is gone.
    engine::Ref<DecorationUI> self(this);
    for (size_t i = 0; i < decDatas.size(); ++i) {
        auto* title = Row<DecorationGroupTitleItem>(t, static_cast<int>(i), DecorationGroupTitleItem::kTemplate);
        if (!title) continue;
        title->SetData(decDatas[i].first, [self](DecorationGroupTitleItem* row, DecorationItemData* record) {
            if (DecorationUI* s = self.get()) s->GroupTitleClicked(row, record);
        });
        decorationGroupTitleButtons.emplace_back(title);
    }
}

// The decoration in use wins wherever it stands in the list; otherwise the first record of the
// slot is returned. Null means the slot has no records.
DecorationItemData* DecorationUI::getCurUsingOrDefaultDecoration(const std::string& slotType) {
    DecorationItemData* first = nullptr;
    for (const auto& d : DecorationManager::decorationItems()) {
        if (!d || !d->cfg || d->cfg->decType != slotType) continue;
        if (d->isUsing) return d.get();
        if (!first) first = d.get();
    }
    return first;
}

// Switches to another slot: moves the camera, shows the old slot's decoration again in case a
// preview had hidden it, rebuilds the tiles, selects one and scrolls to it. A tap on the current
// title is ignored.
void DecorationUI::GroupTitleClicked(DecorationGroupTitleItem* title, DecorationItemData* record) {
    if (!title || title == curTitleItem.get()) return;
    Focus(MapManager::instance()->GetDecrationGroupPosition(title->decType));
    if (DecorationGroupTitleItem* before = curTitleItem.get())
        if (DecorationItemData* p = getCurUsingOrDefaultDecoration(before->decType); p && p->mapItem) p->mapItem->Show();
    for (auto& t : decorationGroupTitleButtons)
        if (t) t->Selected(t.get() == title);
    // Must be set before RenderDecorationItem, which takes the slot to list from it.
    curTitleItem = title;
    RenderDecorationItem();
    DecorationItemData* chosen = record ? record : getCurUsingOrDefaultDecoration(title->decType);
    size_t index = 0;
    for (; index < decorationItemAdapters.size(); ++index)
        if (decorationItemAdapters[index] && decorationItemAdapters[index]->decorationData == chosen) {
            SelectAndBreath(decorationItemAdapters[index].get());
            break;
        }
    size_t n = decorationItemAdapters.size();
    // The position is the tile's share of the list: the third of eight tiles gives 2 / 8 = 0.25.
    // If the chosen record has no tile, index equals n and the list goes to its start.
    scrollTarget = n && index < n ? static_cast<float>(index) / static_cast<float>(n) : 0.0f;
    if (engine::ScrollRect* s = DecScrollView.get()) s->SetHorizontalNormalizedPosition(scrollTarget);
}

void DecorationUI::RenderDecorationItem() {
    decorationItemAdapters.clear();
    engine::RectTransform* box = BottomContent.get();
    if (!box || !curTitleItem) return;
    engine::Transform* t = box->transform();
    for (const auto& child : t->Children()) child->SetActive(false);
    const auto& records = RecordsOf(curTitleItem->decType);
    for (size_t i = 0; i < records.size(); ++i) {
        auto* tile = Row<DecorationItemAdapter>(t, static_cast<int>(i), DecorationItemAdapter::kTemplate);
        if (!tile) continue;
        tile->SetData(this, records[i]);
        decorationItemAdapters.emplace_back(tile);
    }
}

// Moves selection and highlight to one tile. Say A is in use and B and C have no object. Choosing
// B hides A and loads a preview of B; choosing C releases that preview and loads another; choosing
// A shows its own object again. Tapping the selected tile changes nothing.
void DecorationUI::SelectAndBreath(DecorationItemAdapter* tile) {
    DecorationItemData* r = tile ? tile->decorationData : nullptr;
    if (!r || !r->cfg || r == curData) return;
    // Both values are worked out now because curData may be overwritten further down, before the
    // slots are compared. With nothing selected yet, the new tile counts as being in the same
    // slot.
    bool sameSlot = !curData || (curData->cfg && curData->cfg->decType == r->cfg->decType);
    std::string oldSlot = curData && curData->cfg ? curData->cfg->decType : std::string();
    for (auto& t : decorationItemAdapters)
        if (t) t->Selected(t.get() == tile);
    if (MapItem* breathing = curBreathItem.get()) {
        breathing->Hide();
        if (Breath* b = breathing->breath.get()) {
            b->Hide();
            b->DoBreath(false);
        }
    }
    ClearBreahItem();
    if (MapItem* placed = r->mapItem.get()) {
        placed->Show();
        if (Breath* b = placed->breath.get()) {
            b->Show();
            b->DoBreath(true);
        }
        curBreathItem = placed;
    } else {
        // Set ahead of the load because LoadMapItem's callback drops any object whose record is
        // not curData; if the load finished at once, the preview would be thrown away.
        curData = r;  // the preview arrives for the record now selected
        LoadMapItem(r);
    }
    DecorationItemData* p = nullptr;
    if (sameSlot) {
        p = getCurUsingOrDefaultDecoration(r->cfg->decType);
        // Nothing has to give way when the chosen decoration is itself the slot's current one, or
        // when that one has no object in the scene.
        if (p == r || (p && !p->mapItem)) p = nullptr;
        if (p) p->mapItem->Hide();  // the placed decoration makes room for the preview
    } else {
        p = getCurUsingOrDefaultDecoration(oldSlot);
        if (p && !p->mapItem) p = nullptr;
        if (p) p->mapItem->Show();  // the old slot gets its decoration back
    }
    if (p)
        if (Breath* b = p->mapItem->breath.get()) {
            b->DoBreath(false);
            b->Show();
        }
    curData = r;
    RenderOtherParts();
}

// Takes the decoration in use out of the slot to make room for another. The tiles cover just the
// current slot, so other slots are untouched. It stops at the first match, and the record about to
// be placed is passed over.
void DecorationUI::ReleaseOld(DecorationItemData* record) {
    for (auto& t : decorationItemAdapters) {
        DecorationItemAdapter* tile = t.get();
        if (!tile || !tile->decorationData || !tile->decorationData->isUsing || tile->decorationData == record) continue;
        // Lets go of the highlighted object before its record releases it, so later calls do not
        // work on an object that is being removed.
        if (tile->decorationData->mapItem.get() == curBreathItem.get()) curBreathItem.reset();
        tile->decorationData->Release();
        tile->RenderContent();
        return;
    }
}

// Loads a temporary object for a record that has none in the scene. The object is never stored in
// the record's mapItem, and that difference is how IsPreview recognises it.
void DecorationUI::LoadMapItem(DecorationItemData* record) {
    if (!record || !record->cfg) return;
    MapPoints* points = MapManager::instance()->mapPoints.get();
    engine::GameObject* root = points ? points->DecorationRoot.get() : nullptr;
    engine::Ref<DecorationUI> self(this);
    Loader().LoadSceneObject<MapItem>(record->cfg->template_, root ? root->transform() : nullptr,
                                      [self, record](MapItem* item) {
                                          DecorationUI* s = self.get();
                                          if (!item) {
                                              // Nothing to preview: the selection stands without it.
                                              if (s) s->LogError("装饰预览加载失败 " + record->id);
                                              return;
                                          }
                                          // Late (the selection moved on, or the decoration was placed meanwhile).
                                          if (!s || s->curData != record || record->mapItem) {
                                              // The screen's loader takes the object back while
                                              // the screen exists; after that, destroying it
                                              // directly is the only way left to keep it out of
                                              // the scene.
                                              if (s) s->Loader().Release(item->gameObject());
                                              else engine::Object::Destroy(item->gameObject());
                                              return;
                                          }
                                          s->curBreathItem = item;
                                          item->SetData(record);
                                          if (Breath* b = item->breath.get()) {
                                              b->Show();
                                              b->DoBreath(true);
                                          }
                                      });
}

// Removes the preview and forgets it. For a placed decoration it returns early and leaves
// curBreathItem pointing at it, so callers that switch the highlight have to stop its breathing
// themselves.
void DecorationUI::ClearBreahItem() {
    MapItem* item = curBreathItem.get();
    if (!item) {
        curBreathItem.reset();
        return;
    }
    if (!IsPreview(item)) return;  // a placed decoration is never removed here
    // Breathing stops before the release, while the object is still held.
    if (Breath* b = item->breath.get()) b->DoBreath(false);
    Loader().Release(item->gameObject());
    curBreathItem.reset();
}

// Puts the scene back as the save has it: decorations in use are visible, no placed object
// breathes and the preview is gone. Running it twice does no harm, which matters because
// DetailsCloseClicked calls it and then Close does so again.
void DecorationUI::ResetAllDecorations() {
    // At the program's end the save may be gone before the screen.
    if (!PlayerData::instance()._data) return;
    for (const auto& d : DecorationManager::decorationItems()) {
        MapItem* item = d ? d->mapItem.get() : nullptr;
        if (!item) continue;
        if (d->isUsing) item->Show();
        if (Breath* b = item->breath.get()) {
            b->Show();
            b->DoBreath(false);
        }
    }
    ClearBreahItem();
}

// Fills in the score texts for the selected record. An owned decoration shows the plain totals;
// one not owned shows the total plus its gain in colour, so a score of 120 with decPoint 15 reads
// 120+15. After a purchase the call is repeated, and the gain disappears.
void DecorationUI::RenderOtherParts() {
    DecorationItemData* d = curData;
    if (!d || !d->cfg) return;
    const CloudPlayerData& doc = PlayerData::data();
    std::string e = std::to_string(doc.envScore()), q = std::to_string(doc.queueTime()), o = FloatText(doc.maxOfflineTime());
    int32_t type = d->cfg->otherPointType;
    std::string other;
    if (d->isUnlock) {
        if (Text_dec) Text_dec->text(Fill("环境评分：{0}", {e}));
        if (type == 2) other = Fill("排队时间：{0}", {q});
        if (type == 1) other = Fill("离线收入时长：{0}", {o});
    } else {
        std::string n = std::to_string(d->cfg->otherPointNum);
        if (Text_dec) Text_dec->text(Fill("环境评分：{0}+<color=#5E920B>{1}</color>", {e, std::to_string(d->cfg->decPoint)}));
        if (type == 2) other = Fill("排队时间：{0}+<color=#5E920B>{1}%</color>", {q, n});
        if (type == 1) other = Fill("离线收入时长：{0}+<color=#5E920B>{1}</color>", {o, n});
    }
    // Type 1 concerns offline income time and type 2 queue time. Any other type has no second
    // text, so the label and both icons are hidden.
    if (Text_Other && (type == 1 || type == 2)) Text_Other->text(other);
    SetShown(Text_Other.get(), type == 1 || type == 2);
    SetShown(offlineCashGo, type == 1);
    SetShown(queueTimeGo, type == 2);
    if (Desc) Desc->text(Configs::TranslateLanguage(d->cfg->info));
}

// Finds a control by name for callers outside the screen. Asking for the tile is not a plain
// lookup: it first switches to the kGuideTable slot if that title is listed, which also moves the
// camera and selection, then returns the first tile's unlock button.
engine::Transform* DecorationUI::GetTransformByName(const std::string& name) {
    if (name == "UnlockButton") return consumeItem ? consumeItem->transform() : nullptr;
    if (name == "DecorationItemAdapter") {
        for (auto& title : decorationGroupTitleButtons)
            if (title && title->decType == kGuideTable) {
                GroupTitleClicked(title.get(), nullptr);
                break;
            }
        if (!decorationItemAdapters.empty() && decorationItemAdapters.front())
            if (ButtonExt* b = decorationItemAdapters.front()->UnlockButton.get()) return b->transform();
        return nullptr;
    }
    LogError("组件名无效==" + name);
    return nullptr;
}

namespace {

// Only the initialiser matters: it runs at program start and installs the screen behind the hooks.
// The casts make a hook do nothing when it is handed a null pointer or some other screen.
[[maybe_unused]] const bool kInstalled = [] {
    DecorationManager::shownDecorationUI.Install([]() -> UIBase* { return ShownScreen(); });
    DecorationManager::focusDecorationAreaAdapter.Install(
        [](UIBase* s, DecorationAreaAdapter* sign, std::function<void()> action) {
            if (auto* ui = dynamic_cast<DecorationUI*>(s)) ui->FocusDecorationAreaAdapter(sign, std::move(action));
        });
    DecorationManager::showEntryPanel.Install([](UIBase* s) {
        if (auto* ui = dynamic_cast<DecorationUI*>(s)) ui->ShowEntryPanel();
    });
    DecorationManager::focusLocator.Install([](UIBase* s, DecorationGroupLocator* locator) {
        if (auto* ui = dynamic_cast<DecorationUI*>(s)) ui->FocusLocator(locator);
    });
    ApproachHooks::focusDecorationItem.Install([](UIBase* s, const std::string& id) {
        if (auto* ui = dynamic_cast<DecorationUI*>(s)) ui->FocusCorrItem(id);
    });
    ApproachHooks::focusLockedDecorationGroup.Install([](UIBase* s, const std::string& groupType) {
        if (auto* ui = dynamic_cast<DecorationUI*>(s)) ui->FocusLockedGroup(groupType);
    });
    return true;
}();

}  // namespace

}  // namespace Tolmek_HotFix
