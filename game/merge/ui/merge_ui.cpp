/*
 * Turns presses, drags and tutorial steps into calls on MergeManager, then brings the piece
 * widgets into line with the records it changed. The records are the truth: a drop handler first
 * asks the manager for the change, and in the slot and merge cases glides the piece back if it is
 * refused. New pieces come from the role button or from a producer piece; both draw an id by
 * weight, except in the tutorial, where the id is fixed. Tutorial steps reach the screen through
 * hooks installed at startup, and click_callback carries each step's continuation until a piece
 * lands or a merge succeeds. Timers and tweens hold Refs and test them, because the screen or a
 * piece can be gone when they fire.
 */
#include "game/merge/ui/merge_ui.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/player_data.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/merge/merge_manager.h"
#include "game/merge/ui/click_binder.h"
#include "game/sdk/sdk_manager.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/text/text_printer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

using engine::Vector2;
using engine::Vector3;

MergeManager& Board() { return *MergeManager::instance(); }

// Pieces with these ids show no level number, take one fixed colour with the shiny effect, and are
// left out of the match hint.
bool IsProducerGlow(const std::string& id) { return id == MergeUI::kBulb || id == MergeUI::kHole; }

}  // namespace

// ---- slots ----

MergeSlotData* MergeSlot::mergeSlotData() const {
    // Null when no board is loaded; IntoSlot treats that like an occupied slot and sends the piece
    // back.
    MergeData* d = MergeManager::mergeData();
    return d ? MergeBoard::Of(*d).SlotAt(slotIndex) : nullptr;
}

// ---- pieces ----

void MergeItem::SetData(MergeItemData* data, MergeUI* owner) {
    mergeItemData = data;
    mergeUI = owner;
    Refresh();
}

void MergeItem::Refresh() {
    // A missing record or an id without a config row leaves the face as it was; cfg is then null,
    // which UseProducer also checks.
    cfg = mergeItemData ? Configs::instance().Merge().Find(mergeItemData->mergeID) : nullptr;
    if (!cfg) return;
    // One hue per chain until there is art.
    static const engine::Color kChains[] = {engine::Color::FromBytes(140, 200, 120), engine::Color::FromBytes(120, 180, 230),
                                            engine::Color::FromBytes(235, 170, 110), engine::Color::FromBytes(110, 190, 160),
                                            engine::Color::FromBytes(230, 205, 110), engine::Color::FromBytes(235, 150, 190)};
    const bool producer = IsProducerGlow(cfg->id);
    // The clamp keeps the type inside the six colours: type 7 takes the last one and type -1 the
    // first.
    ShowFace(cfg->name, producer ? std::string() : std::to_string(cfg->level), cfg->id,
             producer ? engine::Color::FromBytes(200, 150, 90) : kChains[std::clamp(cfg->type, 0, 5)], cfg->level);
    ShowPart(Spine_Shiny.get(), IsProducerGlow(cfg->id));
    if (cfg->show) return;
    // A top piece never stays: it leaves the record and the widget shrinks away.
    MergeItemData* gone = mergeItemData;
    // The widget lets go of the record before the board removes it, so nothing during the shrink
    // can reach it through this piece.
    mergeItemData = nullptr;
    Board().RemoveMergeItem(gone);
    isDrag = false;
    engine::Ref<MergeItem> self(this);
    // The piece may be destroyed during the half second of shrinking, so the callback goes through
    // the Ref. With a screen the widget is handed back to it; without one it is destroyed here.
    engine::Tweens::Scale(transform(), 0.0f, 0.5f).OnComplete([self] {
        MergeItem* s = self.get();
        if (!s) return;
        if (MergeUI* ui = s->mergeUI.get()) ui->ReleaseItem(s);
        else engine::Object::Destroy(s->gameObject());
    });
    if (MergeUI* ui = mergeUI.get()) ui->HideMergeItemDesc();
}

void MergeItem::ShowDesc(MergeItemData* data) {
    if (MergeUI* ui = mergeUI.get()) ui->SetMergeItemDesc(data);
}

void MergeItem::UseAsProducer() {
    if (MergeUI* ui = mergeUI.get()) ui->UseProducer(this);
}

void MergeItem::DragStarted() {
    // Only the tutorial needs this position: there the piece may hang under the guide overlay
    // instead of its slot, and GoBack returns it to where the drag began.
    if (MergeUI* ui = mergeUI.get(); ui && !ui->GuideDone()) guideOrgPos = transform()->position();
}

void MergeItem::StopHint() {
    if (MergeUI* ui = mergeUI.get()) ui->StopMatchTip();
}

void MergeItem::StartHint() {
    if (MergeUI* ui = mergeUI.get()) ui->StartMatchTip();
}

void MergeItem::OnDrag(engine::PointerEventData& e) {
    if (!InDrag(e)) return;
    FollowPointer(e);
}

void MergeItem::OnEndDrag(engine::PointerEventData& e) {
    if (!InDrag(e)) return;
    dragging_ = false;
    engine::GameObject* over = e.pointerCurrentRaycast.gameObject;
    // A slot under the pointer is tried first, then a piece. Two pieces with a merge result are
    // merged, two without one trade places, and a drop on anything else goes home.
    if (MergeSlot* slot = over ? over->GetComponent<MergeSlot>() : nullptr) return IntoSlot(slot);
    if (MergeItem* b = PieceUnder<MergeItem>(over)) {
        if (!MergeManager::MergeResultOf(*mergeItemData, *b->mergeItemData).empty()) return MergeInto(b);
        return SwapWith(b);
    }
    GoBack();
}

void MergeItem::GoBack() {
    MergeUI* ui = mergeUI.get();
    engine::Ref<MergeItem> self(this);
    auto finish = [self] {
        if (MergeItem* s = self.get()) s->Finish();
    };
    // While the tutorial runs, a failed drop shows a reminder and returns to the saved drag
    // position; afterwards the piece glides to its own slot.
    if (ui && !ui->GuideDone()) {
        UIManager::ShowMessage("请拖拽至另一个记忆处哦");
        engine::Tweens::Move(transform(), guideOrgPos, 0.3f).OnComplete(finish);
        return;
    }
    GlideHome();
}

void MergeItem::IntoSlot(MergeSlot* slot) {
    MergeSlotData* record = slot->mergeSlotData();
    if (!record || record->hasAnything) return GoBack();
    bool moved = false;
    // The result arrives through a reference to a local, so this relies on AddIntoSlot calling
    // back before it returns. The piece glides into the slot only once the record has really
    // moved.
    Board().AddIntoSlot(mergeItemData, record->index.Get(), [&moved](bool ok) { moved = ok; });
    if (!moved) return GoBack();
    GlideInto(slot->transform());
}

void MergeItem::MergeInto(MergeItem* b) {
    MergeUI* ui = mergeUI.get();
    AudioManager::PlaySound(AudioNames::audio_merge_merge);
    // Taken before the merge and before SetMergeGuide, so the tutorial branch below follows the
    // state at the moment of the drop.
    const bool guideWasRunning = ui && !ui->GuideDone();
    MergeItemData* target = b->mergeItemData;
    // Read before the merge: a top piece's record leaves the board with it.
    const Configs::MergeItem* result = Configs::instance().Merge().Find(MergeManager::MergeResultOf(*mergeItemData, *target));
    const bool topPiece = result && !result->show;
    // Copied now because a top piece's record may no longer be readable after the merge.
    const int32_t targetSlot = target->index.Get();
    // On refusal mergeItemData is still set, so the piece can go back as if nothing had happened.
    // No counter has changed yet.
    if (!Board().UpgradeMergeItem(mergeItemData, target)) return GoBack();
    mergeItemData = nullptr;  // the record is gone
    // From here on target must not be used for a top piece; the remaining uses are all behind a
    // topPiece test.
    if (topPiece) target = nullptr;
    if (ui) {
        ui->StopMatchTip();
        ++ui->mergeTime;
        if (topPiece) ++ui->maxMergeTime;
    }
    if (topPiece) {
        // The record left the board with the merge: the widget only shows it leaving.
        b->mergeItemData = nullptr;
        b->cfg = result;
        b->isDrag = false;
        engine::Ref<MergeItem> gone(b);
        engine::Tweens::Scale(b->transform(), 0.0f, 0.5f).OnComplete([gone] {
            MergeItem* s = gone.get();
            if (!s) return;
            if (MergeUI* owner = s->mergeUI.get()) owner->ReleaseItem(s);
        });
        if (ui) ui->HideMergeItemDesc();
    } else {
        // The target's record now carries the upgraded id, so the same widget is redrawn in place.
        b->Refresh();
    }
    // True only when ui is set, which is why this block uses ui without testing it.
    if (guideWasRunning) {
        Board().SetMergeGuide();
        if (engine::RectTransform* slot = ui->SlotObject(targetSlot); slot && !topPiece) {
            // The tutorial may have moved this piece under Trans_Guide. It must be back in its
            // slot before the overlay is hidden, or it would vanish with it.
            SeatInSlot(b->transform(), slot->transform());
        }
        ShowPart(ui->Trans_Guide.get(), false);
        ui->FingerLoopCall.Clear();
        if (auto step = std::move(ui->click_callback)) {
            // Cleared before the step runs, because the step may open the next one and store a new
            // callback; clearing afterwards would wipe that one out.
            ui->click_callback = nullptr;
            step();
        }
        ui->explainCall_.DoDelayCall(0.5f, [] { UIManager::Show(eUIType::MergeExplainUI); });
    }
    if (!topPiece) {
        b->PlayMerged();
        b->Finish(target);
    } else if (ui) {
        ui->StartMatchTip();
    }
    // Last on purpose: the dragged widget is given up here, and nothing may touch this piece
    // afterwards.
    if (ui) ui->ReleaseItem(this);
    else engine::Object::Destroy(gameObject());
}

void MergeItem::SwapWith(MergeItem* b) {
    Board().ExchangeMergeItemPos(mergeItemData, b->mergeItemData);
    TradePlaces(*b);
}

// ---- the screen ----

bool MergeUI::GuideDone() const {
    // Without merge data the tutorial counts as not done.
    const MergeData* d = MergeManager::mergeData();
    return d && d->hasGuide;
}

void MergeUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &MergeUI::OnRefreshMain);
    events.Listen(this, &MergeUI::OnSelect);
    events.Listen(this, &MergeUI::OnStrength);
    const ClickBinder<MergeUI> on(this);
    on(Btn_Product.get(), &MergeUI::OnProductClicked);
    if (ButtonExt* b = Btn_Guide.get()) b->AddClickListner([] { UIManager::Show(eUIType::MergeExplainUI); });
    on(Btn_Back.get(), &MergeUI::Close);
    on(Btn_Recipe.get(), &MergeUI::OnRecipeClicked);
    on(Btn_Sort.get(), &MergeUI::OnSortClicked);
    on(Btn_Sell.get(), &MergeUI::OnSellClicked);
}

void MergeUI::Initialize() {
    UIBase::Initialize();
    // Slots get their indices before the pieces are drawn, since a slot's index is what ties it to
    // its record.
    BindSlots();
    RenderMergeItems();
    ApplyIdle();
    if (Rect_MaskHole) {
        // The hole's authored size and place are kept here, because the tutorial resizes it and
        // SetMergeGuide puts these values back.
        orgSize = Rect_MaskHole->sizeDelta();
        orgPos = Rect_MaskHole->anchoredPosition();
    }
    startTime = SimulationTimer::RealNow();
    HideMergeItemDesc();
    StartMatchTip();
    // One finger at a time while the board is open, so two pieces cannot be dragged at once;
    // OnTeardown turns multi-touch on again.
    engine::Input::SetMultiTouchEnabled(false);
    StartUpdate();
}

void MergeUI::Show() {
    UIBase::Show();
    ApplyIdle();
}

void MergeUI::OnTeardown() {
    FingerLoopCall.Clear();
    // Stops the hint and resets its pieces while they still exist, ahead of DestroyItems.
    StopMatchTip();
    TipLoopCall.Clear();
    placeCall_.Clear();
    explainCall_.Clear();
    DestroyItems();
    engine::Input::SetMultiTouchEnabled(true);
    events.Clear();
    Report();
    UIBase::OnTeardown();
}

void MergeUI::Report() {
    // Sent at most once per screen. Without player data the flag stays unset, so a later call
    // could still report.
    if (reported_ || !PlayerData::instance()._data) return;
    reported_ = true;
    // Measured from Initialize and cut to whole seconds when written: 59.9 seconds is reported as
    // 59.
    const double seconds = (SimulationTimer::RealNow() - startTime).TotalSeconds();
    nlohmann::json props{{"merge_count", mergeTime},
                         {"memory_count", productTime},
                         {"maxmemory_count", maxMergeTime},
                         {"total_strength", consumeStrength},
                         {"left_strength", PlayerData::data().GetStrength()},
                         {"merge_duration", static_cast<int64_t>(std::trunc(seconds))}};
    SDKManager::instance()->Report(eEventName::merge_complete, props);
}

void MergeUI::BindSlots() {
    if (!Trans_Content) return;
    engine::Transform* content = Trans_Content->transform();
    // Stops at the smaller of the child count and kSlotCount. A child without a MergeSlot is
    // skipped but still uses up its index, so the later slots keep matching their records.
    for (int i = 0; i < content->childCount() && i < kSlotCount; ++i)
        if (auto* slot = content->GetChild(i)->gameObject()->GetComponent<MergeSlot>()) slot->SetData(i);
}

void MergeUI::RenderMergeItems() {
    const auto* d = MergeManager::mergeData();
    // The filter admits only ids that have a config row and may stay on the board, so top pieces
    // are left out. With no data the list passed is null.
    RenderPieces(d ? &d->mergeItemDatas : nullptr, [](const std::string& id) {
        const Configs::MergeItem* row = Configs::instance().Merge().Find(id);
        return row && row->show;
    });
}

void MergeUI::SetMergeItemDesc(MergeItemData* data) {
    ShowDescOf(data ? Configs::instance().Merge().Find(data->mergeID) : nullptr);
}

// ---- production ----

void MergeUI::OnProductClicked() {
    AudioManager::PlaySound(AudioNames::audio_merge_knock);
    // Energy is tested before space, so a player short of both is sent to the refill screen. The
    // knock sound has already played either way.
    if (PlayerData::data().GetStrength() <= 0) {
        UIManager::ShowMessage("体力不足，请补充体力");
        UIManager::Show(eUIType::AddStrengthUI);
        return;
    }
    if (Board().GetEmptySlotCount() == 0) {
        UIManager::ShowMessage("面板容量不足~");
        return;
    }
    std::string id;
    if (!GuideDone()) {
        id = MergeManager::kFirstPiece;
    } else {
        std::vector<std::pair<std::string, int32_t>> weights;
        // Every row of the merge config takes part in the draw with its own weight; an empty
        // result ends the press without cost.
        for (const auto& [key, row] : Configs::instance().Merge()) weights.emplace_back(key, row.weight);
        id = DrawWeighted(weights);
        if (id.empty()) return;
    }
    const float now = engine::Time::time();
    if (GuideDone()) {
        // After a tap at 10.0, one at 10.3 is quick (0.3 is below 0.5): double-speed hit and the
        // piece placed at once. One at 10.6 plays at normal speed and places its piece 0.25
        // seconds later.
        const bool quick = now - lastTime < kTapPace;
        PlayHit(id == kBulb || id == kHole ? "hit_sp" : "hit_normal", quick ? 2.0f : 1.0f);
        lastTime = now;
        if (quick) {
            Produce(id);
        } else {
            engine::Ref<MergeUI> self(this);
            // The id is captured by value, so the piece drawn at the tap is the one placed.
            // kPlaceDelay is shorter than kTapPace, which lets one delayed placement finish before
            // the next slow tap can ask for another.
            placeCall_.DoDelayCall(kPlaceDelay, [self, id] {
                if (MergeUI* s = self.get()) s->Produce(id);
            });
        }
        return;
    }
    // An ignored tap leaves lastTime alone, so the pause counts from the last accepted tap: after
    // one at 10.0, a tap at 10.4 is dropped and one at 11.0 is taken.
    if (now - lastTime < kGuideTapPace) return;
    PlayHit("hit_normal", 1.0f);
    lastTime = now;
    Produce(id);
}

void MergeUI::Produce(const std::string& id) {
    MergeItemData* placed = nullptr;
    // Relies on AddMergeItem calling back before it returns; placed stays null when nothing was
    // put on the board.
    Board().AddMergeItem(id, [&placed](MergeItemData* piece) { placed = piece; });
    // Counted only when a piece was placed: a delayed tap that found the board full produced nothing.
    if (!placed) return;
    MergeManager::updateTaskProgress(MergeManager::kTaskMerge, 1);
    // Shown only in the tutorial while the piece is in flight; the landing callback below hides it
    // again.
    if (!GuideDone()) ShowPart(Trans_Unenable.get(), true);
    ItemManager::instance()->AddStrength(eStrengthSource::Merge, -1);
    ++productTime;
    ++consumeStrength;
    engine::Ref<MergeUI> self(this);
    FlyIn(placed, Btn_Product ? Btn_Product->transform() : transform(), [self] {
        MergeUI* s = self.get();
        if (!s) return;
        ShowPart(s->Trans_Unenable.get(), false);
        ShowPart(s->Trans_Finger.get(), false);
        // Once: a later piece must not end the tutorial's step a second time.
        if (auto step = std::move(s->click_callback)) {
            s->click_callback = nullptr;
            step();
        }
    });
}

void MergeUI::UseProducer(MergeItem* producer) {
    const Configs::MergeItem* row = producer ? producer->cfg : nullptr;
    if (!row || !producer->mergeItemData) return;
    // A piece with no product list is not a producer: using it only makes the click sound.
    if (row->product.empty()) {
        AudioManager::PlaySound(AudioNames::audio_common_click);
        return;
    }
    if (row->id == kBulb) AudioManager::PlaySound(AudioNames::audio_merge_click_bulb);
    if (row->id == kHole) AudioManager::PlaySound(AudioNames::audio_merge_click_hole);
    if (Board().GetEmptySlotCount() == 0) {
        UIManager::ShowMessage("脑海已满，先合成记忆吧");
        return;
    }
    if (PlayerData::data().GetStrength() < row->Cost) {
        UIManager::ShowMessage("体力不足");
        return;
    }
    // Drawn from the producer's own product list, unlike the role button, which draws from the
    // whole config.
    std::string id = DrawWeighted(WeightedCells(row->product));
    if (id.empty()) return;
    ++consumeStrength;
    MergeItemData* record = producer->mergeItemData;
    Board().SetMergeClickTime(record, -1);
    MergeItemData* placed = nullptr;
    Board().AddMergeItem(id, [&placed](MergeItemData* piece) { placed = piece; });
    if (placed) {
        producer->Refresh();
        FlyIn(placed, producer->transform(), nullptr);
    }
    ++productTime;
    // Checked after this use has been booked on the record: once clickTime has run down to zero or
    // below, the producer is retired.
    if (record->clickTime.Get() <= 0) {
        RetireProducer(producer, Board());
    }
}

// ---- the other buttons ----

void MergeUI::OnSortClicked() {
    // The records are sorted first, so the indices read in the loop below are already the new
    // slots.
    Board().SortMergeItem();
    std::stable_sort(_MergeItems.begin(), _MergeItems.end(), [](const engine::Ref<MergeItem>& x, const engine::Ref<MergeItem>& y) {
        auto key = [](const engine::Ref<MergeItem>& r) {
            // Compared as numbers, not text: 900 comes before 2601, while a text comparison would
            // put 2601 first. Widgets without a record count as 0 and lead the list; equal ids
            // keep their order.
            return r && r->mergeItemData ? std::atoi(r->mergeItemData->mergeID.c_str()) : 0;
        };
        return key(x) < key(y);
    });
    for (auto& ref : _MergeItems) {
        MergeItem* item = ref.get();
        if (!item || !item->mergeItemData) continue;
        if (engine::RectTransform* slot = SlotObject(item->mergeItemData->index.Get())) {
            SeatInSlot(item->transform(), slot->transform());
        }
    }
    HideMergeItemDesc();
}

void MergeUI::OnSellClicked() {
    const auto* d = MergeManager::mergeData();
    SellSelected(Board(), d ? &d->mergeItemDatas : nullptr, Configs::instance().Merge());
}

void MergeUI::OnRecipeClicked() {
    // A closed gate leaves the player on the board; the board closes only after the recipe screen
    // has been asked for.
    if (!ApproachManager::instance()->IsOpen("20", true)) return;
    UIManager::Show(eUIType::RecipeDevUI);
    Close();
}

// ---- the match hint ----

std::pair<MergeItem*, MergeItem*> MergeUI::FindMatchPair() const {
    for (size_t i = 0; i < _MergeItems.size(); ++i) {
        MergeItem* a = _MergeItems[i].get();
        // Testing the first piece is enough, because its partner must have the same id.
        if (!a || !a->mergeItemData || IsProducerGlow(a->mergeItemData->mergeID)) continue;
        for (size_t j = i + 1; j < _MergeItems.size(); ++j) {
            MergeItem* b = _MergeItems[j].get();
            // For ids 101, 201, 101 this returns the first and third pieces. Starting at i + 1
            // keeps a piece from matching itself.
            if (b && b->mergeItemData && b->mergeItemData->mergeID == a->mergeItemData->mergeID) return {a, b};
        }
    }
    return {nullptr, nullptr};
}

void MergeUI::StartMatchTip() {
    // Restarting drops the old timer and pulse, so the hint waits a full period again after each
    // merge.
    StopMatchTip();
    engine::Ref<MergeUI> self(this);
    TipLoopCall.DoDelayCall(kHintPeriod, [self] {
        MergeUI* s = self.get();
        if (!s) return true;
        // Searched anew on every tick, because pieces may have moved, merged or left since the
        // last one.
        auto [a, b] = s->FindMatchPair();
        s->mergeItemsTips.clear();
        if (!a) return false;
        s->mergeItemsTips = {engine::Ref<MergeItem>(a), engine::Ref<MergeItem>(b)};
        auto pulse = [](MergeItem* item) {
            engine::Transform* t = item->transform();
            // One pulse takes 0.3 + 0.2 + 0.3 + 0.3 = 1.1 seconds, well within the 3 second
            // period, and ends at scale 1, so pulses neither overlap nor leave the piece resized.
            engine::Sequence seq = engine::Tweens::Sequence()
                                       .AppendInterval(0.3f)
                                       .Append(engine::Tweens::Scale(t, 1.5f, 0.2f))
                                       .Append(engine::Tweens::Scale(t, 0.8f, 0.3f))
                                       .Append(engine::Tweens::Scale(t, 1.0f, 0.3f));
            seq.SetLink(item->gameObject());
            return seq;
        };
        s->tipSequence_01 = pulse(a);
        s->tipSequence_02 = pulse(b);
        return false;
    });
}

void MergeUI::StopMatchTip() {
    TipLoopCall.Clear();
    // Killing a pulse midway leaves the piece at whatever scale it had reached, so the loop below
    // sets the scale back to 1.
    if (tipSequence_01.IsActive()) tipSequence_01.Kill();
    if (tipSequence_02.IsActive()) tipSequence_02.Kill();
    for (auto& ref : mergeItemsTips)
        if (MergeItem* item = ref.get()) item->transform()->localScale = {1, 1, 1};
    mergeItemsTips.clear();
}

void MergeUI::ApplyIdle() { ApplyIdleAt(PlayerData::data().GetStrength(), kTiredAt); }

// ---- the tutorial ----

// The text sits in its paper box: the box is what the tutorial moves.
engine::Transform* MergeUI::GuideBox() const {
    // Both callers test Txt_GuideContent before coming here.
    engine::Transform* text = Txt_GuideContent->transform();
    return text->parent() ? text->parent() : text;
}

void MergeUI::SetMergeRoleGuide(const std::string& text, std::function<void()> clicked) {
    if (Rect_MaskHole) {
        orgSize = Rect_MaskHole->sizeDelta();
        orgPos = Rect_MaskHole->anchoredPosition();
    }
    targetName = "Btn_Product";
    ShowPart(Trans_Guide.get(), true);
    ShowPart(Trans_Finger.get(), true);
    ShowPart(Finger.get(), false);
    if (Btn_Product && Rect_MaskHole && Rect_RealHole) {
        auto* button = Btn_Product->gameObject()->GetComponent<engine::RectTransform>();
        const Vector3 at = Btn_Product->transform()->position();
        const float h = button ? button->sizeDelta().y : 300;
        for (engine::RectTransform* hole : {Rect_MaskHole.get(), Rect_RealHole.get()}) {
            // The hole goes to the button's world position, then its local x is zeroed: a centred
            // strip 2000 wide, as tall as the button and level with it.
            hole->transform()->SetPosition({at.x, at.y, 0});
            Vector3 p = hole->transform()->localPosition;
            hole->transform()->localPosition = {0, p.y, 0};
            hole->SetSizeDelta({2000, h});
        }
        // Starts five times too large and shrinks to size, so the mask closes in on the button.
        Rect_MaskHole->transform()->localScale = {5, 5, 1};
        engine::Tweens::Scale(Rect_MaskHole->transform(), 1.0f, 0.25f);
    }
    // Presses do not count until the text has been typed out, or at once when there is no text
    // field.
    isClick = false;
    engine::Ref<MergeUI> self(this);
    if (Txt_GuideContent) {
        if (Btn_Product) {
            Vector3 at = Btn_Product->transform()->localPosition;
            // Placed in proportion to the button's height: a button at y -200 puts the box at
            // -500.
            GuideBox()->localPosition = {0, at.y * 2.5f, 0};
        }
        TypeTextComponentUtility::Print(Txt_GuideContent.get(), text, 0.05f, [self] {
            if (MergeUI* s = self.get()) s->isClick = true;
        });
    } else {
        isClick = true;
    }
    // Not run by the press itself: Produce calls it when the new piece lands.
    click_callback = std::move(clicked);
}

void MergeUI::DoUpdate() {
    if (!isClick || GuideDone() || !engine::Input::PrimaryReleasedThisFrame()) return;
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return;
    std::vector<engine::RaycastResult> hits;
    // All hits are searched, not just the topmost, because the guide's mask can lie over the
    // button. The match is by object name.
    es->RaycastAll(engine::Input::PrimaryPosition(), hits);
    for (const engine::RaycastResult& hit : hits) {
        if (!hit.gameObject || hit.gameObject->name != targetName) continue;
        // Together with isClick this makes the step accept a single press.
        targetName = "None";
        isClick = false;
        ShowPart(Trans_Guide.get(), false);
        // Pressed through the mask: the role's own action.
        OnProductClicked();
        return;
    }
}

void MergeUI::SetMergeGuide(const std::string& text, std::function<void()> clicked) {
    ShowPart(Trans_Guide.get(), true);
    if (Rect_MaskHole && Rect_RealHole) {
        for (engine::RectTransform* hole : {Rect_MaskHole.get(), Rect_RealHole.get()}) {
            hole->SetAnchoredPosition(orgPos);
            hole->SetSizeDelta(orgSize);
        }
        Rect_MaskHole->transform()->localScale = {5, 5, 1};
        engine::Tweens::Scale(Rect_MaskHole->transform(), 1.0f, 0.25f);
    }
    // The drag shown runs from slot 0 to slot 1, so the two pieces to merge are expected there.
    engine::RectTransform* s0 = SlotObject(0);
    engine::RectTransform* s1 = SlotObject(1);
    if (engine::GameObject* finger = Finger.get(); finger && s0 && s1) {
        ShowPart(finger, true);
        finger->transform()->SetPosition(s0->transform()->position());
        engine::Ref<engine::GameObject> f(finger);
        engine::Ref<engine::RectTransform> a(s0), b(s1);
        auto stroke = [f, a, b] {
            // The finger or a slot may be gone by the next stroke; the callback then answers true
            // instead of false.
            if (!f || !a || !b) return true;
            f->transform()->SetPosition(a->transform()->position());
            engine::Tweens::Move(f->transform(), b->transform()->position(), 1.2f);
            return false;
        };
        // Run once directly so the finger moves at once. Each stroke takes 1.2 seconds of a 1.5
        // second period, leaving a 0.3 second rest at the end.
        stroke();
        FingerLoopCall.DoDelayCall(1.5f, stroke);
    }
    engine::Ref<MergeUI> self(this);
    auto lift = [self] {
        MergeUI* s = self.get();
        if (!s || !s->Trans_Guide) return;
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform* slot = s->SlotObject(i);
            if (!slot || slot->transform()->childCount() == 0) continue;
            engine::Transform* piece = slot->transform()->GetChild(0);
            if (!piece->gameObject()->GetComponent<MergeItem>()) continue;
            // Moves the two pieces under the guide overlay, keeping their place on screen, so they
            // can be dragged while it is up. MergeInto seats the merged piece back in its slot.
            piece->SetParent(s->Trans_Guide->transform(), true);
            piece->SetSiblingIndex(4);
        }
    };
    if (Txt_GuideContent) {
        // Two thirds of the hole's original height: an original y of 300 gives 200.
        GuideBox()->localPosition = {orgPos.x, orgPos.y * 2.0f / 3.0f, 0};
        TypeTextComponentUtility::Print(Txt_GuideContent.get(), text, 0.05f, lift);
    } else {
        lift();
    }
    // Run by MergeInto once the tutorial's merge has succeeded.
    click_callback = std::move(clicked);
}

// ---- the help screen ----

void MergeExplainUI::AddListners() {
    UIBase::AddListners();
    const ClickBinder<MergeExplainUI> on(this);
    on(Btn_Next.get(), &MergeExplainUI::OnNextClicked);
    on(Btn_Prev.get(), &MergeExplainUI::OnpRrevClicked);
    on(Btn_Close.get(), &MergeExplainUI::Close);
}

void MergeExplainUI::Show() {
    UIBase::Show();
    // Going to the first page on every opening keeps the screen from reopening on the page last
    // read.
    OnpRrevClicked();
}

void MergeExplainUI::OnNextClicked() {
    // Each page offers only the button to the other one, so this and OnpRrevClicked must stay
    // exact mirrors.
    ShowPart(Trans_MergeInfo.get(), false);
    ShowPart(Trans_ProductInfo.get(), true);
    ShowPart(Btn_Next.get(), false);
    ShowPart(Btn_Prev.get(), true);
}

void MergeExplainUI::OnpRrevClicked() {
    ShowPart(Trans_MergeInfo.get(), true);
    ShowPart(Trans_ProductInfo.get(), false);
    ShowPart(Btn_Next.get(), true);
    ShowPart(Btn_Prev.get(), false);
}

namespace {
// The tutorial's steps reach the board through its manager.
[[maybe_unused]] const bool kInstalled = [] {
    // Runs during static initialisation; kInstalled exists only so that the hooks are set. Each
    // one opens the board first and does nothing if no screen comes back.
    auto opened = [](std::function<void(MergeUI*)> then) {
        UIManager::Show<MergeUI>(eUIType::MergeUI, [then](MergeUI* ui) {
            if (ui) then(ui);
        });
    };
    MergeManager::focusMergeRole.Install([opened](const std::string& text, std::function<void()> clicked) {
        // Text and callback are captured by copy, because the screen may be delivered after the
        // caller's own arguments are gone.
        opened([text, clicked](MergeUI* ui) { ui->SetMergeRoleGuide(text, clicked); });
    });
    MergeManager::focusMergePieces.Install([opened](const std::string& text, std::function<void()> clicked) {
        opened([text, clicked](MergeUI* ui) { ui->SetMergeGuide(text, clicked); });
    });
    return true;
}();
}  // namespace

}  // namespace Tolmek_HotFix
