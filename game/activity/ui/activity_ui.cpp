/*
 * Runs the screens of a limited-time merge activity: the energy counter, the order board with its
 * bottle, the tasks, the shop, the home panel and the help pages. The screens read and write one
 * shared record, fetched through Record(), and save it after changing it. On the board a drag ends
 * in a pour, a move, a merge or a swap; a full and correct bottle pays its reward and brings in
 * the next customer. Widgets learn of changes through EventManager events, while delayed calls and
 * tweens hold an engine::Ref and test it, since their owner can be gone when they fire. A
 * first-time player is led through the board by numbered guide panels, and several drag and click
 * rules differ until that ends.
 */
#include "game/activity/ui/activity_ui.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/activity/activity_manager.h"
#include "game/activity/activity_merge_manager.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_names.h"
#include "game/data/player_data.h"
#include "game/decoration/decoration_manager.h"
#include "game/events/red_dot_manager.h"
#include "game/extensions/enumerable_extensions.h"
#include "game/extensions/game_random.h"
#include "game/liveops/task_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/simulation_timer.h"
#include "game/sdk/sdk_manager.h"
#include "game/tools/utils.h"
#include "game/ui/approach/approach_hooks.h"
#include "game/ui/approach/approach_manager.h"
#include "game/ui/popup/pop_up_ui.h"
#include "game/ui/text/text_printer.h"
#include "engine/core/text_format.h"
#include "game/consts/const.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_type.h"

namespace Tolmek_HotFix {

namespace {

using engine::Vector2;
using engine::Vector3;

// A null widget is skipped, so callers can pass any reference without testing it first. SetActive
// is called only on a real change, which matters because several callers run in loops that fire
// many times a second.
void SetShown(engine::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
void SetShown(engine::GameObject* g, bool on) {
    if (g && g->activeSelf() != on) g->SetActive(on);
}
void SetText(TextExt* t, const std::string& s) {
    if (t) t->text(s);
}

MergeOrderActivityData* Record() { return ActivityManager::mergeOrderActivity(); }
ActivityMergeManager& Board() { return *ActivityMergeManager::instance(); }
// An item the player has no data for counts as 0, so price and energy comparisons need no null
// test of their own.
int64_t Held(const std::string& id) {
    GameItemBase* item = ItemManager::instance()->GetItemData(id, false);
    return item ? item->count.Get() : 0;
}
const Configs::MergeActivityMergeItem* PieceRow(const std::string& id) { return Configs::instance().MergeActivityMerge().Find(id); }
// Gives null when no activity is recorded or its id has no table row. Callers fall back to zeros
// or return early, so keep testing the result.
const Configs::ActivityItem* RunningRow() {
    MergeOrderActivityData* d = Record();
    return d->activityID.empty() ? nullptr : Configs::instance().Activity().Find(d->activityID);
}

// Cuts at each colon and keeps empty pieces: "a:b" gives a and b, "a:" gives a and an empty
// string. Empty text still gives one empty entry, so callers may read the first element without
// checking.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t colon = text.find(':', start);
        out.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return out;
        start = colon + 1;
    }
}

// "id:count" -> id and count (a count that does not read is 0).
std::pair<std::string, int32_t> IdCount(const std::string& cell) {
    std::vector<std::string> parts = Split(cell);
    int32_t n = 0;
    // A cell without a colon has only one part, so its count stays 0 while the id is still
    // returned.
    if (parts.size() > 1) {
        char* end = nullptr;
        long v = std::strtol(parts[1].c_str(), &end, 10);
        // The number must use up the whole part and lie from 0 to 16777215. So "id:12" reads 12,
        // while "id:12x", "id:-3" and "id:" read 0.
        if (end != parts[1].c_str() && *end == 0 && v >= 0 && v < (1 << 24)) n = static_cast<int32_t>(v);
    }
    return {parts[0], n};
}

// The kind and count of group entry i of an order ("kind:count").
std::pair<std::string, int32_t> Group(const Configs::MergeActivityOrderItem& order, size_t i) {
    // An order with fewer groups gives an empty kind and 0 rather than reading past the end.
    // PourRefusal relies on this when it asks for a second group that may not exist.
    if (i >= order.groupType.size()) return {};
    return IdCount(order.groupType[i]);
}

// Parents the piece to the slot without keeping its world position, then zeroes the anchored
// position so that it sits on its anchor whatever flight or drag came before. It becomes the first
// child, ahead of the slot's other children.
void Seat(engine::Transform* piece, engine::Transform* slot) {
    piece->SetParent(slot, false);
    piece->SetAsFirstSibling();
    if (auto* rt = piece->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

// Climbs from the object to the root, so a hit on a child deep inside the named object counts as a
// hit on it. A null object gives false.
bool Named(engine::GameObject* g, const char* name) {
    for (engine::Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->name == name) return true;
    return false;
}

// Hours are not wrapped into days: 90000 seconds gives 25 hours and 0 minutes. A negative time is
// shown as zero.
std::string Clock(const char* format, int64_t seconds, bool withSeconds) {
    seconds = std::max<int64_t>(0, seconds);
    if (withSeconds) return engine::Format(format, {seconds / 3600, seconds / 60 % 60, seconds % 60});
    return engine::Format(format, {seconds / 3600, seconds / 60 % 60});
}

// Stamps are in milliseconds. Rounding goes down, so 1500 ms ahead gives 1, 999 ms ahead gives 0
// and a stamp 1 ms in the past gives -1. Callers treat 0 or less as expired, which includes the
// last part of a second.
int64_t SecondsUntil(double stamp) { return static_cast<int64_t>(std::floor((stamp - Utils::GetCurTimestamp()) / 1000)); }

template <typename T>
void OnClick(ButtonExt* b, T* owner, void (T::*fn)()) {
    if (!b) return;
    // The button keeps the listener, not the owner. The Ref is tested at click time, so a click
    // that comes after the owner is gone does nothing.
    engine::Ref<T> self(owner);
    b->AddClickListner([self, fn] {
        if (T* s = self.get()) (s->*fn)();
    });
}

void CloseOn(ButtonExt* b, UIBase* screen) {
    if (!b) return;
    engine::Ref<UIBase> self(screen);
    b->AddClickListner([self] {
        if (UIBase* s = self.get()) s->Close();
    });
}

}  // namespace

// ---- strength ----

int64_t ActivityStrengthItem::Strength() { return PlayerData::instance()._data ? PlayerData::data().GetActivityStrength() : 0; }
bool ActivityStrengthItem::IsRecover() const { return Record()->StrengthRecover.Get(); }
// The update loop calls this each time it runs, so the early return keeps it from saving the
// record over and over with an unchanged flag.
void ActivityStrengthItem::SetRecover(bool on) {
    if (Record()->StrengthRecover.Get() == on) return;
    Record()->StrengthRecover = on;
    Record()->Save();
}
int32_t ActivityStrengthItem::GetGameOverTime() const { return Record()->ExitGameEnergyTime.Get(); }
// A stamp of 0 means none was ever written. The current time is used instead, so RenderContent
// then sees no time away and grants nothing for it.
std::string ActivityStrengthItem::GetEndGameTime() const {
    const double stamp = Record()->EndGameTime.Get();
    return engine::Format("{0}", {static_cast<int64_t>(stamp == 0 ? Utils::GetCurTimestamp() : stamp)});
}
void ActivityStrengthItem::SetEndGameTime(double stamp) {
    Record()->EndGameTime = stamp;
    Record()->Save();
}
void ActivityStrengthItem::SetGameOverTime(int32_t seconds) {
    Record()->ExitGameEnergyTime = seconds;
    Record()->Save();
}
// Only fills strTime; CalcTimer puts it on the label. Minutes are not wrapped into hours, so 3725
// seconds reads 62:05.
void ActivityStrengthItem::FormatLongToTimeStr(int32_t seconds) {
    seconds = std::max(0, seconds);
    strTime = engine::Format("{0:D2}:{1:D2}", {seconds / 60, seconds % 60});
}
void ActivityStrengthItem::Add(int64_t points) {
    if (points != 0) ItemManager::instance()->AddItem(eOtherSource::None, ActivityManager::kStrength, points);
}
void ActivityStrengthItem::ShowCount(int64_t value) { SetText(Txt_Num.get(), std::to_string(value) + "/" + std::to_string(strengthLimit)); }

void ActivityStrengthItem::OnCreate() {
    MainMonoBase::OnCreate();
    // The configured activity id is tried first and the recorded one only when that has no row.
    // With neither, the limit is 0 and the period 1 second.
    const Configs::ActivityItem* row = Configs::instance().Activity().Find(Const::activityId());
    if (!row) row = RunningRow();
    // RenderContent divides by this length, so it must never be 0.
    recoverTimeLength = std::max(1, row ? row->powerUpTime : 1);
    strengthLimit = row ? row->powerBasicMax : 0;
    surPlusTime = recoverTimeLength;
    // Set before RenderContent, because a catch-up in there calls Refresh, which counts the label
    // up from this value.
    preStrength = Strength();
    ShowCount(preStrength);
    RenderContent();
    RenderProgressBar(false);
    StartUpdate();
}

void ActivityStrengthItem::AddListners() {
    events.Listen(this, &ActivityStrengthItem::OnStrength);
    events.Listen(this, &ActivityStrengthItem::OnStrengthTime);
    OnClick(Btn_Click.get(), this, &ActivityStrengthItem::OnButtonClicked);
}

void ActivityStrengthItem::OnTeardown() {
    // The pending delayed stamp is dropped first, then one last stamp is written directly. That
    // last stamp is what RenderContent measures the time away from at the next start.
    stampCall_.Clear();
    events.Clear();
    // At the very end of a run the save may be gone already.
    if (PlayerData::instance()._data) Stamp();
    MainMonoBase::OnTeardown();
}

void ActivityStrengthItem::OnButtonClicked() { UIManager::Show(eUIType::ActivitySupplyUI); }

// Saves the moment and the seconds that were left until the next point. The two belong together:
// RenderContent needs both to tell how much of a period had already run, so update neither alone.
void ActivityStrengthItem::Stamp() {
    SetEndGameTime(Utils::GetCurTimestamp());
    SetGameOverTime(surPlusTime);
}

// Grants the energy earned since the last stamp. P is the number of whole periods that passed, r
// the seconds beyond them, and G the seconds that were still missing at the stamp. The countdown
// to the next point is rebuilt from r and G, so time spent waiting before the stamp still counts.
void ActivityStrengthItem::RenderContent() {
    const double stamp = std::stod(GetEndGameTime());
    const int64_t elapsed = std::max<int64_t>(0, static_cast<int64_t>(std::floor((Utils::GetCurTimestamp() - stamp) / 1000)));
    timeSpan = elapsed;
    const int64_t R = recoverTimeLength, L = strengthLimit;
    const int64_t P = elapsed / R, r = elapsed % R, G = GetGameOverTime();
    if (const int64_t S = Strength(); S < L) {
        // Catch-up stops at the limit: with 95 held, a limit of 100 and 12 periods passed, only 5
        // points are added. The countdown is left at the full period OnCreate gave it.
        if (S + P >= L) {
            Add(L - S);
            return Refresh();
        }
        Add(P);
        Refresh();
    }
    if (Strength() >= L) {
        SetShown(Txt_Time.get(), false);
        // The update loop sets this flag when the energy is full, and a full counter earns nothing
        // while the player is away.
        if (IsRecover()) return;
        const int64_t caught = std::min(P, L);
        Add(caught);
        if (r >= G) {
            if (caught >= L) return;
            Add(1);
            Refresh();
        }
        SetRecover(true);
    } else {
        SetShown(Txt_Time.get(), true);
        // Less than the missing time has passed since the last whole period, so no extra point is
        // due. With R 300, G 200 and 750 seconds away, P is 2 and r is 150: two points were added
        // above and 50 seconds remain.
        if (r < G) {
            surPlusTime = static_cast<int32_t>(G - r);
        } else {
            // The missing time ran out as well, so one more point is due and a new period has
            // begun. With R 300, G 200 and 820 seconds away, r is 220: a third point is added and
            // 300 - 220 + 200 = 280 seconds remain.
            surPlusTime = static_cast<int32_t>(R - r + G);
            Add(1);
            Refresh();
            if (Strength() >= L) SetShown(Txt_Time.get(), false);
        }
    }
    FormatLongToTimeStr(surPlusTime);
}

void ActivityStrengthItem::DoUpdate() { CalcTimer(engine::Time::deltaTime()); }

// Adds up frame time until a whole second has passed, then takes one second off the countdown. The
// label is written before the count, so a new value appears on the following update. While the
// energy is full the countdown is held at a full period, so spending a point starts a fresh wait.
void ActivityStrengthItem::CalcTimer(float dt) {
    if (IsFullEnergy()) {
        timer = 0;
        surPlusTime = recoverTimeLength;
        FormatLongToTimeStr(surPlusTime);
        SetText(Txt_Time.get(), strTime);
        SetRecover(true);
        return;
    }
    SetText(Txt_Time.get(), strTime);
    SetRecover(false);
    timer += dt;
    if (timer < 1) return;
    --surPlusTime;
    FormatLongToTimeStr(surPlusTime);
    if (surPlusTime <= 0) {
        Add(1);
        Refresh();
        surPlusTime = recoverTimeLength;
        FormatLongToTimeStr(surPlusTime);
        // Saves the fresh countdown together with the point just granted, so a later catch-up does
        // not start from a stamp that is older than the point.
        Stamp();
    }
    // What passed beyond the second is dropped.
    timer = 0;
}

// Call this after the energy has changed: it rolls the label from the last shown count to the new
// one over half a second, moves the bar and schedules a stamp. The target is captured, so a later
// change needs its own call.
void ActivityStrengthItem::Refresh() {
    const int64_t count = Strength();
    // A negative preStrength means no count was shown before, so the label starts at the new value
    // instead of rolling up from a false one.
    const double from = static_cast<double>(preStrength < 0 ? count : preStrength);
    engine::Ref<ActivityStrengthItem> self(this);
    engine::Tweens::Value(0, 1, 0.5f, [self, from, count](float t) {
        if (ActivityStrengthItem* s = self.get())
            s->ShowCount(static_cast<int64_t>(std::nearbyint(from + (static_cast<double>(count) - from) * static_cast<double>(t))));
    }).SetLink(gameObject());
    RenderProgressBar(true);
    preStrength = count;
    SetShown(Txt_Time.get(), count < strengthLimit);
    stampCall_.DoDelayCall(kStampDelay, [self] {
        if (ActivityStrengthItem* s = self.get()) s->Stamp();
    });
}

void ActivityStrengthItem::RenderProgressBar(bool isAnim) {
    engine::Slider* bar = Img_Bar.get();
    if (!bar) return;
    // Energy may exceed the limit, for example 120 of 100, so the share is capped at 1. A limit of
    // 0 gives a full bar and avoids a division by zero.
    const float target = strengthLimit > 0 ? std::min(1.0f, static_cast<float>(Strength()) / static_cast<float>(strengthLimit)) : 1.0f;
    if (!isAnim) return bar->SetValueWithoutNotify(target);
    engine::Ref<engine::Slider> ref(bar);
    engine::Tweens::Value(bar->value(), target, 0.5f, [ref](float v) {
        if (engine::Slider* b = ref.get()) b->SetValueWithoutNotify(v);
    }).SetLink(gameObject());
}

// ---- supply ----

void ActivitySupplyUI::AddListners() {
    UIBase::AddListners();
    OnClick(Btn_AddStuffByAD.get(), this, &ActivitySupplyUI::AddStrengthByADClicked);
    OnClick(Btn_AddStuffByDiamond.get(), this, &ActivitySupplyUI::AddStrengthByDiamondClicked);
    OnClick(Btn_Shop.get(), this, &ActivitySupplyUI::OnShopClicked);
    CloseOn(Btn_Close.get(), this);
}

void ActivitySupplyUI::OnTeardown() {
    loopCall.Clear();
    UIBase::OnTeardown();
}

void ActivitySupplyUI::Show() {
    UIBase::Show();
    RenderContent();
}

// The amounts and the price read here are kept in members, and the two click handlers grant and
// charge exactly those, so the labels and the effect agree. Both handlers call this again after a
// purchase to refresh the remaining counts.
void ActivitySupplyUI::RenderContent() {
    const Configs::ActivityItem* row = RunningRow();
    MergeOrderActivityData* d = Record();
    _AddStuffByAD = row ? row->adNum : 0;
    _DiamondCost = row ? row->diamondPrice : 0;
    _AddStuffByDiamond = row ? row->diamondNum : 0;
    SetText(Txt_DiamondCost.get(), std::to_string(_DiamondCost));
    SetText(Txt_AddStuffByDiamond.get(), "x" + std::to_string(_AddStuffByDiamond));
    SetText(Txt_AdTime.get(), "免费(" + std::to_string(d->adTimes.Get()) + ")");
    SetText(Txt_AddStuffByAD.get(), "x" + std::to_string(_AddStuffByAD));
    SetText(Txt_DiamondBuyCount.get(), "今日次数:" + std::to_string(d->buyStuffTime.Get()) + "/" +
                                           std::to_string(row ? row->diamondTimes : 0));
    // Cleared before a new loop may start, so repeated renders do not leave several loops running.
    // The loop runs only while a cooldown is on, and ends when its callback returns true.
    loopCall.Clear();
    if (d->adTimes.Get() == 0) return;
    if (LoadAdDuration()) {
        engine::Ref<ActivitySupplyUI> self(this);
        loopCall.DoDelayCall(0.2f, [self] {
            ActivitySupplyUI* s = self.get();
            return !s || !s->LoadAdDuration();
        });
    }
}

// Returns true while the video is cooling down. Each call also writes the label, so the call that
// finds the cooldown over puts the free count back just as the loop stops.
bool ActivitySupplyUI::LoadAdDuration() {
    std::optional<std::string> left;
    const bool cooling = SDKManager::HasInstance() && SDKManager::instance()->IsVideoCooldown(eVideoType::Activity, left);
    SetText(Txt_AdTime.get(), cooling && left ? *left : "免费(" + std::to_string(Record()->adTimes.Get()) + ")");
    return cooling;
}

void ActivitySupplyUI::AddStrengthByADClicked() {
    if (Record()->adTimes.Get() <= 0) return UIManager::ShowMessage("今日广告次数已用完，请明日再来~");
    engine::Ref<ActivitySupplyUI> self(this);
    // The amount is copied because the callback may run after this screen has closed; the reward
    // must not depend on the screen still being there.
    const int32_t amount = _AddStuffByAD;
    SDKManager::instance()->WatchVideo(eVideoType::Activity, [self, amount](bool done) {
        MergeOrderActivityData* d = Record();
        // The count is tested again because it may have changed while the video played. It is then
        // lowered and saved before the reward is granted.
        if (!done || d->adTimes.Get() <= 0) return;
        d->adTimes = d->adTimes.Get() - 1;
        d->Save();
        ItemManager::instance()->GetRewards(eOtherSource::AD, ActivityManager::kStrength, amount, true);
        EventManager::Dispatch(EventRefreshStrength());
        if (ActivitySupplyUI* s = self.get()) s->RenderContent();
    });
}

// buyStuffTime holds the purchases still left today, so it counts down. Both refusals come before
// any change, which means a refused purchase costs neither diamonds nor a try.
void ActivitySupplyUI::AddStrengthByDiamondClicked() {
    MergeOrderActivityData* d = Record();
    if (PlayerData::data().GetDiamond() < _DiamondCost) {
        UIManager::ShowMessage("钻石不足");
        // The popup takes ownership of what it is given, so it gets a clone and the item manager's
        // own object stays where it is.
        if (GameItemBase* diamond = ItemManager::instance()->GetItemData("1002", false))
            ShowItemPopUp(std::shared_ptr<GameItemBase>(diamond->Clone()));
        return;
    }
    if (d->buyStuffTime.Get() <= 0) return UIManager::ShowMessage("今日次数已用完");
    d->buyStuffTime = d->buyStuffTime.Get() - 1;
    d->Save();
    ItemManager::instance()->AddDiamond(eDiamondSource::Activity, -_DiamondCost);
    ItemManager::instance()->GetRewards(eOtherSource::AD, ActivityManager::kStrength, _AddStuffByDiamond, true);
    EventManager::Dispatch(EventRefreshStrength());
    RenderContent();
}

void ActivitySupplyUI::OnShopClicked() {
    // The shop opens after the others have closed; in the reverse order this call would close it
    // again, as only the main screen is spared.
    UIManager::CloseExcept(eUIType::MainUI);
    UIManager::Show(eUIType::ShopUI);
}


// ---- the order board: slots and pieces ----

MergeSlotData* ActivityOrderSlot::mergeSlotData() const {
    // The slot is looked up on each call and points into the record's vector. Use the result at
    // once and do not keep it across anything that may resize that vector. An index out of range
    // gives null.
    auto& slots = Record()->mergeSlotDatas;
    if (slotIndex < 0 || slotIndex >= static_cast<int32_t>(slots.size())) return nullptr;
    return &slots[static_cast<size_t>(slotIndex)];
}

void ActivityOrderMergeItem::AddListners() {
    events.Listen(this, &ActivityOrderMergeItem::OnSelect);
    events.Listen(this, &ActivityOrderMergeItem::OnCloseSelect);
    OnClick(Btn_Select.get(), this, &ActivityOrderMergeItem::OnSelectClicked);
}

void ActivityOrderMergeItem::OnTeardown() {
    events.Clear();
    // A piece can go while still flying or scaling, and those tweens work on its transform.
    engine::Tweens::Kill(transform());
    MainMonoBase::OnTeardown();
}

// The record is borrowed from the save, not owned. Code that removes the record must also clear
// mergeItemData on the widget, as Pour, MergeInto and OnSellClicked do, or later events would
// compare and read a pointer to something gone.
void ActivityOrderMergeItem::SetData(MergeItemData* data, ActivityMergeOrderUI* owner) {
    mergeItemData = data;
    activityMergeOrderUI = owner;
    Refresh();
}

void ActivityOrderMergeItem::Refresh() {
    cfg = mergeItemData ? PieceRow(mergeItemData->mergeID) : nullptr;
    // With no record or no table row the widget keeps its last look, and cfg is null. Pour and
    // UseProducer test cfg for this reason.
    if (!cfg) return;
    SetText(Txt_Name.get(), Configs::TranslateLanguage(cfg->name));
    // Only pieces that produce nothing show a level; a piece with a product list gets an empty
    // label.
    SetText(Txt_Level.get(), cfg->product.empty() ? std::to_string(cfg->level) : std::string());
    const bool producer = cfg->id == ActivityManager::kIceBox || cfg->id == ActivityManager::kPaper;
    SetShown(Spine_lightning.get(), producer);
    // The tutorial keeps the producers where its steps point.
    if (producer && ActivityMergeOrderUI::GuideRunning()) isDrag = false;
    if (Img_Bg) {
        // One hue per kind until there is art.
        engine::Color c = producer                              ? engine::Color::FromBytes(120, 170, 220)
                          : cfg->groupType == "spring_paster"   ? engine::Color::FromBytes(240, 170, 190)
                          : cfg->groupType == "spring_iceBox"   ? engine::Color::FromBytes(190, 230, 240)
                                                                : engine::Color::FromBytes(250, 220, 120);
        Img_Bg->color = c;
    }
}

// A piece in flight already has a slot in the record but is not there on screen yet. Until it
// lands it can be neither dragged, clicked nor hit as a drop target.
void ActivityOrderMergeItem::SetFlying(bool flying) {
    flying_ = flying;
    isDrag = !flying;
    if (ButtonExt* b = Btn_Select.get()) b->SetInteractable(!flying);
    if (canvasGroup) canvasGroup->blocksRaycasts = !flying;
}

// The first click selects and the second, on a piece already selected, uses it. Selection goes out
// as an event so that the piece selected before hears it and resets its own isClick. UseProducer
// gives just a click sound for a plain piece.
void ActivityOrderMergeItem::OnSelectClicked() {
    if (!mergeItemData || flying_) return;
    if (!isClick) {
        isClick = true;
        EventManager::Dispatch(EventMergeItemSelect(mergeItemData));
        return;
    }
    if (ActivityMergeOrderUI* ui = activityMergeOrderUI.get()) ui->UseProducer(this);
}

void ActivityOrderMergeItem::OnSelect(EventMergeItemSelect& e) {
    // The null test matters: a piece whose record was already taken away would otherwise match an
    // event that carries no record. Pieces that do not match clear their mark here, so one event
    // moves the selection.
    const bool mine = e.mergeItemData && e.mergeItemData == mergeItemData;
    if (mine)
        if (ActivityMergeOrderUI* ui = activityMergeOrderUI.get()) ui->SetMergeItemDesc(e.mergeItemData);
    SetShown(Trans_Select.get(), mine);
    isClick = mine;
}

void ActivityOrderMergeItem::OnCloseSelect(EventCloseMergeSelect&) {
    SetShown(Trans_Select.get(), false);
    isClick = false;
}

// The pointer is converted into the parent's space because localPosition is relative to the
// parent. If the conversion fails the piece stays where it was.
void ActivityOrderMergeItem::Follow(const engine::PointerEventData& e) {
    auto* parent = transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    Vector2 local;
    if (rect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, nullptr, local))
        transform()->localPosition = {local.x, local.y, 0};
}

void ActivityOrderMergeItem::OnBeginDrag(engine::PointerEventData& e) {
    // The pointer that began the drag is remembered, and OnDrag and OnEndDrag ignore others, so a
    // second finger can neither move nor drop the piece.
    eventPointerId = e.pointerId;
    dragging_ = isDrag && mergeItemData;
    if (!dragging_) return;
    engine::Tweens::Kill(transform());
    // Home is kept in two forms: the parent, used for going back and for swapping, and the world
    // position, used during the tutorial, when a lifted piece has a guide panel as its parent.
    orgParent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    guideOrgPos = transform()->position();
    // The piece keeps its parent during the drag and gets a canvas with its own sorting order to
    // be drawn above the other slots. Finish removes it; one that is still there is used again
    // rather than added twice.
    if (!canvas_) {
        auto* canvas = gameObject()->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 10;
        canvas->SetSortingLayerName("UI");
        canvas_ = canvas;
        raycaster_ = gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
    if (ActivityMergeOrderUI* ui = activityMergeOrderUI.get()) ui->SetMergeItemDesc(mergeItemData);
    // Without this the dragged piece would itself be hit under the pointer at the drop, and
    // OnEndDrag could not see the slot, piece or bottle below it.
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
    Follow(e);
    EventManager::Dispatch(EventCloseMergeSelect());
}

void ActivityOrderMergeItem::OnDrag(engine::PointerEventData& e) {
    if (dragging_ && e.pointerId == eventPointerId) Follow(e);
}

// Decides what a drop means, in a fixed order: the bottle, then a slot, then another piece, and
// otherwise the piece flies home. A successful pour returns without Finish, because the piece
// shrinks away and is released by Pour.
void ActivityOrderMergeItem::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_ || e.pointerId != eventPointerId) return;
    dragging_ = false;
    engine::GameObject* over = e.pointerCurrentRaycast.gameObject;
    ActivityMergeOrderUI* ui = activityMergeOrderUI.get();
    // The bottle is tested before the slots and pieces.
    if (ui && Named(over, "Trans_Region")) {
        // A refused pour has shown why already.
        if (!ui->Pour(this)) GoBack(false);
        return;
    }
    if (over) {
        if (ActivityOrderSlot* slot = over->GetComponent<ActivityOrderSlot>()) return IntoSlot(slot);
        // The hit object may be a child of the piece, so the parent is asked first and the hit
        // object itself after it.
        engine::Transform* up = over->transform()->parent();
        ActivityOrderMergeItem* b = up ? up->gameObject()->GetComponent<ActivityOrderMergeItem>() : nullptr;
        if (!b) b = over->GetComponent<ActivityOrderMergeItem>();
        // A target must hold a record and be draggable itself. That rules out pieces still in
        // flight and, during the tutorial, the producers.
        if (b && b != this && b->mergeItemData && b->isDrag) {
            if (!ActivityMergeManager::MergeResultOf(*mergeItemData, *b->mergeItemData).empty()) return MergeInto(b);
            return SwapWith(b);
        }
    }
    GoBack();
}

// Finish runs only when the flight ends, so the piece keeps its raised canvas and takes no hits on
// the way. The message appears only during the tutorial; Pour's caller turns it off because the
// refusal has already shown one.
void ActivityOrderMergeItem::GoBack(bool toast) {
    engine::Ref<ActivityOrderMergeItem> self(this);
    engine::GameObject* home = orgParent.get();
    Vector3 to = home ? home->transform()->position() : transform()->position();
    if (ActivityMergeOrderUI::GuideRunning()) {
        // A lifted piece is no child of its slot: it goes back to where the drag began.
        if (toast) UIManager::ShowMessage("请拖拽至目标处");
        to = guideOrgPos;
    }
    engine::Tweens::Move(transform(), to, 0.3f).OnComplete([self] {
        if (ActivityOrderMergeItem* s = self.get()) s->Finish();
    });
}

void ActivityOrderMergeItem::IntoSlot(ActivityOrderSlot* slot) {
    MergeSlotData* record = slot->mergeSlotData();
    if (!record || record->hasAnything) return GoBack();
    bool moved = false;
    // The answer is read on the very next line from a local captured by reference, so the callback
    // has to run before AddIntoSlot returns.
    Board().AddIntoSlot(mergeItemData, record->index.Get(), [&moved](bool ok) { moved = ok; });
    if (!moved) return GoBack();
    Seat(transform(), slot->transform());
    Finish();
}

// The piece dropped on survives and carries the upgraded record; the dragged widget is released. A
// refused upgrade sends the dragged piece home and leaves both records as they are.
void ActivityOrderMergeItem::MergeInto(ActivityOrderMergeItem* b) {
    AudioManager::PlaySound(AudioNames::audio_merge_merge);
    MergeItemData* target = b->mergeItemData;
    // Copied now because the dragged record is given up after the upgrade, while the log line
    // below still needs its id.
    const std::string dragged = mergeItemData->mergeID;
    if (!Board().UpgradeMergeItem(mergeItemData, target)) return GoBack();
    mergeItemData = nullptr;
    b->Refresh();
    engine::Debug::Log("活动合成 " + dragged + " 合成 " + target->mergeID + " 槽位" + std::to_string(target->index.Get()));
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(b->transform(), 1.2f, 0.15f))
        .Append(engine::Tweens::Scale(b->transform(), 1.0f, 0.2f))
        .SetLink(b->gameObject());
    // Selects the upgraded piece, so its mark and description appear without another click.
    b->Finish(target);
    // Read into a local first: ReleaseItem destroys this widget's object, and the tutorial call
    // afterwards should not go through the widget's members.
    ActivityMergeOrderUI* ui = activityMergeOrderUI.get();
    if (ui) ui->ReleaseItem(this);
    else engine::Object::Destroy(gameObject());
    if (ui && ActivityMergeOrderUI::GuideRunning()) ui->OnGuideMerge(b);
}

// The records change places first, then the widgets follow. The other piece goes to the slot this
// drag started from, and its parent is read before either widget is moved, since seating changes
// the parents.
void ActivityOrderMergeItem::SwapWith(ActivityOrderMergeItem* b) {
    Board().ExchangeMergeItemPos(mergeItemData, b->mergeItemData);
    engine::Transform* mine = orgParent ? orgParent->transform() : nullptr;
    engine::Transform* theirs = b->transform()->parent();
    Seat(transform(), theirs);
    if (mine) Seat(b->transform(), mine);
    Finish();
}

// Undoes what OnBeginDrag set up, and must end each drag whose piece stays on the board, or the
// piece would remain unclickable and above the rest. The optional record picks what to select
// afterwards; without it the widget's own record is used, and with neither no event is sent.
void ActivityOrderMergeItem::Finish(MergeItemData* record) {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    // The raycaster goes before the canvas, the reverse of the order in which they were added.
    if (auto* r = raycaster_.get()) engine::Object::Destroy(r);
    if (auto* c = canvas_.get()) engine::Object::Destroy(c);
    raycaster_ = nullptr;
    canvas_ = nullptr;
    if (MergeItemData* chosen = record ? record : mergeItemData) EventManager::Dispatch(EventMergeItemSelect(chosen));
}

// ---- the bottle ----

void ActivityBottleItem::OnCreate() {
    MainMonoBase::OnCreate();
    RenderContent();
}

void ActivityBottleItem::AddListners() { events.Listen(this, &ActivityBottleItem::OnBottle); }

// Only the bottle being filled plays the animation, and only when the event asks for it. The
// sample bottle and the plain refreshes redraw from the record.
void ActivityBottleItem::OnBottle(EventRefreshActivityBottle& e) {
    if (type == eBottleType::Use && e.isAnim) return RefreshDrink();
    RenderContent();
}

engine::GameObject* ActivityBottleItem::Layer(size_t j) const {
    if (!Trans_Drink || j >= static_cast<size_t>(Trans_Drink->transform()->childCount())) return nullptr;
    return Trans_Drink->transform()->GetChild(static_cast<int>(j))->gameObject();
}

engine::GameObject* ActivityBottleItem::Marker(size_t j) const {
    if (!Trans_Line || j >= static_cast<size_t>(Trans_Line->transform()->childCount())) return nullptr;
    return Trans_Line->transform()->GetChild(static_cast<int>(j))->gameObject();
}

void ActivityBottleItem::ShowLayer(size_t j, const std::string& id) {
    engine::GameObject* layer = Layer(j);
    if (!layer) return;
    SetShown(layer, true);
    const Configs::MergeActivityMergeItem* row = PieceRow(id);
    // A layer names the drink it holds until there is art for each.
    if (auto* label = layer->GetComponentInChildren<TextExt>()) label->text(row ? Configs::TranslateLanguage(row->name) : id);
}

// Walks over all layers, not just the filled ones, so those left from an earlier order are hidden.
// A count of 3 with 2 ids shows two layers; a count of 0 clears the bottle.
void ActivityBottleItem::ShowSlot(size_t count, const std::vector<std::string>& ids) {
    if (!Trans_Drink) return;
    for (size_t j = 0; j < static_cast<size_t>(Trans_Drink->transform()->childCount()); ++j) {
        if (j < count && j < ids.size()) ShowLayer(j, ids[j]);
        else SetShown(Layer(j), false);
    }
}

// This form shows the sticker an order asks for, with the blank page switched off. The other
// overload works from what has been poured.
void ActivityBottleItem::ShowFuPage(const std::string& id) {
    if (!Trans_FuPage) return;
    SetShown(Trans_FuPage.get(), true);
    const Configs::MergeActivityMergeItem* row = PieceRow(id);
    if (auto* label = Trans_FuPage->gameObject()->GetComponentInChildren<TextExt>())
        label->text(row ? Configs::TranslateLanguage(row->name) : std::string());
    if (auto* page = Trans_FuPage->gameObject()->GetComponent<engine::Image>()) page->SetEnabled(false);
}

void ActivityBottleItem::ShowFuPage(const std::vector<std::string>& poured) {
    if (!Trans_FuPage) return;
    std::string sticker;
    for (const std::string& id : poured)
        if (const auto* row = PieceRow(id); row && row->groupType == "spring_paster") {
            sticker = id;
            break;
        }
    SetShown(Trans_FuPage.get(), true);
    // The blank page invites a sticker, so it appears once the first group is full and no sticker
    // is in yet. With a first group of 4, it shows after the fourth pour and goes off when a
    // sticker is found, whose name then fills the label.
    const int32_t first = cfg ? Group(*cfg, 0).second : 0;
    if (auto* page = Trans_FuPage->gameObject()->GetComponent<engine::Image>())
        page->SetEnabled(static_cast<int32_t>(poured.size()) >= first && sticker.empty());
    const Configs::MergeActivityMergeItem* row = sticker.empty() ? nullptr : PieceRow(sticker);
    if (auto* label = Trans_FuPage->gameObject()->GetComponentInChildren<TextExt>())
        label->text(row ? Configs::TranslateLanguage(row->name) : std::string());
}

// Markers stand for the pours still to come. With 4 wanted and 2 poured, markers 2 and 3 are
// shown; marker 2 is next and shows its second child, the other its first.
void ActivityBottleItem::SetLine(int32_t count, const std::vector<std::string>& poured) {
    if (!Trans_Line) return;
    const int32_t filled = static_cast<int32_t>(poured.size());
    for (int32_t j = 0; j < Trans_Line->transform()->childCount(); ++j) {
        engine::Transform* marker = Trans_Line->transform()->GetChild(j);
        SetShown(marker->gameObject(), j < count && j >= filled);
        if (marker->childCount() >= 2) {
            SetShown(marker->GetChild(1)->gameObject(), j == filled);
            SetShown(marker->GetChild(0)->gameObject(), j != filled);
        }
    }
}

void ActivityBottleItem::RenderContent() {
    cfg = ActivityMergeOrderUI::CurrentOrder();
    // Everything is cleared before drawing, since an order without a sticker group would otherwise
    // keep the sticker and layers of the last one.
    SetShown(Trans_FuPage.get(), false);
    ShowSlot(0, {});
    if (!cfg) return SetLine(0, {});
    const std::vector<std::string>& poured = Record()->groupIds;
    if (type == eBottleType::Show) SetShown(Trans_Line.get(), false);
    for (size_t i = 0; i < cfg->groupType.size(); ++i) {
        const auto [kind, count] = Group(*cfg, i);
        const std::string items = i < cfg->groupTypeItem.size() ? std::string(cfg->groupTypeItem[i]) : std::string();
        // The sample bottle draws the items the order lists; the other draws what the player has
        // poured so far, whether or not it is the right piece.
        if (type == eBottleType::Show) {
            if (kind == "spring_drink") ShowSlot(static_cast<size_t>(count), Split(items));
            else if (kind == "spring_paster") ShowFuPage(items);
        } else if (kind == "spring_drink") {
            ShowSlot(poured.size(), poured);
            SetLine(count, poured);
        } else if (kind == "spring_paster") {
            ShowFuPage(poured);
        }
    }
}

// Adds just the newest layer instead of redrawing. It finds that layer by visibility: a layer that
// should be filled but is still hidden must be new. This works because RenderContent and the
// branch below hide each layer that is not filled.
void ActivityBottleItem::RefreshDrink() {
    const std::vector<std::string>& poured = Record()->groupIds;
    if (!Trans_Drink) return;
    for (size_t j = 0; j < static_cast<size_t>(Trans_Drink->transform()->childCount()); ++j) {
        engine::GameObject* layer = Layer(j);
        if (j >= poured.size()) {
            SetShown(layer, false);
        } else if (!layer->activeSelf()) {
            ShowLayer(j, poured[j]);
            // Only the new layer fills.
            layer->transform()->localScale = {1, 0.5f, 1};
            // The layer was set to half height above and grows to full height in half a second.
            engine::Tweens::Scale(layer->transform(), 1.0f, 0.5f);
        }
    }
    ShowFuPage(poured);
    if (cfg)
        for (size_t i = 0; i < cfg->groupType.size(); ++i)
            if (const auto [kind, count] = Group(*cfg, i); kind == "spring_drink") SetLine(count, poured);
}


// ---- the order board ----

const Configs::MergeActivityOrderItem* ActivityMergeOrderUI::CurrentOrder() {
    // Null means no order is open or its id has no table row. ShowOrder replaces an order of the
    // second kind; others treat both the same way.
    const std::string& id = Record()->orderId;
    return id.empty() ? nullptr : Configs::instance().MergeActivityOrder().Find(id);
}

// Flattens the groups into one list in pouring order: "A:A:B" followed by "C" gives A, A, B, C.
// Its length is the capacity of the bottle.
std::vector<std::string> ActivityMergeOrderUI::Expected(const Configs::MergeActivityOrderItem& order) {
    std::vector<std::string> out;
    for (const std::string items : order.groupTypeItem)
        for (std::string& id : Split(items)) out.push_back(std::move(id));
    return out;
}

// Compares position by position, so the order of pouring counts: B, A does not satisfy A, B. An
// order that expects nothing is never complete, which keeps it from paying out an empty bottle.
bool ActivityMergeOrderUI::IsComplete(const Configs::MergeActivityOrderItem& order, const std::vector<std::string>& poured) {
    const std::vector<std::string> expected = Expected(order);
    size_t same = 0;
    for (size_t i = 0; i < poured.size() && i < expected.size(); ++i)
        if (poured[i] == expected[i]) ++same;
    return !expected.empty() && same == expected.size();
}

std::string ActivityMergeOrderUI::PourRefusal(const Configs::MergeActivityOrderItem& order, const std::vector<std::string>& poured,
                                              const Configs::MergeActivityMergeItem& piece) {
    // An empty result means the piece is accepted, and any other text is the message for the
    // player. The capacity test comes first and holds for each fill kind.
    if (poured.size() >= Expected(order).size()) return "已经放不下更多材料啦~";
    if (order.fillType == 2) return {};
    // An order of another fill kind takes nothing.
    if (order.fillType != 1) return "拖入的物品种类不对哦~";
    const auto [kindA, countA] = Group(order, 0);
    const std::string kindB = Group(order, 1).first;
    // The kind wanted depends on how much is in already. With "spring_drink:3" and
    // "spring_paster:1", pours one to three must be drinks and the fourth a sticker. Only the kind
    // is tested here; IsComplete compares the exact ids.
    const std::string& wanted = static_cast<int32_t>(poured.size()) >= countA ? kindB : kindA;
    return piece.groupType == wanted ? std::string() : "拖入的物品种类不对哦~";
}

void ActivityMergeOrderUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &ActivityMergeOrderUI::OnRefreshMain);
    events.Listen(this, &ActivityMergeOrderUI::OnSelect);
    events.Listen(this, &ActivityMergeOrderUI::OnBottle);
    events.Listen(this, &ActivityMergeOrderUI::OnFlyCoin);
    CloseOn(Btn_Back.get(), this);
    OnClick(Btn_Sort.get(), this, &ActivityMergeOrderUI::OnSortClicked);
    OnClick(Btn_Sell.get(), this, &ActivityMergeOrderUI::OnSellClicked);
    OnClick(Btn_Receive.get(), this, &ActivityMergeOrderUI::OnReceiveClicked);
    // Only these three panels move on by a click. The steps between them are left by doing what
    // they ask, such as producing, pouring or merging.
    OnClick(GuidePanel(201), this, &ActivityMergeOrderUI::ShowGuide201);
    OnClick(GuidePanel(202), this, &ActivityMergeOrderUI::ShowGuide202);
    OnClick(GuidePanel(210), this, &ActivityMergeOrderUI::ShowGuide210);
    if (ButtonExt* b = Btn_Explain.get()) b->AddClickListner([] { UIManager::Show(eUIType::ActivityExplainUI); });
    if (ButtonExt* b = Btn_Preview.get()) b->AddClickListner([] { UIManager::Show(eUIType::ActivityBottlePreviewUI); });
    if (ButtonExt* b = Btn_Delete.get()) b->AddClickListner([] { UIManager::Show(eUIType::ActivityOrderMergeDelUI); });
    engine::Ref<ActivityMergeOrderUI> self(this);
    if (ButtonExt* b = Btn_MergeExplain.get()) b->AddClickListner([self] {
            ActivityMergeOrderUI* s = self.get();
            // The id is read at the click, so the help follows the present selection, and it is
            // copied because the selected record may be gone by the time the screen is ready.
            const std::string id = s && s->curSelectMerge ? s->curSelectMerge->mergeID : std::string();
            UIManager::Show(eUIType::ActivityMergeExplainUI, [id](UIBase* ui) {
                if (auto* help = dynamic_cast<ActivityMergeExplainUI*>(ui)) help->SetData(id);
            });
        });
}

void ActivityMergeOrderUI::OnFlyCoin(EventFlyingActivityCoin& e) {
    if (Txt_ActivityCoin) Utils::FlyActivityCoin(e.from, Txt_ActivityCoin->transform()->position(), e.count);
}

void ActivityMergeOrderUI::Initialize() {
    UIBase::Initialize();
    MergeOrderActivityData* d = Record();
    // A tutorial left after its first step is not resumed but marked as finished. Its counters and
    // lifted widgets live in this screen and are not saved, so a later step could not be rebuilt.
    if (!d->hasGuide && d->guideStep != MergeOrderActivityData::kFirstGuideStep) {
        d->hasGuide = true;
        d->Save();
    }
    // The ice box is added before the paper, and the tutorial later looks for them in slots 0 and
    // 1. The piece removed in between gives up its slot before the paper needs one.
    if (!Board().FirstOf(ActivityManager::kIceBox)) Board().AddMergeItem(ActivityManager::kIceBox);
    if (MergeItemData* stray = Board().FirstOf("MA10205")) Board().RemoveMergeItem(stray);
    if (!Board().FirstOf(ActivityManager::kPaper)) Board().AddMergeItem(ActivityManager::kPaper);
    for (int i = 0; i < kGuideSteps; ++i) SetShown(guidePanels[static_cast<size_t>(i)].get(), false);
    // Comes before the bottle is rendered because it may fetch a new order, and the reward,
    // progress and capacity shown below are read from it.
    ShowOrder();
    BindSlots();
    RenderMergeItems();
    SetText(Txt_ActivityCoin.get(), std::to_string(Held(ActivityManager::kCoin)));
    RenderBottle();
    HideMergeItemDesc();
    SetShown(Trans_Bubble.get(), false);
    // The board follows one pointer at a time. OnTeardown must turn this back on, as the setting
    // is global to the input and not to this screen.
    engine::Input::SetMultiTouchEnabled(false);
    track_merge_duration = engine::Time::unscaledTime();
}

void ActivityMergeOrderUI::OnTeardown() {
    // The delayed calls are dropped first so that none of them starts a walk or a guide panel
    // while the screen is being taken apart.
    leaveCall_.Clear();
    showCall_.Clear();
    guideCall_.Clear();
    StopFinger();
    for (auto& item : _MergeItems)
        if (ActivityOrderMergeItem* i = item.get()) engine::Object::Destroy(i->gameObject());
    _MergeItems.clear();
    // The rest of the game takes more than one finger again.
    engine::Input::SetMultiTouchEnabled(true);
    events.Clear();
    Report();
    UIBase::OnTeardown();
}

// Sends the totals of one visit. The flag set before sending makes a second call harmless, and the
// duration uses unscaled time, so a changed game speed does not distort it; 12.6 seconds is sent
// as 13.
void ActivityMergeOrderUI::Report() {
    if (reported_ || !PlayerData::instance()._data) return;
    reported_ = true;
    const double seconds = std::nearbyint(static_cast<double>(engine::Time::unscaledTime() - track_merge_duration));
    nlohmann::json props{{"total_strength", track_total_strength},
                         {"order_count", track_order_count},
                         {"campcoin_count", track_campcoin_count},
                         {"merge_duration", static_cast<int32_t>(seconds)}};
    SDKManager::instance()->Report(eEventName::merge_camping_complete, props);
}

void ActivityMergeOrderUI::ShowOrder() {
    MergeOrderActivityData* d = Record();
    if (d->orderId.empty()) {
        if (!d->hasGuide) SetShown(Trans_Enable.get(), true);
        SetShown(Btn_Preview.get(), false);
        ActivityManager::instance()->InidMergeOrderData();
        // Tells Arrived that this walk belongs to opening the screen and not to a customer who
        // follows a finished order.
        openingWalk_ = true;
        return PlaceCustomer(true);
    }
    // An order id was saved but has no table row any more, so a new order is fetched. The customer
    // then stands in place without walking in.
    if (!CurrentOrder()) ActivityManager::instance()->InidMergeOrderData();
    PlaceCustomer(false);
}

// Replaces the customer figure for the current order. A figure that is still leaving is not
// touched, because OnReceiveClicked takes it out of the member first.
void ActivityMergeOrderUI::PlaceCustomer(bool walking) {
    if (customer) engine::Object::Destroy(customer.get());
    customer = nullptr;
    const Configs::MergeActivityOrderItem* order = CurrentOrder();
    if (!order || !Trans_Mask) return;
    engine::GameObject* figure = engine::Templates::Instantiate("ActivityCustomer", Trans_Mask->transform());
    if (!figure) return;
    customer = figure;
    // The customer's name on the figure until there is art (its id is no text for a player).
    if (auto* label = figure->GetComponentInChildren<TextExt>()) {
        const Configs::CustomerItem* who = Configs::Get_Customer(order->role);
        label->text(who ? Configs::TranslateLanguage(who->name) : std::string());
    }
    // Hidden for a tenth of a second until Stand or WalkIn has given it a position, so it is not
    // seen where the template put it.
    SetShown(figure, false);
    engine::Ref<ActivityMergeOrderUI> self(this);
    showCall_.DoDelayCall(0.1f, [self, walking] {
        ActivityMergeOrderUI* s = self.get();
        if (!s || !s->customer) return;
        SetShown(s->customer.get(), true);
        if (walking) s->WalkIn();
        else s->Stand();
    });
}

void ActivityMergeOrderUI::Stand() {
    if (!customer || !Trans_PersonPos) return;
    customer->transform()->SetPosition(Trans_PersonPos->transform()->position());
    SetShown(Btn_Preview.get(), true);
    // A first customer who was still walking in when the game was left: the tutorial starts now
    // rather than leave the board in its tutorial rules with no steps to show.
    MergeOrderActivityData* d = Record();
    if (!d->hasGuide && d->guideStep == MergeOrderActivityData::kFirstGuideStep) ShowGuide();
}

void ActivityMergeOrderUI::WalkIn() {
    if (!customer || !Trans_PersonPos) return;
    const Vector3 to = Trans_PersonPos->transform()->position();
    // The figure starts 1200 units to the left of its place and walks right. On leaving, it goes
    // on 1600 units further to the right.
    customer->transform()->SetPosition(Vector3{to.x - 1200, to.y, to.z});
    engine::Ref<ActivityMergeOrderUI> self(this);
    engine::Tweens::Move(customer->transform(), to, kWalk).SetLink(customer.get()).OnComplete([self] {
        if (ActivityMergeOrderUI* s = self.get()) s->Arrived();
    });
}

void ActivityMergeOrderUI::Arrived() {
    SetShown(Btn_Preview.get(), true);
    // OnReceiveClicked shrinks this button to nothing along with the old order, so making it
    // visible is not enough: it also has to grow back.
    if (Btn_Preview) engine::Tweens::Scale(Btn_Preview->transform(), 1.0f, 0.3f);
    const bool opening = openingWalk_;
    openingWalk_ = false;
    MergeOrderActivityData* d = Record();
    if (!d->hasGuide && d->guideStep == MergeOrderActivityData::kFirstGuideStep) return ShowGuide();
    // While the tutorial runs, its own steps switch this cover, for instance when the next
    // customer walks in after the first reward. Outside the tutorial the arrival removes it.
    if (!GuideRunning()) SetShown(Trans_Enable.get(), false);
    if (opening && !d->hasGuide) {
        d->hasGuide = true;
        d->Save();
    }
}

void ActivityMergeOrderUI::RefreshOrder() {
    SetShown(Btn_Preview.get(), false);
    PlaceCustomer(true);
}

// A slot's index is its place among the children, which has to match the index in the record. The
// last child is left out here and in SlotObject, so change both together.
void ActivityMergeOrderUI::BindSlots() {
    if (!Trans_Content) return;
    engine::Transform* content = Trans_Content->transform();
    for (int i = 0; i < content->childCount() - 1; ++i)
        if (auto* slot = content->GetChild(i)->gameObject()->GetComponent<ActivityOrderSlot>()) slot->slotIndex = i;
}

engine::RectTransform* ActivityMergeOrderUI::SlotObject(int32_t index) const {
    if (!Trans_Content || index < 0 || index >= Trans_Content->transform()->childCount() - 1) return nullptr;
    return Trans_Content->transform()->GetChild(index)->gameObject()->GetComponent<engine::RectTransform>();
}

// Compares record addresses, not ids, since several pieces may share an id. Null data finds
// nothing, even when a widget has lost its own record.
ActivityOrderMergeItem* ActivityMergeOrderUI::ItemOf(const MergeItemData* data) const {
    for (const auto& item : _MergeItems)
        if (ActivityOrderMergeItem* i = item.get(); i && data && i->mergeItemData == data) return i;
    return nullptr;
}

ActivityOrderMergeItem* ActivityMergeOrderUI::NewItem(MergeItemData* data, engine::Transform* parent) {
    engine::GameObject* g = engine::Templates::Instantiate(ActivityOrderMergeItem::kTemplate, parent);
    ActivityOrderMergeItem* item = g ? g->GetComponent<ActivityOrderMergeItem>() : nullptr;
    if (!item) return nullptr;
    item->SetData(data, this);
    // Registered here so that RenderMergeItems and OnTeardown can find the widget and destroy it
    // wherever it is parented at the time.
    _MergeItems.emplace_back(item);
    return item;
}

void ActivityMergeOrderUI::ReleaseItem(ActivityOrderMergeItem* item) {
    if (!item) return;
    // References whose object has gone are swept out along the way, so the list does not fill up
    // with dead entries.
    std::erase_if(_MergeItems, [item](const engine::Ref<ActivityOrderMergeItem>& r) { return !r || r.get() == item; });
    engine::Object::Destroy(item->gameObject());
}

// Rebuilds the widgets from the record, which is the truth about what lies where. The selection is
// dropped because its record may no longer exist.
void ActivityMergeOrderUI::RenderMergeItems() {
    for (auto& item : _MergeItems)
        if (ActivityOrderMergeItem* i = item.get()) engine::Object::Destroy(i->gameObject());
    _MergeItems.clear();
    curSelectMerge = nullptr;
    for (const auto& piece : Record()->mergeItemDatas) {
        const Configs::MergeActivityMergeItem* row = PieceRow(piece->mergeID);
        engine::RectTransform* slot = SlotObject(piece->index.Get());
        // A piece without a row, one marked as not shown, or one whose index has no slot gets no
        // widget but stays in the record.
        if (!row || !row->show || !slot) continue;
        if (ActivityOrderMergeItem* item = NewItem(piece.get(), slot->transform())) Seat(item->transform(), slot->transform());
    }
}

void ActivityMergeOrderUI::RenderBottle() {
    const Configs::MergeActivityOrderItem* order = CurrentOrder();
    const std::vector<std::string>& poured = Record()->groupIds;
    SetText(Txt_RewardCount.get(), order ? std::to_string(IdCount(order->reward).second) : std::string());
    // Two sets of widgets take turns on this flag: the receive button with its glow for a finished
    // bottle, and the progress text with the glass otherwise. An order that is missing counts as
    // unfinished with a capacity of 0.
    const bool complete = order && IsComplete(*order, poured);
    for (engine::Component* c : std::initializer_list<engine::Component*>{Btn_Receive.get(), Txt_CanBottleProgress.get()})
        SetShown(c, complete);
    SetShown(Img_Receive.get(), complete);
    SetShown(Spine_Light.get(), complete);
    SetShown(Txt_BottleProgress.get(), !complete);
    SetShown(Img_Glass.get(), !complete);
    const size_t capacity = order ? Expected(*order).size() : 0;
    SetText(Txt_BottleProgress.get(), std::to_string(poured.size()) + "/" + std::to_string(capacity));
}

void ActivityMergeOrderUI::SetMergeItemDesc(MergeItemData* data) {
    const Configs::MergeActivityMergeItem* row = data ? PieceRow(data->mergeID) : nullptr;
    if (!row) return HideMergeItemDesc();
    SetShown(Trans_Msg.get(), true);
    SetShown(Txt_NoneTips.get(), false);
    SetText(Txt_MergeName.get(), Configs::TranslateLanguage(row->name));
    SetText(Txt_MergeDesc.get(), Configs::TranslateLanguage(row->introduce));
    SetText(Txt_SellPrice.get(), std::to_string(row->price));
    // A piece with no price cannot be sold from here, so the button is hidden rather than shown
    // with a 0.
    SetShown(Btn_Sell.get(), row->price > 0);
}

void ActivityMergeOrderUI::HideMergeItemDesc() {
    SetShown(Trans_Msg.get(), false);
    SetShown(Txt_NoneTips.get(), true);
}

// Spends one energy and puts a random product on the board. The tests for a free slot, for energy
// and for a valid product all come before the first change, so a refusal costs nothing. A piece
// that is no producer only clicks.
void ActivityMergeOrderUI::UseProducer(ActivityOrderMergeItem* producer) {
    const Configs::MergeActivityMergeItem* row = producer ? producer->cfg : nullptr;
    if (!row || !producer->mergeItemData) return;
    if (row->product.empty()) return AudioManager::PlaySound(AudioNames::audio_common_click);
    const bool iceBox = row->id == ActivityManager::kIceBox;
    AudioManager::PlaySound(iceBox ? AudioNames::audio_merge_click_hole : AudioNames::audio_ma102_click_paper);
    if (Board().GetEmptySlotCount() == 0) return UIManager::ShowMessage("面板已满~");
    if (PlayerData::data().GetActivityStrength() <= 0) {
        UIManager::ShowMessage("体力不足");
        return UIManager::Show(eUIType::ActivitySupplyUI);
    }
    std::vector<std::pair<std::string, int32_t>> weights;
    // Cells read "id:weight". A weight that does not parse becomes 0, and if the sum is 0 no draw
    // takes place; the id stays empty and is refused below.
    for (const std::string cell : row->product) {
        auto [id, weight] = IdCount(cell);
        weights.emplace_back(id, weight);
    }
    int64_t total = 0;
    for (const auto& w : weights) total += w.second;
    std::string id = total > 0 ? IEnumerableExtensions::mWeightRandom(weights) : std::string();
    bool guideStep4 = false;
    if (iceBox && GuideRunning()) {
        id = GuideDrink();
        // In the tutorial the ice box gives a fixed drink instead of a random one. The fifth
        // click, and only that one, opens the next step; by then there are enough pieces for three
        // pours and one merge.
        guideStep4 = ++clickTime == 5;
    }
    // A product without a row would cost energy for nothing: refuse it before anything is spent.
    if (!PieceRow(id)) {
        LogError("配置表不存在ID ：" + id);
        return;
    }
    ++track_total_strength;
    ItemManager::instance()->AddItem(eOtherSource::None, ActivityManager::kStrength, -1);
    EventManager::Dispatch(EventRefreshStrength());
    const float now = engine::Time::time();
    // A second click on the ice box within half a second runs the growing animation five times
    // faster: 0.02 instead of 0.1 seconds.
    const float speed = iceBox && now - producer->lastTime < 0.5f ? 5.0f : 1.0f;
    producer->lastTime = now;
    if (producer->Spine_lightning) engine::Tweens::Scale(producer->transform(), 1.1f, 0.1f / speed);
    if (guideStep4) ShowGuide203();
    // Filled by the callback and read straight afterwards, so AddMergeItem has to call it before
    // returning. If it stays null nothing flies in.
    MergeItemData* placed = nullptr;
    Board().AddMergeItem(id, [&placed](MergeItemData* p) { placed = p; });
    engine::Debug::Log("活动生产 " + id + " 槽位" + (placed ? std::to_string(placed->index.Get()) : std::string("-")) + " 体力" +
                       std::to_string(PlayerData::data().GetActivityStrength()));
    if (placed) FlyIn(placed, producer->transform(), row->id == ActivityManager::kPaper);
    engine::Tweens::Scale(producer->transform(), 1.0f, 0.2f);
}

// Shows a new piece travelling from its producer to its slot. The record already holds it in that
// slot, so only the picture lags behind, and closing the screen during the flight loses nothing.
void ActivityMergeOrderUI::FlyIn(MergeItemData* data, engine::Transform* from, bool fromPaper) {
    engine::RectTransform* slot = SlotObject(data->index.Get());
    if (!slot) return;
    ActivityOrderMergeItem* item = NewItem(data, from);
    if (!item) return;
    item->SetFlying(true);
    if (auto* rt = item->gameObject()->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    // The widget was created under the producer to start at its place. Moving it here keeps the
    // world position, and the piece no longer follows the producer's scaling.
    if (Trans_DragParent) item->transform()->SetParent(Trans_DragParent->transform(), true);
    const Vector3 start = item->transform()->position(), end = slot->transform()->position();
    engine::Ref<ActivityOrderMergeItem> ref(item);
    engine::Ref<engine::RectTransform> target(slot);
    engine::Ref<ActivityMergeOrderUI> self(this);
    // Duration is distance over speed, so near and far slots are reached at the same pace.
    engine::Tweens::Jump(item->transform(), end, 100, 1, Vector3::Distance(start, end) / kFlySpeed).OnComplete([ref, target, self, fromPaper] {
        ActivityOrderMergeItem* i = ref.get();
        if (!i) return;
        i->SetFlying(false);
        // Seated only after the flight. A piece from the paper also moves the tutorial on, and
        // this must wait until it is seated, because the next step looks up the widget and its
        // position.
        if (engine::RectTransform* t = target.get()) Seat(i->transform(), t->transform());
        if (ActivityMergeOrderUI* s = self.get(); s && fromPaper && GuideRunning()) s->ShowGuide207();
    });
}

// Returns true once the bottle has taken the piece. On false nothing has changed and the caller
// has to send the piece home.
bool ActivityMergeOrderUI::Pour(ActivityOrderMergeItem* piece) {
    const Configs::MergeActivityOrderItem* order = CurrentOrder();
    if (!order || !piece->mergeItemData || !piece->cfg) return false;
    MergeOrderActivityData* d = Record();
    const std::string refusal = PourRefusal(*order, d->groupIds, *piece->cfg);
    if (!refusal.empty()) {
        UIManager::ShowMessage(refusal);
        return false;
    }
    // Worked out before the piece is added, because the size then still counts the earlier pours.
    // With a first group of 3, the piece poured when 3 are in belongs to the second group.
    const bool secondGroup = order->fillType == 1 && static_cast<int32_t>(d->groupIds.size()) >= Group(*order, 0).second;
    if (order->fillType == 1) {
        AudioManager::PlaySound(secondGroup ? AudioNames::audio_shop_flower : AudioNames::audio_ma102_drink);
        if (!secondGroup && GuideRunning()) GuidePour();
    }
    const std::string id = piece->mergeItemData->mergeID;
    d->groupIds.push_back(id);
    d->Save();
    engine::Debug::Log("活动倒入 " + id + " 瓶中" + std::to_string(d->groupIds.size()));
    // The widget lets go of the record before the board removes it. Until the shrinking ends the
    // widget still listens to events, and it would otherwise compare against a record that is
    // gone.
    MergeItemData* gone = piece->mergeItemData;
    piece->mergeItemData = nullptr;
    piece->isDrag = false;
    Board().RemoveMergeItem(gone);
    HideMergeItemDesc();
    engine::Ref<ActivityOrderMergeItem> ref(piece);
    engine::Tweens::Scale(piece->transform(), 0.0f, 0.3f).OnComplete([ref] {
        ActivityOrderMergeItem* p = ref.get();
        if (p && p->activityMergeOrderUI) p->activityMergeOrderUI->ReleaseItem(p);
    });
    EventManager::Dispatch(EventRefreshActivityBottle(true));
    RenderBottle();
    // Comes last, after the piece and the event are dealt with, because the step puts the bottle
    // region back and then waits to lift the receive button.
    if (secondGroup && GuideRunning()) ShowGuide208();
    return true;
}

void ActivityMergeOrderUI::OnReceiveClicked() {
    const Configs::MergeActivityOrderItem* order = CurrentOrder();
    MergeOrderActivityData* d = Record();
    // Tested again on the click rather than trusting that the button was visible; a bottle emptied
    // in the meantime pays nothing.
    if (!order || !IsComplete(*order, d->groupIds)) return;
    SetShown(Trans_Bubble.get(), true);
    const auto [item, count] = IdCount(order->reward);
    // The reward and the cleared bottle are saved together before anything shows them.
    ItemManager::instance()->AddItem(eOtherSource::None, item, count);
    ++track_order_count;
    track_campcoin_count += count;
    SetText(Txt_ActivityCoin.get(), std::to_string(Held(ActivityManager::kCoin)));
    // Copied before the order is cleared, as the log line below still names it.
    const std::string done = d->orderId;
    d->orderId.clear();
    d->groupIds.clear();
    d->Save();
    engine::Debug::Log("活动订单完成 " + done + " 获得 " + item + "x" + std::to_string(count));
    if (Btn_Preview) {
        engine::Tweens::Scale(Btn_Preview->transform(), 0.0f, 0.3f);
        EventManager::Dispatch(EventFlyingActivityCoin(Btn_Preview->transform()->position(), 5));
    }
    engine::Ref<ActivityMergeOrderUI> self(this);
    // The old figure moves into its own handle and the member is emptied. It can then finish
    // walking off, and PlaceCustomer, which destroys the member's figure, leaves it alone.
    engine::Ref<engine::GameObject> leaving = customer;
    customer = nullptr;
    leaveCall_.DoDelayCall(0.5f, [self, leaving] {
        ActivityMergeOrderUI* s = self.get();
        engine::GameObject* who = leaving.get();
        if (!s || !who) return;
        Vector3 away = who->transform()->position();
        away.x += 1600;
        engine::Tweens::Move(who->transform(), away, kWalk).SetLink(who).OnComplete([self, leaving] {
            if (engine::GameObject* w = leaving.get()) engine::Object::Destroy(w);
            ActivityMergeOrderUI* s2 = self.get();
            if (!s2) return;
            SetShown(s2->Trans_Bubble.get(), false);
            // The next customer is brought in only after the old one has left, though the new
            // order itself was fetched long before.
            s2->RefreshOrder();
        });
    });
    // The order id and the bottle are cleared first, so the new order starts empty; the event and
    // RenderBottle then draw that order at once.
    ActivityManager::instance()->InidMergeOrderData();
    EventManager::Dispatch(EventRefreshActivityBottle(false));
    RenderBottle();
    if (GuideRunning()) {
        SetShown(Trans_Enable.get(), true);
        // ShowGuide208 stored this button's own parent and index in the region fields, so they
        // lead back to where the button was before it was lifted into the guide panel.
        if (Btn_Receive && orgRegionParent) {
            Btn_Receive->transform()->SetParent(orgRegionParent->transform(), true);
            if (orgRegionSibling_ >= 0) Btn_Receive->transform()->SetSiblingIndex(orgRegionSibling_);
        }
        guideCall_.DoDelayCall(0.5f, [self] {
            ActivityMergeOrderUI* s = self.get();
            if (!s) return;
            SetShown(s->Trans_Enable.get(), false);
            s->ShowGuide209();
        });
    }
}

void ActivityMergeOrderUI::OnSellClicked() {
    MergeItemData* piece = curSelectMerge;
    MergeOrderActivityData* d = Record();
    // The selection is a bare pointer that may have outlived its piece. Its address is looked for
    // in the record before anything is read through it, and an unknown one ends the sale.
    if (!piece || std::none_of(d->mergeItemDatas.begin(), d->mergeItemDatas.end(), [piece](const auto& p) { return p.get() == piece; }))
        return;
    const Configs::MergeActivityMergeItem* row = PieceRow(piece->mergeID);
    // Found before the record is removed, because the search compares record addresses.
    ActivityOrderMergeItem* widget = ItemOf(piece);
    if (row) ItemManager::instance()->AddGold(eGoldSource::Merge, row->price);
    Board().RemoveMergeItem(piece);
    if (widget) {
        widget->mergeItemData = nullptr;
        ReleaseItem(widget);
    }
    curSelectMerge = nullptr;
    HideMergeItemDesc();
}

// The board changes the indexes in the record and the existing widgets are moved to match, so
// nothing is destroyed. The description is hidden as well.
void ActivityMergeOrderUI::OnSortClicked() {
    Board().SortMergeItem();
    BindSlots();
    for (auto& ref : _MergeItems)
        if (ActivityOrderMergeItem* item = ref.get(); item && item->mergeItemData)
            if (engine::RectTransform* slot = SlotObject(item->mergeItemData->index.Get())) Seat(item->transform(), slot->transform());
    HideMergeItemDesc();
}

// ---- the tutorial ----

bool ActivityMergeOrderUI::GuideRunning() { return !Record()->hasGuide; }

std::string ActivityMergeOrderUI::GuideDrink() {
    // The steps pour three of these, then two of them merged: the tutorial's order must begin so.
    if (const auto* order = Configs::instance().MergeActivityOrder().Find(ActivityManager::kGuideOrder)) {
        const std::vector<std::string> expected = Expected(*order);
        // The order's first item is used only if it has a table row, since UseProducer refuses an
        // id without one. Otherwise the fixed id below is used.
        if (!expected.empty() && PieceRow(expected.front())) return expected.front();
    }
    return "MA10206";
}

// Panels are addressed by their number in the texts, not by position. A number outside the range
// gives null, which the callers accept.
ButtonExt* ActivityMergeOrderUI::GuidePanel(int panel) const {
    const int i = panel - kFirstGuidePanel;
    return i >= 0 && i < kGuideSteps ? guidePanels[static_cast<size_t>(i)].get() : nullptr;
}

ActivityOrderMergeItem* ActivityMergeOrderUI::WidgetAt(int32_t slot) const { return ItemOf(Board().PieceAt(slot)); }

engine::Transform* ActivityMergeOrderUI::Finger(int panel) const {
    ButtonExt* p = GuidePanel(panel);
    return p ? p->transform()->Find("Finger") : nullptr;
}

// Stops the loop and then the finger on each panel, so it need not know which panel had the moving
// one.
void ActivityMergeOrderUI::StopFinger() {
    FingerLoopCall.Clear();
    for (int panel = kFirstGuidePanel; panel < kFirstGuidePanel + kGuideSteps; ++panel)
        if (engine::Transform* f = Finger(panel)) engine::Tweens::Kill(f);
}

// Moves the finger from one point to another again and again. The points are fixed at the start,
// so a piece that moves later needs a new call. Each pass kills the move before it and returns
// false to be called again; a finger that is gone returns true and ends the loop.
void ActivityMergeOrderUI::DoFingerAnim(engine::Transform* finger, Vector3 from, Vector3 to) {
    StopFinger();
    if (!finger) return;
    finger->gameObject()->SetActive(true);
    finger->SetPosition(from);
    engine::Ref<engine::GameObject> f(finger->gameObject());
    FingerLoopCall.DoDelayCall(kFingerPeriod, [f, from, to] {
        engine::GameObject* g = f.get();
        if (!g) return true;
        engine::Transform* t = g->transform();
        engine::Tweens::Kill(t);
        t->SetPosition(from);
        engine::Tweens::Move(t, to, kFingerMove).SetEase(engine::Ease::Linear).OnComplete([f, from] {
            if (engine::GameObject* again = f.get()) again->transform()->SetPosition(from);
        });
        return false;
    });
}

// Shows a panel, closes its mask around the target and types its text; the callback runs when the
// text is complete. If the panel or its label is missing the callback runs at once, so the
// tutorial still moves on.
void ActivityMergeOrderUI::RunPanel(int panel, std::function<void()> typed) {
    ButtonExt* p = GuidePanel(panel);
    if (!p) {
        if (typed) typed();
        return;
    }
    SetShown(p, true);
    if (engine::Transform* hole = p->transform()->Find("maskhole")) {
        engine::Tweens::Kill(hole);
        hole->localScale = {kMaskFromScale, kMaskFromScale, 1};
        engine::Tweens::Scale(hole, 1.0f, kMaskSeconds);
    }
    engine::Transform* at = p->transform()->Find("guideContent");
    TextExt* label = at ? at->gameObject()->GetComponent<TextExt>() : nullptr;
    // The text key is built from the panel number: panel 203 reads "Guide_MA10203".
    const std::string text = Configs::TranslateLanguage("Guide_MA" + std::to_string(10000 + panel));
    if (label) TypeTextComponentUtility::Print(label, text, kGuideCharSeconds, std::move(typed));
    else if (typed) typed();
}

void ActivityMergeOrderUI::LeavePanel(int panel) {
    SetShown(GuidePanel(panel), false);
    StopFinger();
}

// isClick is the gate between steps. A panel opens it when its text has been typed, and passing
// through closes it again, so a second click or a second trigger cannot skip a step. A false
// result tells the caller to do nothing more.
bool ActivityMergeOrderUI::BeginStep(const char* saved) {
    MergeOrderActivityData* d = Record();
    d->guideStep = saved;
    d->Save();
    if (!isClick) return false;
    isClick = false;
    return true;
}

// Moves a widget into the guide panel at the given child position, keeping its place on screen.
// The widget leaves its real parent, so each lift needs a later step that puts it back.
void ActivityMergeOrderUI::Lift(engine::Transform* t, int panel, int index) {
    ButtonExt* p = GuidePanel(panel);
    if (!t || !p) return;
    t->SetParent(p->transform(), true);
    t->SetSiblingIndex(index);
}

void ActivityMergeOrderUI::LiftRegion(int panel) {
    if (!Trans_Region) return;
    engine::Transform* region = Trans_Region->transform();
    engine::Transform* parent = region->parent();
    bool inPanel = false;
    for (const auto& g : guidePanels)
        if (g && parent == g->transform()) inPanel = true;
    // The home is stored only when the region is not in a guide panel already. A second lift would
    // otherwise record a panel as its home, and PutBackRegion would return it there.
    if (parent && !inPanel) {
        orgRegionParent = parent->gameObject();
        orgRegionSibling_ = region->GetSiblingIndex();
    }
    Lift(region, panel, kLiftedRegionIndex);
}

void ActivityMergeOrderUI::PutBackRegion() {
    if (!Trans_Region || !orgRegionParent) return;
    engine::Transform* region = Trans_Region->transform();
    region->SetParent(orgRegionParent->transform(), true);
    // The parent alone is not enough: without the old index the region would become the last
    // child, after its former siblings.
    if (orgRegionSibling_ >= 0) region->SetSiblingIndex(orgRegionSibling_);
}

// The slot comes from the record's index and not from a stored parent, so it is right even if the
// piece has been moved. A piece already poured has no record and is skipped.
void ActivityMergeOrderUI::PutBackPiece(ActivityOrderMergeItem* item) {
    if (!item || !item->mergeItemData) return;
    if (engine::RectTransform* slot = SlotObject(item->mergeItemData->index.Get())) Seat(item->transform(), slot->transform());
}

// Opens the tutorial with panel 201. The gate stays closed until the text is typed, so an early
// click does nothing.
void ActivityMergeOrderUI::ShowGuide() {
    SetShown(Trans_Enable.get(), true);
    isClick = false;
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(201, [self] {
        if (ActivityMergeOrderUI* s = self.get()) s->isClick = true;
    });
}

// The number in these names is the step being left: ShowGuide201 saves "202", hides panel 201 and
// opens panel 202. The other steps follow the same pattern, and ShowGuide210 ends the tutorial.
void ActivityMergeOrderUI::ShowGuide201() {
    if (!BeginStep("202")) return;
    LeavePanel(201);
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(202, [self] {
        if (ActivityMergeOrderUI* s = self.get()) s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide202() {
    if (!BeginStep("203")) return;
    LeavePanel(202);
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(203, [self] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        // Slot 0 holds the ice box, which the player now has to press. It is lifted only when the
        // text is complete, as the gate opens in the same callback.
        s->mergeItem = s->WidgetAt(0);
        if (ActivityOrderMergeItem* ice = s->mergeItem.get()) s->Lift(ice->transform(), 203, kLiftedIndex);
        s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide203() {
    if (!BeginStep("204")) return;
    PutBackPiece(mergeItem.get());
    LeavePanel(203);
    // Drinks are poured from slot 2 onwards, one slot further for each pour counted so far. Slots
    // 0 and 1 belong to the producers.
    ActivityOrderMergeItem* next = WidgetAt(drinkMergeTime + 2);
    if (next && Trans_Region) DoFingerAnim(Finger(204), next->transform()->position(), Trans_Region->transform()->position());
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(204, [self] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        s->mergeItem = s->WidgetAt(s->drinkMergeTime + 2);
        if (ActivityOrderMergeItem* piece = s->mergeItem.get()) s->Lift(piece->transform(), 204, kLiftedIndex);
        s->LiftRegion(204);
        s->isClick = true;
    });
}

// Counts the drinks poured in the tutorial. The first and second point the finger at slots 3 and
// 4, the third opens the merging step, and the fourth, which is the merged drink, opens the paper
// step.
void ActivityMergeOrderUI::GuidePour() {
    ++drinkMergeTime;
    if (drinkMergeTime == 4) return ShowGuide206();
    if (drinkMergeTime == 3) return ShowGuide204();
    if (drinkMergeTime > 2) return;
    ActivityOrderMergeItem* next = WidgetAt(drinkMergeTime + 2);
    if (!next || !Trans_Region) return;
    DoFingerAnim(Finger(204), next->transform()->position(), Trans_Region->transform()->position());
    mergeItem = next;
    Lift(next->transform(), 204, kLiftedIndex);
}

void ActivityMergeOrderUI::ShowGuide204() {
    if (!BeginStep("205")) return;
    PutBackRegion();
    LeavePanel(204);
    // Five drinks were produced and those in slots 2 to 4 have been poured, so the two to be
    // merged lie in slots 5 and 6.
    ActivityOrderMergeItem* a = WidgetAt(5);
    ActivityOrderMergeItem* b = WidgetAt(6);
    if (a && b) DoFingerAnim(Finger(205), a->transform()->position(), b->transform()->position());
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(205, [self] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        s->mergeItem = s->WidgetAt(5);
        s->mergeItem2 = s->WidgetAt(6);
        if (ActivityOrderMergeItem* x = s->mergeItem.get()) s->Lift(x->transform(), 205, kLiftedIndex);
        if (ActivityOrderMergeItem* y = s->mergeItem2.get()) s->Lift(y->transform(), 205, kLiftedIndex);
        s->isClick = true;
    });
}

void ActivityMergeOrderUI::OnGuideMerge(ActivityOrderMergeItem* merged) {
    // The piece was lifted into the panel that is about to be hidden, so it goes back to its slot
    // first.
    PutBackPiece(merged);
    ShowGuide205();
}

void ActivityMergeOrderUI::ShowGuide205() {
    if (!BeginStep("206")) return;
    LeavePanel(205);
    // The merged piece lies in 5 or 6, depending on which one the player dragged. The lambda
    // captures this directly, so the later callback calls it only after testing self.
    auto mergedPiece = [this] { return WidgetAt(Board().PieceAt(5) ? 5 : 6); };
    if (ActivityOrderMergeItem* m = mergedPiece(); m && Trans_Region)
        DoFingerAnim(Finger(206), m->transform()->position(), Trans_Region->transform()->position());
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(206, [self, mergedPiece] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        s->mergeItem = mergedPiece();
        if (ActivityOrderMergeItem* m = s->mergeItem.get()) s->Lift(m->transform(), 206, kLiftedIndex);
        s->LiftRegion(206);
        s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide206() {
    if (!BeginStep("207")) return;
    PutBackRegion();
    LeavePanel(206);
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(207, [self] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        // Slot 1 holds the paper, which is the piece to press in this step.
        s->mergeItem = s->WidgetAt(1);
        if (ActivityOrderMergeItem* paper = s->mergeItem.get()) s->Lift(paper->transform(), 207, kLiftedIndex);
        s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide207() {
    if (!BeginStep("208")) return;
    PutBackPiece(mergeItem.get());
    LeavePanel(207);
    // The first pour emptied slot 2, and the sticker from the paper is expected there. FlyIn calls
    // this step after the landing, so the widget is already seated.
    ActivityOrderMergeItem* sticker = WidgetAt(2);
    if (sticker && Trans_Region) DoFingerAnim(Finger(208), sticker->transform()->position(), Trans_Region->transform()->position());
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(208, [self] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        s->mergeItem = s->WidgetAt(2);
        if (ActivityOrderMergeItem* piece = s->mergeItem.get()) s->Lift(piece->transform(), 208, kLiftedIndex);
        s->LiftRegion(208);
        s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide208() {
    if (!BeginStep("209")) return;
    // Has to come before the lines below, which reuse the region's home fields for the receive
    // button. In the reverse order the region would end up in the button's parent.
    PutBackRegion();
    if (Btn_Receive && Btn_Receive->transform()->parent()) {
        orgRegionParent = Btn_Receive->transform()->parent()->gameObject();
        orgRegionSibling_ = Btn_Receive->transform()->GetSiblingIndex();
    }
    LeavePanel(208);
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(209, [self] {
        ActivityMergeOrderUI* s = self.get();
        if (!s) return;
        if (s->Btn_Receive) s->Lift(s->Btn_Receive->transform(), 209, kLiftedIndex);
        s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide209() {
    if (!BeginStep("210")) return;
    LeavePanel(209);
    engine::Ref<ActivityMergeOrderUI> self(this);
    RunPanel(210, [self] {
        if (ActivityMergeOrderUI* s = self.get()) s->isClick = true;
    });
}

void ActivityMergeOrderUI::ShowGuide210() {
    if (!isClick) return;
    isClick = false;
    SetShown(Trans_Enable.get(), false);
    MergeOrderActivityData* d = Record();
    // The flag is saved before the pieces are rebuilt further down. While it is unset Refresh
    // makes the producers impossible to drag, so new widgets made after it are free to move.
    d->hasGuide = true;
    d->Save();
    engine::Debug::Log("活动引导完成");
    UIManager::Show(eUIType::ActivityExplainUI);
    RenderMergeItems();
    SetShown(GuidePanel(210), false);
}

// ---- emptying the bottle ----

void ActivityOrderMergeDelUI::AddListners() {
    UIBase::AddListners();
    CloseOn(Btn_Close.get(), this);
    CloseOn(Btn_Cancel.get(), this);
    OnClick(Btn_Clear.get(), this, &ActivityOrderMergeDelUI::OnClearClicked);
}

// Gives the poured pieces back: onto the board while there is room, and as each piece's return
// item after that. With three poured and one free slot, the first goes to the board and the other
// two become items.
void ActivityOrderMergeDelUI::OnClearClicked() {
    MergeOrderActivityData* d = Record();
    std::vector<std::string> rewards;
    for (const std::string& id : d->groupIds) {
        // Asked anew on each turn, because the piece added in the last one took a slot.
        if (Board().GetEmptySlotCount() > 0) {
            Board().AddMergeItem(id);
            continue;
        }
        const Configs::MergeActivityMergeItem* row = PieceRow(id);
        if (row && !row->backItem.empty()) rewards.push_back(row->backItem);
    }
    // The bottle is emptied and saved before rewards and events, so the bottles that redraw on the
    // event already find it empty.
    d->groupIds.clear();
    d->Save();
    if (!rewards.empty()) {
        ItemManager::instance()->GetRewards(eOtherSource::None, rewards, true);
        EventManager::Dispatch(EventRefreshStrength());
    }
    EventManager::Dispatch(EventRefreshMergeMain());
    EventManager::Dispatch(EventRefreshActivityBottle(false));
    Close();
}


// ---- tasks ----

void ActivityTaskItem::AddListners() {
    OnClick(Btn_Goto.get(), this, &ActivityTaskItem::OnGotoClicked);
    OnClick(Btn_Receive.get(), this, &ActivityTaskItem::OnReceiveClicked);
}

// The task's data is borrowed from the record's list, so the row must be given new data when that
// list is rebuilt. The type picks the table that turns num into a name; without a match num itself
// is put in place of "{num}".
void ActivityTaskItem::SetData(TaskItemData* data) {
    taskItemData = data;
    cfg = data ? Configs::instance().MergeActivityTask().Find(data->taskID) : nullptr;
    if (!cfg) return;
    std::string name = cfg->num;
    if (cfg->type == 23) {
        if (const auto* row = Configs::instance().SceneLevel().Find(cfg->num)) name = Configs::TranslateLanguage(row->name);
    } else if (cfg->type == 2) {
        if (const auto* row = Configs::instance().DecorationItemData().Find(cfg->num)) name = Configs::TranslateLanguage(row->name);
    } else if (cfg->type == 1) {
        if (const auto* row = Configs::instance().DecorationArea().Find(cfg->num)) name = Configs::TranslateLanguage(row->name);
    }
    std::string text = Configs::TranslateLanguage(cfg->text);
    if (size_t at = text.find("{num}"); at != std::string::npos) text.replace(at, 5, name);
    SetText(Txt_TaskDesc.get(), text);
    std::tie(rewardID, rewardCount) = IdCount(cfg->reward);
    UpdateContent();
}

// Types 1 and 2 are done with any progress at all and show a target of 1; others compare with
// their own target. At 3 of 5 the goto button shows, at 5 of 5 the receive button and the glow,
// and after claiming only the finished mark.
void ActivityTaskItem::UpdateContent() {
    if (!taskItemData || !cfg) return;
    const int32_t progress = taskItemData->progress.Get();
    if (cfg->type == 1 || cfg->type == 2) {
        SetText(Txt_Progress.get(), std::to_string(progress) + " / 1");
        fullfilled = progress > 0;
    } else {
        const int32_t target = TaskTarget(cfg->type, cfg->num);
        SetText(Txt_Progress.get(), std::to_string(progress) + " / " + std::to_string(target));
        fullfilled = progress >= target;
    }
    SetText(Txt_RewardCount.get(), "X" + std::to_string(rewardCount));
    SetShown(Btn_Goto.get(), !fullfilled);
    SetShown(Btn_Receive.get(), fullfilled && !taskItemData->isReceive);
    SetShown(Img_Finished.get(), taskItemData->isReceive);
    SetShown(Glow.get(), fullfilled && !taskItemData->isReceive);
}

void ActivityTaskItem::OnGotoClicked() {
    // Nothing happens unless the target is open, so the home panel is not closed for a jump that
    // cannot take place.
    if (!cfg || !ApproachManager::instance()->IsOpen(cfg->jumpID, true)) return;
    if (cfg->type == 2) ApproachManager::instance()->JumpToDecoration(cfg->num);
    else if (cfg->type == 1) ApproachManager::instance()->JumpToDecorationGroup(cfg->num);
    else ApproachManager::instance()->JumpToSystem(cfg->jumpID);
    if (UIManager::IsActive(eUIType::ActivityMergeMainUI)) UIManager::Close(eUIType::ActivityMergeMainUI);
}

void ActivityTaskItem::OnReceiveClicked() {
    if (!taskItemData || !fullfilled || taskItemData->isReceive) return;
    // The claim is recorded before the reward is handed out, and before the red dot and the row
    // are refreshed, since both read the claimed state.
    TaskManager::instance()->SetActivityTaskReceiveStatus(taskItemData->taskID);
    ItemManager::instance()->GetRewards(eOtherSource::Task, rewardID, rewardCount, true);
    engine::Debug::Log("活动任务领取 " + taskItemData->taskID + " 获得 " + rewardID + "x" + std::to_string(rewardCount));
    if (RedDotManager::HasInstance()) RedDotManager::instance()->UpdateRedDotState(eRedDotDefine::MergeActivity_Merge);
    UpdateContent();
    if (SDKManager::HasInstance())
        SDKManager::instance()->Report(eEventName::camping_task, nlohmann::json{{"task_id", taskItemData->taskID},
                                                                                {"task_type", taskItemData->type.Get()}});
    EventManager::Dispatch(EventRefreshActivityCoin());
}

void ActivityTaskPanel::OnCreate() {
    MainMonoBase::OnCreate();
    RenderContent();
}

void ActivityTaskPanel::OnRedDotLogicHandler(RedDotTreeNode& node) {
    const double end = Record()->EndGameTime.Get();
    const int64_t seconds = end == 0 ? 0 : std::max<int64_t>(0, static_cast<int64_t>((Utils::GetCurTimestamp() - end) / 1000));
    // Estimates the energy without changing it, counting one point for each 480 seconds since the
    // stamp. With 45 held, 2400 seconds away gives 50 and lights the dot, while 1920 gives 49 and
    // does not. A stamp of 0 adds nothing.
    node.redDotActive = Held(ActivityManager::kStrength) + seconds / 480 > 49;
}

void ActivityTaskPanel::RemoveListners() {
    // The manager may be gone before this panel at the end of a run, so it is looked up only if it
    // still exists.
    if (RedDotManager::HasInstance() && !redDotTreeNodes.empty()) RedDotManager::instance()->RemoveRedDotTree(redDotTreeNodes);
    redDotTreeNodes.clear();
}

void ActivityTaskPanel::AddListners() {
    redDotTreeNodes = {std::make_shared<RedDotTreeNode>(eRedDotDefine::MergeActivity_Merge, eRedDotDefine::MergeActivityRoot,
                                                        &ActivityTaskPanel::OnRedDotLogicHandler)};
    RedDotManager::instance()->InitRedDotTree(redDotTreeNodes);
    OnClick(Btn_Merge.get(), this, &ActivityTaskPanel::OnMergeClicked);
    if (ButtonExt* b = Btn_Explain.get()) b->AddClickListner([] { UIManager::Show(eUIType::ActivityExplainUI); });
}

void ActivityTaskPanel::OnTeardown() {
    LoopCall.Clear();
    MainMonoBase::OnTeardown();
}

void ActivityTaskPanel::OnMergeClicked() {
    UIManager::Show(eUIType::ActivityMergeOrderUI);
    UIManager::Close(eUIType::ActivityMergeMainUI);
}

// Runs five times a second and returns false so that the loop goes on. When the time is up it has
// the tasks reset and gives the rows the new data.
bool ActivityTaskPanel::Tick() {
    const int64_t left = SecondsUntil(Record()->taskRefreshTime.Get());
    SetText(Txt_RefreshTime.get(), Clock("{0:00}时{1:00}分", left, false));
    if (left <= 0) {
        ActivityManager::instance()->ResetActivityTask();
        RenderTaskItem();
    }
    return false;
}

void ActivityTaskPanel::RenderContent() {
    if (SecondsUntil(Record()->taskRefreshTime.Get()) <= 0 && Record()->status == eActvityState::Started)
        ActivityManager::instance()->ResetActivityTask();
    Tick();
    engine::Ref<ActivityTaskPanel> self(this);
    // The old loop is removed before a new one starts, so rendering again does not double it.
    LoopCall.Clear();
    LoopCall.DoDelayCall(0.2f, [self] {
        ActivityTaskPanel* s = self.get();
        return !s || s->Tick();
    });
    RenderTaskItem();
}

void ActivityTaskPanel::RenderTaskItem() {
    if (!Trans_TaskItems) return;
    std::vector<TaskItemData>& tasks = Record()->taskItemDatas;
    engine::Transform* rows = Trans_TaskItems->transform();
    // The rows are fixed children of the panel: they are filled from the list and the spare ones
    // are hidden. They receive pointers into the record's vector, which is why this runs again
    // after a reset.
    for (int i = 0; i < rows->childCount(); ++i) {
        auto* row = rows->GetChild(i)->gameObject()->GetComponent<ActivityTaskItem>();
        const bool used = static_cast<size_t>(i) < tasks.size();
        SetShown(rows->GetChild(i)->gameObject(), used);
        if (row && used) row->SetData(&tasks[static_cast<size_t>(i)]);
    }
}

// ---- shop ----

void ActivityShopItem::AddListners() { OnClick(Btn_Buy.get(), this, &ActivityShopItem::OnBuyClicked); }

// Keeps the id and not the entry itself, because the list can be rebuilt by a reset. Refresh and
// the purchase look the entry up again each time.
void ActivityShopItem::SetData(const ActivityShopItemData& entry) {
    entryId = entry.id;
    Refresh();
}

void ActivityShopItem::Refresh() {
    const ActivityShopItemData* entry = nullptr;
    for (const ActivityShopItemData& e : Record()->activityShopItems)
        if (e.id == entryId) entry = &e;
    cfg = entry ? entry->mergeShopCfg() : nullptr;
    if (!cfg) return;
    if (const auto* item = Configs::instance().GameItem().Find(cfg->itemID)) SetText(Txt_Name.get(), Configs::TranslateLanguage(item->name));
    SetText(Txt_SellCount.get(), "x" + std::to_string(cfg->num));
    SetText(Txt_ConsumeCount.get(), std::to_string(cfg->price));
    SetText(Txt_BuyCount.get(), "次数：" + std::to_string(entry->buyCount) + "/" + std::to_string(cfg->times));
    isArrive = PlayerData::data().sceneLevel() >= cfg->level;
    SetText(Txt_Condition.get(), Configs::TranslateLanguage(cfg->tips));
    SetShown(Img_Condition.get(), !isArrive);
    // buyCount is the number of purchases left, so it falls with each one and the entry is sold
    // out at 0.
    SetShown(Img_SellOut.get(), entry->buyCount <= 0);
}

void ActivityShopItem::OnBuyClicked() {
    const ActivityShopItemData* entry = nullptr;
    for (const ActivityShopItemData& e : Record()->activityShopItems)
        if (e.id == entryId) entry = &e;
    // A sold-out entry or one above the player's scene level is refused silently, as the row
    // already shows why. Lack of currency comes next and gets a message.
    if (!entry || !cfg || entry->buyCount <= 0 || !isArrive) return;
    if (Held(cfg->priceType) < cfg->price) {
        const auto* currency = Configs::instance().GameItem().Find(cfg->priceType);
        return UIManager::ShowMessage((currency ? Configs::TranslateLanguage(currency->name) : cfg->priceType) + "不足");
    }
    ItemManager::instance()->AddItem(eOtherSource::MergeActivity, cfg->priceType, -cfg->price);
    // The entry is addressed by id from here on, and Refresh fetches it again to show the lowered
    // count.
    ActivityManager::instance()->SetShopBuyTimes(entryId);
    ItemManager::instance()->GetRewards(eOtherSource::MergeActivity, cfg->itemID, cfg->num, true);
    engine::Debug::Log("活动商店购买 " + cfg->itemID + "x" + std::to_string(cfg->num) + " 花费" + std::to_string(cfg->price));
    Refresh();
    if (SDKManager::HasInstance()) SDKManager::instance()->Report(eEventName::camping_reward, nlohmann::json{{"reward_id", cfg->itemID}});
    EventManager::Dispatch(EventRefreshActivityCoin());
}

void ActivityShopPanel::OnCreate() {
    MainMonoBase::OnCreate();
    RenderContent();
}

void ActivityShopPanel::AddListners() { OnClick(Btn_Buy.get(), this, &ActivityShopPanel::OnBuyClicked); }

void ActivityShopPanel::OnTeardown() {
    LoopCall.Clear();
    MainMonoBase::OnTeardown();
}

bool ActivityShopPanel::Tick() {
    const int64_t left = SecondsUntil(Record()->shopRefreshTime.Get());
    // A tick like that of the task panel, but with seconds on the label; at zero the shop is reset
    // and its rows are built again.
    SetText(Txt_RefreshTime.get(), Clock("{0:00}时{1:00}分{2:00}秒", left, true));
    if (left <= 0) {
        ActivityManager::instance()->ResetActivityShop();
        RenderShopItem();
    }
    return false;
}

void ActivityShopPanel::RenderContent() {
    if (SecondsUntil(Record()->shopRefreshTime.Get()) <= 0 && Record()->status == eActvityState::Started)
        ActivityManager::instance()->ResetActivityShop();
    Tick();
    engine::Ref<ActivityShopPanel> self(this);
    LoopCall.Clear();
    LoopCall.DoDelayCall(0.2f, [self] {
        ActivityShopPanel* s = self.get();
        return !s || s->Tick();
    });
    RenderDecorationData();
    RenderShopItem();
}

void ActivityShopPanel::RenderDecorationData() {
    const auto& entries = Record()->activityShopItems;
    // The first entry of the list is the decoration box, shown in its own area. RenderShopItem
    // therefore starts at the second entry.
    cfg = entries.empty() ? nullptr : entries.front().mergeShopCfg();
    if (!cfg) return;
    const ActivityShopItemData& box = entries.front();
    SetText(Txt_DecorationProgress.get(), "剩余装饰：" + std::to_string(box.buyCount) + "/" + std::to_string(cfg->times));
    price = cfg->price;
    SetText(Txt_Price.get(), std::to_string(price));
    isArrive = PlayerData::data().sceneLevel() >= cfg->level;
    SetShown(Btn_Buy.get(), box.buyCount > 0);
    SetShown(Btn_SellOut.get(), box.buyCount <= 0);
    if (const auto* item = Configs::instance().GameItem().Find(cfg->itemID))
        SetText(Txt_DecorationName.get(), Configs::TranslateLanguage(item->name));
}

void ActivityShopPanel::RenderShopItem() {
    if (!Trans_ShopItems) return;
    engine::Transform* rows = Trans_ShopItems->transform();
    // Goes from the last child to the first, so the remaining indexes stay right even if a child
    // leaves the list at once.
    for (int i = rows->childCount() - 1; i >= 0; --i) engine::Object::Destroy(rows->GetChild(i)->gameObject());
    const auto& entries = Record()->activityShopItems;
    for (size_t i = 1; i < entries.size(); ++i) {
        engine::GameObject* g = engine::Templates::Instantiate("ActivityShopItem", rows);
        if (auto* row = g ? g->GetComponent<ActivityShopItem>() : nullptr) row->SetData(entries[i]);
    }
}

void ActivityShopPanel::OnBuyClicked() {
    const auto& entries = Record()->activityShopItems;
    // Tested again on the click, since the entry and the player's level are read here and not when
    // the button was drawn. The price used below is the one that was last shown.
    if (entries.empty() || !cfg || entries.front().buyCount <= 0 || PlayerData::data().sceneLevel() < cfg->level) return;
    if (Held(cfg->priceType) < price) {
        const auto* currency = Configs::instance().GameItem().Find(cfg->priceType);
        return UIManager::ShowMessage((currency ? Configs::TranslateLanguage(currency->name) : cfg->priceType) + "不足");
    }
    // A box without decorations would take the price for nothing.
    const auto* boxRows = Configs::instance().DecBox().Find(cfg->itemID);
    if (!boxRows || boxRows->empty()) return LogError("活动礼盒没有装饰：" + cfg->itemID);
    auto* mainUI = UIManager::GetShowInstance<ActivityMergeMainUI>(eUIType::ActivityMergeMainUI);
    ItemManager::instance()->AddItem(eOtherSource::MergeActivity, cfg->priceType, -price);
    // Copied because it is still needed after the box has been opened, when the list entry should
    // no longer be relied on.
    const std::string id = entries.front().id;
    UnlockDecoration(mainUI);
    ActivityManager::instance()->SetShopBuyTimes(id);
    RenderDecorationData();
    EventManager::Dispatch(EventRefreshActivityCoin());
}

// Picks one decoration from the box in three stages. Locked ones of a type now in use come first,
// then any locked one, and only if all are unlocked is one drawn again and exchanged for its
// repeat reward. With A unlocked, B locked and of a used type, and C locked, the result is B.
void ActivityShopPanel::UnlockDecoration(ActivityMergeMainUI*) {
    if (!cfg) return;
    std::vector<std::string> all, candidates, preferred;
    std::vector<std::string> inUse;
    for (const auto& d : DecorationManager::decorationItems())
        if (d && d->isUsing && d->cfg) inUse.push_back(d->cfg->decType);
    if (const auto* rows = Configs::instance().DecBox().Find(cfg->itemID))
        for (const auto& row : *rows) {
            all.push_back(row.dec);
            DecorationItemData* owned = DecorationManager::GetDecorationItemData(row.dec);
            if (owned && owned->isUnlock) continue;
            candidates.push_back(row.dec);
            const auto* decRow = Configs::instance().DecorationItemData().Find(row.dec);
            if (decRow && std::find(inUse.begin(), inUse.end(), decRow->decType) != inUse.end()) preferred.push_back(row.dec);
        }
    if (all.empty()) return;
    // Needs a list that is not empty. Both calls keep to this: all is tested above, and the second
    // falls back to candidates, which has entries once the branch below is passed. An id listed
    // twice in the box is also in the list twice.
    auto pick = [](const std::vector<std::string>& from) { return from[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(from.size())))]; };
    if (candidates.empty()) {
        const std::string dec = pick(all);
        const auto* decRow = Configs::instance().DecorationItemData().Find(dec);
        const auto [item, count] = IdCount(decRow ? std::string(decRow->repeatReward) : std::string());
        // A decoration without a row or a repeat reward gives an empty item id, and then nothing
        // is granted.
        if (!item.empty()) ItemManager::instance()->GetRewards(eOtherSource::MergeActivity, item, count, true);
        engine::Debug::Log("活动礼盒重复 " + dec + " 获得 " + item + "x" + std::to_string(count));
        if (SDKManager::HasInstance())
            SDKManager::instance()->Report(eEventName::camping_exchange,
                                           nlohmann::json{{"exchange_id", dec}, {"exchange_name", decRow ? std::string(decRow->suit) : ""}, {"repeat", true}});
        return;
    }
    const std::string dec = pick(preferred.empty() ? candidates : preferred);
    DecorationManager::instance()->UnlockDecorationData(dec);
    ItemManager::instance()->GetRewards(eOtherSource::MergeActivity, dec, 1, false);
    engine::Debug::Log("活动礼盒获得 " + dec);
    const auto* decRow = Configs::instance().DecorationItemData().Find(dec);
    if (SDKManager::HasInstance())
        SDKManager::instance()->Report(eEventName::camping_exchange,
                                       nlohmann::json{{"exchange_id", dec}, {"exchange_name", decRow ? std::string(decRow->suit) : ""}, {"repeat", false}});
}

// ---- the home panel ----

std::string ActivityMergeMainUI::FormatLeft(int64_t seconds) {
    // Splits into days, hours and minutes and drops the seconds: 93784 gives 1 day, 2 hours and 3
    // minutes. A time in the past shows as zeros.
    seconds = std::max<int64_t>(0, seconds);
    return engine::Format("{0:00}天{1:00}时{2:00}分", {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60});
}

void ActivityMergeMainUI::AddListners() {
    UIBase::AddListners();
    events.Listen(this, &ActivityMergeMainUI::OnCoin);
    OnClick(Btn_Shop.get(), this, &ActivityMergeMainUI::OnShopPanelClicked);
    OnClick(Btn_Task.get(), this, &ActivityMergeMainUI::OnTaskPanelClicked);
    CloseOn(Btn_Close.get(), this);
    // The two listeners capture only the panel they switch, so they do not depend on this screen.
    engine::Ref<engine::GameObject> reward = Trans_RewardPanel;
    if (ButtonExt* b = Btn_Preview.get()) b->AddClickListner([reward] { SetShown(reward.get(), true); });
    if (ButtonExt* b = Btn_CloseRewarPanel.get()) b->AddClickListner([reward] { SetShown(reward.get(), false); });
}

void ActivityMergeMainUI::Initialize() {
    UIBase::Initialize();
    const Configs::ActivityItem* row = RunningRow();
    if (!row || Record()->status != eActvityState::Started) {
        // The entry is pressed outside the activity's window: say so and show nothing.
        UIManager::ShowMessage(ApproachManager::kNotOpen);
        return Close();
    }
    RenderTime();
    engine::Ref<ActivityMergeMainUI> self(this);
    // Returns true once the screen is gone, which ends the loop. The label is drawn once before
    // the loop starts, so it is not empty for the first 0.2 seconds.
    countdown.DoDelayCall(0.2f, [self] {
        if (ActivityMergeMainUI* s = self.get()) s->RenderTime();
        return !self;
    });
    RefreshCoinCount();
    std::string name;
    if (!Record()->activityShopItems.empty())
        if (const auto* shop = Record()->activityShopItems.front().mergeShopCfg())
            if (const auto* item = Configs::instance().GameItem().Find(shop->itemID)) name = Configs::TranslateLanguage(item->name);
    SetText(Txt_OverviewTip.get(), "可从【" + name + "】奖励中\r\n获得限定装饰哦~\r\n<color=#FF2400>抽到已获得的装饰会转换为等额钻石</color>");
    // The screen opens on the tasks. Going through the click handler sets both tab marks and both
    // panels in one place.
    OnTaskPanelClicked();
    SetShown(Trans_RewardPanel.get(), false);
}

void ActivityMergeMainUI::OnTeardown() {
    countdown.Clear();
    events.Clear();
    UIBase::OnTeardown();
}

void ActivityMergeMainUI::RenderTime() {
    const Configs::ActivityItem* row = RunningRow();
    if (!row) return;
    engine::DateTime end;
    // The end time is text in one exact format. If it does not parse, the label keeps what it
    // shows.
    if (!engine::DateTime::TryParseExact(row->endTime, "yyyy-MM-dd-HH:mm:ss", end)) return;
    SetText(Txt_FinishedTime.get(), FormatLeft(static_cast<int64_t>((end - SimulationTimer::RealNow()).TotalSeconds())));
}

void ActivityMergeMainUI::RefreshCoinCount() { SetText(Txt_CoinCount.get(), std::to_string(Held(ActivityManager::kCoin))); }

// The two tabs exclude each other, so each handler sets all four widgets and does not rely on what
// was open before.
void ActivityMergeMainUI::OnShopPanelClicked() {
    SetShown(ButtonShopSwitch.get(), true);
    SetShown(ButtonTaskSwitch.get(), false);
    SetShown(shopPanel.get(), true);
    SetShown(taskPanel.get(), false);
}

void ActivityMergeMainUI::OnTaskPanelClicked() {
    SetShown(ButtonShopSwitch.get(), false);
    SetShown(ButtonTaskSwitch.get(), true);
    SetShown(shopPanel.get(), false);
    SetShown(taskPanel.get(), true);
}

// ---- countdown widget ----

bool MergeActivityCutDown::RenderTime() {
    // Returns true when there is nothing more to count: no activity, no row, an end time that does
    // not parse, or an end already passed, which also clears the text. False keeps the loop going.
    const std::string id = Const::activityId();
    if (id.empty()) return true;
    const Configs::ActivityItem* row = Configs::instance().Activity().Find(id);
    engine::DateTime end;
    if (!row || !engine::DateTime::TryParseExact(row->endTime, "yyyy-MM-dd-HH:mm:ss", end)) return true;
    const engine::DateTime now = SimulationTimer::RealNow();
    if (now > end) {
        SetText(Text_Time.get(), "");
        return true;
    }
    const int64_t left = static_cast<int64_t>((end - now).TotalSeconds());
    // Only days and hours are shown, so 93784 seconds left reads 1 day and 2 hours.
    SetText(Text_Time.get(), engine::Format("{0:00}天{1:00}时", {left / 86400, left / 3600 % 24}));
    return false;
}

void MergeActivityCutDown::AddListners() { events.Listen(this, &MergeActivityCutDown::OnActivity); }
void MergeActivityCutDown::OnEnable() { Restart(1.0f); }
void MergeActivityCutDown::OnDisable() { loop.Clear(); }

void MergeActivityCutDown::Restart(float period) {
    loop.Clear();
    // Draws at once and starts a loop only if time is left. The old loop is cleared before this
    // test, so a finished countdown leaves none behind.
    if (RenderTime()) return;
    engine::Ref<MergeActivityCutDown> self(this);
    loop.DoDelayCall(period, [self] {
        MergeActivityCutDown* s = self.get();
        return !s || s->RenderTime();
    });
}

// ---- help screens ----

void ActivityExplainUI::AddListners() {
    UIBase::AddListners();
    OnClick(Btn_Next.get(), this, &ActivityExplainUI::OnNextClicked);
    OnClick(Btn_Prev.get(), this, &ActivityExplainUI::OnPrevClicked);
    CloseOn(Btn_Close.get(), this);
}

void ActivityExplainUI::OnNextClicked() {
    ++curPage;
    ShowPage();
}

void ActivityExplainUI::OnPrevClicked() {
    --curPage;
    ShowPage();
}

void ActivityExplainUI::ShowPage() {
    // The two buttons step without checking, and the range is enforced here: going back from page
    // 1 gives 0, which becomes 1 again. Pages count from 1 while the array counts from 0.
    curPage = std::clamp(curPage, 1, static_cast<int32_t>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) SetShown(pages[i].get(), static_cast<int32_t>(i) + 1 == curPage);
    SetShown(Btn_Next.get(), curPage < 4);
    SetShown(Btn_Prev.get(), curPage > 1);
}

void ActivityMergeExplainUI::AddListners() {
    UIBase::AddListners();
    CloseOn(Btn_Close.get(), this);
}

void ActivityMergeExplainUI::SetData(const std::string& mergeId) {
    const Configs::MergeActivityMergeItem* row = PieceRow(mergeId);
    // Pieces of these two kinds show the drink help. Anything else, including an id without a row,
    // shows the sticker help.
    const bool drink = row && (row->groupType == "spring_iceBox" || row->groupType == "spring_drink");
    SetText(Txt_Title.get(), drink ? "特调饮料" : "祝福贴纸");
    SetShown(Trans_Drink.get(), drink);
    SetShown(Trans_Paster.get(), !drink);
}

void ActivityBottlePreviewUI::AddListners() {
    UIBase::AddListners();
    CloseOn(Btn_Close.get(), this);
}

namespace {
// Installed while the program loads, so that code elsewhere can open the shop tab through the hook
// without knowing this class. The comma expression only gives the constant its value, and a screen
// of another type is ignored by the cast.
[[maybe_unused]] const bool kShopPanelBound = (ApproachHooks::activityShopPanel.Install([](UIBase* ui) {
                                                   if (auto* home = dynamic_cast<ActivityMergeMainUI*>(ui)) home->OnShopPanelClicked();
                                               }),
                                               true);
}  // namespace

}  // namespace Tolmek_HotFix
