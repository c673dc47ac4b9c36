/*
 * Runs the elf tree's pop-up screens: speeding up a stone, upgrading the tree, planting and
 * growing fruit, and revealing a harvested elf. The slot-based screens keep a plain pointer to
 * their slot, redraw from it and change it through its own methods. Progress is not counted here:
 * repeating timers compare stored end stamps with the current time. The growth panel picks up ripe
 * fruit by itself and then has the fruit screen, its owner, draw again. The Register functions
 * build the widgets, and the constant at the end runs them.
 */
#include "game/floor2/ui/elf_tree_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/player_data.h"
#include "game/floor2/floor2_data.h"
#include "game/floor2/floor2_scene.h"
#include "game/managers/extension_scene_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace ui = engine::ui;
using engine::Color;

namespace {
int64_t Now() { return SimulationTimer::RealTimeStamp(); }
// Splits at the first colon only: "1:20" gives "1" and "20". Without a colon the whole text is the
// first part and the second is empty, which Number reads as 0.
std::pair<std::string, std::string> SplitColon(const std::string& s) {
    size_t at = s.find(':');
    return at == std::string::npos ? std::make_pair(s, std::string()) : std::make_pair(s.substr(0, at), s.substr(at + 1));
}
// The whole text must be a number: "12" gives 12, while "12a", an empty text or a value too large
// for stoll gives 0. A bad config cell thus cannot throw out of a draw or a click.
int64_t Number(const std::string& s) {
    try {
        size_t used = 0;
        long long v = std::stoll(s, &used);
        return used == s.size() ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
// A null item counts as none owned, so callers can compare the result without a check of their
// own.
int64_t Owned(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}
// Takes n away without looking at the balance, so callers have to compare with Owned first.
void Spend(const std::string& id, int64_t n) {
    if (GameItemBase* item = ItemManager::instance()->GetItemData(id)) item->Add(-n);
}
// An empty Ref is skipped here and in SetActive, so the draw methods can run even when a widget is
// absent.
void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* x = t.get()) x->SetText(s);
}
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}
// Fills only the first {0}, whose three characters are the 3 in the replace call. A pattern
// without it comes back unchanged.
std::string Fmt1(const char* pattern, const std::string& v) {
    std::string s(pattern);
    size_t at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, v);
    return s;
}
std::string Pair(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
const Color kPaper = Color::FromBytes(250, 246, 236);
const Color kInk = Color::FromBytes(80, 60, 40);
}  // namespace

// ---- shared ----

bool ElfScreens::GuideFinished() {
    // With no guide available the answer is true as well, so only a guide that is under way counts
    // as unfinished. While it is, instant finishing costs no diamonds and the harvest button does
    // not close its screen.
    return !Floor2Data::guideAvailable() || Floor2Data::Current().guideStep == Floor2Data::kGuideDone;
}

int32_t ElfScreens::GlobalConst1(const char* key) {
    // A missing row reads as 0. The screens use the value as minutes of speed-up or as diamonds
    // per minute, so it then means no gain or no price.
    const Configs::GlobalItem* g = Configs::Get_Global(key);
    return g ? g->const1 : 0;
}

int64_t ElfScreens::MinutesUpTo(int64_t stampMs) {
    const int64_t ms = stampMs - Now();
    if (ms <= 0) return 0;
    // Rounds up, so a begun minute counts in full: 1 ms and 60,000 ms both give 1, and 60,001 ms
    // gives 2. The prices for finishing at once are built on this.
    return (ms + 59'999) / 60'000;
}

std::string ElfScreens::Hms(int64_t seconds) {
    // Gained time is taken off before the call and can push the value below zero, so it is held at
    // 0. The parts are not padded: 3725 s reads 1:2:5.
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60);
}

std::string ElfScreens::Hms3(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    const int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    std::string out;
    // With hours present, zero minutes are kept only when seconds follow: 3605 s reads 1小时0分5秒 and
    // 3600 s reads 1小时. Below an hour the minutes always appear, so 45 s reads 0分45秒 and 0 s reads
    // 0分.
    if (h > 0) {
        out = std::to_string(h) + "小时";
        if (m > 0 || s > 0) out += std::to_string(m) + "分";
        if (s > 0) out += std::to_string(s) + "秒";
        return out;
    }
    out = std::to_string(m) + "分";
    if (s > 0) out += std::to_string(s) + "秒";
    return out;
}

std::string ElfScreens::ItemName(const std::string& itemId) {
    const Configs::GameItemItem* row = Configs::instance().GameItem().Find(itemId);
    return row ? Configs::TranslateLanguage(row->name) : itemId;
}

// ---- stone speed-up ----

void ElfStoneSpeedUpUI::SetData(ElfHouseSlotData* s) {
    // A null slot is accepted, and the methods below test for it. The two labels use the same
    // constants that the click handlers pass to SpeedUp, so the minutes promised and the minutes
    // given agree.
    slot = s;
    if (slot && slot->elf) SetText(stoneName, ElfScreens::ItemName(slot->elf->StoneId));
    SetText(AdDesc, Fmt1("加速{0}分钟", std::to_string(ElfScreens::GlobalConst1("G033"))));
    SetText(GameItemDesc, Fmt1("加速{0}分钟", std::to_string(ElfScreens::GlobalConst1("G034"))));
    RenderContent();
    RenderAD();
    RenderWatch();
}

bool ElfStoneSpeedUpUI::isRipe() const { return slot && slot->HasFinished(); }

void ElfStoneSpeedUpUI::RenderAD() {
    // The number in brackets is what is left: the free views allowed less those already used on
    // this slot.
    SetText(AdTimes, Fmt1("免费({0})", std::to_string(freeAdTime - (slot ? slot->adTime : 0))));
}

void ElfStoneSpeedUpUI::RenderWatch() { SetText(count, Pair(Owned(kItem), watchCost)); }

void ElfStoneSpeedUpUI::RenderContent() {
    // A finished stone is drawn once and starts no timer. Otherwise the refresh repeats; its
    // callback returns false to keep going, and RefreshProgress clears the timer itself when the
    // stone is done.
    if (isRipe()) {
        RefreshProgress();
        return;
    }
    RefreshProgress();
    countdown_.DoDelayCall(0.3f, [this] {
        RefreshProgress();
        return false;
    });
}

void ElfStoneSpeedUpUI::RefreshProgress() {
    if (!slot) return;
    if (isRipe()) {
        if (engine::Slider* p = progress.get()) p->SetValueWithoutNotify(1);
        SetText(ripeLeftTime, "已完成");
        costDiamond = 0;
        SetText(diamondCount, "0");
        countdown_.Clear();
        return;
    }
    // The gained time is kept apart in speedUpTime, so it has to be taken off here: 600 s to the
    // scheduled end with 120,000 ms gained leaves 480 s.
    const int64_t r = (slot->willFinishAt - Now()) / 1000 - slot->speedUpTime / 1000;
    SetText(ripeLeftTime, ElfScreens::Hms(r));
    const int64_t whole = slot->willFinishAt - slot->startAt;
    // The bar shows the share already done: 480 s left of a 1200 s span gives 1 - 480,000 /
    // 1,200,000 = 0.6. A span of zero cannot be divided by, so it counts as full.
    if (engine::Slider* p = progress.get())
        p->SetValueWithoutNotify(whole > 0 ? 1.0f - static_cast<float>(r * 1000) / static_cast<float>(whole) : 1.0f);
    // The price counts the minutes to the scheduled end; speed-ups do not lower it.
    const int64_t price = ElfScreens::MinutesUpTo(slot->willFinishAt) * ElfScreens::GlobalConst1("G035");
    // This runs every 0.3 s, but the price moves in whole minutes, so the label is written only on
    // a change. If G035 held 3, then 61 s to the end would cost 2 * 3 = 6.
    if (price != costDiamond) {
        costDiamond = price;
        SetText(diamondCount, std::to_string(price));
    }
}

void ElfStoneSpeedUpUI::AdFreeButtonClicked() {
    if (!slot || isRipe()) return;
    if (freeAdTime - slot->adTime <= 0) {
        UIManager::ShowMessage("免费次数不足");
        return;
    }
    // The video ends later, when the screen may be gone or show another stone. The Ref tells
    // whether the screen still exists, and the slot is compared by address before it is used, so a
    // view counts only for the stone it was started for. An unfinished video changes nothing.
    engine::Ref<ElfStoneSpeedUpUI> self(this);
    ElfHouseSlotData* s = slot;
    SDKManager::instance()->WatchVideo(eVideoType::FruitSpeedUp, [self, s](bool finished) {
        if (!finished) return;
        ElfStoneSpeedUpUI* ui = self.get();
        if (!ui || ui->slot != s) return;
        s->adTime += 1;
        s->SpeedUp(ElfScreens::GlobalConst1("G033"));
        ui->RenderAD();
        ui->RenderContent();
    });
}

void ElfStoneSpeedUpUI::SpeedUp10ButtonClicked() {
    if (!slot || isRipe()) return;
    // The balance has to cover the full watchCost before the speed-up, since Spend does not check.
    // Afterwards the item count and the progress are both redrawn because both have changed.
    if (Owned(kItem) < watchCost) {
        UIManager::ShowMessage(ElfScreens::ItemName(kItem) + "不足");
        return;
    }
    slot->SpeedUp(ElfScreens::GlobalConst1("G034"));
    Spend(kItem, watchCost);
    RenderWatch();
    RenderContent();
}

void ElfStoneSpeedUpUI::RipeNowButtonClicked() {
    if (!slot) return;
    // Before the guide is done this block is skipped, so no diamonds are asked for. After it, the
    // price is worked out at the click instead of being taken from the cached costDiamond.
    if (ElfScreens::GuideFinished()) {
        const int64_t price = ElfScreens::MinutesUpTo(slot->willFinishAt) * ElfScreens::GlobalConst1("G035");
        if (price > ItemManager::instance()->diamondItem()->count.Get()) {
            UIManager::ShowMessage("钻石不足");
            return;
        }
        if (isRipe()) return;
        if (price > 0) ItemManager::instance()->diamondItem()->Add(-price);
    }
    // A stone already finished is not finished again: its event went out once.
    if (!isRipe()) slot->RipeNow();
    RefreshProgress();
}

void ElfStoneSpeedUpUI::OnTeardown() {
    // The timer callback captures this, so it has to be stopped before the base tears the screen
    // down.
    countdown_.Clear();
    UIBase::OnTeardown();
}

// ---- tree details ----

void ElfTreeDetailsUI::Row::SetChanged(const std::string& now, const std::string& next) {
    // A row holds two layouts, one with an old and a new value and one with a single value. Both
    // setters set both flags, so a row can change over in either direction after an upgrade.
    SetActive(ChangedGo, true);
    SetActive(NotChangedGo, false);
    SetText(Txt_Now, now);
    SetText(Txt_Next, next);
}

void ElfTreeDetailsUI::Row::SetNotChanged(const std::string& value) {
    SetActive(ChangedGo, false);
    SetActive(NotChangedGo, true);
    SetText(Txt_NotChange, value);
}

void ElfTreeDetailsUI::Show() {
    UIBase::Show();
    RenderContent();
}

namespace {
std::string Percent(float v) {
    // 1.2 reads "+1.2%" and 2 reads "+2%".
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros. This also hides float noise: 1.2f
    // widened to double is about 1.20000005.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return std::string("+") + buf + "%";
}
std::string SceneLevelName(int64_t n) {
    const Configs::SceneLevelItem* row = Configs::Get_SceneLevel(std::to_string(n));
    return row ? Configs::TranslateLanguage(row->name) : std::to_string(n);
}
}  // namespace

void ElfTreeDetailsUI::RenderContent() {
    const ElfTreeData& tree = Floor2Data::Current().elfTree;
    const Configs::ElfTreeItem* cur = tree.cfg;
    // Without a config row for the current level there is nothing to draw from, and the widgets
    // stay as they were.
    if (!cur) return;
    const int32_t L = tree.level.Get();
    struct Col {
        Row* row;
        std::string (*text)(const Configs::ElfTreeItem&);
    };
    // Each entry ties a row widget to the function that prints its value, so the current and the
    // next level get the same formatting. The lambdas capture nothing, which is what lets them
    // convert to plain function pointers.
    const Col cols[] = {
        {&MaxFruitItem, [](const Configs::ElfTreeItem& r) { return std::to_string(r.fruitNum); }},
        {&SpeedUpItem, [](const Configs::ElfTreeItem& r) { return Percent(r.fruitSpeed); }},
        {&ElfCapcityItem, [](const Configs::ElfTreeItem& r) { return std::to_string(r.elfNum); }},
        {&MaxOrderItem, [](const Configs::ElfTreeItem& r) { return std::to_string(r.orderNum); }},
        {&MaxStarItem, [](const Configs::ElfTreeItem& r) { return std::to_string(r.orderStar) + "星"; }},
    };
    const bool atMax = L >= tree.MaxLevel;
    SetActive(LevelNotMax, !atMax);
    SetActive(MaxLevelNotMax, !atMax);
    if (ButtonMaxLevel) ButtonMaxLevel->gameObject()->SetActive(atMax);
    if (MaxLevel) MaxLevel->gameObject()->SetActive(atMax);
    // The top level has nothing to compare with, so each row shows a single value and the method
    // ends before the cost and the condition are filled in.
    if (atMax) {
        SetText(MaxLevel, std::to_string(L) + "级");
        for (const Col& c : cols) c.row->SetNotChanged(c.text(*cur));
        return;
    }
    SetText(Txt_Count, SplitColon(cur->upCost).second);
    SetText(LevelNow, std::to_string(L) + "级");
    SetText(LevelNext, std::to_string(L + 1) + "级");
    const Configs::ElfTreeItem* next = Configs::Get_ElfTree(std::to_string(L + 1));
    // The printed texts are compared, not the numbers, so a row shows two values only where the
    // player would see a difference. With no config row for the next level, b copies a and each
    // row reads as unchanged.
    for (const Col& c : cols) {
        std::string a = c.text(*cur), b = next ? c.text(*next) : a;
        if (a == b)
            c.row->SetNotChanged(a);
        else
            c.row->SetChanged(a, b);
    }
    // upType holds a kind and a limit, such as "1:20". Kind 1 compares the number of unlocked
    // elves and kind 2 the scene level. Another kind leaves both marks hidden and the text empty,
    // and ButtonUpgradeClicked then tests no condition either.
    auto [kind, nText] = SplitColon(cur->upType);
    const int64_t n = Number(nText);
    SetActive(fullfilled, false);
    SetActive(notFullfilled, false);
    SetText(Txt_Limit, "");
    if (kind == "1") {
        const int64_t c = static_cast<int64_t>(Floor2Data::Current().unlockedElves.size());
        SetActive(fullfilled, c >= n);
        SetActive(notFullfilled, c < n);
        SetText(Txt_Limit, "图鉴进度[" + Pair(c, n) + "]");
    } else if (kind == "2") {
        const int64_t s = PlayerData::data().sceneLevel();
        SetActive(fullfilled, s >= n);
        SetActive(notFullfilled, s < n);
        SetText(Txt_Limit, "店铺达到[" + SceneLevelName(n) + "]");
    }
}

void ElfTreeDetailsUI::ButtonUpgradeClicked() {
    Floor2Data& data = Floor2Data::Current();
    const Configs::ElfTreeItem* cur = data.elfTree.cfg;
    if (!cur || data.elfTree.level.Get() >= data.elfTree.MaxLevel) return;
    auto [kind, nText] = SplitColon(cur->upType);
    const int64_t n = Number(nText);
    // The condition is judged on live data at the click, not on the marks drawn earlier. The
    // comparison matches the one in RenderContent, so reaching n exactly is enough.
    if (kind == "1" && static_cast<int64_t>(data.unlockedElves.size()) < n) {
        UIManager::ShowMessage("图鉴进度不满足");
        return;
    }
    if (kind == "2" && PlayerData::data().sceneLevel() < n) {
        UIManager::ShowMessage("需要店铺达到[" + SceneLevelName(n) + "]");
        return;
    }
    auto [costId, costText] = SplitColon(cur->upCost);
    const int64_t cost = Number(costText);
    // Each refusal returns before Spend, so nothing is paid unless LevelUp follows. An empty cost
    // id makes the upgrade free, and an id without an amount costs 0.
    if (!costId.empty()) {
        if (Owned(costId) < cost) {
            UIManager::ShowMessage(ElfScreens::ItemName(costId) + "数量不足");
            return;
        }
        Spend(costId, cost);
    }
    const int32_t s = cur->skin;
    data.LevelUp();
    engine::Debug::Log("精灵椿树升级到" + std::to_string(data.elfTree.level.Get()) + "级");
    RenderContent();
    const Configs::ElfTreeItem* above = Configs::Get_ElfTree(std::to_string(data.elfTree.level.Get() + 1));
    if (s != 3 && above && above->skin != s) Close();
}

void ElfTreeDetailsUI::ButtonMaxLevelClicked() { UIManager::ShowMessage("已经满级啦~"); }

// ---- fruit screen ----

void ElfFruitUI::ElfFruitItem::RenderContent() {
    if (!slot) return;
    const bool unlocked = slot->IsUnlock();
    SetActive(lockedGo, !unlocked);
    SetActive(unlockedGo, unlocked);
    // willRipeAt of 0 means nothing is planted, and the plus is then shown on an unlocked slot.
    // With another value the ripe and the growing mark exclude each other.
    SetActive(plusGo, unlocked && slot->willRipeAt == 0);
    SetText(txt_tips, unlocked ? std::string() : Fmt1("{0}级开放", std::to_string(slot->UnlockLevel)));
    const bool growing = slot->willRipeAt != 0;
    SetActive(ripeGo, growing && slot->IsRipe());
    SetActive(notRipeGo, growing && unlocked && !slot->IsRipe());
}

void ElfFruitUI::LingQiItem::RenderContent() {
    SetText(count, std::to_string(Owned(itemId)));
    SetText(desc, ElfScreens::ItemName(itemId));
}

void ElfFruitUI::SetData() {
    // Opens with nothing selected: Select(-1) hides the plates and the growth panel and clears the
    // highlights on the tree.
    data = nullptr;
    RenderItems();
    Select(-1);
}

void ElfFruitUI::SetData(ElfFruitSlotData* slot) {
    data = slot;
    RenderItems();
    // RenderItems has just bound the cards to the current slots, so comparing addresses works
    // here. A slot that no card holds leaves the selection as it was.
    for (size_t i = 0; i < elfFruitItems.size(); ++i)
        if (elfFruitItems[i].slot == slot) {
            Select(static_cast<int>(i));
            break;
        }
}

void ElfFruitUI::RenderItems() {
    auto& fruits = Floor2Data::Current().elfFruitSlotDatas;
    for (size_t i = 0; i < elfFruitItems.size(); ++i) {
        // The binding is renewed on each call, and a card beyond the end of the list gets null,
        // which the other methods test for.
        elfFruitItems[i].slot = i < fruits.size() ? fruits[i].get() : nullptr;
        elfFruitItems[i].RenderContent();
    }
    for (LingQiItem& b : lingQiItems) b.RenderContent();
    // SetData calls this again and again, also by way of the growth panel, so the pending check
    // keeps a second repeat from starting. The repeat redraws the cards, which is how one turns
    // ripe without a click.
    if (!refresh_.IsPending())
        refresh_.DoDelayCall(0.3f, [this] {
            for (ElfFruitItem& item : elfFruitItems) item.RenderContent();
            return false;
        });
}

void ElfFruitUI::Select(int item) {
    // An index outside the cards becomes -1, so the rest of the method has a single value for no
    // selection. Tree slots are matched by their data pointer and not by position, so their order
    // need not match the cards.
    curItem = item >= 0 && item < static_cast<int>(elfFruitItems.size()) ? item : -1;
    for (size_t i = 0; i < elfFruitItems.size(); ++i) SetActive(elfFruitItems[i].selectedGo, static_cast<int>(i) == curItem);
    if (ElfTree* tree = ElfTree::Instance())
        for (size_t i = 0; i < tree->slots.size(); ++i)
            if (ElfFruitSlot* s = tree->slots[i].get()) s->Select(curItem >= 0 && s->data == elfFruitItems[static_cast<size_t>(curItem)].slot);
    if (curItem < 0) {
        SetActive(PlatesPanel, false);
        SetActive(bottomImgsGo, false);
        SetActive(growthingInfoPanel.root, false);
        growthingInfoPanel.StopCutDown();
        return;
    }
    ElfFruitSlotData* slot = elfFruitItems[static_cast<size_t>(curItem)].slot;
    // A planted slot gets the growth panel and an empty one the plates, never both. SetData goes
    // last because it may find the fruit ripe, pick it up and come back into Select through the
    // owner.
    if (slot && slot->willRipeAt != 0) {
        SetActive(PlatesPanel, false);
        SetActive(growthingInfoPanel.root, true);
        SetActive(bottomImgsGo, true);
        growthingInfoPanel.SetData(slot);
        return;
    }
    // The growth panel is about to be hidden, so its countdown is stopped as well.
    growthingInfoPanel.StopCutDown();
    SetActive(bottomImgsGo, true);
    SetActive(PlatesPanel, true);
    SetActive(growthingInfoPanel.root, false);
    for (LingQiItem& b : lingQiItems) b.RenderContent();
}

void ElfFruitUI::ItemClicked(int item) {
    if (item < 0 || item >= static_cast<int>(elfFruitItems.size())) return;
    ElfFruitSlotData* slot = elfFruitItems[static_cast<size_t>(item)].slot;
    if (!slot) return;
    // Locked and ripe slots answer with a message and leave the current selection alone.
    if (!slot->IsUnlock()) {
        UIManager::ShowMessage(Fmt1("{0}级开放", std::to_string(slot->UnlockLevel)));
        return;
    }
    if (slot->isRipe()) {
        UIManager::ShowMessage("果实已经成熟，快去精灵椿树上采摘吧");
        return;
    }
    Select(item);
}

void ElfFruitUI::PlantingELF(int32_t type) {
    if (curItem < 0) {
        UIManager::ShowMessage("请先选择一个果实位置");
        return;
    }
    ElfFruitItem& item = elfFruitItems[static_cast<size_t>(curItem)];
    if (!item.slot) return;
    if (item.slot->willRipeAt != 0) {
        UIManager::ShowMessage("该位置已经有精灵果实了");
        return;
    }
    item.slot->PlantingELF(type);
    // The tree in the scene has its own view of the slot and must be told to refresh. Selecting
    // the same card again then swaps the plates for the growth panel, now that the slot is
    // planted.
    if (ElfTree* tree = ElfTree::Instance())
        for (auto& s : tree->slots)
            if (ElfFruitSlot* fs = s.get(); fs && fs->data == item.slot) fs->Refresh();
    item.RenderContent();
    Select(curItem);
}

void ElfFruitUI::LingQiClicked(int button) {
    if (button < 0 || button >= static_cast<int>(lingQiItems.size())) return;
    LingQiItem& b = lingQiItems[static_cast<size_t>(button)];
    // The limit is met at exactly 100 elves, so planting is refused from there on and not only
    // above it.
    if (Floor2Data::Current().elves.size() >= 100) {
        UIManager::ShowMessage("精灵已经超过100个，请先送别一些精灵吧");
        return;
    }
    if (curItem < 0) {
        UIManager::ShowMessage("请先选择一个果实位置");
        return;
    }
    ElfFruitSlotData* slot = elfFruitItems[static_cast<size_t>(curItem)].slot;
    if (!slot) return;
    if (slot->willRipeAt != 0) {
        UIManager::ShowMessage("当前位置已经有果实在生长啦");
        return;
    }
    if (Owned(b.itemId) <= 0) {
        UIManager::ShowMessage(ElfScreens::ItemName(b.itemId) + "不足");
        return;
    }
    // By now all that PlantingELF can refuse has been ruled out: no selection, no slot, or a
    // position in use. The payment can therefore come first without being lost to a refusal. New
    // refusals added there need a matching check above.
    Spend(b.itemId, 1);
    PlantingELF(b.menuType);
    b.RenderContent();
}

void ElfFruitUI::Close() {
    UIBase::Close();
    // The highlight belongs to the tree in the scene, not to this screen, so closing has to remove
    // it there too.
    if (ElfTree* tree = ElfTree::Instance())
        for (auto& s : tree->slots)
            if (ElfFruitSlot* fs = s.get()) fs->Select(false);
}

void ElfFruitUI::OnTeardown() {
    // Both timers have callbacks that hold a bare pointer into this screen. The growth panel is a
    // member of it, so its countdown is stopped from here as well.
    refresh_.Clear();
    growthingInfoPanel.StopCutDown();
    UIBase::OnTeardown();
}

// ---- growth panel ----

void FruitGrowthingInfoPanel::SetData(ElfFruitSlotData* slot) {
    elfFruitSlot = slot;
    // Prices count up from 0, so -1 makes the first refresh see a change and write the label, even
    // when the new slot costs the same as the last one.
    costDiamond = -1;
    SetText(AdDesc, Fmt1("加速{0}分钟", std::to_string(ElfScreens::GlobalConst1("G030"))));
    SetText(GameItemDesc, Fmt1("加速{0}分钟", std::to_string(ElfScreens::GlobalConst1("G031"))));
    RenderContent();
    RenderAD();
    RenderWatch();
}

bool FruitGrowthingInfoPanel::isRipe() const { return elfFruitSlot && elfFruitSlot->isRipe(); }

void FruitGrowthingInfoPanel::RenderContent() {
    RefreshProgress();
    // Tested after the refresh, because that call may have picked the fruit up; an empty slot
    // needs no timer. The callback makes the same test and returns true to end the repeat.
    if (!elfFruitSlot || elfFruitSlot->willRipeAt == 0) return;
    countdown_.DoDelayCall(0.3f, [this] {
        RefreshProgress();
        return !elfFruitSlot || elfFruitSlot->willRipeAt == 0;
    });
}

void FruitGrowthingInfoPanel::RenderAD() {
    SetText(AdTimes, Fmt1("免费({0})", std::to_string(freeAdTime - (elfFruitSlot ? elfFruitSlot->adTime : 0))));
}

void FruitGrowthingInfoPanel::RenderWatch() { SetText(count, Pair(Owned(itemId), watchCost)); }

void FruitGrowthingInfoPanel::RefreshProgress() {
    ElfFruitSlotData* s = elfFruitSlot;
    if (!s || s->willRipeAt == 0) return;
    // Ripe fruit is gathered from here without a click. The timer is cleared before PickUpFruit,
    // because that call leads back through the owner's SetData and may start a new countdown,
    // which a later Clear would stop.
    if (isRipe()) {
        if (engine::Slider* p = progress.get()) p->SetValueWithoutNotify(1);
        costDiamond = 0;
        SetText(ripeLeftTime, "已成熟");
        SetText(diamondCount, "0");
        countdown_.Clear();
        PickUpFruit();
        return;
    }
    // 300 s to the scheduled end with 60,000 ms gained leaves 240 s, which on a 600 s span puts
    // the bar at 0.6. The price below counts to the scheduled end and leaves the gained time out.
    const int64_t left = (s->willRipeAt - Now()) / 1000 - s->speedUpTime / 1000;
    SetText(ripeLeftTime, ElfScreens::Hms(left));
    const int64_t whole = s->willRipeAt - s->startAt;
    if (engine::Slider* p = progress.get())
        p->SetValueWithoutNotify(whole > 0 ? 1.0f - static_cast<float>(left * 1000) / static_cast<float>(whole) : 1.0f);
    const int64_t price = ElfScreens::MinutesUpTo(s->willRipeAt) * ElfScreens::GlobalConst1("G032");
    if (price != costDiamond) {
        costDiamond = price;
        SetText(diamondCount, std::to_string(price));
    }
}

void FruitGrowthingInfoPanel::PickUpFruit() {
    ElfFruitSlotData* s = elfFruitSlot;
    // A slot without an elf id has nothing to gather, so a repeated call ends here.
    if (!s || s->elfId.empty()) return;
    s->PickUp();
    // Both views are brought in line after the pick-up: first the matching slot on the tree, then
    // the fruit screen through its owner. s is a local copy because the owner's SetData can set
    // elfFruitSlot again.
    if (ElfTree* tree = ElfTree::Instance())
        for (auto& fs : tree->slots)
            if (ElfFruitSlot* f = fs.get(); f && f->data == s) f->Refresh();
    if (ElfFruitUI* ui = owner) ui->SetData(s);
}

void FruitGrowthingInfoPanel::AdFreeButtonClicked() {
    if (!elfFruitSlot || isRipe()) return;
    if (freeAdTime - elfFruitSlot->adTime <= 0) {
        UIManager::ShowMessage("免费次数不足");
        return;
    }
    ElfFruitSlotData* s = elfFruitSlot;
    // This panel is a plain member of the fruit screen, so a Ref to that screen tells whether this
    // is still valid. In the callback, host has to be tested before elfFruitSlot, which is read
    // through this.
    engine::Ref<UIBase> host(owner);
    SDKManager::instance()->WatchVideo(
        eVideoType::FruitSpeedUp,
        [this, host, s](bool finished) {
            if (!finished || !host.get() || elfFruitSlot != s) return;
            s->adTime += 1;
            s->SpeedUp(ElfScreens::GlobalConst1("G030"));
            RenderAD();
            RenderContent();
        },
        true);
}

void FruitGrowthingInfoPanel::SpeedUp10ButtonClicked() {
    if (!elfFruitSlot || isRipe()) return;
    if (Owned(itemId) < watchCost) {
        UIManager::ShowMessage(ElfScreens::ItemName(itemId) + "不足");
        return;
    }
    elfFruitSlot->SpeedUp(ElfScreens::GlobalConst1("G031"));
    Spend(itemId, watchCost);
    RenderWatch();
    RenderContent();
}

void FruitGrowthingInfoPanel::RipeNowButtonClicked() {
    if (!elfFruitSlot || elfFruitSlot->willRipeAt == 0) return;
    if (ElfScreens::GuideFinished()) {
        if (isRipe()) return;
        // Charges costDiamond, the number last drawn, so the player pays what the label said. The
        // stone screen works its price out again at the click.
        if (ItemManager::instance()->diamondItem()->count.Get() < costDiamond) {
            UIManager::ShowMessage("钻石不足");
            return;
        }
        if (costDiamond > 0) ItemManager::instance()->diamondItem()->Add(-costDiamond);
    }
    elfFruitSlot->RipeNow();
    // Refreshing at once lets a ripe fruit be gathered within the same click instead of at the
    // next tick.
    RefreshProgress();
}

// ---- harvest ----

void ElfFriutHarvestUI::SetData(ElfFruitSlotData* r) {
    elfFruitSlotData = r;
    elf = r ? r->elf : nullptr;
    // The reveal sets these flags at its end, so they are reset before it starts. Its first step
    // is a wait of one second, so filling in the texts and hiding the light and the figure below
    // still come before anything is revealed.
    animFinished = false;
    needShowElf = false;
    shownTags.clear();
    reveal_ = StartCoroutine(DoStartShowAnim());
    RenderContent();
    SetActive(lightEffect, false);
    SetActive(roleRoot, false);
}

void ElfFriutHarvestUI::RenderContent() {
    if (!elf || !elf->cfg) return;
    SetText(elfName, Configs::TranslateLanguage(elf->cfg->name));
    SetText(elfName2, Configs::TranslateLanguage("elf_type_" + std::to_string(elf->cfg->type)));
    SetText(lingShiTime, ElfScreens::ItemName(elf->StoneId) + " " +
                             ElfScreens::Hms3(elf->elfStoneCfg ? elf->elfStoneCfg->bornTime : 0));
    if (const Configs::ElfSkillItem* sk = elf->elfSkillCfg) {
        SetText(skillName, Configs::TranslateLanguage(sk->name));
        std::string info = Configs::TranslateLanguage(sk->info);
        // The number goes in after translation, wherever the translated text holds {num}; the 5 is
        // the length of that mark. A text without it is shown as it is.
        if (size_t at = info.find("{num}"); at != std::string::npos) info.replace(at, 5, std::to_string(sk->num));
        SetText(skillDesc, info);
    }
}

void ElfFriutHarvestUI::Land(engine::GameObject* tag, engine::GameObject* pos) {
    if (!tag || !pos) return;
    tag->SetActive(true);
    // Passing false keeps the tag's local values under the new parent instead of its place on
    // screen. Zeroing the local position then puts it right on the spot.
    tag->transform()->SetParent(pos->transform(), false);
    tag->transform()->localPosition = {0, 0, 0};
    shownTags.push_back(tag->name + "@" + pos->name);
}

engine::Routine ElfFriutHarvestUI::DoStartShowAnim() {
    std::vector<engine::GameObject*> free;
    for (auto& p : freePositions) free.push_back(p.get());
    size_t next = 0;
    // Hands out the spots in order and gives null when they run out, in which case Land shows
    // nothing. The type tag and three traits need at most four spots, as many as the template
    // builds.
    auto take = [&]() -> engine::GameObject* { return next < free.size() ? free[next++] : nullptr; };
    engine::WaitForSeconds open(1.0f);  // the opening state has one clip
    co_await open;
    Land(Attr_Type.get(), take());
    engine::WaitForSeconds d1(kStep);
    co_await d1;
    // Only traits the elf has take a spot and a pause, so the tags leave no gaps. An elf that is
    // strong and shiny but not colourful fills the first three spots, and its reveal lasts 1 s
    // plus five steps of kStep.
    const bool flags[] = {elf && elf->IsColorful, elf && elf->IsStrong, elf && elf->IsShiny};
    engine::GameObject* tags[] = {Attr_Color.get(), Attr_Strong.get(), Attr_Shiny.get()};
    for (int i = 0; i < 3; ++i) {
        if (!flags[i]) continue;
        Land(tags[i], take());
        engine::WaitForSeconds d(kStep);
        co_await d;
    }
    Land(Skill_1.get(), Skill1_Pos.get());
    engine::WaitForSeconds d2(kStep);
    co_await d2;
    Land(Skill_2.get(), Skill2_Pos.get());
    engine::WaitForSeconds d3(kStep);
    co_await d3;
    // The figure appears after the tags and cards, at scale 3 for a strong elf and 2 for others.
    // animFinished is set at the very end, and from then on Close goes through.
    SetActive(lightEffect, true);
    needShowElf = true;
    SetActive(roleRoot, true);
    if (roleRoot && elf) roleRoot->transform()->localScale = elf->IsStrong ? engine::Vector3{3, 3, 1} : engine::Vector3{2, 2, 1};
    SetActive(lightShiny, elf && elf->IsShiny);
    SetActive(isNew, wasNew);
    animFinished = true;
}

void ElfFriutHarvestUI::CloseUI() {
    if (!ElfScreens::GuideFinished()) return;
    Close();
}

void ElfFriutHarvestUI::Close() {
    // A call during the reveal is dropped, not put off, so the player has to press again once it
    // has run.
    if (!animFinished) return;
    // HasInstance is asked first, so Instance is not touched when there is no such scene. Without
    // a loaded floor the elf is not loaded here.
    if (elf && elf->isKanJia && ExtensionSceneManager::HasInstance() && ExtensionSceneManager::Instance()->ExtensionFloorLoaded)
        elf->Load();
    if (reveal_) StopCoroutine(reveal_);
    reveal_ = {};
    UIBase::Close();
}

// ---- templates ----

namespace {

ui::W Group(ui::W& parent, const std::string& name, float x, float y, float w, float h, Color c) {
    return parent.Panel(name, c).Anchor(ui::Top).Pos(x, y).Size(w, h);
}

void RegisterStoneSpeedUp() {
    RegisterScreen<ElfStoneSpeedUpUI>(
        eUIType::ElfStoneSpeedUpUI,
        [](ui::W& root, ElfStoneSpeedUpUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(640, 720);
            s.GuideContent = panel.Node("GuideContent").Anchor(ui::Top).Pos(0, -270).Size(620, 440).go();
            TopText(panel, "Title", "灵石加速", 40, kInk, 0, -20, 400, 60);
            s.stoneName = TopText(panel, "stoneIcon", "", 30, kInk, 0, -100, 400, 50).Get<TextExt>();
            s.progress = panel.Slider("progress", 0).Anchor(ui::Top).Pos(0, -180).Size(480, 30).Get<engine::Slider>();
            // The bar only displays progress, so dragging it is switched off.
            if (s.progress) s.progress->SetInteractable(false);
            s.ripeLeftTime = TopText(panel, "ripeLeftTime", "", 30, kInk, 0, -220, 400, 50).Get<TextExt>();
            ui::W ad = TopButton(panel, "AdFreeButton", "", 0, -300, 480, 90, 28);
            s.AdFreeButton = ad.Get<ButtonExt>();
            s.AdDesc = ad.Find("Txt").Get<TextExt>();
            s.AdTimes = TopText(panel, "AdTimes", "", 24, kInk, 0, -390, 400, 36).Get<TextExt>();
            ui::W item = TopButton(panel, "SpeedUp10Button", "", 0, -440, 480, 90, 28);
            s.SpeedUp10Button = item.Get<ButtonExt>();
            s.GameItemDesc = item.Find("Txt").Get<TextExt>();
            s.count = TopText(panel, "count", "", 24, kInk, 0, -530, 400, 36).Get<TextExt>();
            ui::W now = TopButton(panel, "RipeNowButton", "立即完成", -60, -590, 360, 90, 28);
            s.RipeNowButton = now.Get<ButtonExt>();
            s.diamondCount = TopText(panel, "diamondCount", "", 30, Color::FromBytes(60, 120, 200), 190, -610, 120, 50).Get<TextExt>();
            s.ButtonClose = TopButton(panel, "ButtonClose", "关闭", 250, -20, 110, 60, 28).Get<ButtonExt>();
            s.AdFreeButton->AddClickListner([&s] { s.AdFreeButtonClicked(); }, 0.2f);
            s.SpeedUp10Button->AddClickListner([&s] { s.SpeedUp10ButtonClicked(); }, 0.2f);
            s.RipeNowButton->AddClickListner([&s] { s.RipeNowButtonClicked(); }, 0.2f);
            s.ButtonClose->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

// Builds both layouts inside one row and returns the Refs by value. RenderContent later decides
// which of the two is shown.
ElfTreeDetailsUI::Row DetailRow(ui::W& panel, const std::string& name, const std::string& label, float y) {
    ElfTreeDetailsUI::Row r;
    ui::W row = Group(panel, name, 0, y, 560, 60, Color::FromBytes(240, 232, 214));
    ui::W l = InkText(row, "Label", label, 26, kInk, engine::TextAnchor::MiddleLeft);
    l.Anchor(ui::Left).Pos(20, 0).Size(240, 60);
    ui::W changed = row.Node("ChangedGo").Anchor(ui::Right).Pos(-20, 0).Size(260, 60);
    r.ChangedGo = changed.go();
    r.Txt_Now = InkText(changed, "Txt_Now", "", 26, kInk).Anchor(ui::Left).Pos(0, 0).Size(100, 60).Get<TextExt>();
    InkText(changed, "Arrow", "→", 26, kInk).Size(40, 60);
    r.Txt_Next = InkText(changed, "Txt_Next", "", 26, Color::FromBytes(40, 150, 60)).Anchor(ui::Right).Pos(0, 0).Size(100, 60).Get<TextExt>();
    ui::W same = row.Node("NotChangedGo").Anchor(ui::Right).Pos(-140, 0).Size(260, 60);
    r.NotChangedGo = same.go();
    r.Txt_NotChange = InkText(same, "Txt_NotChange", "", 26, kInk).Stretch().Get<TextExt>();
    return r;
}

void RegisterTreeDetails() {
    RegisterScreen<ElfTreeDetailsUI>(
        eUIType::ElfTreeDetailsUI,
        [](ui::W& root, ElfTreeDetailsUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(640, 900);
            TopText(panel, "Title", "精灵椿树", 40, kInk, 0, -20, 400, 60);
            ui::W lv = panel.Node("LevelNotMax").Anchor(ui::Top).Pos(0, -100).Size(500, 60);
            s.LevelNotMax = lv.go();
            s.LevelNow = InkText(lv, "LevelNow", "", 32, kInk).Anchor(ui::Left).Pos(100, 0).Size(200, 60).Get<TextExt>();
            InkText(lv, "Arrow", "→", 32, kInk).Size(60, 60);
            s.LevelNext = InkText(lv, "LevelNext", "", 32, Color::FromBytes(40, 150, 60)).Anchor(ui::Right).Pos(-100, 0).Size(200, 60).Get<TextExt>();
            s.MaxLevel = TopText(panel, "MaxLevel", "", 32, kInk, 0, -100, 300, 60).Get<TextExt>();
            s.MaxFruitItem = DetailRow(panel, "MaxFruitItem", "果实位置", -180);
            s.SpeedUpItem = DetailRow(panel, "SpeedUpItem", "生长加速", -250);
            s.ElfCapcityItem = DetailRow(panel, "ElfCapcityItem", "看家精灵", -320);
            s.MaxOrderItem = DetailRow(panel, "MaxOrderItem", "订单数量", -390);
            s.MaxStarItem = DetailRow(panel, "MaxStarItem", "订单星级", -460);
            ui::W notMax = panel.Node("MaxLevelNotMax").Anchor(ui::Top).Pos(0, -560).Size(600, 300);
            s.MaxLevelNotMax = notMax.go();
            s.fullfilled = Group(notMax, "fullfilled", -250, -20, 30, 30, Color::FromBytes(60, 180, 80)).go();
            s.notFullfilled = Group(notMax, "notFullfilled", -250, -20, 30, 30, Color::FromBytes(220, 70, 60)).go();
            s.Txt_Limit = TopText(notMax, "Txt_Limit", "", 28, kInk, 20, -10, 460, 50).Get<TextExt>();
            s.Txt_Count = TopText(notMax, "Txt_Count", "", 28, kInk, 0, -80, 300, 50).Get<TextExt>();
            s.ButtonUpgrade = TopButton(notMax, "ButtonUpgrade", "升级", 0, -160, 300, 90).Get<ButtonExt>();
            // Placed on the panel and not inside MaxLevelNotMax, because that group is hidden at
            // the top level, just when this button is shown. It is grey but keeps a click handler
            // that answers with a message.
            s.ButtonMaxLevel = TopButton(panel, "ButtonMaxLevel", "已满级", 0, -720, 300, 90).Grey(true).Get<ButtonExt>();
            s.ButtonClose = TopButton(panel, "ButtonClose", "关闭", 250, -20, 110, 60, 28).Get<ButtonExt>();
            s.ButtonUpgrade->AddClickListner([&s] { s.ButtonUpgradeClicked(); }, 0.2f);
            s.ButtonMaxLevel->AddClickListner([&s] { s.ButtonMaxLevelClicked(); }, 0.2f);
            s.ButtonClose->AddClickListner([&s] { s.Close(); }, 0.2f);
        },
        ScreenLook{true, true});
}

void RegisterFruit() {
    RegisterScreen<ElfFruitUI>(
        eUIType::ElfFruitUI,
        [](ui::W& root, ElfFruitUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Bottom).Pos(0, 40).Size(700, 760);
            TopText(panel, "Title", "精灵果实", 40, kInk, 0, -20, 400, 60);
            s.ButtonClose = TopButton(panel, "ButtonClose", "关闭", 280, -20, 110, 60, 28).Get<ButtonExt>();
            s.ButtonClose->AddClickListner([&s] { s.Close(); }, 0.2f);
            for (int i = 0; i < Floor2Data::kFruitSlots; ++i) {
                ElfFruitUI::ElfFruitItem item;
                ui::W b = TopButton(panel, "ElfFruitItem" + std::to_string(i + 1), "", -260.0f + 130.0f * static_cast<float>(i), -90, 120, 120, 26);
                item.ButtonSelf = b.Get<ButtonExt>();
                item.selectedGo = b.Panel("selectedGo", Color::FromBytes(250, 200, 60, 120)).Stretch().RaycastTarget(false).go();
                item.lockedGo = b.Panel("lockedGo", Color::FromBytes(120, 120, 120, 200)).Stretch().RaycastTarget(false).go();
                item.unlockedGo = b.Node("unlockedGo").Stretch().go();
                ui::W un(item.unlockedGo.get());
                item.plusGo = InkText(un, "plusGo", "+", 60, kInk).Stretch().go();
                item.ripeGo = InkText(un, "ripeGo", "成熟", 30, Color::FromBytes(200, 80, 40)).Stretch().go();
                item.notRipeGo = InkText(un, "notRipeGo", "生长中", 28, Color::FromBytes(40, 140, 60)).Stretch().go();
                ui::W locked(item.lockedGo.get());
                item.txt_tips = InkText(locked, "txt_tips", "", 26, Color::FromBytes(255, 255, 255)).Stretch().Get<TextExt>();
                // The handler captures the index and not the item: item is a local that ends with
                // this pass, and the copies in the vector can move as it grows.
                const int index = i;
                item.ButtonSelf->AddClickListner([&s, index] { s.ItemClicked(index); }, 0.2f);
                s.elfFruitItems.push_back(item);
            }
            s.bottomImgsGo = Group(panel, "bottomImgsGo", 0, -240, 660, 8, Color::FromBytes(200, 170, 120)).go();
            ui::W plates = panel.Node("PlatesPanel").Anchor(ui::Top).Pos(0, -460).Size(680, 380);
            s.PlatesPanel = plates.go();
            const char* names[] = {"花之灵气", "水之灵气", "火之灵气", "风之灵气"};
            // Plate t stands for item id kFirstPlantItem + t and menuType t + 1, so the four ids
            // must follow one another in this order. The x positions are -255, -85, 85 and 255.
            // The names given here are replaced from the item table at the first draw.
            for (int t = 0; t < 4; ++t) {
                ElfFruitUI::LingQiItem q;
                q.itemId = std::to_string(std::stoi(ElfFruitUI::kFirstPlantItem) + t);
                q.menuType = t + 1;
                ui::W b = TopButton(plates, "LingQiItem" + std::to_string(t + 1), names[t], -255.0f + 170.0f * static_cast<float>(t), -20, 150, 150, 26);
                q.ButtonSelf = b.Get<ButtonExt>();
                q.desc = b.Find("Txt").Get<TextExt>();
                q.count = InkText(b, "count", "", 24, kInk).Anchor(ui::Bottom).Pos(0, 20).Size(140, 40).Get<TextExt>();
                const int index = t;
                q.ButtonSelf->AddClickListner([&s, index] { s.LingQiClicked(index); }, 0.2f);
                s.lingQiItems.push_back(q);
            }
            FruitGrowthingInfoPanel& g = s.growthingInfoPanel;
            // Has to be set before the panel is used: PickUpFruit redraws through the owner, and
            // the video callback takes its Ref from it.
            g.owner = &s;
            ui::W gp = panel.Node("growthingInfoPanel").Anchor(ui::Top).Pos(0, -470).Size(680, 400);
            g.root = gp.go();
            g.progress = gp.Slider("progress", 0).Anchor(ui::Top).Pos(0, -20).Size(560, 30).Get<engine::Slider>();
            if (g.progress) g.progress->SetInteractable(false);
            g.ripeLeftTime = TopText(gp, "ripeLeftTime", "", 30, kInk, 0, -60, 400, 50).Get<TextExt>();
            ui::W ad = TopButton(gp, "AdFreeButton", "", -225, -140, 210, 100, 24);
            g.AdFreeButton = ad.Get<ButtonExt>();
            g.AdDesc = ad.Find("Txt").Get<TextExt>();
            g.AdTimes = TopText(gp, "AdTimes", "", 24, kInk, -225, -250, 210, 36).Get<TextExt>();
            ui::W item = TopButton(gp, "SpeedUp10Button", "", 0, -140, 210, 100, 24);
            g.SpeedUp10Button = item.Get<ButtonExt>();
            g.GameItemDesc = item.Find("Txt").Get<TextExt>();
            g.count = TopText(gp, "count", "", 24, kInk, 0, -250, 210, 36).Get<TextExt>();
            g.RipeNowButton = TopButton(gp, "RipeNowButton", "立即成熟", 225, -140, 210, 100, 24).Get<ButtonExt>();
            g.diamondCount = TopText(gp, "diamondCount", "", 26, Color::FromBytes(60, 120, 200), 225, -250, 210, 36).Get<TextExt>();
            // g refers to a member of the screen, so these captures stay valid as long as the
            // screen does, not just while this builder runs.
            g.AdFreeButton->AddClickListner([&g] { g.AdFreeButtonClicked(); }, 0.2f);
            g.SpeedUp10Button->AddClickListner([&g] { g.SpeedUp10ButtonClicked(); }, 0.2f);
            g.RipeNowButton->AddClickListner([&g] { g.RipeNowButtonClicked(); }, 0.2f);
        },
        ScreenLook{true, false});
}

void RegisterHarvest() {
    RegisterScreen<ElfFriutHarvestUI>(
        eUIType::ElfFriutHarvestUI,
        [](ui::W& root, ElfFriutHarvestUI& s) {
            ui::W panel = root.Panel("Panel", kPaper).Anchor(ui::Center).Size(700, 960);
            s.elfName = TopText(panel, "elfName", "", 44, kInk, 0, -30, 500, 70).Get<TextExt>();
            s.elfName2 = TopText(panel, "elfName2", "", 28, kInk, 0, -100, 400, 44).Get<TextExt>();
            s.roleRoot = Group(panel, "roleRoot", 0, -170, 100, 100, Color::FromBytes(150, 210, 150)).go();
            s.lightEffect = Group(panel, "lightEffect", 0, -160, 140, 20, Color::FromBytes(255, 240, 150)).go();
            s.lightShiny = Group(panel, "lightShiny", 150, -170, 40, 40, Color::FromBytes(255, 220, 60)).go();
            s.isNew = TopText(panel, "isNew", "新!", 30, Color::FromBytes(220, 60, 60), -150, -170, 80, 44).go();
            for (int i = 0; i < 4; ++i)
                s.freePositions.push_back(panel.Node("Attr_" + std::to_string(i + 1) + "_Pos").Anchor(ui::Top).Pos(-240.0f + 160.0f * i, -420).Size(140, 50).go());
            auto tag = [&](const char* name, const char* text) {
                ui::W t = panel.Panel(name, Color::FromBytes(240, 200, 120)).Size(140, 50);
                InkText(t, "Txt", text, 26, kInk).Stretch();
                // Tags start hidden, and so do the two skill cards below. Land later activates
                // each one and moves it under its spot.
                t.Active(false);
                return t.go();
            };
            s.Attr_Type = tag("Attr_Type", "精灵");
            s.Attr_Color = tag("Attr_Color", "多彩");
            s.Attr_Strong = tag("Attr_Strong", "强壮");
            s.Attr_Shiny = tag("Attr_Shiny", "闪光");
            ui::W cards = panel.Node("SkillContent").Anchor(ui::Top).Pos(0, -500).Size(640, 300);
            s.SkillContent = cards.go();
            s.Skill1_Pos = cards.Node("Skill1_Pos").Anchor(ui::Left).Pos(160, 0).Size(300, 280).go();
            s.Skill2_Pos = cards.Node("Skill2_Pos").Anchor(ui::Right).Pos(-160, 0).Size(300, 280).go();
            ui::W c1 = panel.Panel("Skill_1", Color::FromBytes(220, 240, 230)).Size(300, 280);
            TopText(c1, "Title", "灵石", 28, kInk, 0, -10, 260, 44);
            s.lingShiTime = TopText(c1, "lingShiTime", "", 26, kInk, 0, -80, 280, 120).Get<TextExt>();
            c1.Active(false);
            s.Skill_1 = c1.go();
            ui::W c2 = panel.Panel("Skill_2", Color::FromBytes(230, 230, 250)).Size(300, 280);
            s.skillName = TopText(c2, "skillName", "", 28, kInk, 0, -10, 260, 44).Get<TextExt>();
            s.skillDesc = TopText(c2, "skillDesc", "", 24, kInk, 0, -80, 280, 150).Get<TextExt>();
            c2.Active(false);
            s.Skill_2 = c2.go();
            s.Btn_Close = TopButton(panel, "Btn_Close", "收下", 0, -840, 280, 90).Get<ButtonExt>();
            s.Btn_Close->AddClickListner([&s] { s.CloseUI(); }, 0.2f);
        },
        ScreenLook{false, true});
}

// Initialising this constant runs the four registrations and installs the harvest hook. The hook
// drops a slot without an elf, so the screen opens only when there is something to show.
[[maybe_unused]] const bool kInstalled =
    (RegisterStoneSpeedUp(), RegisterTreeDetails(), RegisterFruit(), RegisterHarvest(),
     Floor2Data::showHarvest.Install([](ElfFruitSlotData* slot) {
         if (!slot || !slot->elf) return;
         // Elf.Create put the kind into the list already; it is new when this is its only elf.
         Elf* e = slot->elf;
         size_t same = 0;
         for (const auto& o : Floor2Data::Current().elves) same += o->id == e->id;
         const bool isNew = same == 1;
         UIManager::Show<ElfFriutHarvestUI>(eUIType::ElfFriutHarvestUI, [slot, isNew](ElfFriutHarvestUI* ui) {
             if (!ui) return;
             // Goes in before SetData, which starts the reveal that reads it at the end. The count
             // was taken before Show, so elves added in the meantime do not change the answer.
             ui->wasNew = isNew;
             ui->SetData(slot);
         });
     }),
     true);

}  // namespace

}  // namespace Tolmek_HotFix
