/*
 * Shows what the player holds and what things cost. A CounterItem reads its amount on creation,
 * then its subclass's events call Refresh, which rolls the number from the last amount to the new
 * one. DiamondItem does the same on its own, with overlapping rolls. ConsumeItem holds a price as
 * an item record and compares or subtracts it through ItemManager. Plus buttons mostly go through
 * ApproachManager, which tests the lock before the jump.
 */
#include "game/ui/counters/currency_items.h"

#include <climits>
#include <cmath>

#include "engine/tween/tweens.h"
#include "game/data/game_item_base.h"
#include "game/managers/item_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/button_ext.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/rows/reward_item.h"
#include "game/ui/text_ext.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {
constexpr float kRollUp = 0.5f;

// The tweened value as the number shows it: rounded up, at most the largest 32-bit count.
int64_t Whole(float v) {
    // 10.2 shows as 11. The limit is compared in double because a float cannot hold the largest
    // 32-bit count exactly: it rounds to one more, which this test brings back.
    double up = std::ceil(static_cast<double>(v));
    if (up > static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int64_t>(up);
}

int64_t AmountOf(const std::string& id) {
    if (id.empty()) return 0;
    GameItemBase* item = ItemManager::instance()->CachedItem(id);
    return item ? item->count.Get() : 0;
}
}  // namespace

int64_t CounterItem::Amount() const { return AmountOf(ItemId()); }

void CounterItem::OnCreate() {
    MainMonoBase::OnCreate();
    // Replaces the -1 before the first refresh, so the first roll starts from the real amount and
    // the number appears at once on creation.
    shown() = Amount();
    Show(shown());
}

void CounterItem::AddListners() {
    MainMonoBase::AddListners();
    Subscribe();
    if (ButtonExt* b = Add.get()) b->AddClickListner([this] { OnAddClicked(); }, 0.2f);
}

void CounterItem::OnTeardown() {
    // Stopped before the base class tears down, so no roll goes on writing to the label.
    tweener.Kill();
    MainMonoBase::OnTeardown();
}

// Going from 100 to 150, a refresh to 170 while the screen shows 120 rolls from 150 to 170.
void CounterItem::Refresh() {
    int64_t now = Amount();
    tweener.Kill();  // stops where it stands
    engine::Ref<CounterItem> self(this);
    tweener = engine::Tweens::Value(static_cast<float>(shown()), static_cast<float>(now), kRollUp, [self](float v) {
        // The weak check covers a counter that is destroyed while its roll still runs.
        if (CounterItem* c = self.get()) c->Show(Whole(v));
    });
    tweener.SetTarget(this);
    shown() = now;  // at once: a second refresh starts from here, not from the number on screen
}

std::string CounterItem::Format(int64_t value) const {
    return Utils::ConvertToThousand(static_cast<float>(value), 1, true);
}

void CounterItem::Show(int64_t value) {
    if (TextExt* t = num.get()) t->text(Format(value));
}

// Without an icon, flights end on the counter itself.
engine::Vector3 CounterItem::IconPosition() const {
    if (engine::RectTransform* t = icon.get()) return t->transform()->position();
    return transform()->position();
}

void CounterItem::OnAddClicked() {
    std::string system = JumpSystem();
    if (system.empty()) return;
    // A locked feature says so with its own tip rather than leaving the press unanswered.
    ApproachManager* approach = ApproachManager::instance();
    // JumpToSystem does not run this test, so it has to come first.
    if (approach->IsOpen(system, true)) approach->JumpToSystem(system);
}

void GoldItem::Subscribe() {
    events.Listen(this, &GoldItem::OnRefresh);
    events.Listen(this, &GoldItem::OnFly);
    events.Listen(this, &GoldItem::OnSceneFly);
}
// The icon's position is read when the event arrives, so the flight aims at where the counter
// stands at that moment.
void GoldItem::OnFly(EventFlyingMoney& e) { Utils::FlyMoney(e.from, IconPosition(), e.count); }
void GoldItem::OnSceneFly(EventSceneFlyingMoney& e) { Utils::SceneFlyMoney(e.from, IconPosition(), e.count); }

void HeartItem::Subscribe() {
    events.Listen(this, &HeartItem::OnRefresh);
    events.Listen(this, &HeartItem::OnFly);
}
void HeartItem::OnFly(EventFlyingPurpleHeart& e) { Utils::FlyPurpleHeart(e.from, IconPosition(), e.count); }

std::string SpiremeItem::Format(int64_t value) const {
    return Utils::ConvertToThousand(static_cast<float>(value), 0, true);
}

void SpiremeItem::OnAddClicked() {
    GameItemBase* record = ItemManager::instance()->CachedItem(ItemId());
    if (!record) return;
    // The popup gets a clone, not the cached record itself. Without a record the press does
    // nothing.
    ShowItemPopUp(record->Clone());
}

void CommonGameItem::OnChange(EventGameItemChange& e) {
    if (e.data && e.data->id == itemId) Refresh();
}

// ---- diamonds ----

int64_t DiamondItem::Amount() { return AmountOf("1002"); }

// The amount is read here and not on creation, so a change that came while no listener was
// attached is caught up without a roll.
void DiamondItem::AddListners() {
    MainMonoBase::AddListners();
    preGold = Amount();
    if (TextExt* t = txt_num.get()) t->text(std::to_string(preGold));
    events.Listen(this, &DiamondItem::OnRefresh);
    events.Listen(this, &DiamondItem::OnFly);
    events.Listen(this, &DiamondItem::OnStoreLevel);
    // Attached to the engine event directly, so this press skips ButtonExt's debounce, lock and
    // sound. Calling AddClickListner on the same button later would remove it.
    if (ButtonExt* b = btn_add.get()) b->onClick.AddListener([this] { OnAddClicked(); });
    RefreshAdd();
}

void DiamondItem::OnTeardown() {
    // The rolls are not kept in a field, so they are found by the target that OnRefresh gives
    // them.
    engine::Tweens::Kill(this);
    MainMonoBase::OnTeardown();
}

void DiamondItem::OnRefresh(EventRefreshDiamond&) {
    int64_t now = Amount();
    engine::Ref<DiamondItem> self(this);
    // Not stopping the running roll-up: the two overlap and the later one ends last.
    engine::Tweens::Value(static_cast<float>(preGold), static_cast<float>(now), kRollUp, [self](float v) {
        if (DiamondItem* d = self.get())
            if (TextExt* t = d->txt_num.get()) t->text(std::to_string(Whole(v)));
    }).SetTarget(this);
    preGold = now;
}

void DiamondItem::OnFly(EventFlyingDiamond& e) {
    engine::Vector3 to = img_icon ? img_icon->transform()->position() : transform()->position();
    Utils::FlyDiamond(e.from, to, e.count);
}

void DiamondItem::RefreshAdd() {
    // Asks silently, as this runs on creation of the listeners and on level changes, not on a
    // press.
    if (engine::GameObject* g = Img_Add.get()) g->SetActive(ApproachManager::instance()->IsOpen("27", false));
}

void DiamondItem::OnAddClicked() {
    ApproachManager* approach = ApproachManager::instance();
    if (approach->IsOpen("27", true)) approach->JumpToSystem("27");
}

// ---- prices ----

namespace {
std::string Price(int64_t amount) { return Utils::ConvertToThousand(static_cast<float>(amount), 2, false); }
}  // namespace

void ConsumeItem::AddListners() {
    MainMonoBase::AddListners();
    // The empty action still puts the button on ButtonExt's click path, so a tap vibrates and
    // sounds.
    if (ButtonExt* b = ButtonClick.get()) b->AddClickListner([] {});
}

void ConsumeItem::SetData(std::shared_ptr<GameItemBase> value) {
    item = std::move(value);
    // With null the icon and number stay as they were, but the price is gone: CanAfford answers
    // false and Consume does nothing.
    if (!item) return;
    id = item->id;
    if (engine::Image* img = icon.get()) {
        // Without a configuration or an atlas name the current picture stays.
        std::string atlas = item->cfg ? item->cfg->atlas : std::string();
        if (!atlas.empty()) Loader().GetSpriteAtlas(img, atlas, item->Icon());
    }
    int64_t amount = item->count.Get();
    if (TextExt* c = count.get()) c->text(amount == 0 ? "免费" : Price(amount));
}

// A price of 0 is shown as a number here, not as "免费". CanAfford and Consume work after either
// overload, since they read `item` and not `id`.
void ConsumeItem::SetData(std::shared_ptr<GameItemBase> value, float scale) {
    item = std::move(value);
    if (!item) return;
    SetItemIconScaled(Loader(), icon.get(), *item, scale);
    if (TextExt* c = count.get()) c->text(Price(item->count.Get()));
}

bool ConsumeItem::CanAfford() const {
    if (!item) return false;
    GameItemBase* held = ItemManager::instance()->GetItemData(item->id);
    // Holding exactly the price is enough: 100 held pays a price of 100.
    return held && held->count.Get() >= item->count.Get();
}

void ConsumeItem::Consume(eOtherSource from) {
    if (!item) return;
    // The whole 64-bit price: a price above the 32-bit range must not wrap into a gain.
    ItemManager::instance()->AddItem(from, item->id, -item->count.Get());
}

}  // namespace Tolmek_HotFix
