/*
 * Drives the scratch card and its three pop-ups as thin views over ScratchManager's data: widgets
 * are repainted from that data, and taps are handed to the manager before the screen updates. The
 * card goes from covered to started to finished to collected, with its buttons, mask and scratch
 * surface switched at each step, and its cover saved to a PNG when the screen goes away. The shop
 * and the shovel pop-up poll on 0.2 s timers. Callbacks that may outlive their screen hold a Ref
 * and check Destroyed before touching it.
 */
#include "game/liveops/ui/scratch_ui.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/configs/configs.h"
#include "game/data/cloud_player_data.h"
#include "game/data/player_data.h"
#include "game/liveops/scratch_manager.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "engine/ui/builder.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

void SetText(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* x = t.get()) x->text(s);
}

// Chosen for plain game objects. The template below serves component refs, which have to go
// through gameObject() first. In both, an empty ref is skipped.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

template <typename B>
void SetShown(const engine::Ref<B>& c, bool on) {
    if (B* b = c.get()) b->gameObject()->SetActive(on);
}

// An item with an atlas name gets its small icon out of that atlas; one without loads the sprite
// by itself. A null image is ignored, so callers can pass get() directly.
void SetIcon(engine::Image* icon, const Configs::GameItemItem& item, LoaderBase& loader) {
    if (!icon) return;
    if (!item.atlas.empty()) loader.GetSpriteAtlas(icon, item.atlas, item.iconSmall);
    else loader.SetSpriteIcon(icon, item.iconSmall, nullptr, true);
}

// Whole seconds, rounded down, as hours, minutes and seconds. 3,725,999 ms gives 3725 s, so 3725 /
// 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5: "01:02:05". Hours don't wrap into days, so 25 hours
// reads "25:00:00".
std::string Clock(int64_t millis) {
    const int64_t s = millis / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600), static_cast<long long>(s / 60 % 60),
                  static_cast<long long>(s % 60));
    return buf;
}

// Builds an item from "id:count" text, for example "1001:5", and passes its ownership to the
// pop-up. When the manager returns nothing, no pop-up opens.
void ShowGain(const std::string& itemId, int64_t count) {
    if (auto item = ItemManager::instance()->GetGameItemByString(itemId + ":" + std::to_string(count)))
        ShowItemPopUp(std::shared_ptr<GameItemBase>(std::move(item)));
}

}  // namespace

// ---- cells ----

void ScratchItem::SetData(const ScratchItemData& cell) {
    // Stored before the lookup, so the id is updated even when no config row exists; in that case
    // the widgets keep the look they had.
    rewardId = cell.rewardId;
    const Configs::GuaRewardItem* row = Configs::Get_GuaReward(cell.rewardId);
    if (!row) return;
    // Both branches set the light, the stamp and the count explicitly, because the same widgets
    // are filled again for the next card and would otherwise keep parts of the last one.
    if (row->item == ScratchManager::kStamp) {
        SetShown(light, false);
        SetShown(Img_Stamp, true);
        SetShown(Txt_Count, true);
        SetText(Txt_Count, std::to_string(cell.count));
        SetShown(Img_Icon, false);
        for (auto& bg : rewardBg) SetShown(bg, false);
        return;
    }
    SetShown(light, true);
    SetShown(Img_Stamp, false);
    SetShown(Txt_Count, false);
    const Configs::GameItemItem* item = Configs::instance().GameItem().Find(row->item);
    if (!item) return;
    SetShown(Img_Icon, true);
    SetIcon(Img_Icon.get(), *item, Loader());
    // The background's object name is its rarity: with rare 3, the one named "3" is switched on
    // and the others off. Renaming these objects in the template would break the match.
    for (auto& bg : rewardBg)
        if (engine::GameObject* g = bg.get()) g->SetActive(g->name == std::to_string(row->rare));
}

// ---- the card ----

std::string ScratchUI::pngTempPath() {
    // Built on the first call and kept, so the data folder has to be known by then.
    static const std::string path = engine::Application::persistentDataPath + "/GuaGuaLeTemp";
    return path;
}

void ScratchUI::AddListners() {
    events.Listen(this, &ScratchUI::OnStamp);
    events.Listen(this, &ScratchUI::OnShovel);
    OnClick(this, Btn_Start.get(), &ScratchUI::OnStartClicked);
    OnClick(this, Btn_Receive.get(), &ScratchUI::OnReceiveClicked);
    if (ButtonExt* b = Btn_ScratchPreview.get()) b->AddClickListner([] { UIManager::Show(eUIType::ScratchRewardUI); });
    if (ButtonExt* b = Btn_AddScratch.get()) b->AddClickListner([] { UIManager::Show(eUIType::ScratchPopUI); });
    if (ButtonExt* b = Btn_ScratchShop.get()) b->AddClickListner([] { UIManager::Show(eUIType::ScratchShopUI); });
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
    // The panel reports a finished card through this callback, so the panel needs no knowledge of
    // the screen or the manager.
    if (ScratchPanel* p = scratchPanel.get()) p->OnAllScratched = [this] { OnAllScratched(); };
}

void ScratchUI::RefreshScore() { SetText(Txt_Score, std::to_string(PlayerData::data().GetScratchStamp())); }

// A start costs one shovel, so the "1" is fixed text and only its colour changes: one shade with
// no shovels left, another as soon as there is at least 1.
void ScratchUI::RefreshShovel() {
    const int64_t shovels = PlayerData::data().GetScratchShovel();
    SetText(Txt_ScratchShovel, std::to_string(shovels));
    SetText(Txt_Cost, std::string(shovels <= 0 ? "<color=#992e27>X" : "<color=#634607>X") + "1" + "</color>");
    SetText(Txt_ScratchCount, "今日剩余次数：" + std::to_string(ScratchManager::scratchData()->scratchCount));
}

// Cells and widgets are paired by index, and the loop stops at the shorter list. The panel gets
// the same cell list, so this has to run again whenever a new card is drawn.
void ScratchUI::RenderCells() {
    const auto& cells = ScratchManager::scratchData()->scratchItemData;
    for (size_t i = 0; i < m_scratchItems.size(); ++i)
        if (ScratchItem* row = m_scratchItems[i].get(); row && i < cells.size()) row->SetData(cells[i]);
    if (ScratchPanel* p = scratchPanel.get()) p->InitRegionState(&cells);
}

// The card is set up on the first showing only. The saved flag is reset on every showing, so that
// each one can write its progress once more.
void ScratchUI::Show() {
    UIBase::Show();
    progressSaved_ = false;
    if (!setUp_) {
        setUp_ = true;
        SetUpCard();
    }
}

void ScratchUI::SetUpCard() {
    ScratchData* d = ScratchManager::scratchData();
    ScratchPanel* panel = scratchPanel.get();
    // The buffer is sized and covered before RecoverPNG below loads a saved picture into it; the
    // other order would lay the fresh cover over the recovered strokes.
    if (panel) panel->SetUp();
    RefreshScore();
    RefreshShovel();
    // With no stored cells, a card is drawn now, before RenderCells reads the list.
    if (d->scratchItemData.empty()) ScratchManager::instance()->RandomScratchReward();
    RenderCells();
    // A finished card waits to be collected: no more scratching, no mask, and the collect button
    // in place of the start button.
    if (d->isFinished) {
        if (panel) {
            panel->RecoverPNG(pngTempPath(), pngName);
            panel->scratchable(false);
        }
        SetShown(Btn_Start, false);
        SetShown(Btn_Receive, true);
        SetShown(Img_Mask, false);
        return;
    }
    if (panel) {
        // The saved picture is loaded only for a card already started. An unstarted one keeps the
        // full cover from SetUp and takes no strokes until it is paid for.
        if (d->isStarted) panel->RecoverPNG(pngTempPath(), pngName);
        panel->scratchable(d->isStarted);
    }
    SetShown(Img_Mask, !d->isStarted);
    SetShown(Btn_Receive, false);
    SetShown(Btn_Start, d->scratchCount > 0);
}

// The manager decides whether a start is possible. Without a shovel the pop-up for getting one
// opens; without tries left nothing happens. Only a real start unlocks the surface and lifts the
// mask.
void ScratchUI::OnStartClicked() {
    ScratchData* d = ScratchManager::scratchData();
    if (d->isStarted || d->isFinished) return;  // one payment per card
    switch (ScratchManager::instance()->StartScratch()) {
        case ScratchManager::StartResult::NoShovel: UIManager::Show(eUIType::ScratchPopUI); return;
        case ScratchManager::StartResult::NoTries: return;
        case ScratchManager::StartResult::Started: break;
    }
    if (ScratchPanel* p = scratchPanel.get()) p->scratchable(true);
    SetShown(Img_Mask, false);
    // The button may stay visible during a started card if tries remain; the check at the top of
    // this method makes further taps do nothing.
    SetShown(Btn_Start, d->scratchCount > 0);
    RefreshShovel();
}

// Called by the panel once enough of the cover is gone. The finished flag is set before Save so
// that the stored data includes it, and the surface is locked against further strokes.
void ScratchUI::OnAllScratched() {
    ScratchManager::instance()->SetScratchFinished(true);
    ScratchManager::instance()->Save();
    SetShown(Btn_Start, false);  // the card is paid for; collecting comes first
    SetShown(Btn_Receive, true);
    if (ScratchPanel* p = scratchPanel.get()) p->scratchable(false);
}

void ScratchUI::OnReceiveClicked() {
    if (!ScratchManager::scratchData()->isFinished) return;
    // The reward callback may run after the screen is gone, so it holds a Ref and tests it rather
    // than using this.
    engine::Ref<ScratchUI> self(this);
    ScratchManager::instance()->CollectScratch([self] {
        ScratchUI* ui = self.get();
        if (!ui || ui->Destroyed) return;
        if (ButtonExt* shop = ui->Btn_ScratchShop.get())
            Utils::FlyStamp(ui->transform()->position(), shop->transform()->position(), 10);
    });
    ScratchData* d = ScratchManager::scratchData();
    SetShown(Btn_Start, d->scratchCount > 0);
    SetShown(Btn_Receive, false);
    SetShown(Img_Mask, true);
    // The cover is restored before the cells are redrawn, so the next card's rewards are not laid
    // under an open surface. Revert also locks it until the next start.
    if (ScratchPanel* p = scratchPanel.get()) p->Revert();
    RenderCells();
    RefreshShovel();
}

void ScratchUI::Close() {
    SaveProgress();
    UIBase::Close();
}

// Reached from both Close and OnTeardown; the flag lets the first call write and turns the second
// into a no-op. A card that was never set up has nothing to save.
void ScratchUI::SaveProgress() {
    ScratchPanel* p = scratchPanel.get();
    if (!p || !setUp_ || progressSaved_) return;
    progressSaved_ = true;
    if (p->dirty()) p->SavePNG(pngTempPath(), pngName);
    if (ScratchManager::scratchData()->isFinished) {
        // A finished card is stored fully covered: the next card starts from a clean cover.
        p->Revert();
        p->SavePNG(pngTempPath(), pngName);
    }
}

void ScratchUI::OnTeardown() {
    // Events are dropped first, so no refresh reaches the screen while it is being taken apart.
    // The save comes before the base teardown, while the panel can still be read.
    events.Clear();
    SaveProgress();  // torn down without a close (the program quits)
    UIBase::OnTeardown();
}

// ---- reward preview ----

void ScratchRewardUI::AddListners() {
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
}

// The list is built once, on the first showing; later showings reuse the cells, so a level gained
// in between does not add rows.
void ScratchRewardUI::Show() {
    UIBase::Show();
    if (built_) return;
    built_ = true;
    const int32_t level = PlayerData::data().sceneLevel();
    engine::RectTransform* lists[3] = {Trans_Gold.get(), Trans_Silver.get(), Trans_Copper.get()};
    for (const auto& [id, row] : Configs::instance().GuaReward()) {
        // Stamps are left out, as are rows outside rarity 1 to 3 and rows above the player's
        // level. The rarity bound also protects the rare - 1 index into the three lists.
        if (row.item == ScratchManager::kStamp || row.rare < 1 || row.rare > 3 || row.level > level) continue;
        int64_t count = row.num.empty() ? 0 : row.num[0];
        // This item's count is scaled by the cash bonus and cut to a whole number: a bonus of 2.5
        // on a count of 3 gives 7.5, shown as 7.
        if (row.item == "1001") count = static_cast<int64_t>(std::trunc(ScratchManager::CashBonus() * static_cast<double>(count)));
        shown[row.rare - 1].emplace_back(row.item, count);
        engine::RectTransform* list = lists[row.rare - 1];
        if (!list) continue;
        engine::ui::W parent = engine::ui::Wrap(list->gameObject());
        // The number of children already in the list is the next free place. The third cell has
        // place 2 and sits at x = 340, and a step of 170 leaves 20 between cells 150 wide.
        const int place = list->transform()->childCount();
        engine::ui::W cell = parent.Panel("ScratchRewardItem", engine::Color::FromBytes(255, 250, 238))
                                 .Anchor(engine::ui::Left).Pos(static_cast<float>(place * 170), 0).Size(150, 170);
        const Configs::GameItemItem* item = Configs::instance().GameItem().Find(row.item);
        if (!item) continue;  // a missing item leaves the cell empty
        engine::ui::W icon = cell.Image("Img_Icon", "").Anchor(engine::ui::Top).Pos(0, -10).Size(110, 110);
        SetIcon(icon.Get<engine::Image>(), *item, Loader());
        AddText(cell, "Txt_Count", "X" + std::to_string(count), 30).Anchor(engine::ui::Bottom).Pos(0, 4).Size(150, 44)
            .Align(engine::TextAnchor::MiddleCenter).RaycastTarget(false).Get<TextExt>()->color = engine::Color::FromBytes(94, 58, 40);
        auto* gain = cell.Add<ButtonExt>();
        // The tap handler runs long after this loop, so it takes its own copies of the id and
        // count.
        const std::string itemId = row.item;
        gain->AddClickListner([itemId, count] { ShowGain(itemId, count); });
    }
}

// ---- shovel pop-up ----

void ScratchPopUI::AddListners() {
    if (ButtonExt* b = Btn_Add.get())
        b->AddClickListner([this] {
            engine::Ref<ScratchPopUI> self(this);
            // The video can end after the pop-up has closed, so the label is redrawn only on
            // success and while the pop-up still exists.
            ScratchManager::instance()->WatchVideoForShovel([self](bool ok) {
                if (ScratchPopUI* ui = self.get(); ui && ok && !ui->Destroyed) ui->Render();
            });
        });
    if (ButtonExt* b = Btn_Goto.get())
        b->AddClickListner([this] {
            UIManager::ShowMessage(Configs::TranslateLanguage("getWay_shopGoods_tips"));
            UIManager::Show(eUIType::ShopUI);
            Close();
        });
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
}

void ScratchPopUI::Show() { Render(); }

// During a video cooldown the label shows the remaining time and is polled until it ends;
// otherwise it shows the free count at once. With adTime at 0 the cooldown is not asked for.
void ScratchPopUI::Render() {
    const int32_t adTime = ScratchManager::scratchData()->adTime;
    const std::string free = "免费(" + std::to_string(adTime) + ")";
    std::optional<std::string> left;
    if (adTime > 0 && SDKManager::instance()->IsVideoCooldown(eVideoType::AddScratch, left)) {
        SetText(Txt_AdTime, left.value_or(free));
        // Any earlier poll is dropped first, so repeated renders don't stack timers.
        loop_.Clear();
        engine::Ref<ScratchPopUI> self(this);
        // Returning true ends the poll and false keeps it going. The count is read again at the
        // end because the captured text may be out of date by then.
        loop_.DoDelayCall(0.2f, [self, free] {
            ScratchPopUI* ui = self.get();
            if (!ui || ui->Destroyed) return true;
            std::optional<std::string> t;
            if (SDKManager::instance()->IsVideoCooldown(eVideoType::AddScratch, t)) {
                SetText(ui->Txt_AdTime, t.value_or(free));
                return false;
            }
            SetText(ui->Txt_AdTime, "免费(" + std::to_string(ScratchManager::scratchData()->adTime) + ")");
            return true;
        });
        return;
    }
    SetText(Txt_AdTime, free);
}

void ScratchPopUI::OnTeardown() {
    loop_.Clear();
    UIBase::OnTeardown();
}

// ---- stamp shop ----

void ScratchShopItem::AddListners() {
    OnClick(this, Btn_Buy.get(), &ScratchShopItem::OnBuyClicked);
    if (ButtonExt* b = Btn_Gain.get())
        b->AddClickListner([this] {
            if (const Configs::GuaShopItem* row = Configs::Get_GuaShop(entryId)) ShowGain(row->item, row->num);
        });
}

void ScratchShopItem::SetData(const ScratchShopItemData& entry) {
    entryId = entry.id;
    Render();
}

void ScratchShopItem::Render() {
    const Configs::GuaShopItem* row = Configs::Get_GuaShop(entryId);
    // The stock entry is found by id on each render rather than kept as a pointer, which would
    // dangle if the manager rebuilt its list.
    const ScratchShopItemData* entry = nullptr;
    for (const ScratchShopItemData& e : ScratchManager::scratchData()->scratchShopItemDatas)
        if (e.id == entryId) entry = &e;
    if (!row || !entry) return;
    const Configs::GameItemItem* item = Configs::instance().GameItem().Find(row->item);
    if (!item) return;
    SetIcon(Img_Icon.get(), *item, Loader());
    SetText(Txt_Name, Configs::TranslateLanguage(item->name));
    SetText(Txt_BuyCount, "次数：" + std::to_string(entry->count) + "/" + std::to_string(row->times));
    SetText(Txt_SellCount, "x" + std::to_string(row->num));
    SetText(Txt_ConsumeCount, std::to_string(row->price));
    // Reaching the level exactly is enough. The condition text is set either way, but its overlay
    // shows only below the level.
    isArrive = PlayerData::data().sceneLevel() >= row->level;
    SetText(Txt_Condition, Configs::TranslateLanguage(row->tips));
    SetShown(Img_Condition, !isArrive);
    SetShown(Img_SellOut, entry->count <= 0);
}

void ScratchShopItem::OnBuyClicked() {
    // The row is redrawn only when the purchase went through; the stamp total follows separately
    // through the stamp event.
    if (ScratchManager::instance()->BuyShopItem(entryId)) Render();
}

void ScratchShopUI::AddListners() {
    events.Listen(this, &ScratchShopUI::OnStamp);
    if (ButtonExt* b = Btn_Close.get()) b->AddClickListner([this] { Close(); });
}

void ScratchShopUI::OnStamp(EventRefreshScratchStamp&) { SetText(Txt_Score, std::to_string(PlayerData::data().GetScratchStamp())); }

void ScratchShopUI::Show() {
    UIBase::Show();
    SetText(Txt_Score, std::to_string(PlayerData::data().GetScratchStamp()));
    Tick();
    // Clearing first keeps a single timer when the screen is shown again. The callback returns
    // false to go on, and true once the screen is gone.
    loop_.Clear();
    engine::Ref<ScratchShopUI> self(this);
    loop_.DoDelayCall(0.2f, [self] {
        ScratchShopUI* ui = self.get();
        if (!ui || ui->Destroyed) return true;
        ui->Tick();
        return false;
    });
    RenderRows();
}

void ScratchShopUI::Tick() {
    // Renewal comes before the countdown is read, so the text written in the same tick belongs to
    // the new period. Rows are redrawn only when the stock was renewed.
    if (ScratchManager::instance()->RenewShopIfDue()) RenderRows();
    SetText(Txt_RefreshTime, Clock(ScratchManager::instance()->ShopMillisLeft()));
}

void ScratchShopUI::RenderRows() {
    const auto& entries = ScratchManager::scratchData()->scratchShopItemDatas;
    for (size_t i = 0; i < rows.size(); ++i) {
        ScratchShopItem* row = rows[i].get();
        if (!row) continue;
        // Rows without a stock entry are hidden, and a hidden row comes back when the list grows
        // again. Entries beyond the built rows are not shown.
        row->gameObject()->SetActive(i < entries.size());
        if (i < entries.size()) row->SetData(entries[i]);
    }
}

void ScratchShopUI::OnTeardown() {
    // The timer and the event subscriptions both call into this screen, so they end before the
    // base teardown.
    loop_.Clear();
    events.Clear();
    UIBase::OnTeardown();
}

}  // namespace Tolmek_HotFix
