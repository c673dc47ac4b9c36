/*
 * Runs the blessing screen: it draws the live pool record, passes presses to BlessManager and
 * animates the results. A prayer goes through Pray, which notes the reward as pending, flies a
 * copy of the cell to the centre, and only then grants the reward and redraws. The ring is dealt
 * out cell by cell in Update, and isAnimating keeps new prayers out until that is done. Callbacks
 * that outlast a call hold an engine::Ref to the screen and check it, and rewards still in flight
 * at teardown are granted there. The preview cells and the hall button's glow are drawn from the
 * same game data.
 */
#include "game/liveops/ui/bless_ui.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "game/configs/configs.h"
#include "game/data/game_item_base.h"
#include "game/data/player_data.h"
#include "game/managers/item_manager.h"
#include "game/managers/real_date_manager.h"
#include "game/ui/dialogs/dialogs.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/screen_kit.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"
#include "game/tools/utils.h"

namespace Tolmek_HotFix {

namespace {

namespace ui = engine::ui;
using engine::Color;

// Null is accepted, and SetActive is called only on a real change, so the render methods can run
// as often as they like without switching objects needlessly.
void Shown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void Shown(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
// For references to components. A reference to a GameObject takes the plain overload above, which
// the compiler prefers over a template.
template <typename T>
void Shown(const engine::Ref<T>& c, bool on) {
    Shown(c.get(), on);
}
// An unchanged text is not assigned again, so repeated renders leave the label alone.
void Set(const engine::Ref<TextExt>& t, const std::string& s) {
    if (TextExt* text = t.get(); text && text->text() != s) text->text(s);
}
// Replaces the first "{i}" with args[i]: "{0}/{1}" with 3 and 10 gives "3/10". An argument without
// a placeholder is skipped, and a placeholder without an argument stays in the text.
std::string Fill(std::string pattern, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        if (size_t at = pattern.find(key); at != std::string::npos) pattern.replace(at, key.size(), args[i]);
    }
    return pattern;
}
std::string K(float v) { return Utils::ConvertToThousand(v, 1); }

// Asks for the live record at each call instead of keeping a pointer to it. The record must exist,
// since the result is dereferenced unchecked.
BlessData& Pool() { return *BlessData::Live(); }

}  // namespace

// ---- cells and preview rows ----

engine::Color BlessRewardItem::RareColor(int rare) {
    // Rarity 1 and any number outside 2 to 4 get the white of the default case.
    switch (rare) {
        case 2: return Color::FromBytes(90, 150, 235);
        case 3: return Color::FromBytes(170, 100, 230);
        case 4: return Color::FromBytes(245, 150, 50);
        default: return Color::FromBytes(250, 250, 245);
    }
}

void BlessRewardItem::SetData(const BlessReward& cell) {
    data = cell;
    Render();
}

// A fetched cell is darkened by multiplying its rarity colour with the tint, channel by channel,
// so its rarity can still be told. Its gameItem is not rebuilt; only an unfetched cell makes a new
// one.
void BlessRewardItem::Render() {
    engine::Color c = RareColor(data.rare());
    if (data.hasFetched) c = Color{c.r * kFetchedTint.r, c.g * kFetchedTint.g, c.b * kFetchedTint.b, 1};
    else gameItem = data.Item();
    if (engine::Image* i = bgIcon.get()) i->color = c;
}

void BlessRewardItem::LateUpdate() {
    // Upright while the ring turns.
    if (transform()->eulerAngles().z != 0) transform()->SetEulerAngles({0, 0, 0});
}

void BlessPreviewRewardItem::AddListners() {
    if (ButtonSelf)
        ButtonSelf->AddClickListner([this] {
            if (gameItem) ShowItemPopUp(gameItem);
        });
}

void BlessPreviewRewardItem::SetData(int itemId, int count) {
    gameItem = std::shared_ptr<GameItemBase>(GameItemBase::CreateNew(std::to_string(itemId), count));
    if (icon && gameItem->cfg) Loader().SetSpriteIcon(icon.get(), gameItem->cfg->iconSmall, nullptr, true);
    Set(Text_Count, "X" + K(static_cast<float>(count)));
    Set(Text_Name, gameItem->LocalName());
}

// Tiles are kept and hidden when a level needs fewer of them, so childCount alone would be too
// high; each active flag adds 0 or 1.
int BlessPreviewItem::ShownCount() const {
    int n = 0;
    if (ContentRect)
        for (int i = 0; i < ContentRect->transform()->childCount(); ++i) n += ContentRect->transform()->GetChild(i)->gameObject()->activeSelf();
    return n;
}

// Only the level is compared for the early return. That is enough as long as a row keeps its
// rarity, as RenderPreview does by passing row i the rarity i + 1.
void BlessPreviewItem::SetData(int level, int rarity) {
    if (level == curLevel || !ContentRect) return;
    curLevel = level;
    rare = rarity;
    engine::Transform* list = ContentRect->transform();
    // All tiles are hidden first, then reused from the front. Going from a level with 3 matching
    // rows to one with 5 reuses three tiles and makes two; going back leaves the last two hidden.
    for (int i = 0; i < list->childCount(); ++i) list->GetChild(i)->gameObject()->SetActive(false);
    const auto* rows = Configs::Get_BlessReward(std::to_string(level));
    if (!rows) return;
    int i = 0;
    for (const auto& row : *rows) {
        // Skipped rows do not advance i, so i counts matching rows and is also the index of the
        // next tile.
        if (row.rare != rarity) continue;
        BlessPreviewRewardItem* item = nullptr;
        if (i < list->childCount()) {
            engine::GameObject* g = list->GetChild(i)->gameObject();
            g->SetActive(true);
            item = g->GetComponent<BlessPreviewRewardItem>();
        } else {
            ui::W w = ui::Wrap(ContentRect->gameObject());
            ui::W tile = w.Panel("Item" + std::to_string(i), Color::FromBytes(255, 250, 240)).Size(120, 58).LayoutSize(120, 58);
            ui::W ic = tile.Image("Icon", "").Anchor(ui::Left).Pos(4, 0).Size(0, 0).RaycastTarget(false);
            ui::W name = InkText(tile, "Text_Name", "", 20, Color::FromBytes(94, 58, 40)).Anchor(ui::Top).Pos(0, -2).Size(120, 28);
            name.RaycastTarget(false);
            ui::W count = InkText(tile, "Text_Count", "", 22, Color::FromBytes(94, 58, 40)).Anchor(ui::Bottom).Pos(0, 2).Size(120, 28);
            count.RaycastTarget(false);
            tile.Add<ButtonExt>();
            item = tile.Add<BlessPreviewRewardItem>();
            item->icon = ic.Get<engine::Image>();
            item->Text_Name = name.Get<TextExt>();
            item->Text_Count = count.Get<TextExt>();
            item->ButtonSelf = tile.Get<ButtonExt>();
            // ButtonSelf is assigned only after Add has created the component, so the listener is
            // attached here. It reads gameItem at the press, so a reused tile opens the item it
            // shows now.
            item->ButtonSelf->AddClickListner([item] {
                if (item->gameItem) ShowItemPopUp(item->gameItem);
            });
        }
        if (item) item->SetData(row.reward, row.rewardNum);
        ++i;
    }
}

// ---- the screen ----

void BlessUI::AddListners() {
    UIBase::AddListners();
    OnClick(this, FreeButton.get(), &BlessUI::OnFree);
    OnClick(this, FreeGuideButton.get(), &BlessUI::OnGuideFree);
    OnClick(this, MoneyButton.get(), &BlessUI::OnMoney);
    OnClick(this, DiamondButton.get(), &BlessUI::OnDiamond);
    OnClick(this, LeftButton.get(), &BlessUI::OnLeft);
    OnClick(this, RightButton.get(), &BlessUI::OnRight);
    OnClick(this, ButtonAdRefresh.get(), &BlessUI::OnVideoRefresh);
    OnClick(this, ButtonMoneyRefresh.get(), &BlessUI::OnMoneyRefresh);
    OnClick(this, ButtonDiamondRefresh.get(), &BlessUI::OnDiamondRefresh);
    OnClick(this, CloseButton.get(), &BlessUI::Close);
    if (ButtonRefresh)
        ButtonRefresh->AddClickListner([this] {
            // The counts and prices in the panel are drawn as it opens.
            Shown(RefreshPanel, true);
            RenderRefreshPanel();
        });
    for (ButtonExt* b : {ButtonCloseRefresh.get(), ButtonBgCloseRefresh.get()})
        if (b) b->AddClickListner([this] { Shown(RefreshPanel, false); });
    if (TipsButton)
        TipsButton->AddClickListner([] {
            UIManager::Show<ExplainUI>(ExplainUI::kName, [](ExplainUI* e) {
                if (e)
                    e->SetData("功能介绍", "图灵祈福:",
                               "1、买次使用祈福可以获得当前祈福池中的随机1个祝福奖励；\n"
                               "2、每次祈福都会增加祈福池的经验值，祈福池等级越高，奖励越丰厚！\n"
                               "3、获得了祈福池中所有的祝福奖励、或是进行手动刷新后，祈福池会刷新一批新的祝福奖励；");
            });
        });
    if (GuideMask)
        GuideMask->AddClickListner([this] {
            // A press moves the text from step 1 to 2 and closes it at step 3. At step 2 it does
            // nothing, because only the guide's prayer button leads on from there.
            if (guideStep == 1) GuideStep(2);
            else if (guideStep == 3) GuideStep(0);
        }, 0.0f);
    events.Listen(this, &BlessUI::OnLevelUp);
    events.Listen(this, &BlessUI::OnServe);
    events.Listen(this, &BlessUI::OnRewardClosed);
    // The flag keeps the day callback registered once, however often this runs; OnTeardown clears
    // it along with the registration.
    if (!dayListening_) {
        dayListening_ = true;
        RealDateManager::instance()->RegisterEvents_Day(RealDateManager::DayCallback::Bind(this, &BlessUI::DayPassed));
    }
}

// Pray adds a reward to pendingGrants_ and the landing of its cell removes it, so what is left
// here belongs to flights that did not finish.
void BlessUI::OnTeardown() {
    // The manager is asked for only if it still exists, and the callback is bound to the same
    // object and method as at registration so that it can be matched.
    if (dayListening_ && RealDateManager::HasInstance())
        RealDateManager::instance()->RemoveEvents_Day(RealDateManager::DayCallback::Bind(this, &BlessUI::DayPassed));
    dayListening_ = false;
    events.Clear();
    maskDelay_.Clear();
    isAnimating = false;
    // A cell still flying is granted all the same.
    for (auto& item : pendingGrants_)
        if (item) ItemManager::instance()->GetRewards(eOtherSource::Bless, item, true);
    pendingGrants_.clear();
    UIBase::OnTeardown();
}

void BlessUI::Show() {
    UIBase::Show();
    BlessData& d = Pool();
    // A pool with nothing left to win is refilled before anything is drawn, so the ring is dealt
    // with the new rewards.
    if (!d.HasUnfetched()) d.RefreshRewards(false);
    curLevel = d.Level;
    RenderPreview();
    RenderRing(true);
    RenderLevel();
    RenderServe();
    const bool guided = PlayerData::data().sensitiveData->hasGuideBless;
    // The guide's stand-in sits on the free button: one of the two at a time, or their labels overlap.
    Shown(FreeGuideButton, !guided);
    Shown(FreeButton, guided);
    if (!guided) {
        // Saved before the first step is shown, so leaving halfway does not bring the guide back
        // on the next visit.
        PlayerData::data().sensitiveData->hasGuideBless = true;
        PlayerData::data().sensitiveData->Save();
        GuideStep(1);
    }
}

// curLevel is the level being previewed, not the pool's own. The right arrow reaches one level
// past the pool's: at pool level 3 of 10 it shows for 1, 2 and 3, and is gone at 4.
void BlessUI::RenderPreview() {
    const BlessData& d = Pool();
    Set(Text_LevelDesc, Fill("{0}级祝福预览", {std::to_string(curLevel)}));
    Shown(LeftButton, curLevel > 1);
    Shown(RightButton, curLevel <= d.Level && curLevel < d.MaxLevel);
    for (size_t i = 0; i < previews.size(); ++i) previews[i]->SetData(curLevel, static_cast<int>(i) + 1);
}

// Without animation all cells are put in their places at once, which also ends a deal in progress.
// With it, the cells are only hidden here and Update brings them back one by one.
void BlessUI::RenderRing(bool animate) {
    const BlessData& d = Pool();
    if (!animate) {
        isAnimating = false;
        animNext_ = BlessData::kRingSize;
        for (size_t i = 0; i < blessRewardItems.size(); ++i) {
            BlessRewardItem* cell = blessRewardItems[i];
            cell->gameObject()->SetActive(true);
            cell->transform()->localPosition = cell->localPostion;
            if (i < d.rewards.size()) cell->SetData(d.rewards[i]);
        }
        return;
    }
    for (BlessRewardItem* cell : blessRewardItems) cell->gameObject()->SetActive(false);
    isAnimating = true;
    animNext_ = 0;
    animTime_ = kCellStep;  // the first cell at once
}

void BlessUI::Update() {
    if (!isAnimating) return;
    animTime_ += engine::Time::deltaTime();
    // A loop rather than a single test, so that a long frame releases as many cells as it covers;
    // the remainder stays in animTime_ for the next frame.
    while (isAnimating && animTime_ >= kCellStep) {
        animTime_ -= kCellStep;
        // Reached one step after the last cell was released. That is the time its move takes, so
        // the prayer buttons open again only when the ring is at rest.
        if (animNext_ >= static_cast<int>(blessRewardItems.size())) {
            isAnimating = false;
            break;
        }
        const size_t i = static_cast<size_t>(animNext_++);
        BlessRewardItem* cell = blessRewardItems[i];
        cell->gameObject()->SetActive(true);
        cell->transform()->localPosition = {0, 0, 0};
        // The move is linked to its cell, so it does not go on after the cell is destroyed.
        engine::Tweens::LocalMove(cell->transform(), cell->localPostion, kCellStep).SetLink(cell->gameObject());
        const BlessData& d = Pool();
        if (i < d.rewards.size()) cell->SetData(d.rewards[i]);
    }
}

// Redraws all that depends on the level row, and does nothing without one. It also sets curLevel
// back to the pool's level, so a preview the player had paged elsewhere returns to it.
void BlessUI::RenderLevel() {
    const BlessData& d = Pool();
    const Configs::BlessLevelItem* row = d.cfg;
    if (!row) return;
    Set(Text_Money, K(static_cast<float>(row->cashCost)));
    Set(Text_Diamond, std::to_string(row->diamondCost));
    if (engine::Slider* s = Progress.get()) {
        // 3 experience of 10 fills 0.3 of the bar; a row that asks for 0 gives an empty bar
        // instead of a division by zero.
        const float to = row->exp > 0 ? static_cast<float>(d.exp) / static_cast<float>(row->exp) : 0;
        Shown(ProgressLightGo, true);
        engine::Ref<BlessUI> self(this);
        engine::Tweens::SliderValue(
            s, [s] { return s->value(); }, [s](float v) { s->SetValueWithoutNotify(v); }, to, 0.1f)
            .OnComplete([self] {
                if (self) Shown(self->ProgressLightGo, false);
            });
    }
    Set(Text_Level, "LV." + std::to_string(d.Level));
    Set(Text_Progress, Fill("祈福次数:{0}/{1}", {std::to_string(d.exp), std::to_string(row->exp)}));
    curLevel = d.Level;
    RenderCounters();
    RenderPreview();
    RenderServe();
}

// Shows what is left, the row's limit minus the times used: 5 allowed and 2 used reads as 3.
void BlessUI::RenderCounters() {
    const BlessData& d = Pool();
    if (!d.cfg) return;
    Set(Text_FreeBless, Fill("免费祈福({0})", {std::to_string(d.cfg->freeTimes - d.freePrayTimes)}));
    Set(Text_MoneyBless, Fill("钞票祈福({0})", {std::to_string(d.cfg->cashTimes - d.moneyBlessTimes)}));
}

void BlessUI::RenderServe() {
    const BlessData& d = Pool();
    const int32_t cost = d.cfg ? d.cfg->freeCost : 0;
    // The dot appears once the seated tables reach the price of a free prayer, the same test that
    // lights the hall button.
    Shown(RedPoint, d.serverTable >= cost);
    Set(Text_ServeTableCount, Fill("接待桌数:{0}/{1}", {std::to_string(d.serverTable), std::to_string(cost)}));
}

// The advert and cash refreshes show how many are left; the diamond one shows only its price.
void BlessUI::RenderRefreshPanel() {
    const BlessData& d = Pool();
    if (!d.cfg) return;
    Set(Text_AdLeftTimes, Fill("免费({0})", {std::to_string(d.cfg->refreshAd - d.refreshAdTimes)}));
    Set(Text_RefreshMoney,
        Fill("{0}({1})", {K(static_cast<float>(d.cfg->refreshCash)), std::to_string(d.cfg->refreshCashTimes - d.moneyRefreshTimes)}));
    Set(Text_RefreshDiamond, K(static_cast<float>(d.cfg->refreshDiamond)));
}

// Flies a copy, so the real cell keeps its place in the ring. Without a valid cell or a centre to
// fly to, landed runs at once, and the reward does not depend on the animation.
void BlessUI::FlyCell(size_t cell, std::function<void()> landed) {
    if (cell >= blessRewardItems.size() || !BlessRotateRoot) {
        if (landed) landed();
        return;
    }
    BlessRewardItem* from = blessRewardItems[cell];
    Shown(LightGraphic, true);
    ui::W parent = ui::Wrap(from->transform()->parent()->gameObject());
    ui::W copy = parent.Panel("FlyingCell", from->bgIcon ? from->bgIcon->color : Color::white()).Size(120, 120).RaycastTarget(false);
    copy.transform()->SetPosition(from->transform()->position());
    engine::GameObject* flying = copy.go();
    engine::Ref<BlessUI> self(this);
    engine::Tweens::Move(flying->transform(), BlessRotateRoot->transform()->position(), kFlight)
        .SetLink(flying)
        .OnComplete([self, flying, cell, landed] {
            engine::GameObject::Destroy(flying);
            BlessUI* ui = self.get();
            // With the screen gone, landed is not called; OnTeardown has taken care of the pending
            // reward.
            if (!ui) return;
            Shown(ui->LightGraphic, false);
            // The cell is redrawn from the pool as it is at landing, and both sizes are checked
            // again because time has passed since the start.
            if (cell < ui->blessRewardItems.size() && cell < Pool().rewards.size()) ui->blessRewardItems[cell]->SetData(Pool().rewards[cell]);
            if (landed) landed();
        });
}

// An empty prayer means that none was made, and nothing changes. Otherwise the order is: block
// presses if asked, note the pending reward, redraw the level, fly the cell, grant, and then
// redraw for what the prayer led to.
void BlessUI::Pray(std::optional<BlessManager::Prayer> prayer, bool withMask) {
    if (!prayer) return;
    if (withMask) {
        Shown(mask, true);
        engine::Ref<BlessUI> self(this);
        maskDelay_.DoDelayCall(kMaskSeconds, [self] {
            if (self) Shown(self->mask, false);
        });
    }
    const BlessManager::Prayer p = *prayer;
    // Noted before the flight starts, because FlyCell may call landed immediately and that removes
    // the entry.
    pendingGrants_.push_back(p.item);
    RenderLevel();
    engine::Ref<BlessUI> self(this);
    FlyCell(p.cell, [self, p] {
        BlessUI* ui = self.get();
        if (!ui) return;
        // Removed before the grant, so that a teardown during it does not pay the same reward
        // again.
        std::erase(ui->pendingGrants_, p.item);
        BlessManager::instance()->GrantPrayer(p, [self, p] {
            // Read before AfterPrayer, so that it describes the pool as this prayer left it.
            const bool wasFull = !Pool().HasUnfetched();
            // Runs even when the screen has closed in the meantime; only the drawing below needs
            // the screen.
            BlessManager::instance()->AfterPrayer(p.levelUp);
            BlessUI* shown = self.get();
            if (!shown) return;
            // A used-up pool is dealt anew with the animation, a new level redraws the cells in
            // place, and otherwise the cell updated at landing is enough.
            if (wasFull) shown->RenderRing(true);
            else if (p.levelUp) shown->RenderRing(false);
            shown->RenderLevel();
        });
    });
}

void BlessUI::OnFree() {
    // Tested before the manager is called, so a press during the deal neither makes nor uses up a
    // prayer.
    if (isAnimating) return;
    Pray(BlessManager::instance()->FreePray(), true);
}

void BlessUI::OnMoney() {
    if (isAnimating) return;
    Pray(BlessManager::instance()->MoneyPray(), true);
}

// Has no single winning cell to fly, so it skips Pray: on success the whole ring is dealt again
// behind the same short press blocker.
void BlessUI::OnDiamond() {
    if (isAnimating) return;
    if (!BlessManager::instance()->DiamondPray()) return;
    Shown(mask, true);
    engine::Ref<BlessUI> self(this);
    maskDelay_.DoDelayCall(kMaskSeconds, [self] {
        if (self) Shown(self->mask, false);
    });
    RenderRing(true);
    RenderLevel();
}

// Gives the place back to the ordinary free button before praying. At step 2 the guide goes to 3
// with its overlay hidden, which is the waiting state that OnRewardClosed looks for.
void BlessUI::OnGuideFree() {
    if (isAnimating) return;
    Shown(FreeGuideButton, false);
    Shown(FreeButton, true);
    if (guideStep == 2) {
        guideStep = 3;  // step 3 waits for the reward screen of this prayer
        Shown(GuideMask, false);
    }
    Pray(BlessManager::instance()->GuidePray(), false);
}

void BlessUI::OnRewardClosed(EventRewardUIClosed&) {
    // Step 3 with a hidden overlay means the text is still owed. Once it is shown the overlay is
    // active, so closing another reward screen does not start it again.
    if (guideStep == 3 && GuideMask && !GuideMask->gameObject()->activeSelf()) GuideStep(3);
}

// Takes 0 to 3: 0 ends the guide, and 1 to 3 pick the text at step - 1, so step 2 shows Guide_902.
void BlessUI::GuideStep(int step) {
    guideStep = step;
    if (step == 0) {
        Shown(GuideMask, false);
        return;
    }
    Shown(GuideMask, true);
    const char* keys[] = {"Guide_901", "Guide_902", "Guide_903"};
    Set(Text_Guide, Configs::TranslateLanguage(keys[step - 1]));
    // Step 2 leaves the tutorial's prayer button above the mask, the only thing to press.
    if (step == 2 && FreeGuideButton) FreeGuideButton->transform()->SetAsLastSibling();
}

void BlessUI::OnLeft() {
    // Stops at level 1; paging changes only the preview, not the pool's level.
    curLevel = std::max(curLevel - 1, 1);
    RenderPreview();
}

void BlessUI::OnRight() {
    curLevel = std::min(curLevel + 1, Pool().MaxLevel);
    RenderPreview();
}

// The common end of the three refreshes, called only after one has succeeded: deal the new ring,
// redraw the counters, close the panel.
void BlessUI::AfterRefresh() {
    RenderRing(true);
    RenderLevel();
    Shown(RefreshPanel, false);
}

void BlessUI::OnVideoRefresh() {
    // The answer to the video comes through a callback, when the screen may already be closed, so
    // it is held by a checked reference. The cash and diamond refreshes answer at once.
    engine::Ref<BlessUI> self(this);
    BlessManager::instance()->VideoRefresh([self] {
        if (self) self->AfterRefresh();
    });
}

void BlessUI::OnMoneyRefresh() {
    if (BlessManager::instance()->MoneyRefresh()) AfterRefresh();
}

void BlessUI::OnDiamondRefresh() {
    if (BlessManager::instance()->DiamondRefresh()) AfterRefresh();
}

// ---- the hall's button ----

void SceneBlessButton::AddListners() { events.Listen(this, &SceneBlessButton::OnServe); }

void SceneBlessButton::OnClick() {
    // Below scene level 2 the press only shows a hint and the screen stays closed.
    if (PlayerData::data().sceneLevel() < 2) return UIManager::ShowMessage(kLevelTip);
    UIManager::Show<BlessUI>(eUIType::BlessUI, nullptr);
}

void SceneBlessButton::Render() {
    const BlessData& d = Pool();
    // Without a level row there is no price to compare with, and both glows stay off.
    const bool glow = d.cfg && d.serverTable >= d.cfg->freeCost;
    Shown(effect1, glow);
    Shown(effect2, glow);
}

}  // namespace Tolmek_HotFix
