/*
 * Runs the older merge activity's board: tapping the product button or a producer adds pieces, and
 * dragging moves, merges, swaps or exchanges them. The records behind Board() are the truth and
 * the widgets only mirror them through raw MergeItemData pointers, so an action changes the record
 * first and then seats, refreshes or releases the widget. A widget whose record has been removed
 * must drop its pointer. Selection travels as an event that all widgets hear. Tweens and delayed
 * calls hold engine::Ref handles and test them, because the board or a piece may be gone when they
 * fire.
 */
#include "game/activity/ui/activity_merge_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/activity/activity_manager.h"
#include "game/activity/ui/activity_ui.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/player_data.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/managers/item_manager.h"
#include "game/tools/utils.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

using engine::Vector2;
using engine::Vector3;

// Item ids of the two counters at the top: the activity coin, and the material that each tap on
// the product button uses up.
constexpr const char* kCoin = "MA10101";
constexpr const char* kStuff = "MA10102";

// Accepts null and calls SetActive only when the state really changes.
void SetShown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void SetText(TextExt* t, const std::string& s) {
    if (t) t->text(s);
}
// An item the player has no entry for counts as 0.
int64_t Held(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}
const Configs::MergeActivityMergeItem* PieceRow(const std::string& id) { return Configs::instance().MergeActivityMerge().Find(id); }

// "id:count" -> id and a count that reads (0 otherwise).
std::pair<std::string, int32_t> IdCount(const std::string& cell) {
    const size_t colon = cell.find(':');
    if (colon == std::string::npos) return {cell, 0};
    const std::string n = cell.substr(colon + 1);
    char* end = nullptr;
    const long v = std::strtol(n.c_str(), &end, 10);
    // The whole text after the colon must be a number from 0 to 16777215. "X:12" gives 12, while
    // "X:12a", "X:" and "X:-1" give 0.
    const bool ok = end != n.c_str() && *end == 0 && v >= 0 && v < (1 << 24);
    return {cell.substr(0, colon), ok ? static_cast<int32_t>(v) : 0};
}

// Puts a piece in the middle of a slot: the parent changes without keeping the world position,
// then the offset from the anchor is zeroed.
void Seat(engine::Transform* piece, engine::Transform* slot) {
    piece->SetParent(slot, false);
    piece->SetAsFirstSibling();
    if (auto* rt = piece->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

// Checks the object and all its ancestors, so a hit on a child of the named object counts as well.
bool Named(engine::GameObject* g, const char* name) {
    for (engine::Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->name == name) return true;
    return false;
}

// Byte length of the first n characters of a UTF-8 text.
size_t Utf8Prefix(const std::string& s, size_t n) {
    // Steps over one lead byte and then its continuation bytes (10xxxxxx). For "合a" and n = 1 the
    // result is 3; an n beyond the end gives the full size.
    size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --n;
    }
    return i;
}

// Binds a click to a member function through a Ref, which is tested at click time, so a click that
// outlives its owner does nothing.
template <typename T>
void OnClick(ButtonExt* b, T* owner, void (T::*fn)()) {
    if (!b) return;
    engine::Ref<T> self(owner);
    b->AddClickListner([self, fn] {
        if (T* s = self.get()) (s->*fn)();
    });
}

}  // namespace

// ---- the piece widget ----

void ActivityMergeItem::AddListners() {
    // Both events reach every piece on the board; OnSelect sorts out which one is meant.
    events.Listen(this, &ActivityMergeItem::OnSelect);
    events.Listen(this, &ActivityMergeItem::OnCloseSelect);
    OnClick(Btn_Select.get(), this, &ActivityMergeItem::OnSelectClicked);
}

void ActivityMergeItem::OnTeardown() {
    events.Clear();
    // Stops tweens that still move or scale this transform before the widget goes away.
    engine::Tweens::Kill(transform());
    MainMonoBase::OnTeardown();
}

// The record stays owned by the activity record; the widget only borrows the pointer.
void ActivityMergeItem::SetData(MergeItemData* data, ActivityMergeUI* owner) {
    mergeItemData = data;
    activityMergeUI = owner;
    Refresh();
}

void ActivityMergeItem::Refresh() {
    // Looked up again on each call because a merge changes mergeID inside the same record. Without
    // a row the widget keeps its previous look.
    cfg = mergeItemData ? PieceRow(mergeItemData->mergeID) : nullptr;
    if (!cfg) return;
    SetText(Txt_Name.get(), Configs::TranslateLanguage(cfg->name));
    // Only pieces that produce nothing show their level.
    SetText(Txt_Level.get(), cfg->product.empty() ? std::to_string(cfg->level) : std::string());
    SetShown(Spine_Shiny.get(), cfg->id == "MA10117" || cfg->id == "MA10118");
    SetShown(Spine_Lights.get(), cfg->id == "MA10116");
    // Pieces with a product list are blue, others from level 6 up are gold, and the rest are pink.
    if (Img_Bg)
        Img_Bg->color = !cfg->product.empty() ? engine::Color::FromBytes(120, 170, 220)
                        : cfg->level >= 6     ? engine::Color::FromBytes(255, 200, 120)
                                              : engine::Color::FromBytes(250, 220, 230);
}

// isDrag means "may be dragged". A flying piece can be neither tapped nor dragged, and other
// pieces cannot be dropped on it.
void ActivityMergeItem::SetFlying(bool flying) {
    isDrag = !flying;
    if (ButtonExt* b = Btn_Select.get()) b->SetInteractable(!flying);
    if (canvasGroup) canvasGroup->blocksRaycasts = !flying;
}

void ActivityMergeItem::OnSelectClicked() {
    if (!mergeItemData || !isDrag) return;
    // The first tap selects and the second one uses the piece. isClick is cleared when another
    // piece is selected or a drag begins, so each use needs a prior selection.
    if (!isClick) {
        isClick = true;
        EventManager::Dispatch(EventMergeItemSelect(mergeItemData));
        return;
    }
    UseProducer();
}

void ActivityMergeItem::UseProducer() {
    ActivityMergeUI* ui = activityMergeUI.get();
    if (!ui || !cfg || !mergeItemData) return;
    // A piece without products ends here with a click sound.
    if (cfg->product.empty()) return AudioManager::PlaySound(AudioNames::audio_common_click);
    if (cfg->id == "MA10117" || cfg->id == "MA10118") AudioManager::PlaySound(AudioNames::audio_merge_click_bulb);
    if (ui->Board().GetEmptySlotCount() == 0) return UIManager::ShowMessage("脑海已满，先合成记忆吧");
    // The main board's energy is a condition here, not a cost.
    if (PlayerData::data().GetStrength() < cfg->Cost) return UIManager::ShowMessage("体力不足");
    // Each cell reads "id:weight", and an unreadable weight counts as 0. Cells "X:30" and "Y:70"
    // give a total of 100; the draw is made only when the total is positive.
    std::vector<std::pair<std::string, int32_t>> weights;
    int64_t total = 0;
    for (const std::string cell : cfg->product) {
        auto [id, weight] = IdCount(cell);
        weights.emplace_back(id, weight);
        total += weight;
    }
    const std::string id = total > 0 ? IEnumerableExtensions::mWeightRandom(weights) : std::string();
    // The drawn id is checked before a use is spent, so a bad table entry costs the producer
    // nothing.
    if (!PieceRow(id)) {
        LogError("配置表不存在ID ：" + id);
        return;
    }
    // Kept in a local because mergeItemData is cleared further down. The pointer survives
    // AddMergeItem, as growing the list does not move the records.
    MergeItemData* producer = mergeItemData;
    ui->Board().SetMergeClickTime(producer, -1);
    MergeItemData* placed = nullptr;
    ui->Board().AddMergeItem(id, [&placed](MergeItemData* p) { placed = p; });
    engine::Debug::Log("合成活动生产 " + id + " 槽位" + (placed ? std::to_string(placed->index.Get()) : std::string("-")));
    // The new widget starts under this transform but FlyIn moves it to the drag layer, so
    // releasing the producer below does not take it along.
    if (placed) ui->FlyIn(placed, transform());
    // With one use left, the count drops to 0 and the producer leaves the board in the same tap.
    // ReleaseItem(this) comes last because it destroys this widget.
    if (producer->clickTime.Get() <= 0) {
        ui->Board().RemoveMergeItem(producer);
        mergeItemData = nullptr;
        ui->HideMergeItemDesc();
        ui->ReleaseItem(this);
    }
}

void ActivityMergeItem::OnSelect(EventMergeItemSelect& e) {
    // Compares record addresses, not ids, so of two identical pieces only the chosen one lights
    // up. A null record matches no widget.
    const bool mine = e.mergeItemData && e.mergeItemData == mergeItemData;
    if (mine)
        if (ActivityMergeUI* ui = activityMergeUI.get()) ui->SetMergeItemDesc(e.mergeItemData);
    SetShown(Trans_Select.get(), mine);
    isClick = mine;
}

void ActivityMergeItem::OnCloseSelect(EventCloseMergeSelect&) {
    SetShown(Trans_Select.get(), false);
    isClick = false;
}

// Converts the pointer position into the parent's local space, since the piece stays a child of
// its slot while it is dragged.
void ActivityMergeItem::Follow(const engine::PointerEventData& e) {
    auto* parent = transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    Vector2 local;
    if (rect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, nullptr, local))
        transform()->localPosition = {local.x, local.y, 0};
}

void ActivityMergeItem::OnBeginDrag(engine::PointerEventData& e) {
    // Only the pointer that began the drag may move or end it; OnDrag and OnEndDrag ignore the
    // others.
    eventPointerId = e.pointerId;
    // A piece in flight or without a record does not start a drag, and the two later handlers then
    // return at once.
    dragging_ = isDrag && mergeItemData;
    if (!dragging_) return;
    engine::Tweens::Kill(transform());
    // The slot to return to, used by GoBack when the drop fails and by SwapWith as the other
    // piece's new home.
    orgParent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    // A canvas with its own sorting order draws the piece above its neighbours without taking it
    // out of its slot. Finish removes both components.
    if (!canvas_) {
        auto* canvas = gameObject()->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 10;
        canvas->SetSortingLayerName("UI");
        canvas_ = canvas;
        raycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
    if (ActivityMergeUI* ui = activityMergeUI.get()) ui->SetMergeItemDesc(mergeItemData);
    // Otherwise the pointer would hit the dragged piece itself, and OnEndDrag could not see what
    // lies beneath it.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    Follow(e);
    // Clears the frame and the tap state of all pieces; Finish selects again once the drag is
    // settled.
    EventManager::Dispatch(EventCloseMergeSelect());
}

void ActivityMergeItem::OnDrag(engine::PointerEventData& e) {
    if (!dragging_ || e.pointerId != eventPointerId) return;
    Follow(e);
    // The light is on only while the piece can be exchanged and the pointer is over the region.
    if (ActivityMergeUI* ui = activityMergeUI.get())
        ui->ShowExchangeLight(Exchangeable() && Named(e.pointerCurrentRaycast.gameObject, "Trans_ChangeRegion"));
}

void ActivityMergeItem::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_ || e.pointerId != eventPointerId) return;
    dragging_ = false;
    engine::GameObject* over = e.pointerCurrentRaycast.gameObject;
    if (ActivityMergeUI* ui = activityMergeUI.get()) ui->ShowExchangeLight(false);
    // The drop is tested in a fixed order: exchange region, slot, other piece. A drop on another
    // piece merges when the dragged piece's row has a rule for it and swaps otherwise; anything
    // else sends the piece home.
    if (Named(over, "Trans_ChangeRegion")) {
        if (!Exchange()) GoBack();
        return;
    }
    if (over) {
        if (ActivityMergeSlot* slot = over->GetComponent<ActivityMergeSlot>()) return IntoSlot(slot);
        engine::Transform* up = over->transform()->parent();
        // A hit on a piece lands on its background child, so the parent is tried first and the hit
        // object itself second.
        ActivityMergeItem* b = up ? up->gameObject()->GetComponent<ActivityMergeItem>() : nullptr;
        if (!b) b = over->GetComponent<ActivityMergeItem>();
        // Pieces still flying, or shrinking after an exchange, are refused as targets.
        if (b && b != this && b->mergeItemData && b->isDrag) {
            if (!ActivityMergeManager::MergeResultOf(*mergeItemData, *b->mergeItemData).empty()) return MergeInto(b);
            return SwapWith(b);
        }
    }
    GoBack();
}

// Returns false before anything has changed, and the caller then sends the piece back.
bool ActivityMergeItem::Exchange() {
    ActivityMergeUI* ui = activityMergeUI.get();
    if (!ui || !mergeItemData || !Exchangeable()) return false;
    const auto [reward, count] = IdCount(cfg->exchangeReward);
    if (reward.empty() || count <= 0) return false;
    MergeItemData* gone = mergeItemData;
    // RemoveMergeItem frees the record, so the widget lets go of it first. Clearing isDrag keeps
    // the shrinking widget from being dragged again.
    mergeItemData = nullptr;
    isDrag = false;
    // The piece leaves and the reward is granted (both saved) before the toast and the flight.
    ui->Board().RemoveMergeItem(gone);
    ItemManager::instance()->AddItem(eOtherSource::MergeActivity, reward, count);
    // The coin "MA10101" sends no refresh event of its own, so the counter is rewritten here.
    ui->RefreshCoin();
    ui->HideMergeItemDesc();
    UIManager::ShowMessage("获得" + std::to_string(count) + "个圣诞币");
    engine::Debug::Log("合成活动兑换 " + cfg->id + " 获得 " + reward + "x" + std::to_string(count));
    // The 5 is for the flight effect only; the real amount was granted above.
    if (ui->Trans_Change) EventManager::Dispatch(EventFlyingActivityCoin(ui->Trans_Change->transform()->position(), 5));
    engine::Ref<ActivityMergeItem> ref(this);
    // The widget is released only after shrinking for 0.3 seconds. The Ref is tested because
    // closing the board in that time destroys the widget.
    engine::Tweens::Scale(transform(), 0.0f, 0.3f).OnComplete([ref] {
        ActivityMergeItem* p = ref.get();
        if (p && p->activityMergeUI) p->activityMergeUI->ReleaseItem(p);
    });
    return true;
}

// The records have not changed, so only the widget travels. Without a home it tweens to its own
// position, which still leads to Finish and restores the raycasts.
void ActivityMergeItem::GoBack() {
    engine::Ref<ActivityMergeItem> self(this);
    engine::GameObject* home = orgParent.get();
    engine::Tweens::Move(transform(), home ? home->transform()->position() : transform()->position(), 0.3f).OnComplete([self] {
        if (ActivityMergeItem* s = self.get()) s->Finish();
    });
}

void ActivityMergeItem::IntoSlot(ActivityMergeSlot* slot) {
    ActivityMergeUI* ui = activityMergeUI.get();
    // A slotIndex of -1 marks a slot object with no slot in the record.
    if (!ui || slot->slotIndex < 0) return GoBack();
    // AddIntoSlot does not test whether the target is taken, so the check has to be made here.
    if (ui->Board().PieceAt(slot->slotIndex)) return GoBack();
    bool moved = false;
    ui->Board().AddIntoSlot(mergeItemData, slot->slotIndex, [&moved](bool ok) { moved = ok; });
    if (!moved) return GoBack();
    Seat(transform(), slot->transform());
    Finish();
}

void ActivityMergeItem::MergeInto(ActivityMergeItem* b) {
    ActivityMergeUI* ui = activityMergeUI.get();
    AudioManager::PlaySound(AudioNames::audio_merge_merge);
    // The target's record survives the merge and holds the result, while the dragged piece's
    // record is freed by UpgradeMergeItem.
    MergeItemData* target = b->mergeItemData;
    if (!ui || !ui->Board().UpgradeMergeItem(mergeItemData, target)) return GoBack();
    mergeItemData = nullptr;
    b->Refresh();
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(b->transform(), 1.2f, 0.15f))
        .Append(engine::Tweens::Scale(b->transform(), 1.0f, 0.2f))
        .SetLink(b->gameObject());
    // b was not dragged and has no extra canvas to remove; the call serves to select the merged
    // piece, which also updates the description bar.
    b->Finish(target);
    // Comes last because it destroys this widget.
    ui->ReleaseItem(this);
}

void ActivityMergeItem::SwapWith(ActivityMergeItem* b) {
    if (ActivityMergeUI* ui = activityMergeUI.get()) ui->Board().ExchangeMergeItemPos(mergeItemData, b->mergeItemData);
    engine::Transform* mine = orgParent ? orgParent->transform() : nullptr;
    // Read before any widget is moved, because seating b changes its parent.
    engine::Transform* theirs = b->transform()->parent();
    Seat(transform(), theirs);
    if (mine) Seat(b->transform(), mine);
    Finish();
}

// Ends a drag: the piece can be hit again, the temporary components go, and the piece is selected.
// The record argument selects another record than the widget's own; with neither, no event is
// sent.
void ActivityMergeItem::Finish(MergeItemData* record) {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    if (auto* r = raycaster_.get()) engine::Object::Destroy(r);
    if (auto* c = canvas_.get()) engine::Object::Destroy(c);
    raycaster_ = nullptr;
    canvas_ = nullptr;
    if (MergeItemData* chosen = record ? record : mergeItemData) EventManager::Dispatch(EventMergeItemSelect(chosen));
}

// ---- the board ----

bool ActivityMergeUI::GuideDone() { return PlayerData::GetBool(kGuideFlag); }

void ActivityMergeUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &ActivityMergeUI::OnRefreshMain);
    events.Listen(this, &ActivityMergeUI::OnSelect);
    events.Listen(this, &ActivityMergeUI::OnCoin);
    events.Listen(this, &ActivityMergeUI::OnStuff);
    events.Listen(this, &ActivityMergeUI::OnFlyCoin);
    OnClick(Btn_Product.get(), this, &ActivityMergeUI::OnProductClicked);
    OnClick(Btn_Sell.get(), this, &ActivityMergeUI::OnSellClicked);
    OnClick(Btn_Sort.get(), this, &ActivityMergeUI::OnSortClicked);
    OnClick(Btn_Shop.get(), this, &ActivityMergeUI::OnShopClicked);
    engine::Ref<ActivityMergeUI> self(this);
    // The back, explain, supply, sell, sort and shop buttons all do nothing until the introduction
    // is finished, leaving the product button as the way forward.
    if (ButtonExt* b = Btn_Back.get()) b->AddClickListner([self] {
            if (ActivityMergeUI* s = self.get(); s && GuideDone()) s->Close();
        });
    if (ButtonExt* b = Btn_Explain.get()) b->AddClickListner([] {
            if (GuideDone()) UIManager::Show(eUIType::ActivityExplainUI);
        });
    if (ButtonExt* b = Btn_Add.get()) b->AddClickListner([] {
            if (GuideDone()) UIManager::Show(eUIType::ActivitySupplyUI);
        });
}

void ActivityMergeUI::OnFlyCoin(EventFlyingActivityCoin& e) {
    if (Txt_ActivityCoin) Utils::FlyActivityCoin(e.from, Txt_ActivityCoin->transform()->position(), e.count);
}

// The slot list must be filled before BindSlots, which numbers a slot object only when the record
// has a slot for it.
void ActivityMergeUI::Initialize() {
    UIBase::Initialize();
    ActivityRecordBase* d = record();
    // Nothing fills this record, so it may have no slots yet: without them the board could hold nothing.
    if (d->mergeSlotDatas.empty()) {
        for (int i = 0; i < ActivityRecordBase::kSlotCount; ++i) d->mergeSlotDatas.push_back(MergeSlotData{i, false});
        d->Save();
    }
    BindSlots();
    RenderMergeItems();
    HideMergeItemDesc();
    SetShown(Spine_Light.get(), false);
    RefreshCoin();
    RefreshStuff();
    if (!GuideDone()) StartGuide();
    else SetShown(Trans_Guide.get(), false);
    // One finger at a time while the board is open; OnTeardown turns multi-touch on again.
    engine::Input::SetMultiTouchEnabled(false);
}

void ActivityMergeUI::OnTeardown() {
    // Delayed calls are dropped first so that none fires into a closing board. A piece still
    // waiting for Place is not made, and its material is not taken either.
    typing_.Clear();
    placeCall_.Clear();
    animCall_.Clear();
    for (auto& item : _MergeItems)
        if (ActivityMergeItem* i = item.get()) engine::Object::Destroy(i->gameObject());
    _MergeItems.clear();
    // The rest of the game takes more than one finger again.
    engine::Input::SetMultiTouchEnabled(true);
    events.Clear();
    UIBase::OnTeardown();
}

void ActivityMergeUI::StartGuide() {
    // The starting material has its own flag, so a player who leaves during the introduction does
    // not receive it again next time.
    if (!PlayerData::GetBool(kGuideBagFlag)) {
        ItemManager::instance()->AddItem(eOtherSource::MergeActivity, kStuff, 1);
        PlayerData::SetBool(kGuideBagFlag, true);
    }
    // Taps on the product button are ignored until the hint is fully typed.
    canClick = false;
    if (Btn_Product && Trans_Guide) {
        // The button is lifted above the dark layer, keeping its place on screen, and its parent
        // is remembered for EndGuide. Index 4 follows from the order in which the template builds
        // the guide's children.
        Trans_ProductParent = Btn_Product->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
        Btn_Product->transform()->SetParent(Trans_Guide->transform(), true);
        Btn_Product->transform()->SetSiblingIndex(4);
    }
    SetShown(Trans_Guide.get(), true);
    if (Rect_MaskHole) {
        // The hole closes in from five times its size to its normal size in a quarter of a second.
        Rect_MaskHole->transform()->localScale = {5, 5, 1};
        engine::Tweens::Scale(Rect_MaskHole->transform(), 1.0f, 0.25f).SetLink(Rect_MaskHole->gameObject());
    }
    auto* screen = gameObject()->GetComponent<engine::RectTransform>();
    if (Rect_RealHole && Btn_Product && screen)
        if (auto* rt = Btn_Product->gameObject()->GetComponent<engine::RectTransform>())
            Rect_RealHole->SetSizeDelta({screen->size().x, rt->size().y});
    typed_ = 0;
    SetText(Txt_GuideContent.get(), "");
    engine::Ref<ActivityMergeUI> self(this);
    // Types one character every 0.05 seconds, so 20 characters take about a second. Returning
    // false keeps the call going and true ends it.
    typing_.DoDelayCall(0.05f, [self] {
        ActivityMergeUI* s = self.get();
        if (!s) return true;
        const std::string text = kGuideText;
        // Cuts after whole characters; a cut by bytes would split the Chinese text inside a
        // character.
        const size_t bytes = Utf8Prefix(text, ++s->typed_);
        SetText(s->Txt_GuideContent.get(), text.substr(0, bytes));
        if (bytes < text.size()) return false;
        s->canClick = true;
        return true;
    });
}

// The flag is stored first, which unlocks the other buttons, and then the product button goes back
// to its remembered parent.
void ActivityMergeUI::EndGuide() {
    PlayerData::SetBool(kGuideFlag, true);
    if (Btn_Product && Trans_ProductParent) {
        Btn_Product->transform()->SetParent(Trans_ProductParent->transform(), true);
        Btn_Product->transform()->SetAsFirstSibling();
    }
    SetShown(Trans_Guide.get(), false);
}

void ActivityMergeUI::OnProductClicked() {
    AudioManager::PlaySound(AudioNames::audio_merge_knock);
    if (!canClick) return;
    // The tap that ends the introduction carries on and makes a piece.
    if (!GuideDone()) EndGuide();
    // Only checked here; Place takes the material once the piece is on the board.
    if (Held(kStuff) <= 0) {
        UIManager::ShowMessage("原料袋不足，请补充料袋");
        return UIManager::Show(eUIType::ActivitySupplyUI);
    }
    if (Board().GetEmptySlotCount() == 0) return UIManager::ShowMessage("面板容量不足~");
    // Every row of the table takes part with its weight, and negative weights count as 0: 5, -3
    // and 15 total 20. A total of 0 ends the tap.
    std::vector<std::pair<std::string, int32_t>> weights;
    int64_t total = 0;
    for (const auto& [key, row] : Configs::instance().MergeActivityMerge()) {
        weights.emplace_back(row.id, std::max(0, row.weight));
        total += std::max(0, row.weight);
    }
    if (total <= 0) return;
    const std::string id = IEnumerableExtensions::mWeightRandom(weights);
    isIdle = false;
    const float now = engine::Time::time();
    // Taps at 10.0 and 10.3 are 0.3 seconds apart, so the second is quick: its squeeze lasts 0.2
    // seconds instead of 0.4 and its piece is placed at once.
    const bool quick = now - lastProductTime < 0.5f;
    lastProductTime = now;
    animSpeed = quick ? 2.0f : 1.0f;
    // The running squeeze is stopped so that two do not work on the same scale.
    if (Spine_Anim) {
        // The role's mix: a short squeeze, twice as fast on quick taps; "idle" once it is over.
        engine::Tweens::Kill(Spine_Anim->transform());
        const float punch = id == "MA10117" || id == "MA10118" ? 0.25f : 0.12f;
        engine::Tweens::PunchScale(Spine_Anim->transform(), {punch, -punch, 0}, 0.4f / animSpeed).SetLink(Spine_Anim.get());
    }
    engine::Ref<ActivityMergeUI> self(this);
    animCall_.DoDelayCall(0.4f / animSpeed, [self] {
        if (ActivityMergeUI* s = self.get()) {
            s->animSpeed = 1;
            s->isIdle = true;
        }
    });
    if (quick) return Place(id);
    // A normal tap places its piece 0.25 seconds into the squeeze. Normal taps are at least 0.5
    // seconds apart, so they do not compete for placeCall_.
    placeCall_.DoDelayCall(0.25f, [self, id] {
        if (ActivityMergeUI* s = self.get()) s->Place(id);
    });
}

void ActivityMergeUI::Place(const std::string& id) {
    MergeItemData* placed = nullptr;
    Board().AddMergeItem(id, [&placed](MergeItemData* p) { placed = p; });
    // The board may have filled up since the tap. No material is taken then.
    if (!placed) return;
    ItemManager::instance()->AddItem(eOtherSource::MergeActivity, kStuff, -1);
    engine::Debug::Log("合成活动制作 " + id + " 槽位" + std::to_string(placed->index.Get()));
    FlyIn(placed, Btn_Product ? Btn_Product->transform() : transform());
}

void ActivityMergeUI::RefreshCoin() { SetText(Txt_ActivityCoin.get(), std::to_string(Held(kCoin))); }

void ActivityMergeUI::RefreshStuff() {
    const int64_t n = Held(kStuff);
    // The number is red at 0 or below and brown otherwise.
    SetText(Txt_MergeStuff.get(), std::string(n <= 0 ? "<color=#992e27>" : "<color=#80472A>") + std::to_string(n) + "</color>");
}

void ActivityMergeUI::ShowExchangeLight(bool on) { SetShown(Spine_Light.get(), on); }

void ActivityMergeUI::BindSlots() {
    if (!Trans_Content) return;
    engine::Transform* content = Trans_Content->transform();
    const int slots = static_cast<int>(record()->mergeSlotDatas.size());
    // The last child is the closing marker and not a slot. Slot objects beyond the record's slots
    // get -1, which IntoSlot refuses.
    for (int i = 0; i < content->childCount() - 1; ++i)
        if (auto* slot = content->GetChild(i)->gameObject()->GetComponent<ActivityMergeSlot>()) slot->slotIndex = i < slots ? i : -1;
}

// Relies on the slot objects standing in index order under the content node; an index outside them
// gives null.
engine::RectTransform* ActivityMergeUI::SlotObject(int32_t index) const {
    if (!Trans_Content || index < 0 || index >= Trans_Content->transform()->childCount() - 1) return nullptr;
    return Trans_Content->transform()->GetChild(index)->gameObject()->GetComponent<engine::RectTransform>();
}

ActivityMergeItem* ActivityMergeUI::ItemOf(const MergeItemData* data) const {
    for (const auto& item : _MergeItems)
        if (ActivityMergeItem* i = item.get(); i && data && i->mergeItemData == data) return i;
    return nullptr;
}

ActivityMergeItem* ActivityMergeUI::NewItem(MergeItemData* data, engine::Transform* parent) {
    engine::GameObject* g = engine::Templates::Instantiate(ActivityMergeItem::kTemplate, parent);
    ActivityMergeItem* item = g ? g->GetComponent<ActivityMergeItem>() : nullptr;
    if (!item) return nullptr;
    item->SetData(data, this);
    _MergeItems.emplace_back(item);
    return item;
}

// Removes the widget only, so callers take the record off the board themselves. Handles that have
// already died are swept out in the same pass.
void ActivityMergeUI::ReleaseItem(ActivityMergeItem* item) {
    if (!item) return;
    std::erase_if(_MergeItems, [item](const engine::Ref<ActivityMergeItem>& r) { return !r || r.get() == item; });
    engine::Object::Destroy(item->gameObject());
}

// Throws all widgets away and builds them again from the records. A piece without a row, with its
// show flag off, or without a slot object gets no widget but stays in the record.
void ActivityMergeUI::RenderMergeItems() {
    for (auto& item : _MergeItems)
        if (ActivityMergeItem* i = item.get()) engine::Object::Destroy(i->gameObject());
    _MergeItems.clear();
    curSelectMerge = nullptr;
    for (const auto& piece : record()->mergeItemDatas) {
        const Configs::MergeActivityMergeItem* row = PieceRow(piece->mergeID);
        engine::RectTransform* slot = SlotObject(piece->index.Get());
        if (!row || !row->show || !slot) continue;
        if (ActivityMergeItem* item = NewItem(piece.get(), slot->transform())) Seat(item->transform(), slot->transform());
    }
}

// The record already holds the piece in its slot, so the flight is only for show. It starts at the
// centre of the source, then changes parent with its world position kept.
void ActivityMergeUI::FlyIn(MergeItemData* data, engine::Transform* from) {
    engine::RectTransform* slot = SlotObject(data->index.Get());
    if (!slot) return;
    ActivityMergeItem* item = NewItem(data, from);
    if (!item) return;
    item->SetFlying(true);
    if (auto* rt = item->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    if (Trans_DragParent) item->transform()->SetParent(Trans_DragParent->transform(), true);
    const Vector3 start = item->transform()->position(), end = slot->transform()->position();
    engine::Ref<ActivityMergeItem> ref(item);
    engine::Ref<engine::RectTransform> target(slot);
    // The duration is distance divided by kFlySpeed, so long and short flights run at the same
    // speed. The piece becomes usable on landing.
    engine::Tweens::Jump(item->transform(), end, 100, 1, Vector3::Distance(start, end) / kFlySpeed).OnComplete([ref, target] {
        ActivityMergeItem* i = ref.get();
        if (!i) return;
        i->SetFlying(false);
        if (engine::RectTransform* t = target.get()) Seat(i->transform(), t->transform());
    });
}

void ActivityMergeUI::SetMergeItemDesc(MergeItemData* data) {
    const Configs::MergeActivityMergeItem* row = data ? PieceRow(data->mergeID) : nullptr;
    if (!row) return HideMergeItemDesc();
    SetShown(Trans_Msg.get(), true);
    SetShown(Txt_NoneTips.get(), false);
    SetText(Txt_MergeName.get(), Configs::TranslateLanguage(row->name));
    SetText(Txt_MergeDesc.get(), Configs::TranslateLanguage(row->introduce));
    SetText(Txt_SellPrice.get(), std::to_string(row->price));
    // A piece with no price cannot be sold, so its button is hidden.
    SetShown(Btn_Sell.get(), row->price > 0);
}

void ActivityMergeUI::HideMergeItemDesc() {
    SetShown(Trans_Msg.get(), false);
    SetShown(Txt_NoneTips.get(), true);
}

void ActivityMergeUI::OnSellClicked() {
    if (!GuideDone()) return;
    MergeItemData* piece = curSelectMerge;
    auto& pieces = record()->mergeItemDatas;
    // The selected record may have been freed by a merge or an exchange, so its address is looked
    // up among the live pieces before it is read.
    if (!piece || std::none_of(pieces.begin(), pieces.end(), [piece](const auto& p) { return p.get() == piece; })) return;
    const Configs::MergeActivityMergeItem* row = PieceRow(piece->mergeID);
    // The widget and the price are fetched before RemoveMergeItem, which frees the record.
    ActivityMergeItem* widget = ItemOf(piece);
    if (row) ItemManager::instance()->AddGold(eGoldSource::Merge, row->price);
    Board().RemoveMergeItem(piece);
    if (widget) {
        widget->mergeItemData = nullptr;
        ReleaseItem(widget);
    }
    curSelectMerge = nullptr;
    HideMergeItemDesc();
}

void ActivityMergeUI::OnSortClicked() {
    if (!GuideDone()) return;
    // Sorting rewrites the indexes in the records, so the widgets are rebuilt rather than moved
    // one by one.
    Board().SortMergeItem();
    BindSlots();
    RenderMergeItems();
    HideMergeItemDesc();
}

void ActivityMergeUI::OnShopClicked() {
    if (!GuideDone()) return;
    engine::Ref<ActivityMergeUI> self(this);
    // The board closes only in the callback, after the main screen has been asked for its shop
    // panel. The Ref covers a board that has closed in the meantime.
    UIManager::Show(eUIType::ActivityMergeMainUI, [self](UIBase* ui) {
        if (auto* home = dynamic_cast<ActivityMergeMainUI*>(ui)) home->OnShopPanelClicked();
        if (ActivityMergeUI* s = self.get()) s->Close();
    });
}

}  // namespace Tolmek_HotFix
