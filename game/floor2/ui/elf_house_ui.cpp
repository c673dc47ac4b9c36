/*
 * Builds and runs the screens for house elves: the house with its slots and list, the bonus sums,
 * one elf's details, the two rerolls, the farewell and the codex. The lasting state sits in
 * Floor2Data and on the elves, and the screens repaint from it after a tap or an event. Moving an
 * elf in goes from PlusButtonClicked to ArrangeToThis, then from a tile tap to ArrangeElf, with
 * isArrangingMode and curArrangeSlot carrying the choice between the two taps. A farewell goes
 * from ElfInfoUI through the confirm screen back to SayGoodBye. The Register functions at the end
 * supply the builders that create the widgets and wire the buttons to these methods.
 */
#include "game/floor2/ui/elf_house_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "engine/ui/recycle_list.h"
#include "game/configs/configs.h"
#include "game/core/delay_calls.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/ui/elf_tree_ui.h"
#include "game/managers/extension_scene_manager.h"
#include "game/managers/item_manager.h"
#include "game/ui/reward/reward_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"
#include "game/ui/widgets/better_init_on_start.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
// Both colours stand ahead of kInstalled in this file, so they are initialised before the
// registrations run.
const Color kPaper = Color::FromBytes(250, 246, 236);
const Color kInk = Color::FromBytes(80, 60, 40);
// This setter and the next two skip an empty reference, so a tile whose template lacks one of the
// named children can still be painted.
void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* x = t.get()) x->SetText(s);
}
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
void SetButton(const engine::Ref<ButtonExt>& b, bool on) {
    if (ButtonExt* x = b.get()) x->gameObject()->SetActive(on);
}
int64_t Owned(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    // A missing item counts as none owned, so a cost check simply fails.
    return item ? item->count.Get() : 0;
}
std::string ElfName(const Elf* e) { return e && e->cfg ? Configs::TranslateLanguage(e->cfg->name) : std::string(); }
std::string SkillText(const Configs::ElfSkillItem* sk) {
    if (!sk) return std::string();
    std::string info = Configs::TranslateLanguage(sk->info);
    // Replaces the first "{num}" only, which is five characters long: "+{num}%" with a num of 12
    // becomes "+12%".
    if (size_t at = info.find("{num}"); at != std::string::npos) info.replace(at, 5, std::to_string(sk->num));
    return info;
}
// "id:count"; no id for a text without ":".
std::pair<std::string, int64_t> SplitReward(const std::string& text) {
    std::string id;
    int32_t n = 0;
    // A text that cannot be parsed gives an empty id and 0; the code that grants a reward tests
    // both before paying out.
    if (!ParseRewardEntry(text, id, n)) return {std::string(), 0};
    return {id, n};
}
// HasInstance is asked first, so Instance() is reached only when the manager already exists.
bool OnFloor2() { return ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->ExtensionFloorLoaded; }
void LoadBody(Elf* e) {
    // An elf can move in from a screen while the floor is not loaded; then no body is loaded here.
    if (e && OnFloor2()) e->Load();
}
void OpenInfo(Elf* e) {
    UIManager::Show<ElfInfoUI>(eUIType::ElfInfoUI, [e](ElfInfoUI* ui) {
        if (ui) ui->SetData(e);
    });
}
bool Owns(Elf* e) {
    // Compares addresses and does not read through e, so the pointer of an elf that has left the
    // list just gives false.
    for (const auto& p : Floor2Data::Current().elves)
        if (p.get() == e) return true;
    return false;
}
}  // namespace

// ---- tiles ----

void ElfInHouseItem::SetData(Elf* e) {
    elf = e;
    // A null elf is stored, so taps do nothing, but the widgets keep their last content.
    // SlotItem::Refresh hides the whole tile for an empty slot instead of relying on this.
    if (!e) return;
    SetText(icon, ElfName(e));
    SetActive(Attr_Color, e->IsColorful);
    SetActive(Attr_Strong, e->IsStrong);
    SetActive(Attr_Shiny, e->IsShiny);
    SetText(lingShiIcon, ElfScreens::ItemName(e->StoneId));
    // The unread mark belongs to the list below; a tile in a house slot does not show it.
    SetActive(RedPoint, !isInUpperSlot && !e->HasRead);
}

void ElfInHouseItem::ButtonSelfClicked() {
    Elf* e = elf;
    if (!e) return;
    // Done before the branches below, so a first tap marks the elf as read even if moving it in is
    // then refused. Saving only on that first tap avoids a write on later ones.
    if (!e->HasRead) {
        e->Read();
        Floor2Data::Current().Save();
    }
    SetActive(RedPoint, false);
    // A tile in a house slot opens the details in either mode. A tile in the list does so only
    // outside arranging; while arranging, the tap picks the elf for the chosen slot.
    if (isInUpperSlot || !ElfHouseUI::isArrangingMode) {
        OpenInfo(e);
        return;
    }
    // Keeps one elf from being placed in two slots.
    if (e->isKanJia) {
        UIManager::ShowMessage("这只精灵已经在看家啦~");
        return;
    }
    if (ElfHouseUI* house = UIManager::GetShowInstance<ElfHouseUI>(eUIType::ElfHouseUI)) house->ArrangeElf(e);
}

void ElfInHouseGridItem::OnCreate() {
    MainMonoBase::OnCreate();
    events_.Listen(this, &ElfInHouseGridItem::OnLiveIn);
    events_.Listen(this, &ElfInHouseGridItem::OnMoveOut);
}

void ElfInHouseGridItem::OnTeardown() {
    // The handlers go first, so no event reaches this tile while the base class tears it down.
    events_.Clear();
    MainMonoBase::OnTeardown();
}

void ElfInHouseGridItem::Bind() {
    // Looks up the parts by name, so the names here have to match those given in Tile and
    // BuildGridCell. A missing child leaves its reference empty, which the setters accept.
    engine::Transform* t = transform();
    auto child = [](engine::Transform* from, const char* name) -> engine::GameObject* {
        engine::Transform* c = from ? from->Find(name) : nullptr;
        return c ? c->gameObject() : nullptr;
    };
    engine::GameObject* tile = child(t, "ElfInHouseItem");
    engine::Transform* tt = tile ? tile->transform() : nullptr;
    elfInHouseItem.root = tile;
    if (tile) elfInHouseItem.ButtonSelf = tile->GetComponent<ButtonExt>();
    if (engine::GameObject* g = child(tt, "Txt")) elfInHouseItem.icon = g->GetComponent<TextExt>();
    if (engine::GameObject* g = child(tt, "lingShiIcon")) elfInHouseItem.lingShiIcon = g->GetComponent<TextExt>();
    elfInHouseItem.Attr_Color = child(tt, "Attr_Color");
    elfInHouseItem.Attr_Strong = child(tt, "Attr_Strong");
    elfInHouseItem.Attr_Shiny = child(tt, "Attr_Shiny");
    elfInHouseItem.RedPoint = child(tt, "RedPoint");
    livingGo = child(t, "livingGo");
    // The listener holds a Ref and checks it at each tap instead of relying on a plain this
    // pointer.
    engine::Ref<ElfInHouseGridItem> self(this);
    if (ButtonExt* b = elfInHouseItem.ButtonSelf.get())
        b->AddClickListner([self] {
            if (ElfInHouseGridItem* it = self.get()) it->elfInHouseItem.ButtonSelfClicked();
        }, 0.2f);
}

void ElfInHouseGridItem::SetData(Elf* e) {
    elf = e;
    // Set ahead of SetData, which reads the flag to decide about the red point.
    elfInHouseItem.isInUpperSlot = false;
    elfInHouseItem.SetData(e);
    SetActive(livingGo, e && e->isKanJia);
}

void ElfInHouseGridItem::OnLiveIn(EventElfLiveIn& e) {
    // A cell shows different elves over time, so the event is matched against the one it holds
    // now. Inactive cells are skipped; SetData sets the badge when a cell is filled again.
    if (gameObject()->activeInHierarchy() && e.elf == elf) SetActive(livingGo, true);
}

void ElfInHouseGridItem::OnMoveOut(EventElfMoveOut& e) {
    if (gameObject()->activeInHierarchy() && e.elf == elf) SetActive(livingGo, false);
}

// ---- house ----

void ElfHouseUI::SlotItem::SetData(ElfHouseSlotData* s) {
    elfSlotData = s;
    Refresh();
}

void ElfHouseUI::SlotItem::Refresh() {
    ElfHouseSlotData* s = elfSlotData;
    // Without slot data nothing is repainted, and the widgets stay as they were.
    if (!s) return;
    Elf* e = s->elf;
    // The tile is hidden for an empty slot, because ElfInHouseItem::SetData would leave the
    // previous elf's name in place.
    SetActive(elfInHouseItem.root, e != nullptr);
    elfInHouseItem.isInUpperSlot = true;
    if (e) elfInHouseItem.SetData(e);
    const bool unlocked = s->Unlocked();
    // One of three states shows: plus for an open empty slot, cancel for an open occupied one, and
    // the lock cover for a closed one. A closed slot has neither button.
    SetButton(plusButton, unlocked && !e);
    SetButton(CancelButton, unlocked && e);
    SetActive(LockedGo, !unlocked);
    if (!unlocked)
        for (const auto& [key, row] : Configs::instance().ElfTree())
            if (row.elfNum == s->index) {
                SetText(LockedText, "精灵椿树\n" + key + "级开放");
                break;
            }
}

void ElfHouseUI::OnCreate() {
    UIBase::OnCreate();
    events_.Listen(this, &ElfHouseUI::OnMoveOut);
    events_.Listen(this, &ElfHouseUI::OnLiveIn);
    events_.Listen(this, &ElfHouseUI::OnGoodBye);
    engine::Ref<ElfHouseUI> self(this);
    // The grid draws its cells through this function, so betterInitOnStart has to be set by the
    // time OnCreate runs. The Ref is checked on each call in case the screen is gone.
    if (BetterInitOnStart* grid = betterInitOnStart.get())
        grid->SetRenderFunction([self](int index, engine::GameObject* cell) {
            if (ElfHouseUI* s = self.get()) s->RenderItem(index, cell);
        });
}

void ElfHouseUI::OnTeardown() {
    events_.Clear();
    // The flag is static and outlives this screen. Left on, it would make tiles of the next house
    // screen try to arrange instead of opening the details.
    isArrangingMode = false;
    UIBase::OnTeardown();
}

void ElfHouseUI::OnLiveIn(EventElfLiveIn& e) {
    RefreshUsingCount();
    // Repaints just the slot that was filled; the badge in the list below is handled by the tile's
    // own listener.
    for (SlotItem& s : elfInHouseSlotItems)
        if (s.elfSlotData == e.houseSlot) s.Refresh();
}

// showingData holds plain pointers, so the list is rebuilt when an elf leaves instead of keeping
// one to a removed elf.
void ElfHouseUI::OnGoodBye(EventElfGoodBye&) { RenderContent(); }

void ElfHouseUI::Show() {
    UIBase::Show();
    RenderContent();
}

std::vector<Elf*> ElfHouseUI::SortedElves() {
    std::vector<Elf*> out;
    for (const auto& e : Floor2Data::Current().elves) out.push_back(e.get());
    std::stable_sort(out.begin(), out.end(), [](Elf* a, Elf* b) { return a->birthTime < b->birthTime; });
    // Being stable, this second sort keeps the order by birthTime among equal elves. Elves on duty
    // come first, then the order goes by StoneId: of two off-duty elves with the same stone, born
    // at 10 and at 5, the one born at 5 comes first.
    std::stable_sort(out.begin(), out.end(), [](Elf* a, Elf* b) {
        if (a->isKanJia != b->isKanJia) return a->isKanJia;
        return a->StoneId < b->StoneId;
    });
    return out;
}

void ElfHouseUI::RenderContent() {
    RefreshTuJianRedPiont();
    showingData = SortedElves();
    RenderPart1();
    RenderPatr2();
    // A full redraw, including the one after a farewell, ends an arranging that was in progress.
    ExitArrangeMode();
}

void ElfHouseUI::RefreshTuJianRedPiont() { SetActive(TuJianRedPoint, Floor2Data::Current().HasCanFetchTuJian()); }

void ElfHouseUI::RenderPart1() {
    RefreshUsingCount();
    auto& slots = Floor2Data::Current().elfHouse.elfHouseSlots;
    // Slot widgets beyond the data get null, which Refresh ignores.
    for (size_t i = 0; i < elfInHouseSlotItems.size(); ++i) elfInHouseSlotItems[i].SetData(i < slots.size() ? slots[i].get() : nullptr);
}

void ElfHouseUI::RenderPatr2() {
    BetterInitOnStart* grid = betterInitOnStart.get();
    if (!grid) return;
    grid->totalCount = static_cast<int>(showingData.size());
    // The count is held by both components on the grid, and both have to agree before RefillCells
    // asks for cells.
    if (auto* list = grid->GetComponent<engine::RecycleList>()) list->totalCount = grid->totalCount;
    grid->RefillCells();
}

void ElfHouseUI::RefreshUsingCount() {
    int used = 0, unlocked = 0;
    // Counts from the data and not from the widgets, so the result does not depend on the slots
    // having been repainted yet. Three elves in five open slots read "3/5".
    for (const auto& s : Floor2Data::Current().elfHouse.elfHouseSlots) {
        used += s->elf ? 1 : 0;
        unlocked += s->Unlocked() ? 1 : 0;
    }
    SetText(txtHouseUse, std::to_string(used) + "/" + std::to_string(unlocked));
}

void ElfHouseUI::RenderItem(int index, engine::GameObject* cell) {
    const int n = static_cast<int>(showingData.size());
    // A bad index is logged and the cell is left as it was, which keeps the access below within
    // showingData.
    if (index < 0 || index >= n) {
        engine::Debug::LogError("数组越界" + std::to_string(index) + "/" + std::to_string(n));
        return;
    }
    if (!cell) return;
    auto* item = cell->GetComponent<ElfInHouseGridItem>();
    // The component is added and bound once per cell. Later calls only change the data, so a
    // reused cell does not collect a second click listener or second event subscriptions.
    if (!item) {
        item = cell->AddComponent<ElfInHouseGridItem>();
        item->Bind();
    }
    item->SetData(showingData[static_cast<size_t>(index)]);
}

void ElfHouseUI::PlusButtonClicked(int slot) {
    const auto& elves = Floor2Data::Current().elves;
    // all_of is also true for an empty list, so a player without elves gets this message too
    // instead of entering the arranging mode.
    if (std::all_of(elves.begin(), elves.end(), [](const std::unique_ptr<Elf>& e) { return e->isKanJia; })) {
        UIManager::ShowMessage("没有可用精灵");
        return;
    }
    ArrangeToThis(slot);
}

void ElfHouseUI::CancelButtonClicked(int slot) {
    if (slot < 0 || slot >= static_cast<int>(elfInHouseSlotItems.size())) return;
    SlotItem& item = elfInHouseSlotItems[static_cast<size_t>(slot)];
    // The data is emptied before the repaint, as Refresh reads the elf from the slot.
    if (item.elfSlotData) item.elfSlotData->MoveOut();
    item.Refresh();
}

void ElfHouseUI::ArrangeToThis(int slot) {
    if (slot < 0 || slot >= static_cast<int>(elfInHouseSlotItems.size())) return;
    // Remembered for ArrangeElf, which runs on a later tap. The range check above is the one that
    // ArrangeElf relies on for its index.
    curArrangeSlot = slot;
    EnterInArrangeMode();
    // The hole goes over the slot being filled.
    if (engine::GameObject* hole = MaskHoleTop.get())
        if (engine::GameObject* target = elfInHouseSlotItems[static_cast<size_t>(slot)].root.get()) {
            hole->transform()->SetPosition(target->transform()->position());
            if (auto* r = hole->GetComponent<engine::RectTransform>())
                if (auto* t = target->GetComponent<engine::RectTransform>()) r->SetSizeDelta(t->sizeDelta());
            // The scale is reset so that the copied size has its plain effect.
            hole->transform()->localScale = {1, 1, 1};
        }
}

void ElfHouseUI::EnterInArrangeMode() {
    // The static flag is what changes the meaning of a tap in ElfInHouseItem::ButtonSelfClicked;
    // the panel is only the visible part of the mode.
    isArrangingMode = true;
    SetActive(elfHouseDigHolePanel, true);
}

void ElfHouseUI::ExitArrangeMode() {
    isArrangingMode = false;
    SetActive(elfHouseDigHolePanel, false);
}

// Leaves isArrangingMode and curArrangeSlot alone, so a tap on a tile still moves that elf in
// after the mask is hidden.
void ElfHouseUI::HideElfHouseDigHolePanel() { SetActive(elfHouseDigHolePanel, false); }

void ElfHouseUI::ArrangeElf(Elf* e) {
    // -1 means that no slot is chosen. Other values were range-checked by ArrangeToThis, so the
    // index below is used without a second check.
    if (curArrangeSlot < 0 || !e) return;
    SlotItem& item = elfInHouseSlotItems[static_cast<size_t>(curArrangeSlot)];
    ElfHouseSlotData* s = item.elfSlotData;
    if (!s) return;
    // The slot may have been filled since it was chosen, for example by the arrange button of the
    // details screen, which picks an empty slot by itself.
    if (s->elf) {
        UIManager::ShowMessage("该位置已经有精灵入住了");
        return;
    }
    // LiveIn comes first because Refresh paints what the slot holds. The chosen slot is forgotten
    // last, so a later call without a new choice does nothing.
    s->LiveIn(e);
    LoadBody(e);
    item.Refresh();
    ExitArrangeMode();
    curArrangeSlot = -1;
}

void ElfHouseUI::Focus(Elf* e) { OpenInfo(e); }

// ---- bonus overview ----

std::vector<ElfAddtiveUI::ElfSkill> ElfAddtiveUI::Sums() {
    std::vector<ElfSkill> out;
    for (const auto& s : Floor2Data::Current().elfHouse.elfHouseSlots) {
        const Configs::ElfSkillItem* sk = s->elf ? s->elf->elfSkillCfg : nullptr;
        if (!sk) continue;
        // Skills of one type are added into one entry, which takes its name from the first elf in
        // slot order. Two elves with 5 and 10 of the same type give a single line of +15%. Empty
        // slots and elves without a skill are left out.
        auto it = std::find_if(out.begin(), out.end(), [sk](const ElfSkill& e) { return e.type == sk->type; });
        if (it == out.end()) it = out.insert(out.end(), ElfSkill{sk->type, sk->bonusText, 0});
        it->value += sk->num;
    }
    return out;
}

void ElfAddtiveUI::Show() {
    UIBase::Show();
    RenderContent();
}

void ElfAddtiveUI::RenderContent() {
    entries = Sums();
    if (engine::RectTransform* c = content.get()) {
        // Rows from the last showing are removed first. Counting down keeps the remaining indexes
        // valid even if a destroyed child leaves the parent at once.
        for (int i = c->transform()->childCount() - 1; i >= 0; --i) engine::Object::Destroy(c->transform()->GetChild(i)->gameObject());
        ui::W list(c->gameObject());
        for (const ElfSkill& e : entries) {
            ui::W row = list.Panel("ElfSkillAddtiveItem", Color::FromBytes(240, 232, 214)).Size(520, 64);
            InkText(row, "desc", Configs::TranslateLanguage(e.name), 28, kInk, engine::TextAnchor::MiddleLeft).Anchor(ui::Left).Pos(30, 0).Size(330, 60);
            InkText(row, "addtiveValue", "+" + std::to_string(e.value) + "%", 28, Color::FromBytes(40, 150, 60)).Anchor(ui::Right).Pos(-30, 0).Size(140, 60);
        }
    }
    // Exactly one of the two is shown: the list, or the note that no elf is on duty.
    SetActive(AddtiveGo, !entries.empty());
    SetActive(NoAddtiveGo, entries.empty());
}

// ---- details ----

void ElfInfoUI::OnCreate() {
    UIBase::OnCreate();
    // Needed because the shown elf can leave its slot while this screen is open; the repaint then
    // brings back the arrange button.
    events_.Listen(this, &ElfInfoUI::OnMoved);
}

void ElfInfoUI::OnMoved(EventElfMoveOut& e) {
    if (e.elf == elf) RenderContent();
}

void ElfInfoUI::SetData(Elf* e) {
    elf = e;
    RenderContent();
}

void ElfInfoUI::RenderContent() {
    Elf* e = elf;
    // Without an elf or its config row the screen keeps its last content.
    if (!e || !e->cfg) return;
    SetText(elfName, ElfName(e));
    // The text key is built from the number: type 2 looks up "elf_type_2".
    SetText(elfName2, Configs::TranslateLanguage("elf_type_" + std::to_string(e->cfg->type)));
    SetText(desc, Configs::TranslateLanguage(e->cfg->info));
    RefreshLingShiInfo();
    RefreshSkillInfo();
    SetActive(Attr_Strong, e->IsStrong);
    SetActive(Attr_Shiny, e->IsShiny);
    SetActive(shinyGo, e->IsShiny);
    // The figure is built at 60 by 60, so a strong elf appears at 180 and others at 120.
    if (roleRoot) roleRoot->transform()->localScale = e->IsStrong ? engine::Vector3{3, 3, 1} : engine::Vector3{2, 2, 1};
    // The two buttons occupy the same place in the layout, so these lines show exactly one of
    // them.
    SetButton(ArrangeButton, !e->isKanJia);
    SetButton(IsKanJiaButton, e->isKanJia);
}

void ElfInfoUI::RefreshLingShiInfo() {
    // Kept apart from RenderContent so that the stone reroll can refresh this part alone when it
    // closes. A missing stone row shows a time of 0.
    if (!elf) return;
    SetText(lingShiIcon, ElfScreens::ItemName(elf->StoneId));
    SetText(lingShiTime, ElfScreens::Hms3(elf->elfStoneCfg ? elf->elfStoneCfg->bornTime : 0));
}

void ElfInfoUI::RefreshSkillInfo() {
    if (!elf) return;
    const Configs::ElfSkillItem* sk = elf->elfSkillCfg;
    SetText(skillName, sk ? Configs::TranslateLanguage(sk->name) : std::string());
    SetText(skillDesc, SkillText(sk));
    // The colourful badge is painted here and not beside the other two in RenderContent, so
    // closing the skill reroll updates it together with the skill.
    SetActive(Attr_Color, elf->IsColorful);
}

void ElfInfoUI::ArrangeButtonClicked() {
    Elf* e = elf;
    if (!e) return;
    if (e->isKanJia) {
        UIManager::ShowMessage("该精灵正在看家中");
        return;
    }
    // The call both looks for a slot and moves the elf in, so a false result means that nothing
    // changed.
    if (!Floor2Data::Current().elfHouse.FindAnEmptySlotAndLiveIn(e)) {
        UIManager::ShowMessage("看家精灵已满！");
        return;
    }
    UIManager::ShowMessage("安排成功");
    // Swapped by hand, because OnCreate listens only for an elf moving out and not for one moving
    // in.
    SetButton(ArrangeButton, false);
    SetButton(IsKanJiaButton, true);
    LoadBody(e);
}

void ElfInfoUI::IsKanJiaButtonClicked() {
    if (elf && elf->isKanJia) UIManager::ShowMessage("该精灵正在看家中");
}

void ElfInfoUI::RefreshLingShiButtonClicked() {
    Elf* e = elf;
    // The callback captures the elf and not this screen, so it does not depend on the details
    // still being open.
    UIManager::Show<ElfLingShiRebuildUI>(eUIType::ElfLingShiRebuildUI, [e](ElfLingShiRebuildUI* ui) {
        if (ui) ui->SetData(e);
    });
}

void ElfInfoUI::RefreshSkillButtonClicked() {
    Elf* e = elf;
    UIManager::Show<ElfSkillRebuildUI>(eUIType::ElfSkillRebuildUI, [e](ElfSkillRebuildUI* ui) {
        if (ui) ui->SetData(e);
    });
}

void ElfInfoUI::SayGoodBye(Elf* e) {
    // An elf that has already left the list is refused, so a repeated confirmation gives no second
    // gift.
    if (!e || !Owns(e)) return;
    // The slot is emptied while the elf still exists; otherwise it would go on pointing at a
    // destroyed one.
    if (e->elfHouseSlotData) e->elfHouseSlotData->MoveOut();
    // The title and the gift are read from the elf now, because the object cannot be used after
    // GoodBye.
    const std::string title = ElfName(e) + "开始了它的旅行";
    auto [giftId, n] = SplitReward(e->cfg ? e->cfg->byeGift : std::string());
    Floor2Data::Current().GoodBye(e);  // e is gone from here on
    RewardList list;
    if (!giftId.empty() && n > 0) {
        // The gift is counted and saved before the reward screen shows it.
        if (GameItemBase* item = ItemManager::instance()->GetItemData(giftId)) item->Add(n);
        // The list gets a new item that carries just the gift's count, not the owned one whose
        // count also includes earlier pieces.
        list.push_back(std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(giftId, n)));
    }
    engine::Debug::Log("送别精灵 " + title);
    // Shown even when there is no gift: the list is then empty and the title alone tells of the
    // farewell.
    UIManager::Show<RewardUI>(eUIType::RewardUI, [list, title](RewardUI* ui) {
        if (ui) ui->SetData(list, title);
    });
    // The details still refer to the elf that has left, so that screen is closed as well.
    UIManager::Close(eUIType::ElfInfoUI);
}

void ElfInfoUI::GoodByeButtonClicked() {
    Elf* e = elf;
    UIManager::Show<ElfGoodByeUI>(eUIType::ElfGoodByeUI, [e](ElfGoodByeUI* ui) {
        // Nothing happens to the elf until the confirm button runs this callback. There is no
        // action for cancelling, hence the null.
        if (ui) ui->SetData(e, [e] { SayGoodBye(e); }, nullptr);
    });
}

void ElfInfoUI::TuJianButtonClicked() {
    Elf* e = elf;
    UIManager::Show<ElfTuJianUI>(eUIType::ElfTuJianUI, [e](ElfTuJianUI* ui) {
        if (ui) ui->Focus(e);
    });
}

// ---- rerolls ----

const std::string& ElfRebuildUI::Pending() const {
    // Static, since the method returns a reference and needs something lasting to refer to when
    // there is no elf.
    static const std::string none;
    if (!elf) return none;
    // A non-empty id is a roll that was paid for and still waits for keep or replace. It is stored
    // on the elf, so it outlives this screen.
    return skill ? elf->RebuildSkillId : elf->RebuildStoneId;
}

void ElfRebuildUI::SetData(Elf* e) {
    elf = e;
    RenderLeft();
    SetText(costCount, std::to_string(need));
    // Picks up where the player left off: a roll that was not decided on is shown again with its
    // two choices, and otherwise the screen offers a new roll.
    if (Pending().empty()) {
        SetRightDefault();
        ShowBuild();
    } else {
        RefreshRight();
        ShowBuildResult();
    }
}

void ElfRebuildUI::RenderLeft() {
    if (!elf) return;
    if (skill) {
        const Configs::ElfSkillItem* sk = elf->elfSkillCfg;
        SetText(leftIcon, sk ? sk->pic : std::string());
        SetText(leftTime, SkillText(sk));
        SetText(leftSkillName, sk ? Configs::TranslateLanguage(sk->name) : std::string());
    } else {
        SetText(leftIcon, ElfScreens::ItemName(elf->StoneId));
        SetText(leftTime, ElfScreens::Hms3(elf->elfStoneCfg ? elf->elfStoneCfg->bornTime : 0));
    }
}

void ElfRebuildUI::SetRightDefault() {
    SetActive(rightDefaultIcon, true);
    if (rightIcon) rightIcon->gameObject()->SetActive(false);
    SetText(rightTime, "???");
    // The stone variant has no name to show, so its label stays empty.
    if (skill) SetText(rightSkillName, "???");
}

void ElfRebuildUI::ShowBuild() {
    SetRightDefault();
    SetActive(arrow, true);
    SetButton(KeepButton, false);
    SetButton(SelectButton, false);
    // The reroll button and the keep and replace pair exclude each other. This is the state with
    // nothing pending, and ShowBuildResult is its counterpart.
    SetButton(RebuildButton, true);
}

void ElfRebuildUI::RefreshRight() {
    SetActive(rightDefaultIcon, false);
    if (rightIcon) rightIcon->gameObject()->SetActive(true);
    // The result is read from the elf's pending field, so this has to run before keep or replace
    // clears it.
    const std::string& id = Pending();
    if (skill) {
        const Configs::ElfSkillItem* sk = Configs::Get_ElfSkill(id);
        SetText(rightIcon, sk ? sk->pic : std::string());
        SetText(rightTime, SkillText(sk));
        SetText(rightSkillName, sk ? Configs::TranslateLanguage(sk->name) : std::string());
    } else {
        const Configs::ElfStoneItem* row = Configs::Get_ElfStone(id);
        SetText(rightIcon, ElfScreens::ItemName(id));
        SetText(rightTime, ElfScreens::Hms3(row ? row->bornTime : 0));
    }
    SetButton(KeepButton, true);
    SetButton(SelectButton, true);
    SetButton(RebuildButton, false);
}

void ElfRebuildUI::ShowBuildResult() {
    SetActive(arrow, false);
    SetButton(KeepButton, true);
    SetButton(SelectButton, true);
    SetButton(RebuildButton, false);
}

void ElfRebuildUI::RebuildButtonClicked() {
    // While a result is waiting no second roll is started, as it would cost again and overwrite
    // the first.
    if (!elf || !Pending().empty()) return;
    // The stock is checked before anything is taken: with 2 owned and a need of 3, only the
    // message appears.
    if (Owned(CosumeItemId) < need) {
        UIManager::ShowMessage(ElfScreens::ItemName(CosumeItemId) + "不足");
        return;
    }
    if (GameItemBase* item = ItemManager::instance()->GetItemData(CosumeItemId)) item->Add(-need);
    // Both calls have to leave the new id in the field that Pending returns, because RefreshRight
    // reads it from there.
    if (skill)
        elf->RandomSkill();
    else
        elf->RandomStone();
    RefreshRight();
    ShowBuildResult();
}

void ElfRebuildUI::KeepButtonClicked() {
    if (!elf) return;
    // Drops the waiting result and leaves the elf's current stone or skill as it is. The item paid
    // for the roll is not returned.
    if (skill)
        elf->ClearRebuildSkill();
    else
        elf->ClearRebuildStone();
    SetRightDefault();
    ShowBuild();
}

void ElfRebuildUI::SelectButtonClicked() {
    if (!elf || Pending().empty()) return;
    if (skill)
        elf->ApplyRebuildSkill();
    else
        elf->ApplyRebuildStone();
    // The left side shows the current value, which has just been replaced. The reroll button works
    // again only once Pending is empty, so the Apply calls have to clear it.
    RenderLeft();
    SetRightDefault();
    ShowBuild();
}

void ElfRebuildUI::Close() {
    UIBase::Close();
    // The details screen may be open beneath this one and still show the old value, so the part
    // that this variant can change is repainted. A waiting result is left on the elf.
    if (ElfInfoUI* info = UIManager::GetShowInstance<ElfInfoUI>(eUIType::ElfInfoUI)) {
        if (skill)
            info->RefreshSkillInfo();
        else
            info->RefreshLingShiInfo();
    }
}

// ---- good-bye ----

void ElfGoodByeUI::SetData(Elf* e, std::function<void()> ok, std::function<void()> cancel) {
    elf = e;
    okAction = std::move(ok);
    cancelAction = std::move(cancel);
    auto [id, n] = SplitReward(e && e->cfg ? e->cfg->byeGift : std::string());
    giftId = id;
    giftCount = n;
    SetText(title, "要送别" + ElfName(e) + "吗？");
    // A gift text of "18010:2" gives the item's name followed by " x2"; without a gift the line is
    // empty.
    SetText(rewardItem, giftId.empty() ? std::string() : ElfScreens::ItemName(giftId) + " x" + std::to_string(giftCount));
}

void ElfGoodByeUI::EnsureButtonClicked() {
    // Copied out before Close, so the call afterwards does not read a member of the closed screen.
    // Closing first also means that the confirm screen is gone before the action opens or closes
    // others.
    auto ok = okAction;
    Close();
    if (ok) ok();
}

void ElfGoodByeUI::CancelButtonClicked() {
    auto cancel = cancelAction;
    Close();
    if (cancel) cancel();
}

// ---- codex ----

void ElfTuJianUI::Part::RenderContent() {
    const ElfTuJianData* d = elfTuJianData;
    if (!d || !d->cfg) return;
    SetText(title, Configs::TranslateLanguage(d->cfg->typeDesc));
    SetText(tabName, Configs::TranslateLanguage(d->cfg->name));
    const auto& unlocked = Floor2Data::Current().unlockedElves;
    // Both lists are rebuilt on each run; without clearing, a second run would count the elves
    // twice.
    elfs.clear();
    unlockedElfs.clear();
    // Collects the elves of this type from the whole elf table, in table order, with each key
    // taken once. The screen later draws one cell per key.
    for (const auto& [key, row] : Configs::instance().Elf())
        if (row.type == d->cfg->type && std::find(elfs.begin(), elfs.end(), key) == elfs.end()) elfs.push_back(key);
    for (const std::string& k : elfs)
        if (std::find(unlocked.begin(), unlocked.end(), k) != unlocked.end()) unlockedElfs.push_back(k);
    const size_t listed = d->cfg->elf.size();
    SetText(txtProgress, std::to_string(unlockedElfs.size()) + "/" + std::to_string(listed));
    // Three of four unlocked give 0.75, and an empty list gives 0 instead of a division by zero.
    // The value is set without a change notification, since it only mirrors the data.
    if (engine::Slider* p = progress.get())
        p->SetValueWithoutNotify(listed ? static_cast<float>(unlockedElfs.size()) / static_cast<float>(listed) : 0.0f);
    auto [id, n] = SplitReward(d->cfg->reward);
    rewardId = id;
    rewardCount = n;
    SetText(amount, std::to_string(n));
    SetText(Itemicon, ElfScreens::ItemName(id));
    RefreshItemIcon();
}

void ElfTuJianUI::Part::RefreshItemIcon() {
    const ElfTuJianData* d = elfTuJianData;
    if (!d || !d->cfg) return;
    // A reward that was taken shows a grey icon with no amount and no light.
    if (TextExt* t = Itemicon.get()) t->color = d->hasFetched ? Color::FromBytes(160, 160, 160) : kInk;
    if (amount) amount->gameObject()->SetActive(!d->hasFetched);
    SetActive(lightGo, !d->hasFetched && unlockedElfs.size() >= d->cfg->elf.size());
}

void ElfTuJianUI::Part::ButtonRewardClicked() {
    ElfTuJianData* d = elfTuJianData;
    if (!d || d->hasFetched) return;
    if (unlockedElfs.size() < elfs.size()) {
        UIManager::ShowMessage("条件不满足");
        return;
    }
    // The flag is set and saved before the reward is paid, so a second tap stops at the check at
    // the top.
    d->hasFetched = true;
    Floor2Data::Current().Save();
    if (!rewardId.empty() && rewardCount > 0) ItemManager::instance()->GetRewards(eOtherSource::None, rewardId, rewardCount);
    RefreshItemIcon();
    // The claim can use up the last open codex reward, so the mark on the house screen and the
    // floor's own red mark are both worked out again.
    if (ElfHouseUI* house = UIManager::GetShowInstance<ElfHouseUI>(eUIType::ElfHouseUI)) house->RefreshTuJianRedPiont();
    Floor2Data::refreshElfHouseRed();
}

void ElfTuJianUI::Show() {
    UIBase::Show();
    const size_t owned = Floor2Data::Current().unlockedElves.size();
    const size_t all = Configs::instance().Elf().size();
    SetText(textProgress, std::to_string(owned) + "/" + std::to_string(all));
    if (engine::Slider* p = progress.get()) p->SetValueWithoutNotify(all ? static_cast<float>(owned) / static_cast<float>(all) : 0.0f);
    engine::RectTransform* c = content.get();
    if (!c) return;
    // The parts are built anew at each showing, so the old rows are destroyed and parts is emptied
    // below before new entries go in.
    for (int i = c->transform()->childCount() - 1; i >= 0; --i) engine::Object::Destroy(c->transform()->GetChild(i)->gameObject());
    ui::W list(c->gameObject());
    parts.clear();
    const auto& unlocked = Floor2Data::Current().unlockedElves;
    // Taken by reference because the Part keeps the address of d, and hasFetched has to be set on
    // the real entry. The entries must stay where they are while the parts exist.
    for (ElfTuJianData& d : Floor2Data::Current().elvesTuJian) {
        Part p;
        p.elfTuJianData = &d;
        ui::W row = list.Panel("TuJianPartItem", Color::FromBytes(240, 232, 214)).Size(660, 290);
        p.title = TopText(row, "title", "", 28, kInk, -220, -10, 200, 44).Get<TextExt>();
        p.tabName = TopText(row, "tabName", "", 26, kInk, -50, -10, 120, 44).Get<TextExt>();
        p.txtProgress = TopText(row, "txtProgress", "", 26, kInk, 80, -10, 100, 44).Get<TextExt>();
        p.progress = row.Slider("progress", 0).Anchor(ui::Top).Pos(-60, -60).Size(400, 20).Get<engine::Slider>();
        // The bar only displays progress, so dragging is turned off.
        if (p.progress) p.progress->SetInteractable(false);
        p.lightGo = row.Panel("lightGo", Color::FromBytes(255, 220, 90)).Anchor(ui::TopRight).Pos(-70, -55).Size(130, 100).go();
        ui::W reward = TopButton(row, "ButtonReward", "", 260, -15, 110, 80, 20);
        p.ButtonReward = reward.Get<ButtonExt>();
        p.Itemicon = reward.Find("Txt").Get<TextExt>();
        p.amount = InkText(reward, "amount", "", 22, kInk).Anchor(ui::Bottom).Pos(0, -14).Size(120, 30).Get<TextExt>();
        // Runs after the widgets are assigned and before the cells are made, because it fills
        // p.elfs, which the loop below goes through.
        p.RenderContent();
        ui::W cells = row.Row("content", 12).Anchor(ui::Top).Pos(0, -100).Size(640, 170);
        for (const std::string& key : p.elfs) {
            const Configs::ElfItem* e = Configs::Get_Elf(key);
            const bool got = std::find(unlocked.begin(), unlocked.end(), key) != unlocked.end();
            ui::W cell = cells.Panel("TuJianItem", got ? Color::FromBytes(220, 240, 220) : Color::FromBytes(200, 200, 200)).Size(150, 160);
            ui::W q = cell.Node("qualityTrans").Anchor(ui::Top).Pos(0, -10).Size(140, 30);
            // Three labels lie on top of each other, and only the one whose number equals the
            // elf's rare is active. With another value, or without a config row, none shows.
            for (int r = 1; r <= 3; ++r) {
                ui::W star = InkText(q, "rare" + std::to_string(r), r == 1 ? "★" : r == 2 ? "★★" : "★★★", 22, Color::FromBytes(220, 160, 40));
                star.Stretch().Active(e && e->rare == r);
            }
            p.cellNames.push_back(InkText(cell, "elfName", got && e ? Configs::TranslateLanguage(e->name) : "???", 26, kInk).Anchor(ui::Bottom).Pos(0, 30).Size(140, 60).Get<TextExt>());
        }
        // Captures the index that p will have after the push_back below, not a pointer to p: p is
        // a local that is moved away, and the vector may relocate its elements as it grows.
        p.ButtonReward->AddClickListner([this, i = parts.size()] {
            if (i < parts.size()) parts[i].ButtonRewardClicked();
        }, 0.2f);
        parts.push_back(std::move(p));
    }
}

void ElfTuJianUI::Focus(Elf* e) {
    if (!e || !e->cfg) return;
    // Each type lies a quarter further along the scroll range: type 0 gives 1, type 2 gives 0.5
    // and type 4 gives 0.
    const float p = 1.0f - 0.25f * static_cast<float>(e->cfg->type);
    engine::Ref<ElfTuJianUI> self(this);
    // The scroll is set 0.1 seconds later, and the screen may be closed by then, hence the Ref and
    // its check.
    Tools::DelayCallOnce::Do(0.1f, [self, p] {
        ElfTuJianUI* ui = self.get();
        if (!ui) return;
        ui->focusedAt = p;
        if (engine::GameObject* sv = ui->scrollRect.get())
            if (auto* r = sv->GetComponent<engine::ScrollRect>()) r->SetVerticalNormalizedPosition(p);
    });
}

// ---- templates ----

namespace {

// Builds the tile for both the house slots and the list cells. A house slot uses the returned
// references, while a list cell finds the same children again by name in Bind, so renaming a child
// here means renaming it there.
ElfInHouseItem Tile(ui::W& parent, float w, float h) {
    ElfInHouseItem t;
    ui::W b = AddButton(parent, "ElfInHouseItem", "", 24);
    b.Size(w, h).Color(Color::FromBytes(220, 240, 225));
    t.root = b.go();
    t.ButtonSelf = b.Get<ButtonExt>();
    t.icon = b.Find("Txt").Get<TextExt>();
    t.lingShiIcon = InkText(b, "lingShiIcon", "", 18, kInk).Anchor(ui::Bottom).Pos(0, 14).Size(w, 26).Get<TextExt>();
    // The marks lie over the tile button, so they are no raycast targets; otherwise they would
    // catch taps meant for the button.
    t.Attr_Color = b.Panel("Attr_Color", Color::FromBytes(200, 90, 220)).Anchor(ui::TopLeft).Pos(12, -12).Size(18, 18).RaycastTarget(false).go();
    t.Attr_Strong = b.Panel("Attr_Strong", Color::FromBytes(220, 120, 40)).Anchor(ui::TopLeft).Pos(34, -12).Size(18, 18).RaycastTarget(false).go();
    t.Attr_Shiny = b.Panel("Attr_Shiny", Color::FromBytes(250, 210, 40)).Anchor(ui::TopLeft).Pos(56, -12).Size(18, 18).RaycastTarget(false).go();
    t.RedPoint = b.Panel("RedPoint", Color::FromBytes(230, 50, 50)).Anchor(ui::TopRight).Pos(-10, -10).Size(20, 20).RaycastTarget(false).go();
    return t;
}

engine::GameObject* BuildGridCell(engine::Transform* parent) {
    ui::W cell = ui::W(parent->gameObject()).Node("ElfInHouseGridItem").Size(150, 150);
    // The returned references are dropped, as they point into the template. Each cell made from it
    // looks up its own children through Bind.
    Tile(cell, 144, 144);
    InkText(cell, "livingGo", "看家中", 20, Color::FromBytes(40, 140, 60)).Anchor(ui::Top).Pos(0, -8).Size(120, 30).RaycastTarget(false);
    return cell.go();
}

void RegisterHouse() {
    RegisterScreen<ElfHouseUI>(
        eUIType::ElfHouseUI,
        [](ui::W& root, ElfHouseUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 1240);
            TopText(panel, "Title", "精灵屋", 44, kInk, 0, -20, 400, 60);
            s.txtHouseUse = TopText(panel, "txtHouseUse", "", 30, kInk, -260, -30, 140, 50).Get<TextExt>();
            s.CloseButton = TopButton(panel, "CloseButton", "关闭", 280, -20, 110, 60, 28).Get<ButtonExt>();
            s.CloseButton->AddClickListner([&s] { s.Close(); }, 0.2f);
            for (int i = 0; i < ElfHouseData::kSlots; ++i) {
                ElfHouseUI::SlotItem item;
                // Four slots to a row, 170 apart, with rows 180 apart. Slot 5 is in column 1 of
                // row 1: x is -85 and y is -270, which the extra 80 below turns into -350.
                const float x = -255.0f + 170.0f * static_cast<float>(i % 4), y = -90.0f - 180.0f * static_cast<float>(i / 4);
                ui::W slot = panel.Panel("ElfInHouseSlotItem" + std::to_string(i + 1), Color::FromBytes(235, 225, 205)).Anchor(ui::Top).Pos(x, y - 80).Size(160, 160);
                item.root = slot.go();
                item.elfInHouseItem = Tile(slot, 150, 120);
                item.elfInHouseItem.isInUpperSlot = true;
                item.plusButton = AddButton(slot, "plusButton", "+", 60).Size(150, 150).Get<ButtonExt>();
                item.CancelButton = AddButton(slot, "CancelButton", "撤下", 20).Anchor(ui::Bottom).Pos(0, 0).Size(100, 34).Get<ButtonExt>();
                ui::W locked = slot.Panel("LockedGo", Color::FromBytes(150, 150, 150, 220)).Stretch();
                item.LockedGo = locked.go();
                item.LockedText = InkText(locked, "LockedText", "", 24, Color::FromBytes(255, 255, 255)).Stretch().Get<TextExt>();
                const int index = i;
                item.plusButton->AddClickListner([&s, index] { s.PlusButtonClicked(index); }, 0.2f);
                item.CancelButton->AddClickListner([&s, index] { s.CancelButtonClicked(index); }, 0.2f);
                // Goes through the screen's vector, because item is a local that is copied in at
                // the end of this pass; the listener would otherwise refer to a struct that is
                // gone.
                item.elfInHouseItem.ButtonSelf->AddClickListner([&s, index] {
                    if (index < static_cast<int>(s.elfInHouseSlotItems.size())) s.elfInHouseSlotItems[static_cast<size_t>(index)].elfInHouseItem.ButtonSelfClicked();
                }, 0.2f);
                s.elfInHouseSlotItems.push_back(item);
            }
            s.addtiveButton = TopButton(panel, "addtiveButton", "加成总览", -150, -540, 240, 70, 28).Get<ButtonExt>();
            ui::W tj = TopButton(panel, "tuJianButton", "图鉴", 150, -540, 240, 70, 28);
            s.tuJianButton = tj.Get<ButtonExt>();
            s.TuJianRedPoint = tj.Panel("TuJianRedPoint", Color::FromBytes(230, 50, 50)).Anchor(ui::TopRight).Size(24, 24).RaycastTarget(false).go();
            s.addtiveButton->AddClickListner([] { UIManager::Show(eUIType::ElfAddtiveUI); }, 0.2f);
            s.tuJianButton->AddClickListner([] { UIManager::Show(eUIType::ElfTuJianUI); }, 0.2f);
            ui::W sv = panel.ScrollView("Grid", true).Anchor(ui::Top).Pos(0, -630).Size(660, 580);
            auto* list = sv.Add<engine::RecycleList>();
            list->direction = engine::RecycleList::Direction::Vertical;
            list->cellSize = {150, 150};
            list->spacing = {12, 12};
            // Four columns of 150 with three gaps of 12 take 636 of the 660 available.
            list->constraintCount = 4;
            // The cell to be copied hangs under an inactive node, so the template itself is not
            // seen.
            ui::W cellTemplate = panel.Node("CellTemplate").Active(false);
            auto* grid = sv.Add<BetterInitOnStart>();
            grid->item = BuildGridCell(cellTemplate.transform());
            s.betterInitOnStart = grid;
            // The arrange mask: a dimmer over the screen with a hole over the slot being filled; a tap on
            // the dimmer hides the mask only.
            ui::W mask = root.Node("elfHouseDigHolePanel").Stretch().Active(false);
            s.elfHouseDigHolePanel = mask.go();
            s.MaskHoleTop = mask.Panel("MaskHoleTop", Color::FromBytes(255, 230, 120, 90)).Size(160, 160).RaycastTarget(false).go();
            TopText(mask, "Tip", "点选下方一只精灵入住", 30, Color::FromBytes(255, 255, 255), 0, -120, 500, 50).RaycastTarget(false);
        },
        ScreenLook{true, false});
}

void RegisterAddtive() {
    RegisterScreen<ElfAddtiveUI>(
        eUIType::ElfAddtiveUI,
        [](ui::W& root, ElfAddtiveUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(620, 760);
            TopText(panel, "Title", "看家加成", 40, kInk, 0, -20, 400, 60);
            ui::W some = panel.Node("AddtiveGo").Anchor(ui::Top).Pos(0, -100).Size(560, 600);
            s.AddtiveGo = some.go();
            ui::W col = some.Column("content", 10).Anchor(ui::Top).Pivot(0.5f, 1).Size(540, 600);
            col.ChildAlign(engine::TextAnchor::UpperCenter);
            // RenderContent destroys and refills the children of this column, so nothing lasting
            // should be placed in it.
            s.content = col.rect();
            s.NoAddtiveGo = TopText(panel, "NoAddtiveGo", "还没有精灵看家", 30, Color::FromBytes(150, 130, 110), 0, -300, 500, 60).go();
            s.ButtonClose = TopButton(panel, "ButtonClose", "关闭", 230, -20, 110, 60, 28).Get<ButtonExt>();
            s.ButtonClose->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

void RegisterInfo() {
    RegisterScreen<ElfInfoUI>(
        eUIType::ElfInfoUI,
        [](ui::W& root, ElfInfoUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 1180);
            s.elfName = TopText(panel, "elfName", "", 44, kInk, 0, -30, 500, 70).Get<TextExt>();
            s.elfName2 = TopText(panel, "elfName2", "", 28, kInk, 0, -100, 400, 44).Get<TextExt>();
            s.roleRoot = panel.Panel("roleRoot", Color::FromBytes(150, 210, 150)).Anchor(ui::Top).Pos(0, -200).Size(60, 60).go();
            s.shinyGo = panel.Panel("shinyGo", Color::FromBytes(255, 220, 60)).Anchor(ui::Top).Pos(120, -180).Size(30, 30).go();
            s.Attr_Color = TopText(panel, "Attr_Color", "多彩", 24, Color::FromBytes(200, 90, 220), -200, -300, 120, 40).go();
            s.Attr_Strong = TopText(panel, "Attr_Strong", "强壮", 24, Color::FromBytes(220, 120, 40), 0, -300, 120, 40).go();
            s.Attr_Shiny = TopText(panel, "Attr_Shiny", "闪光", 24, Color::FromBytes(200, 160, 20), 200, -300, 120, 40).go();
            s.desc = TopText(panel, "desc", "", 26, kInk, 0, -350, 620, 60).Get<TextExt>();
            ui::W stone = panel.Panel("LingShi", Color::FromBytes(220, 240, 230)).Anchor(ui::Top).Pos(-165, -560).Size(310, 260);
            TopText(stone, "Title", "灵石", 28, kInk, 0, -10, 260, 44);
            s.lingShiIcon = TopText(stone, "lingShiIcon", "", 26, kInk, 0, -60, 300, 44).Get<TextExt>();
            s.lingShiTime = TopText(stone, "lingShiTime", "", 26, kInk, 0, -110, 300, 44).Get<TextExt>();
            s.RefreshLingShiButton = TopButton(stone, "RefreshLingShiButton", "重塑灵石", 0, -180, 220, 60, 24).Get<ButtonExt>();
            ui::W sk = panel.Panel("Skill", Color::FromBytes(230, 230, 250)).Anchor(ui::Top).Pos(165, -560).Size(310, 260);
            s.skillName = TopText(sk, "skillName", "", 28, kInk, 0, -10, 280, 44).Get<TextExt>();
            s.skillDesc = TopText(sk, "skillDesc", "", 22, kInk, 0, -60, 300, 100).Get<TextExt>();
            s.RefreshSkillButton = TopButton(sk, "RefreshSkillButton", "重塑技能", 0, -180, 220, 60, 24).Get<ButtonExt>();
            s.ArrangeButton = TopButton(panel, "ArrangeButton", "看家", -180, -880, 300, 90).Get<ButtonExt>();
            // Grey but still wired to a tap, which shows the message that the elf is on duty.
            s.IsKanJiaButton = TopButton(panel, "IsKanJiaButton", "看家中", -180, -880, 300, 90).Grey(true).Get<ButtonExt>();
            s.GoodByeButton = TopButton(panel, "GoodByeButton", "送别", 180, -880, 300, 90).Get<ButtonExt>();
            s.TuJianButton = TopButton(panel, "TuJianButton", "图鉴", 0, -1000, 300, 90).Get<ButtonExt>();
            s.CloseButton = TopButton(panel, "CloseButton", "关闭", 280, -30, 110, 60, 28).Get<ButtonExt>();
            s.ArrangeButton->AddClickListner([&s] { s.ArrangeButtonClicked(); }, 0.2f);
            s.IsKanJiaButton->AddClickListner([&s] { s.IsKanJiaButtonClicked(); }, 0.2f);
            s.GoodByeButton->AddClickListner([&s] { s.GoodByeButtonClicked(); }, 0.2f);
            s.TuJianButton->AddClickListner([&s] { s.TuJianButtonClicked(); }, 0.2f);
            s.RefreshLingShiButton->AddClickListner([&s] { s.RefreshLingShiButtonClicked(); }, 0.2f);
            s.RefreshSkillButton->AddClickListner([&s] { s.RefreshSkillButtonClicked(); }, 0.2f);
            s.CloseButton->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

template <typename T>
void RegisterRebuild(const char* name, bool skill) {
    RegisterScreen<T>(
        name,
        [skill](ui::W& root, T& s) {
            // The builder sets the variant and the item it costs, as SetData, Pending, the button
            // handlers and Close all branch on this flag. The stone and skill rerolls share the
            // layout and the code and differ in these two values.
            s.skill = skill;
            s.CosumeItemId = skill ? "18011" : "18010";
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 700);
            TopText(panel, "Title", skill ? "技能重塑" : "灵石重塑", 40, kInk, 0, -20, 400, 60);
            ui::W left = panel.Panel("Left", Color::FromBytes(230, 240, 230)).Anchor(ui::Top).Pos(-170, -230).Size(280, 240);
            s.leftIcon = TopText(left, "leftIcon", "", 26, kInk, 0, -20, 260, 40).Get<TextExt>();
            s.leftSkillName = TopText(left, "leftSkillName", "", 26, kInk, 0, -70, 260, 40).Get<TextExt>();
            s.leftTime = TopText(left, "leftTime", "", 22, kInk, 0, -120, 260, 100).Get<TextExt>();
            s.arrow = TopText(panel, "arrow", "→", 40, kInk, 0, -200, 60, 60).go();
            ui::W right = panel.Panel("Right", Color::FromBytes(240, 235, 220)).Anchor(ui::Top).Pos(170, -230).Size(280, 240);
            // The question mark and the result text share one spot; SetRightDefault and
            // RefreshRight each turn one on and the other off.
            s.rightDefaultIcon = TopText(right, "rightDefaultIcon", "?", 60, kInk, 0, -20, 100, 80).go();
            s.rightIcon = TopText(right, "rightIcon", "", 26, kInk, 0, -20, 260, 40).Get<TextExt>();
            s.rightSkillName = TopText(right, "rightSkillName", "", 26, kInk, 0, -70, 260, 40).Get<TextExt>();
            s.rightTime = TopText(right, "rightTime", "", 22, kInk, 0, -120, 260, 100).Get<TextExt>();
            ui::W rb = TopButton(panel, "RebuildButton", "重塑", 0, -520, 300, 90);
            s.RebuildButton = rb.Get<ButtonExt>();
            // A child of the reroll button, so the cost disappears along with it while a result is
            // waiting.
            s.costCount = InkText(rb, "costCount", "", 22, kInk).Anchor(ui::Bottom).Pos(0, -20).Size(200, 30).Get<TextExt>();
            // Keep and replace lie on the same row as the reroll button and overlap it, which is
            // why the two states must not be shown together.
            s.KeepButton = TopButton(panel, "KeepButton", "保留", -160, -520, 260, 90).Get<ButtonExt>();
            s.SelectButton = TopButton(panel, "SelectButton", "替换", 160, -520, 260, 90).Get<ButtonExt>();
            s.ButtonClose = TopButton(panel, "ButtonClose", "关闭", 260, -20, 110, 60, 28).Get<ButtonExt>();
            s.RebuildButton->AddClickListner([&s] { s.RebuildButtonClicked(); }, 0.2f);
            s.KeepButton->AddClickListner([&s] { s.KeepButtonClicked(); }, 0.2f);
            s.SelectButton->AddClickListner([&s] { s.SelectButtonClicked(); }, 0.2f);
            s.ButtonClose->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

void RegisterGoodBye() {
    RegisterScreen<ElfGoodByeUI>(
        eUIType::ElfGoodByeUI,
        [](ui::W& root, ElfGoodByeUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(600, 480);
            s.title = TopText(panel, "Title", "", 34, kInk, 0, -40, 540, 60).Get<TextExt>();
            TopText(panel, "Tip", "送别后可获得：", 26, kInk, 0, -120, 400, 44);
            s.rewardItem = TopText(panel, "rewardItem", "", 30, Color::FromBytes(40, 140, 60), 0, -180, 400, 50).Get<TextExt>();
            s.EnsureButton = TopButton(panel, "EnsureButton", "送别", 130, -340, 220, 90).Get<ButtonExt>();
            s.CancelButton = TopButton(panel, "CancelButton", "再想想", -130, -340, 220, 90).Get<ButtonExt>();
            s.CloseButton = TopButton(panel, "CloseButton", "关闭", 230, -20, 110, 60, 28).Get<ButtonExt>();
            s.EnsureButton->AddClickListner([&s] { s.EnsureButtonClicked(); }, 0.2f);
            s.CancelButton->AddClickListner([&s] { s.CancelButtonClicked(); }, 0.2f);
            // Closes without running either callback, unlike the other two buttons.
            s.CloseButton->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

void RegisterTuJian() {
    RegisterScreen<ElfTuJianUI>(
        eUIType::ElfTuJianUI,
        [](ui::W& root, ElfTuJianUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 1200);
            TopText(panel, "Title", "精灵图鉴", 44, kInk, 0, -20, 400, 60);
            s.textProgress = TopText(panel, "textProgress", "", 28, kInk, 250, -100, 140, 44).Get<TextExt>();
            s.progress = panel.Slider("progress", 0).Anchor(ui::Top).Pos(-70, -115).Size(460, 24).Get<engine::Slider>();
            if (s.progress) s.progress->SetInteractable(false);
            ui::W sv = panel.ScrollView("scrollRect", true).Anchor(ui::Top).Pos(0, -160).Size(680, 1020);
            s.scrollRect = sv.go();
            ui::W col = sv.Content().Column("content", 16).Anchor(ui::Top).Pivot(0.5f, 1).Size(680, 1020);
            col.FitContent(false, true).ChildAlign(engine::TextAnchor::UpperCenter);
            // Show empties and refills this column, one row per codex part.
            s.content = col.rect();
            s.ButtonClose = TopButton(panel, "ButtonClose", "关闭", 280, -20, 110, 60, 28).Get<ButtonExt>();
            s.ButtonClose->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

// Initialising this constant is what registers the screens, during the program's static
// initialisation and without a call from elsewhere. The comma list runs the calls from left to
// right, and its last operand supplies the value.
[[maybe_unused]] const bool kInstalled =
    (RegisterHouse(), RegisterAddtive(), RegisterInfo(), RegisterRebuild<ElfLingShiRebuildUI>(eUIType::ElfLingShiRebuildUI, false),
     RegisterRebuild<ElfSkillRebuildUI>(eUIType::ElfSkillRebuildUI, true), RegisterGoodBye(), RegisterTuJian(), true);

}  // namespace

}  // namespace Tolmek_HotFix
